#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The integer a text starts with, read the way C's conversions read it: optional blanks and a sign (when
// allowed), then digits up to the first other character. Each box type then decides what an empty text,
// a text without digits or a number out of its range means.
struct LeadingInteger {
    bool hasDigits = false;
    bool negative = false;
    // The digits' value, stuck at kSaturation once beyond it (far above any 32-bit number).
    uint64_t magnitude = 0;
    // The digits' value modulo 2^32, as an unsigned conversion keeps it.
    uint32_t wrapped = 0;

    static constexpr uint64_t kSaturation = uint64_t{1} << 40;
};

enum class LeadingSign { Allowed, DigitsOnly };

LeadingInteger ScanLeadingInteger(std::string_view text, LeadingSign sign = LeadingSign::Allowed);
