#include "HidapiBackend.h"

#include <gtest/gtest.h>

#include <cerrno>

// The real backend on this machine. No test machine has the mouse, so these check the ways it must fail
// politely: nothing found, nothing opened, a cause given.

TEST(HidapiBackend, FindsNothingForAnAbsentDeviceAndReportsWhyAPathDoesNotOpen) {
    HidapiBackend backend;
    // 0xFFFF/0xFFFE is reserved and never assigned, so no machine running the tests has it.
    EXPECT_TRUE(backend.Enumerate(0xFFFF, 0xFFFE).empty());

    int error = 0;
    EXPECT_EQ(backend.Open("/dev/hidraw-that-does-not-exist", &error), nullptr);
    EXPECT_EQ(error, ENOENT);

    error = 0;
    EXPECT_EQ(backend.Open("/dev/null", &error), nullptr) << "not a hidraw node";
    EXPECT_NE(error, 0);
}
