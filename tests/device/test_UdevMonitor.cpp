#include "device/UdevMonitor.h"

#include <gtest/gtest.h>

#include <fcntl.h>

namespace {

using Kind = UdevMonitor::Event::Kind;

TEST(UdevMonitorTest, ActionsBecomeArrivalRemovalOrOther) {
    const struct {
        const char* action;
        Kind kind;
    } cases[] = {
        {"add", Kind::Arrival},  {"remove", Kind::Removal}, {"change", Kind::Other}, {"bind", Kind::Other},
        {"unbind", Kind::Other}, {"", Kind::Other},         {"added", Kind::Other},  {nullptr, Kind::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action ? c.action : "(no action)");
        EXPECT_EQ(UdevMonitor::KindOfAction(c.action), c.kind);
    }
}

TEST(UdevMonitorTest, NeverOpenedHasNoDescriptorAndNoEvents) {
    UdevMonitor monitor;
    EXPECT_FALSE(monitor.IsOpen());
    EXPECT_EQ(monitor.Fd(), -1);
    EXPECT_FALSE(monitor.Receive().has_value());
}

// Containers may run without udevd: the monitor then either fails with a reason or opens and stays quiet.
// Either way Receive must come back at once.
TEST(UdevMonitorTest, OpensNonBlockingOrSaysWhyNot) {
    UdevMonitor monitor;
    std::string error;
    if (!monitor.Open(&error)) {
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(monitor.IsOpen());
        EXPECT_EQ(monitor.Fd(), -1);
        EXPECT_FALSE(monitor.Receive().has_value());
        return;
    }
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(monitor.IsOpen());
    ASSERT_GE(monitor.Fd(), 0);
    EXPECT_NE(fcntl(monitor.Fd(), F_GETFL) & O_NONBLOCK, 0);
    // Nothing of hidraw changes during a test run, so nothing waits; a blocking receive would hang here.
    EXPECT_FALSE(monitor.Receive().has_value());
    // Opening again keeps the one monitor.
    const int fd = monitor.Fd();
    EXPECT_TRUE(monitor.Open(&error));
    EXPECT_EQ(monitor.Fd(), fd);
}

} // namespace
