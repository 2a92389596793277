#pragma once

#include <QString>

#include <optional>

// How a profile's name becomes the name of its file, and back. Any name a person types works, blanks, dots,
// slashes and letters of any script included: the file name spells every byte of the name's UTF-8 that is not
// a letter, a digit, a blank, '-', '_' or part of a non-ASCII character as %XX. So no name can reach outside the
// profiles folder or hide in it ("../x" is the file "%2E%2E%2Fx.json"), every file name maps back to exactly
// one name, and two different names never share a file.
//
// Names that differ only in Unicode normalisation (an "é" typed as one character or as "e" and a combining
// accent) look the same and are one name: the store keeps every name in normalisation form C. Names that
// differ only in case are two names, as two file names are on Linux.
namespace ProfileNames {

// The longest name, in characters. The worst case (every character four bytes of UTF-8, or a %XX of three)
// keeps the file name and the temporary name it is written under below the 255 bytes a file system allows.
constexpr int kLongestName = 60;

// The name as the store keeps it, or nothing with *problem saying why it cannot be a profile's name: empty,
// longer than kLongestName, holding a control character (a line break would break the list), or starting or
// ending with a blank (two names that look alike).
std::optional<QString> Checked(const QString& typed, QString* problem);

// The file of a checked name: its spelling plus ".json".
QString FileName(const QString& name);

// The name a file in the profiles folder stands for; nothing for a file the store did not name (another
// suffix, a leftover temporary file, which starts with a dot, or a spelling FileName would not give).
std::optional<QString> FromFileName(const QString& fileName);

} // namespace ProfileNames
