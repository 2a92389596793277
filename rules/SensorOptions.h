#pragma once

#include "device/MouseSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The "Basic" page's two option lists store device codes: the polling rate as a report interval in units
// of 1/8000 s, the lift-off distance as a step number whose meaning depends on the mouse's limited mode.
// The window's lists and the command line's readable forms both come from these tables.
namespace SensorOptions {

// Polling list, index <-> code; the mouse reports at 8000 / code Hz.
inline constexpr std::array<const char*, 7> kPollingItems{"125Hz",  "250Hz",  "500Hz", "1000Hz",
                                                          "2000Hz", "4000Hz", "8000Hz"};
inline constexpr std::array<uint8_t, 7> kPollingCodes{64, 32, 16, 8, 4, 2, 1};
// A code the list does not hold shows as "1000Hz"; a list without a selection stores 2.
constexpr int kPollingUnknownCodeIndex = 3;
constexpr uint8_t kPollingNoSelectionCode = 2;
// A mouse in limited mode runs at 125 Hz whatever its code says.
constexpr int kPolling125HzIndex = 0;

// Lift-off list: normally the code is the index; a mouse in limited mode knows only 1.0 and 2.0 mm.
inline constexpr std::array<const char*, 11> kLiftOffItems{"0.7mm", "0.8mm", "0.9mm", "1.0mm", "1.1mm", "1.2mm",
                                                           "1.3mm", "1.4mm", "1.5mm", "1.6mm", "1.7mm"};
inline constexpr std::array<const char*, 2> kLimitedLiftOffItems{"1.0mm", "2.0mm"};
constexpr int kLiftOffFallbackIndex = 3;
constexpr uint8_t kLiftOffFallbackCode = 3;

bool IsLimited(const MouseSettings& settings);

// The list position a code selects; an unknown code selects the fallback position.
int PollingIndexFromCode(uint8_t code);
// The code a list position stores; -1 (nothing selected) or a position off the list stores the fallback code.
uint8_t PollingCodeFromIndex(int index);

std::span<const char* const> LiftOffItems(bool limited);
int LiftOffIndexFromCode(uint8_t code, bool limited);
uint8_t LiftOffCodeFromIndex(int index, bool limited);

// The item text that stands for a code, such as "8000Hz" or "1.0mm"; nothing for a code no list item
// stores. Unlike the lists, these never fall back: a readable form must not claim a value the mouse
// does not hold.
std::optional<std::string_view> PollingRateText(uint8_t code);
std::optional<std::string_view> LiftOffText(uint8_t code, bool limited);

} // namespace SensorOptions
