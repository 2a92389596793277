#pragma once

#include "device/DeviceLock.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/DeviceTestSession.h"

#include <gtest/gtest.h>

// A simulated mouse on a virtual clock: every wait is recorded and costs no real time.
class SimFixture : public ::testing::Test {
protected:
    void TearDown() override {
        // Every command must leave the device lock free, whichever way it ended.
        EXPECT_TRUE(g_deviceLock.TryEnter());
        g_deviceLock.Leave();
    }

    std::vector<uint32_t> Waits() { return clock.Waits(); }

    VirtualClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
};
