/*
 * Maps polling and lift-off codes to list positions and back, and to item text. The index and code
 * functions fall back when the input is unknown, while the text functions return nothing. Both
 * lift-off directions need the same limited flag, because code 1 is "1.0mm" in limited mode and
 * "0.8mm" otherwise.
 */
#include "rules/SensorOptions.h"

#include <algorithm>

namespace SensorOptions {

bool IsLimited(const MouseSettings& settings) {
    return settings.limitedMode == 1;
}

int PollingIndexFromCode(uint8_t code) {
    const auto* it = std::find(kPollingCodes.begin(), kPollingCodes.end(), code);
    return it == kPollingCodes.end() ? kPollingUnknownCodeIndex : static_cast<int>(it - kPollingCodes.begin());
}

uint8_t PollingCodeFromIndex(int index) {
    return index >= 0 && index < static_cast<int>(kPollingCodes.size()) ? kPollingCodes[static_cast<size_t>(index)]
                                                                        : kPollingNoSelectionCode;
}

std::span<const char* const> LiftOffItems(bool limited) {
    if (limited)
        return kLimitedLiftOffItems;
    return kLiftOffItems;
}

int LiftOffIndexFromCode(uint8_t code, bool limited) {
    // Any code but 1 takes the second position, so a code of 5 would be stored back as 2.
    if (limited)
        return code == 1 ? 0 : 1;
    return code < kLiftOffItems.size() ? code : kLiftOffFallbackIndex;
}

uint8_t LiftOffCodeFromIndex(int index, bool limited) {
    if (limited)
        return index == 1 ? 2 : 1;
    return index >= 0 && index < static_cast<int>(kLiftOffItems.size()) ? static_cast<uint8_t>(index)
                                                                        : kLiftOffFallbackCode;
}

std::optional<std::string_view> PollingRateText(uint8_t code) {
    const auto* it = std::find(kPollingCodes.begin(), kPollingCodes.end(), code);
    if (it == kPollingCodes.end())
        return std::nullopt;
    // The code and item tables run in parallel: code 8 is at position 3, which is "1000Hz".
    return kPollingItems[static_cast<size_t>(it - kPollingCodes.begin())];
}

std::optional<std::string_view> LiftOffText(uint8_t code, bool limited) {
    if (limited) {
        // The test keeps 0 out of the subtraction below; code 2 picks entry 1, "2.0mm".
        if (code == 1 || code == 2)
            return kLimitedLiftOffItems[code - 1u];
        return std::nullopt;
    }
    if (code < kLiftOffItems.size())
        return kLiftOffItems[code];
    return std::nullopt;
}

} // namespace SensorOptions
