#pragma once

#include <QString>

#include <cstdint>

// The name of a virtual-key code as the user reads it, in the user's language (English: exactly
// VirtualKeyName). The English name stays what vexilctl reads and writes; only the display translates.
QString KeyNameText(uint16_t vk);
