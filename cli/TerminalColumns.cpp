/*
 * Measures text in terminal columns by code point and pads with blanks on that same measure, not
 * on the string's length.
 */
#include "cli/TerminalColumns.h"

#include <QChar>
#include <QList>

#include <algorithm>

namespace {

// The wide and fullwidth blocks of East Asian writing (Unicode's East Asian Width W and F, in blocks).
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x2FFFD) ||
           (c >= 0x30000 && c <= 0x3FFFD);
}

} // namespace

int TerminalColumns(const QString& text) {
    int columns = 0;
    // UCS-4 joins surrogate pairs, so a character above U+FFFF counts once and can match the upper
    // ranges of IsWide.
    for (const char32_t c : text.toUcs4()) {
        // The category is tested before the width: U+3099, a combining mark inside a wide block,
        // adds nothing.
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
            break;
        default:
            columns += IsWide(c) ? 2 : 1;
        }
    }
    return columns;
}

QString PaddedToColumns(const QString& text, int columns) {
    // Two ideographs measure 4, so padding them to 10 adds 6 blanks, not 8.
    return text + QString(std::max(0, columns - TerminalColumns(text)), QLatin1Char(' '));
}
