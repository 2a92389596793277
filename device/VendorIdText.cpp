/*
 * Turns vendor id text into a number and back. Parsing strips an optional prefix, then checks
 * every character before judging the range, so malformed text is reported as NotHex even when it
 * is also too long.
 */
#include "device/VendorIdText.h"

#include <cstdio>

std::optional<uint16_t> ParseVendorIdText(std::string_view text, VendorIdProblem* problem) {
    auto fail = [problem](VendorIdProblem why) -> std::optional<uint16_t> {
        if (problem != nullptr)
            *problem = why;
        return std::nullopt;
    };
    std::string_view digits = text;
    // A bare "0x" leaves no digits and is NotHex, while "0" keeps its digit and ends as
    // OutOfRange.
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    if (digits.empty())
        return fail(VendorIdProblem::NotHex);
    uint32_t value = 0;
    bool tooLarge = false;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return fail(VendorIdProblem::NotHex);
        // Keep reading after an overflow: a later non-hex character still makes the text no number.
        if (!tooLarge) {
            // The old value is at most 0xFFFF, so the result is at most 0xFFFFF and cannot
            // overflow 32 bits.
            value = value * 16 + static_cast<uint32_t>(digit);
            tooLarge = value > 0xFFFF;
        }
    }
    if (tooLarge || value == 0)
        return fail(VendorIdProblem::OutOfRange);
    if (problem != nullptr)
        *problem = VendorIdProblem::None;
    return static_cast<uint16_t>(value);
}

std::string HexId(uint16_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", id);
    return text;
}
