/*
 * Pins how often a settings write is tried and how long each try waits: the result is the number
 * of the accepted try, or 0 when three are refused.
 */
#include "device/ApplyWrite.h"

#include "tests/device/SimFixture.h"

namespace {

class ApplyWriteTest : public SimFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
        ApplyDefaults(settings);
        // A value the device memory does not hold beforehand, so finding it there proves the
        // write.
        settings.pollingRateCode = 8;
        clock.ClearWaits();
    }
    MouseSettings settings;
};

TEST_F(ApplyWriteTest, FirstTryAccepted) {
    EXPECT_EQ(WriteWithApplyTries(settings), 1);
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    EXPECT_EQ(Waits(), (std::vector<uint32_t>{300}));
    EXPECT_EQ(mouse.Memory()[kOffsetPollingRate], 8);
}

TEST_F(ApplyWriteTest, RefusedTwiceThenAccepted) {
    // Status 2 for two tries: refusals after 300 and 350 ms, acceptance after 400.
    mouse.ForceStatus(2, 2);
    EXPECT_EQ(WriteWithApplyTries(settings), 3);
    EXPECT_EQ(mouse.WriteCommandsReceived(), 3);
    EXPECT_EQ(Waits(), (std::vector<uint32_t>{300, 350, 400}));
}

TEST_F(ApplyWriteTest, RefusedThreeTimes) {
    mouse.ForceStatus(2, 3);
    EXPECT_EQ(WriteWithApplyTries(settings), 0);
    EXPECT_EQ(mouse.WriteCommandsReceived(), 3);
    EXPECT_EQ(Waits(), (std::vector<uint32_t>{300, 350, 400}));
    EXPECT_NE(mouse.Memory()[kOffsetPollingRate], 8);
}

} // namespace
