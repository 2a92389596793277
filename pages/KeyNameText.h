#pragma once

#include <QString>

#include <cstdint>
#include <span>

// The name of a virtual-key code as the user reads it, in the user's language (English: exactly
// VirtualKeyName). The English name stays what vexilctl reads and writes; only the display translates.
QString KeyNameText(uint16_t vk);

// Every key name with words in it, as marked for translation (context "KeyTables", the table's own). Letters, digits,
// function keys and punctuation read the same everywhere and are not in it.
std::span<const char* const> MarkedKeyNames();
