/*
 * Runs one table of texts through ScanLeadingInteger and compares all four result fields, covering
 * blanks, signs, trailing text, missing digits and numbers too large for the result.
 */
#include "rules/LeadingInteger.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct Case {
    std::string_view text;
    LeadingSign sign;
    // Tells a text without a number from a real zero, as both have magnitude 0.
    bool hasDigits;
    // Kept apart from the values: "-12" gives 12 in both, and a lone "-" still sets it.
    bool negative;
    uint64_t magnitude;
    // The number modulo 2^32, over all its digits: 4294967296 gives 0.
    uint32_t wrapped;
};

TEST(LeadingInteger, ReadsTheNumberATextStartsWith) {
    const Case cases[] = {
        {"", LeadingSign::Allowed, false, false, 0, 0},
        {"007", LeadingSign::Allowed, true, false, 7, 7},
        {"  -12abc", LeadingSign::Allowed, true, true, 12, 12},
        {"+5", LeadingSign::Allowed, true, false, 5, 5},
        {"-", LeadingSign::Allowed, false, true, 0, 0},
        {"abc", LeadingSign::Allowed, false, false, 0, 0},
        {"12 34", LeadingSign::Allowed, true, false, 12, 12},
        {"4294967296", LeadingSign::Allowed, true, false, 4294967296u, 0},
        // Far too long: the magnitude sticks at the ceiling, the unsigned conversion wraps.
        {"99999999999999999999", LeadingSign::Allowed, true, false, LeadingInteger::kSaturation, 1661992959u},
        {" 12", LeadingSign::DigitsOnly, false, false, 0, 0},
        {"-3", LeadingSign::DigitsOnly, false, false, 0, 0},
        {"1a-5", LeadingSign::DigitsOnly, true, false, 1, 1},
    };
    for (const Case& c : cases) {
        const LeadingInteger n = ScanLeadingInteger(c.text, c.sign);
        EXPECT_EQ(n.hasDigits, c.hasDigits) << c.text;
        EXPECT_EQ(n.negative, c.negative) << c.text;
        EXPECT_EQ(n.magnitude, c.magnitude) << c.text;
        EXPECT_EQ(n.wrapped, c.wrapped) << c.text;
    }
}

} // namespace
