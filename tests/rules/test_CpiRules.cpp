/*
 * Checks the CPI arithmetic: rounding for stages, rounding for fixed values, and the slider scale
 * in both directions. Tables probe the limits and the change of step at 10000, and a full sweep
 * then ties the slider scale to the stage rounding.
 */
#include "rules/CpiRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Case = std::pair<uint32_t, uint32_t>; // input, expected

void ExpectAll(uint32_t (*rule)(uint32_t), const std::vector<Case>& cases) {
    for (const auto& [in, out] : cases)
        EXPECT_EQ(rule(in), out) << "input " << in;
}

// Halves round up: 14 gives 10 but 15 gives 20, and above 10000 the turning point is 25, so 10024
// gives 10000 and 10025 gives 10050. The largest input must clamp to 30000 rather than wrap when a
// half step is added.
TEST(CpiRules, StageRoundingClampsAndSwitchesToStepsOf50Above10000) {
    ExpectAll(RoundStageCpi, {{0, 10},
                              {9, 10},
                              {14, 10},
                              {15, 20},
                              {805, 810},
                              {9995, 10000},
                              {10000, 10000},
                              {10001, 10000},
                              {10024, 10000},
                              {10025, 10050},
                              {12374, 12350},
                              {29975, 30000},
                              {30000, 30000},
                              {30001, 30000},
                              {4294967295u, 30000}});
}

// 10025 becomes 10030 here, where the stage rule gives 10050.
TEST(CpiRules, FixedRoundingKeepsStepsOf10OverTheWholeRange) {
    ExpectAll(RoundFixedCpi, {{0, 10},
                              {9, 10},
                              {15, 20},
                              {10024, 10020},
                              {10025, 10030},
                              {29994, 29990},
                              {29995, 30000},
                              {30001, 30000},
                              {4294967295u, 30000}});
}

// Positions up to 1000 count 10 each and later ones 50, so 1400 is 10000 + 400 * 50 = 30000. The
// way back rounds down: 10049 is still position 1000.
TEST(CpiRules, SliderScaleIsPiecewise) {
    ExpectAll(CpiFromSliderPos, {{1, 10}, {999, 9990}, {1000, 10000}, {1001, 10050}, {1400, 30000}});
    ExpectAll(SliderPosFromCpi, {{10, 1}, {19, 1}, {10000, 1000}, {10049, 1000}, {10050, 1001}, {30000, 1400}});
}

TEST(CpiRules, EverySliderPositionSurvivesTheRoundTrip) {
    for (uint32_t pos = 1; pos <= 1400; ++pos) {
        ASSERT_EQ(SliderPosFromCpi(CpiFromSliderPos(pos)), pos);
        // Every value a slider stands for is one the stage editor accepts unchanged.
        ASSERT_EQ(RoundStageCpi(CpiFromSliderPos(pos)), CpiFromSliderPos(pos)) << "position " << pos;
    }
}

} // namespace
