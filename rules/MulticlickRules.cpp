/*
 * Splits a button's stored multiclick byte into a mode list position and a filter value, and
 * merges the two again. They share one byte, so a selected mode wins over the row's value.
 */
#include "rules/MulticlickRules.h"

#include "rules/LeadingInteger.h"

#include <algorithm>

namespace MulticlickRows {

namespace {

bool IsSpdtMode(uint8_t stored) {
    return stored == kSpdtSpeedModeCode || stored == kSpdtSafeModeCode;
}

} // namespace

int SpdtIndexFromByte(uint8_t stored) {
    if (stored == kSpdtSpeedModeCode)
        return 1;
    if (stored == kSpdtSafeModeCode)
        return 2;
    return kSpdtOffIndex;
}

uint8_t ByteFromSpdt(int index, int rowValue) {
    if (index == 1)
        return kSpdtSpeedModeCode;
    if (index == 2)
        return kSpdtSafeModeCode;
    return static_cast<uint8_t>(rowValue);
}

int ValueFromByte(uint8_t stored, bool hasSpdtList) {
    // Without a list, 0xF1 is just a number above the scale and gives 25.
    if (hasSpdtList && IsSpdtMode(stored))
        return kDefaultValue;
    return std::min<int>(stored, kMaxValue);
}

std::optional<int> ValueFromText(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const LeadingInteger n = ScanLeadingInteger(text, LeadingSign::DigitsOnly);
    // The limit is applied in 64 bits before narrowing: "300" gives 25, and "-5" starts with no
    // digit and gives 0.
    return static_cast<int>(std::min<uint64_t>(n.magnitude, kMaxValue));
}

} // namespace MulticlickRows
