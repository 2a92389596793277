#include "rules/SensorTuningCodes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace SensorTuningCodes;

// The list positions a byte selects: downshift codes 2, 3, 1, 0 and smoothing codes 2, 0, 1 in list order,
// each read from its own two bits whatever the firmware's bits hold.
TEST(SensorTuningCodes, EachListReadsItsOwnBits) {
    const struct {
        uint8_t sensorTuning;
        int downshift;
        int smoothing;
    } cases[] = {
        {0x00, 3, 1}, {0x05, 2, 2}, {0x0A, 0, 0}, {0x0F, 1, 0}, // smoothing code 3 is on no list: "Force Off"
        {0xF4, 2, 1}, {0x38, 0, 1}, {0xC2, 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DownshiftIndexOf(c.sensorTuning), c.downshift) << std::hex << int(c.sensorTuning);
        EXPECT_EQ(SmoothingIndexOf(c.sensorTuning), c.smoothing) << std::hex << int(c.sensorTuning);
    }
}

TEST(SensorTuningCodes, SettingOneModeKeepsTheOtherAndTheFirmwareBits) {
    const struct {
        uint8_t before;
        int downshift; // -1: nothing selected
        uint8_t withDownshift;
        int smoothing;
        uint8_t withSmoothing;
    } cases[] = {
        {0xF3, 0, 0xFB, 1, 0xF0},
        {0xFF, 3, 0xF3, 2, 0xFD},
        {0x0C, 1, 0x0C, 0, 0x0E},
        {0x00, -1, 0x00, -1, 0x02}, // the lists' fallbacks: downshift code 0, smoothing code 2
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithDownshift(c.before, c.downshift), c.withDownshift) << std::hex << int(c.before);
        EXPECT_EQ(WithSmoothing(c.before, c.smoothing), c.withSmoothing) << std::hex << int(c.before);
    }
    // Every byte and every list position: the mode set reads back, nothing else moves.
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const auto before = static_cast<uint8_t>(byte);
        for (int index = 0; index < static_cast<int>(kDownshiftItems.size()); ++index) {
            const uint8_t after = WithDownshift(before, index);
            EXPECT_EQ(DownshiftIndexOf(after), index);
            EXPECT_EQ(after & ~kDownshiftMask, before & ~kDownshiftMask);
        }
        for (int index = 0; index < static_cast<int>(kSmoothingItems.size()); ++index) {
            const uint8_t after = WithSmoothing(before, index);
            EXPECT_EQ(SmoothingIndexOf(after), index);
            EXPECT_EQ(after & ~kSmoothingMask, before & ~kSmoothingMask);
        }
    }
}

} // namespace
