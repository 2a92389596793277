#pragma once

#include <QString>

// How wide a text shows on a terminal, in columns: Chinese, Japanese and Korean characters take two, marks
// that combine with the character before them none. Labels padded by columns line up in every language.
int TerminalColumns(const QString& text);

// `text` with blanks after it up to `columns` columns (unchanged when it is as wide already).
QString PaddedToColumns(const QString& text, int columns);
