#include "device/Commands.h"
#include "tests/device/SimFixture.h"

#include <cerrno>

namespace {

using WaitList = std::vector<uint32_t>;

class DeviceLinkTest : public SimFixture {
protected:
    // Sends "get device information" and lets the firmware finish, so a read has a reply waiting.
    void SendInfoRequest() {
        CommandReport request{};
        request[0] = kCommandReportId;
        request[1] = kCmdGetDeviceInfo;
        ASSERT_TRUE(SendFeatureReport(request.data(), request.size()));
        clock.Advance(50);
        clock.ClearWaits();
        mouse.ClearLog();
    }

    CommandReport Reply() {
        CommandReport reply{};
        reply[0] = kCommandReportId;
        return reply;
    }

    int Gets() {
        int n = 0;
        for (const auto& e : mouse.Log())
            n += e.send ? 0 : 1;
        return n;
    }

    int Sends() {
        int n = 0;
        for (const auto& e : mouse.Log())
            n += e.send ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(DeviceLinkTest, OpensOnlyTheConfigurationCollectionFirstMatchWins) {
    const std::string path = mouse.ConfigPath();
    // A nested collection with the right usage page but usage 1 is listed first and must be skipped;
    // a second configuration collection after the real one must not win.
    mouse.SetExtraCollections({
        {path + "-nested", g_vendorId, kVexilProductId, kConfigUsagePage, 1},
        {path + "-second", g_vendorId, kVexilProductId, kConfigUsagePage, kConfigUsage},
    });
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    EXPECT_EQ(mouse.LastOpenedPath(), path);
    EXPECT_EQ(deviceOpen, 1);
    EXPECT_EQ(mouse.OpenDevices(), 1);

    // A new search releases the handle it held first.
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    EXPECT_EQ(mouse.OpenDevices(), 1);
}

TEST_F(DeviceLinkTest, FailedSearchKeepsDeviceOpenAndHoldsNoHandle) {
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    mouse.Unplug();
    EXPECT_FALSE(OpenConfigInterface(kVexilProductId));
    EXPECT_FALSE(ConfigInterfaceHeld());
    EXPECT_EQ(deviceOpen, 1); // only removal handling clears it

    deviceOpen = 0;
    mouse.PlugIn();
    EXPECT_FALSE(OpenConfigInterface(0x1981)); // another product of the vendor
    EXPECT_EQ(deviceOpen, 0);
}

TEST_F(DeviceLinkTest, SendRetriesTransientCausesOnly) {
    struct Case {
        int failures;
        int error;
        bool result;
        int attempts;
        WaitList waits;
    };
    const Case cases[] = {
        {0, 0, true, 1, {}},
        {2, EPIPE, true, 3, {50}}, // fails, first retry fails, second retry gets through
        {1, ETIMEDOUT, true, 2, {}},
        {4, EPROTO, false, 4, {50, 50, 50}}, // every retry fails: three waits, the last included
        {1, ENODEV, false, 1, {}},           // gone: no retry, no wait
        {1, EINVAL, false, 1, {}},
    };
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failures << " failures, errno " << c.error);
        mouse.ClearLog();
        clock.ClearWaits();
        if (c.failures)
            mouse.FailNextSends(c.failures, c.error);
        CommandReport request{};
        request[0] = kCommandReportId;
        request[1] = kCmdGetDeviceInfo;
        EXPECT_EQ(SendFeatureReport(request.data(), request.size()), c.result);
        EXPECT_EQ(Sends(), c.attempts);
        EXPECT_EQ(Waits(), c.waits);
        EXPECT_EQ(request[1], kCmdGetDeviceInfo);
        mouse.FailNextSends(0, 0);
    }
}

TEST_F(DeviceLinkTest, ExchangeWithoutInterfaceFailsAtOnce) {
    CommandReport request{};
    request[0] = kCommandReportId;
    EXPECT_FALSE(SendFeatureReport(request.data(), request.size()));
    EXPECT_FALSE(GetFeatureReport(request.data(), request.size()));
    EXPECT_TRUE(Waits().empty());
}

TEST_F(DeviceLinkTest, BusyPollingWaits) {
    struct Case {
        int busyReads; // reads answering busy before the real reply (-1: forever)
        bool result;
        uint8_t status;
        int reads;
        uint64_t totalWait;
        WaitList waits;
    };
    const Case cases[] = {
        {0, true, 1, 1, 0, {}},
        // busy, then the fourth poll says done: 100, (0), 100, +100, 100, +200, 100; the zero pause is no wait
        {4, true, 1, 5, 700, {100, 100, 100, 100, 200, 100}},
        {1, true, 1, 2, 100, {100}},
        // never done: ten polls, 1000 ms fixed plus 4500 ms growing; the caller sees status 3
        {-1, true, 3, 11, 5500, {}},
    };
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.busyReads);
        SendInfoRequest();
        if (c.busyReads < 0)
            mouse.StayBusyForever(true);
        else if (c.busyReads > 0)
            mouse.StayBusyForPolls(c.busyReads);
        CommandReport reply = Reply();
        EXPECT_EQ(GetFeatureReport(reply.data(), reply.size()), c.result);
        EXPECT_EQ(reply[1], c.status);
        EXPECT_EQ(Gets(), c.reads);
        EXPECT_EQ(clock.TotalWaitMs(), c.totalWait);
        if (!c.waits.empty()) {
            EXPECT_EQ(Waits(), c.waits);
        }
        mouse.StayBusyForever(false);
    }
}

TEST_F(DeviceLinkTest, OtherStatusReturnsAtOnce) {
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    SendInfoRequest();
    mouse.ForceStatus(2);
    CommandReport reply = Reply();
    EXPECT_TRUE(GetFeatureReport(reply.data(), reply.size()));
    EXPECT_EQ(reply[1], 2);
    EXPECT_EQ(Gets(), 1);
    EXPECT_TRUE(Waits().empty());
}

TEST_F(DeviceLinkTest, GetRetriesTransientFailuresAndTakesFirstReplyAsIs) {
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    SendInfoRequest();
    // After a transient failure the next read that gets through counts, even a busy one.
    mouse.FailNextGets(2, EPIPE);
    mouse.StayBusyForPolls(1);
    CommandReport reply = Reply();
    EXPECT_TRUE(GetFeatureReport(reply.data(), reply.size()));
    EXPECT_EQ(reply[1], kStatusBusy);
    EXPECT_EQ(Gets(), 3);
    EXPECT_EQ(Waits(), (WaitList{50}));

    mouse.ClearLog();
    clock.ClearWaits();
    mouse.FailNextGets(4, EAGAIN);
    reply = Reply();
    EXPECT_FALSE(GetFeatureReport(reply.data(), reply.size()));
    EXPECT_EQ(Gets(), 4);
    EXPECT_EQ(Waits(), (WaitList{50, 50, 50}));

    mouse.ClearLog();
    clock.ClearWaits();
    mouse.FailNextGets(1, ESHUTDOWN);
    reply = Reply();
    EXPECT_FALSE(GetFeatureReport(reply.data(), reply.size()));
    EXPECT_EQ(Gets(), 1);
    EXPECT_TRUE(Waits().empty());
}

TEST_F(DeviceLinkTest, ShortReadIsAFailedReadAndLeavesTheBufferAlone) {
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    SendInfoRequest();
    mouse.ShortenNextGets(1, 10);
    CommandReport reply = Reply();
    EXPECT_FALSE(GetFeatureReport(reply.data(), reply.size()));
    EXPECT_EQ(reply, Reply());

    mouse.ShortenNextGets(1, 63);
    EXPECT_FALSE(GetFeatureReportOnce(reply.data(), reply.size()));
    EXPECT_EQ(reply, Reply());
    EXPECT_TRUE(GetFeatureReportOnce(reply.data(), reply.size()));
    EXPECT_EQ(reply[1], kStatusDone);
}

TEST(DeviceLinkCauses, TransientSet) {
    for (int e : {EPIPE, ETIMEDOUT, EPROTO, EILSEQ, ETIME, EOVERFLOW, EAGAIN, EINTR})
        EXPECT_TRUE(IsTransientHidError(e)) << e;
    for (int e : {0, ENODEV, ESHUTDOWN, EIO, EINVAL, ENOENT, EACCES, EMSGSIZE})
        EXPECT_FALSE(IsTransientHidError(e)) << e;
}
