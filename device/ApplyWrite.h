#pragma once

#include "device/MouseSettings.h"

#include <array>
#include <cstdint>

// How a whole configuration goes to the mouse: up to three write commands, the mouse getting longer to
// take the block on each further try. Everything that writes a configuration does it this way.
inline constexpr std::array<uint16_t, 3> kApplyWriteWaitsMs{300, 350, 400};

// The number of the try the mouse accepted (1 to 3), or 0 when it accepted none.
int WriteWithApplyTries(const MouseSettings& settings);
