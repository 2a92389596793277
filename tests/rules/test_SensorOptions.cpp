/*
 * Checks the conversions between stored sensor codes, their texts and their list positions, for
 * the polling rate and for the lift-off distance in its full and limited forms. A listed code must
 * survive the trip to its position and back; an unlisted one has no text and gets a fallback
 * position.
 */
#include "rules/SensorOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

using namespace SensorOptions;

namespace {

TEST(SensorOptions, PollingCodesAndTexts) {
    struct Case {
        uint8_t code;
        std::optional<std::string_view> text;
        int index;
    };
    for (const Case& c : {Case{1, "8000Hz", 6}, Case{2, "4000Hz", 5}, Case{4, "2000Hz", 4}, Case{8, "1000Hz", 3},
                          Case{16, "500Hz", 2}, Case{32, "250Hz", 1}, Case{64, "125Hz", 0},
                          // Off the list: the window falls back to "1000Hz", the text says nothing.
                          Case{3, std::nullopt, 3}, Case{0, std::nullopt, 3}, Case{128, std::nullopt, 3}}) {
        EXPECT_EQ(PollingRateText(c.code), c.text) << int(c.code);
        EXPECT_EQ(PollingIndexFromCode(c.code), c.index) << int(c.code);
        // Unlisted codes cannot be reversed: code 3 falls back to position 3, which stands for
        // code 8.
        if (c.text) {
            EXPECT_EQ(PollingCodeFromIndex(c.index), c.code);
        }
    }
    // A position off the list gives code 2, "4000Hz", not the "1000Hz" that unlisted codes fall
    // back to.
    EXPECT_EQ(PollingCodeFromIndex(-1), 2);
    EXPECT_EQ(PollingCodeFromIndex(7), 2);
}

TEST(SensorOptions, LiftOffInBothForms) {
    struct Case {
        uint8_t code;
        bool limited;
        std::optional<std::string_view> text;
        int index;
    };
    // The mode decides what a code means: 1.0mm is code 3 in the full list and code 1 in the
    // limited one.
    for (const Case& c : {Case{0, false, "0.7mm", 0}, Case{3, false, "1.0mm", 3}, Case{10, false, "1.7mm", 10},
                          Case{11, false, std::nullopt, 3}, Case{1, true, "1.0mm", 0}, Case{2, true, "2.0mm", 1},
                          Case{0, true, std::nullopt, 1}, Case{5, true, std::nullopt, 1}}) {
        EXPECT_EQ(LiftOffText(c.code, c.limited), c.text) << int(c.code) << c.limited;
        EXPECT_EQ(LiftOffIndexFromCode(c.code, c.limited), c.index) << int(c.code) << c.limited;
        if (c.text) {
            EXPECT_EQ(LiftOffCodeFromIndex(c.index, c.limited), c.code);
            EXPECT_EQ(std::string_view(LiftOffItems(c.limited)[static_cast<size_t>(c.index)]), *c.text);
        }
    }
    EXPECT_EQ(LiftOffCodeFromIndex(-1, false), 3);
    EXPECT_EQ(LiftOffCodeFromIndex(-1, true), 1);
    EXPECT_EQ(LiftOffItems(false).size(), 11u);
    EXPECT_EQ(LiftOffItems(true).size(), 2u);
}

} // namespace
