#include "device/Clock.h"
#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "device/ImageLayout.h"
#include "device/MotionCollection.h"
#include "device/MouseSettings.h"
#include "device/StopSignal.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/BoundedWait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A vendor id with letters in it, so the path's upper-case hex shows.
constexpr uint16_t kVendor = 0x3A7E;

// The bytes a write stores: 0 and 5-114, except limitedMode, which only the mouse sets.
bool StoredByWrite(size_t i) {
    return IsSettingsByte(i) && i != kOffsetLimitedMode;
}

// Talks to the simulator the way hidraw would be talked to: hand-built feature reports, no link layer.
class SimulatedMouseTest : public ::testing::Test {
protected:
    void SetUp() override { SetClock(&clock); }
    void TearDown() override { SetClock(nullptr); }

    std::unique_ptr<HidDevice> OpenConfig() {
        int error = -1;
        auto device = mouse.Open(mouse.ConfigPath(), &error);
        EXPECT_NE(device, nullptr);
        EXPECT_EQ(error, 0);
        return device;
    }

    static HidTransfer SendCommand(HidDevice& device, uint8_t code) {
        CommandReport request{};
        request[0] = kCommandReportId;
        request[1] = code;
        return device.SendFeatureReport(request.data(), request.size());
    }

    static HidTransfer SendWrite(HidDevice& device, const ConfigBlock& block) {
        std::vector<uint8_t> request(kDataReportLength, 0);
        request[0] = kDataReportId;
        request[1] = kCmdWriteConfiguration;
        std::copy(block.begin(), block.end(), request.begin() + kReportPayloadOffset);
        return device.SendFeatureReport(request.data(), request.size());
    }

    // The reply's status byte, or -errno when the read failed.
    static int ReadStatus(HidDevice& device, CommandReport* reply = nullptr) {
        CommandReport buffer{};
        buffer[0] = kCommandReportId;
        const HidTransfer result = device.GetFeatureReport(buffer.data(), buffer.size());
        if (reply)
            *reply = buffer;
        return result.ok() ? buffer[1] : -result.error;
    }

    static int ReadData(HidDevice& device, ConfigImage* image = nullptr) {
        std::vector<uint8_t> buffer(kDataReportLength, 0);
        buffer[0] = kDataReportId;
        const HidTransfer result = device.GetFeatureReport(buffer.data(), buffer.size());
        if (!result.ok())
            return -result.error;
        EXPECT_EQ(result.bytes, static_cast<int>(kDataReportLength));
        if (image)
            std::copy_n(buffer.begin() + kReportPayloadOffset, kConfigSize, image->begin());
        return buffer[1];
    }

    // Sends a write and waits as the tool does; the status of the one read that follows.
    int WriteAndWait(HidDevice& device, const ConfigBlock& block) {
        EXPECT_TRUE(SendWrite(device, block).ok());
        clock.Sleep(300);
        return ReadStatus(device);
    }

    int ResetAndWait(HidDevice& device) {
        EXPECT_TRUE(SendCommand(device, kCmdFactoryReset).ok());
        clock.Sleep(1100);
        return ReadStatus(device);
    }

    // A block that differs from the given image in every byte.
    static ConfigBlock Scrambled(const ConfigImage& image) {
        ConfigBlock block{};
        for (size_t i = 0; i < kConfigSize; ++i)
            block[i] = static_cast<uint8_t>(image[i] ^ 0x5A);
        return block;
    }

    VirtualClock clock;
    SimulatedMouse mouse{kVendor};
};

// ---------------------------------------------------------------------------------------------------------
// Enumeration

TEST_F(SimulatedMouseTest, EnumeratesTheConfigurationEventAndMotionCollections) {
    const auto collections = mouse.Enumerate(kVendor, kVexilProductId);
    ASSERT_EQ(collections.size(), 3u);
    EXPECT_EQ(collections[0].usagePage, kConfigUsagePage);
    EXPECT_EQ(collections[0].usage, kConfigUsage);
    EXPECT_EQ(collections[0].path, mouse.ConfigPath());
    EXPECT_EQ(collections[1].usagePage, kEventUsagePage);
    EXPECT_EQ(collections[1].usage, kEventUsage);
    EXPECT_EQ(collections[1].path, mouse.EventPath());
    EXPECT_NE(collections[0].path, collections[1].path);
    // The plain pointer, interface 0: after the tool's own collections, which keep their places.
    EXPECT_EQ(collections[2].usagePage, kMotionUsagePage);
    EXPECT_EQ(collections[2].usage, kMotionUsage);
    EXPECT_EQ(collections[2].path, mouse.MotionPath());
    // Listed by their nodes, as hidapi lists hidraw devices; the pointer's is the node of interface 0.
    const std::vector<std::string> sysfs = mouse.SysfsPaths();
    ASSERT_EQ(sysfs.size(), 3u);
    EXPECT_NE(sysfs[0].find(":1.0/"), std::string::npos) << sysfs[0];
    EXPECT_EQ(sysfs[0].substr(sysfs[0].rfind('/')), collections[2].path.substr(4)) << sysfs[0];

    const std::regex shape(R"(^/dev/hidraw[0-9]+$)");
    for (const HidCollection& c : collections) {
        EXPECT_EQ(c.vendorId, kVendor);
        EXPECT_EQ(c.productId, 0x1980);
        EXPECT_TRUE(std::regex_match(c.path, shape)) << c.path;
    }

    // hidapi's 0 means "any"; any other vendor or product finds nothing.
    EXPECT_EQ(mouse.Enumerate(0, 0).size(), 3u);
    EXPECT_TRUE(mouse.Enumerate(0x046D, kVexilProductId).empty());
    EXPECT_TRUE(mouse.Enumerate(kVendor, 0x1981).empty());

    mouse.Unplug();
    EXPECT_TRUE(mouse.Enumerate(kVendor, kVexilProductId).empty());
    EXPECT_TRUE(mouse.Enumerate(0, 0).empty());
}

TEST_F(SimulatedMouseTest, OpensOnlyItsOwnPaths) {
    int error = 0;
    EXPECT_EQ(mouse.Open(mouse.ConfigPath() + "x", &error), nullptr);
    EXPECT_EQ(error, ENOENT);

    auto config = OpenConfig();
    auto events = mouse.Open(mouse.EventPath());
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(mouse.OpenDevices(), 2);
    EXPECT_EQ(mouse.LastOpenedPath(), mouse.EventPath());

    // The event collection carries no feature reports.
    EXPECT_EQ(SendCommand(*events, kCmdGetDeviceInfo).error, EPIPE);
    EXPECT_EQ(ReadStatus(*events), -EPIPE);

    events.reset();
    EXPECT_EQ(mouse.OpenDevices(), 1);

    // Input readers open the same paths, and count as open devices while they are.
    EXPECT_EQ(mouse.OpenInputReader(mouse.EventPath() + "x", &error), nullptr);
    EXPECT_EQ(error, ENOENT);
    auto reader = mouse.OpenInputReader(mouse.EventPath(), &error);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(mouse.OpenDevices(), 2);
    reader.reset();
    EXPECT_EQ(mouse.OpenDevices(), 1);
}

// ---------------------------------------------------------------------------------------------------------
// Factory image

TEST_F(SimulatedMouseTest, FactoryImageHidesNonZeroOpaqueBytesBehindTheDefaults) {
    const ConfigImage image = SimulatedMouse::FactoryImage();
    std::vector<size_t> opaque = {0, 7};
    for (size_t i = 15; i <= 34; ++i)
        opaque.push_back(i);
    for (size_t i = 0; i < kButtonEntrySize; ++i)
        opaque.push_back(kOffsetButtons + 5 * kButtonEntrySize + i);
    for (size_t i = kSettingsBytes; i < kConfigSize; ++i)
        opaque.push_back(i);
    for (size_t i : opaque)
        EXPECT_NE(image[i], 0) << "byte " << i;

    MouseSettings decoded;
    DecodeConfigImage(image, decoded);
    // Everything the tool interprets is the default; what it carries blind is the firmware's own.
    MouseSettings expected;
    expected.opaqueBlock = decoded.opaqueBlock;
    ApplyDefaults(expected);
    expected.opaque0 = decoded.opaque0;
    expected.opaque7 = decoded.opaque7;
    expected.button[5].param1 = decoded.button[5].param1;
    expected.button[5].param2 = decoded.button[5].param2;
    EXPECT_EQ(decoded, expected);

    // A new mouse holds it, and a read command hands it out.
    EXPECT_EQ(mouse.Memory(), image);
    auto device = OpenConfig();
    ASSERT_TRUE(SendCommand(*device, kCmdReadConfiguration).ok());
    clock.Sleep(80);
    ConfigImage read{};
    EXPECT_EQ(ReadData(*device, &read), kStatusDone);
    EXPECT_EQ(read, image);
}

// ---------------------------------------------------------------------------------------------------------
// Firmware timing

TEST_F(SimulatedMouseTest, BusyUntilTheProcessingTimeWhichLiesInsideTheToolsWait) {
    struct Case {
        uint8_t code;
        uint32_t processingMs;
        uint32_t toolWaitMs; // the shortest wait the tool makes before reading the reply
    };
    const Case cases[] = {
        {kCmdGetDeviceInfo, SimulatedMouse::kInfoProcessingMs, 50},
        {kCmdReadConfiguration, SimulatedMouse::kReadProcessingMs, 80},
        {kCmdWriteConfiguration, SimulatedMouse::kWriteProcessingMs, 300},
        {kCmdFactoryReset, SimulatedMouse::kResetProcessingMs, 1100},
    };
    auto device = OpenConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_GT(c.processingMs, 0u);
        EXPECT_LT(c.processingMs, c.toolWaitMs);
        const bool data = c.code == kCmdReadConfiguration;
        auto status = [&] {
            return data ? ReadData(*device) : ReadStatus(*device);
        };

        ASSERT_TRUE(
            (c.code == kCmdWriteConfiguration ? SendWrite(*device, mouse.Memory()) : SendCommand(*device, c.code))
                .ok());
        EXPECT_EQ(status(), kStatusBusy);
        clock.Advance(c.processingMs - 1);
        EXPECT_EQ(status(), kStatusBusy);
        clock.Advance(1);
        EXPECT_EQ(status(), kStatusDone);
        // The reply stays readable.
        EXPECT_EQ(status(), kStatusDone);
    }
}

TEST_F(SimulatedMouseTest, DeviceInformationCarriesTheFirmwareVersion) {
    auto device = OpenConfig();
    for (uint16_t version : {SimulatedMouse::kFirmwareVersion, uint16_t{0x0114}}) {
        mouse.SetFirmwareVersion(version);
        ASSERT_TRUE(SendCommand(*device, kCmdGetDeviceInfo).ok());
        clock.Sleep(50);
        CommandReport reply{};
        ASSERT_EQ(ReadStatus(*device, &reply), kStatusDone);
        EXPECT_EQ(reply[0], kCommandReportId);
        EXPECT_EQ(reply[17] | reply[18] << 8, version);
    }
    EXPECT_EQ(SimulatedMouse::kFirmwareVersion, 0x0107);
}

TEST_F(SimulatedMouseTest, RepliesThatMatchNoRequestSayZero) {
    auto device = OpenConfig();
    // Nothing asked yet.
    EXPECT_EQ(ReadStatus(*device), 0);
    // A read command answers with the data report, not the command report; and the other way round.
    ASSERT_TRUE(SendCommand(*device, kCmdReadConfiguration).ok());
    clock.Sleep(80);
    EXPECT_EQ(ReadStatus(*device), 0);
    ASSERT_TRUE(SendCommand(*device, kCmdGetDeviceInfo).ok());
    clock.Sleep(50);
    EXPECT_EQ(ReadData(*device), 0);
    // An unknown code is taken and forgotten.
    ASSERT_TRUE(SendCommand(*device, 0x42).ok());
    clock.Sleep(50);
    EXPECT_EQ(ReadStatus(*device), 0);
    // A write code in a command report, or a wrong length, is refused outright.
    EXPECT_EQ(SendCommand(*device, kCmdWriteConfiguration).error, EINVAL);
    CommandReport shortRequest{};
    shortRequest[0] = kCommandReportId;
    shortRequest[1] = kCmdGetDeviceInfo;
    EXPECT_EQ(device->SendFeatureReport(shortRequest.data(), 32).error, EINVAL);
}

// ---------------------------------------------------------------------------------------------------------
// Write and factory reset

TEST_F(SimulatedMouseTest, WriteStoresExactlyTheSettingsBytesTheToolOwns) {
    mouse.SetLimitedMode(1);
    const ConfigImage before = mouse.Memory();
    const ConfigBlock block = Scrambled(before);
    auto device = OpenConfig();

    ASSERT_EQ(WriteAndWait(*device, block), kStatusDone);
    EXPECT_EQ(mouse.LastWrittenBlock(), block);
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    const ConfigImage after = mouse.Memory();
    for (size_t i = 0; i < kConfigSize; ++i)
        EXPECT_EQ(after[i], StoredByWrite(i) ? block[i] : before[i]) << "byte " << i;
    EXPECT_EQ(after[kOffsetLimitedMode], 1);

    // A write the firmware turns down stores nothing.
    mouse.ForceStatus(2);
    EXPECT_EQ(WriteAndWait(*device, Scrambled(after)), 2);
    EXPECT_EQ(mouse.Memory(), after);
}

TEST_F(SimulatedMouseTest, WriteInterruptedByTheNextCommandIsLost) {
    auto device = OpenConfig();
    const ConfigImage before = mouse.Memory();
    ASSERT_TRUE(SendWrite(*device, Scrambled(before)).ok());
    clock.Advance(SimulatedMouse::kWriteProcessingMs - 1);
    ASSERT_TRUE(SendCommand(*device, kCmdGetDeviceInfo).ok());
    clock.Sleep(300);
    EXPECT_EQ(mouse.Memory(), before);
}

TEST_F(SimulatedMouseTest, FactoryResetLeavesWhatTheToolThenBelieves) {
    auto device = OpenConfig();
    // A mouse that holds something else in every byte, the block the tool carries blind included.
    ASSERT_EQ(WriteAndWait(*device, Scrambled(mouse.Memory())), kStatusDone);
    const ConfigImage before = mouse.Memory();
    ASSERT_NE(before, SimulatedMouse::FactoryImage());

    ASSERT_EQ(ResetAndWait(*device), kStatusDone);
    EXPECT_EQ(mouse.ResetsReceived(), 1);
    // After a confirmed reset the tool puts ApplyDefaults over the record it read: that is what the mouse
    // must now hold, in every settings byte.
    MouseSettings believed;
    DecodeConfigImage(before, believed);
    ApplyDefaults(believed);
    ConfigBlock expected{};
    EncodeConfigBlock(believed, expected);
    const ConfigImage after = mouse.Memory();
    for (size_t i = 0; i < kSettingsBytes; ++i) {
        if (IsSettingsByte(i)) {
            EXPECT_EQ(after[i], expected[i]) << "byte " << i;
        }
    }
    // The bytes the tool never reads are the factory's.
    const ConfigImage factory = SimulatedMouse::FactoryImage();
    EXPECT_TRUE(std::equal(after.begin() + 1, after.begin() + 5, factory.begin() + 1));
    EXPECT_TRUE(std::equal(after.begin() + kSettingsBytes, after.end(), factory.begin() + kSettingsBytes));

    // limitedMode belongs to the mouse, not to its settings: a reset keeps it.
    mouse.SetLimitedMode(1);
    ASSERT_EQ(ResetAndWait(*device), kStatusDone);
    ConfigImage limited = after;
    limited[kOffsetLimitedMode] = 1;
    EXPECT_EQ(mouse.Memory(), limited);

    // A refused reset changes nothing.
    ASSERT_EQ(WriteAndWait(*device, Scrambled(mouse.Memory())), kStatusDone);
    const ConfigImage written = mouse.Memory();
    mouse.ForceStatus(7);
    EXPECT_EQ(ResetAndWait(*device), 7);
    EXPECT_EQ(mouse.Memory(), written);
}

// ---------------------------------------------------------------------------------------------------------
// Fault injection

TEST_F(SimulatedMouseTest, FaultInjection) {
    struct Case {
        const char* name;
        std::function<void(SimulatedMouse&)> inject;
        std::vector<int> sends; // 0 or -errno for each try of the request, until one is taken
        std::vector<int> gets;  // status or -errno of four reads after the tool's 50 ms wait
        std::vector<int> next;  // four reads of the reply to a second request
    };
    const Case cases[] = {
        {"none", [](SimulatedMouse&) {}, {0}, {1, 1, 1, 1}, {1, 1, 1, 1}},
        {"failSends", [](SimulatedMouse& m) { m.FailNextSends(2, EIO); }, {-EIO, -EIO, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}},
        {"failGets", [](SimulatedMouse& m) { m.FailNextGets(2, EPIPE); }, {0}, {-EPIPE, -EPIPE, 1, 1}, {1, 1, 1, 1}},
        {"failGetsAcrossRequests",
         [](SimulatedMouse& m) { m.FailNextGets(5, ETIMEDOUT); },
         {0},
         {-ETIMEDOUT, -ETIMEDOUT, -ETIMEDOUT, -ETIMEDOUT},
         {-ETIMEDOUT, 1, 1, 1}},
        {"status", [](SimulatedMouse& m) { m.ForceStatus(2); }, {0}, {2, 2, 2, 2}, {1, 1, 1, 1}},
        {"statusTwice",
         [](SimulatedMouse& m) { m.ForceStatus(0xFF, 2); },
         {0},
         {0xFF, 0xFF, 0xFF, 0xFF},
         {0xFF, 0xFF, 0xFF, 0xFF}},
        {"slowReply", [](SimulatedMouse& m) { m.ForceStatus(kStatusBusy, 2); }, {0}, {3, 3, 1, 1}, {1, 1, 1, 1}},
        {"busyPolls", [](SimulatedMouse& m) { m.StayBusyForPolls(3); }, {0}, {3, 3, 3, 1}, {1, 1, 1, 1}},
        {"busyForever", [](SimulatedMouse& m) { m.StayBusyForever(true); }, {0}, {3, 3, 3, 3}, {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedMouse fresh(kVendor);
        auto device = fresh.Open(fresh.ConfigPath());
        ASSERT_NE(device, nullptr);
        c.inject(fresh);

        std::vector<int> sends;
        do {
            const HidTransfer sent = SendCommand(*device, kCmdGetDeviceInfo);
            sends.push_back(sent.ok() ? 0 : -sent.error);
        } while (sends.back() != 0 && sends.size() < 5);
        EXPECT_EQ(sends, c.sends);

        for (const auto* expected : {&c.gets, &c.next}) {
            if (expected == &c.next) {
                ASSERT_TRUE(SendCommand(*device, kCmdGetDeviceInfo).ok());
            }
            clock.Sleep(50);
            std::vector<int> gets;
            for (int i = 0; i < 4; ++i)
                gets.push_back(ReadStatus(*device));
            EXPECT_EQ(gets, *expected);
        }
    }
}

TEST_F(SimulatedMouseTest, ShortenedReadsCopyOnlyTheirBytes) {
    auto device = OpenConfig();
    ASSERT_TRUE(SendCommand(*device, kCmdGetDeviceInfo).ok());
    clock.Sleep(50);
    mouse.ShortenNextGets(1, 10);
    CommandReport reply{};
    reply.fill(0xCC);
    reply[0] = kCommandReportId;
    const HidTransfer result = device->GetFeatureReport(reply.data(), reply.size());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.bytes, 10);
    EXPECT_EQ(reply[1], kStatusDone);
    EXPECT_EQ(reply[10], 0xCC);
    EXPECT_EQ(reply[17], 0xCC);
    // Only the next read was short.
    EXPECT_EQ(device->GetFeatureReport(reply.data(), reply.size()).bytes, static_cast<int>(reply.size()));
    EXPECT_EQ(reply[17], 0x07);
}

TEST_F(SimulatedMouseTest, LimitedModeIsSetInTheMemory) {
    mouse.SetLimitedMode(1);
    MouseSettings settings;
    DecodeConfigImage(mouse.Memory(), settings);
    EXPECT_EQ(settings.limitedMode, 1);
    mouse.SetLimitedMode(0);
    DecodeConfigImage(mouse.Memory(), settings);
    EXPECT_EQ(settings.limitedMode, 0);
}

// ---------------------------------------------------------------------------------------------------------
// Unplug and plug in

TEST_F(SimulatedMouseTest, UnplugKillsOpenDevicesAndPlugInGivesNewPaths) {
    const std::string oldConfig = mouse.ConfigPath();
    const std::string oldEvent = mouse.EventPath();
    auto config = OpenConfig();
    auto events = mouse.Open(oldEvent);
    ASSERT_NE(events, nullptr);
    auto reader = mouse.OpenInputReader(oldEvent);
    ASSERT_NE(reader, nullptr);

    mouse.Unplug();
    EXPECT_FALSE(mouse.IsPlugged());
    EXPECT_EQ(SendCommand(*config, kCmdGetDeviceInfo).error, ENODEV);
    EXPECT_EQ(ReadStatus(*config), -ENODEV);
    // Failing at once, with nobody asking it to stop: the reader from before the unplug never waits.
    uint8_t input[8] = {};
    StopSignal stop;
    const auto raise = [&] {
        stop.Raise();
    };
    EXPECT_EQ(ReadWithin(*reader, input, sizeof input, stop, raise, "a read after the unplug").error, ENODEV);
    EXPECT_EQ(ReadStatus(*events), -ENODEV);
    int error = 0;
    EXPECT_EQ(mouse.Open(oldConfig, &error), nullptr);
    EXPECT_EQ(error, ENOENT);

    mouse.PlugIn();
    EXPECT_TRUE(mouse.IsPlugged());
    EXPECT_NE(mouse.ConfigPath(), oldConfig);
    EXPECT_NE(mouse.EventPath(), oldEvent);
    EXPECT_EQ(mouse.Open(oldConfig), nullptr);
    // Listed as hidapi lists hidraw nodes; announced, as udev does, by the sysfs path of the same node.
    EXPECT_TRUE(std::regex_match(mouse.ConfigPath(), std::regex(R"(^/dev/hidraw[0-9]+$)"))) << mouse.ConfigPath();
    const std::regex shape(R"(^/sys/.+/0003:3A7E:1980\.[0-9A-F]{4}/hidraw/(hidraw[0-9]+)$)");
    std::smatch match;
    const std::string configSysfs = mouse.SysfsPaths().at(1);
    ASSERT_TRUE(std::regex_match(configSysfs, match, shape)) << configSysfs;
    EXPECT_EQ("/dev/" + match[1].str(), mouse.ConfigPath());

    // A handle from before the unplug stays dead; a new one works.
    EXPECT_EQ(SendCommand(*config, kCmdGetDeviceInfo).error, ENODEV);
    auto fresh = OpenConfig();
    ASSERT_TRUE(SendCommand(*fresh, kCmdGetDeviceInfo).ok());
    clock.Sleep(50);
    EXPECT_EQ(ReadStatus(*fresh), kStatusDone);
}

TEST_F(SimulatedMouseTest, UnplugKeepsAFinishedWriteAndLosesOneInProgress) {
    const ConfigImage before = mouse.Memory();
    const ConfigBlock block = Scrambled(before);
    {
        auto device = OpenConfig();
        ASSERT_TRUE(SendWrite(*device, block).ok());
        clock.Advance(SimulatedMouse::kWriteProcessingMs / 2);
        mouse.Unplug();
        mouse.PlugIn();
    }
    EXPECT_EQ(mouse.Memory(), before);

    auto device = OpenConfig();
    ASSERT_TRUE(SendWrite(*device, block).ok());
    clock.Advance(SimulatedMouse::kWriteProcessingMs);
    mouse.Unplug();
    mouse.PlugIn();
    EXPECT_EQ(mouse.Memory()[kOffsetPollingRate], block[kOffsetPollingRate]);
}

TEST_F(SimulatedMouseTest, InputReportsReachTheEventCollectionInOrder) {
    // Queued before anyone listens: the first reader gets them.
    mouse.QueueInputReport({3, 2, 1, 0, 0, 0, 0, 0});
    // A device opened for feature reports on the same node takes none of them.
    auto featureSide = mouse.Open(mouse.EventPath());
    auto events = mouse.OpenInputReader(mouse.EventPath());
    ASSERT_NE(events, nullptr);
    mouse.QueueInputReport({3, 6, 8, 0, 0, 0, 0, 0});
    mouse.QueueInputReport({3, 0xB4, 0x5C, 0, 0, 0, 0, 0});

    StopSignal stop;
    uint8_t input[8] = {};
    // Should one of these reads wait after all, the unplug ends it even if the stop does not.
    const auto endTheRead = [&] {
        stop.Raise();
        mouse.Unplug();
    };
    const auto read = [&](const char* what) {
        return ReadWithin(*events, input, sizeof input, stop, endTheRead, what);
    };
    HidTransfer got = read("the first read");
    ASSERT_EQ(got.bytes, 8);
    EXPECT_EQ(input[0], 3);
    EXPECT_EQ(input[1], 2);
    got = read("the second read");
    ASSERT_EQ(got.bytes, 8);
    EXPECT_EQ(input[1], 6);
    EXPECT_EQ(input[2], 8);
    // A stop does not lose a report that is already there; with nothing left it ends the read.
    stop.Raise();
    got = read("a read with a report waiting and the stop raised");
    ASSERT_EQ(got.bytes, 8);
    EXPECT_EQ(input[1], 0xB4);
    got = read("a read with nothing left and the stop raised");
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.bytes, 0);
}

// A reader with nothing to read sleeps until whatever comes first: a report, the mouse going away, or the
// stop. The configuration collection has no reports for it, and a collection the firmware does not serve
// fails at once.
TEST_F(SimulatedMouseTest, AWaitingReaderEndsOnWhatComesFirst) {
    const std::string broken = "/sys/devices/virtual/hidraw/hidraw40";
    mouse.SetExtraCollections({{broken, kVendor, kVexilProductId, 0xFF00, 1}});
    enum class Path { Event, Config, Broken };
    const struct {
        const char* name;
        Path path;
        std::function<void(SimulatedMouse&, StopSignal&)> act;
        int bytes; // -1: failed with `error`
        int error;
        uint8_t code; // byte 1 of the report read
    } cases[] = {
        {"a report", Path::Event,
         [](SimulatedMouse& m, StopSignal&) {
             m.QueueInputReport({3, 6, 4, 0, 0, 0, 0, 0});
         },
         8, 0, 6},
        {"a button", Path::Event, [](SimulatedMouse& m, StopSignal&) { m.PressCpiButton(); }, 8, 0, 2},
        {"an unplug", Path::Event, [](SimulatedMouse& m, StopSignal&) { m.Unplug(); }, -1, ENODEV, 0},
        {"the stop", Path::Event, [](SimulatedMouse&, StopSignal& s) { s.Raise(); }, 0, 0, 0},
        {"a report, then the stop", Path::Config,
         [](SimulatedMouse& m, StopSignal& s) {
             m.QueueInputReport({3, 6, 4, 0, 0, 0, 0, 0});
             std::this_thread::sleep_for(std::chrono::milliseconds(50));
             s.Raise();
         },
         0, 0, 0},
        {"an unplug", Path::Config, [](SimulatedMouse& m, StopSignal&) { m.Unplug(); }, -1, ENODEV, 0},
        {"nothing", Path::Broken, [](SimulatedMouse&, StopSignal&) {}, -1, EPIPE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " on path " << int(c.path));
        mouse.PlugIn();
        const std::string path = c.path == Path::Event    ? mouse.EventPath()
                                 : c.path == Path::Config ? mouse.ConfigPath()
                                                          : broken;
        auto reader = mouse.OpenInputReader(path);
        ASSERT_NE(reader, nullptr);
        StopSignal stop;
        uint8_t input[8] = {};
        auto read = std::async(std::launch::async, [&] { return reader->Read(input, sizeof input, stop); });
        // Give the read time to fall asleep, so that what follows has to wake it.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        c.act(mouse, stop);
        // The unplug as well: a stop that does not work must not leave the read waiting.
        const auto endTheRead = [&] {
            stop.Raise();
            mouse.Unplug();
        };
        const HidTransfer got = CollectWithin(read, endTheRead, "the read");
        EXPECT_EQ(got.bytes, c.bytes);
        EXPECT_EQ(got.error, c.error);
        if (c.bytes > 0) {
            EXPECT_EQ(input[1], c.code);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The buttons on the mouse

class MouseButtonTest : public SimulatedMouseTest {
protected:
    MouseSettings Stored() {
        MouseSettings settings;
        DecodeConfigImage(mouse.Memory(), settings);
        return settings;
    }
    void Store(const MouseSettings& settings) {
        ConfigImage image = mouse.Memory();
        EncodeConfigBlock(settings, image);
        mouse.SetMemory(image);
    }

    // Every input report waiting on the event collection, in order.
    std::vector<std::vector<uint8_t>> Drain(HidInputReader& events) {
        // Raised from the start: what is there is read, and then the read ends instead of waiting.
        StopSignal drained;
        drained.Raise();
        std::vector<std::vector<uint8_t>> reports;
        for (;;) {
            uint8_t input[16] = {};
            const HidTransfer got = events.Read(input, sizeof input, drained);
            if (!got.ok() || got.bytes == 0)
                return reports;
            reports.emplace_back(input, input + got.bytes);
        }
    }

    // What the firmware sends for a change made with a button: the event, then its 0xB4 companion.
    static void ExpectAnnounced(const std::vector<std::vector<uint8_t>>& reports, uint8_t code, uint8_t value) {
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0], (std::vector<uint8_t>{3, code, value, 0, 0, 0, 0, 0}));
        ASSERT_EQ(reports[1].size(), 8u);
        EXPECT_EQ(reports[1][0], 3);
        EXPECT_EQ(reports[1][1], 0xB4);
    }
};

TEST_F(MouseButtonTest, CpiButtonStepsTheActiveStageWithinTheLevelCount) {
    const struct {
        uint8_t count;
        uint8_t active;
        uint8_t next;
    } cases[] = {
        {1, 0, 0},
        {2, 0, 1},
        {2, 1, 0},
        {3, 1, 2},
        {3, 2, 0},
        {4, 2, 3},
        {4, 3, 0},
        // A count the firmware cannot use cycles through all four stages.
        {0, 2, 3},
        {5, 3, 0},
        // An active stage beyond the count starts over.
        {2, 3, 0},
        {4, 9, 0},
    };
    auto events = mouse.OpenInputReader(mouse.EventPath());
    ASSERT_NE(events, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << int(c.count) << ", active " << int(c.active));
        MouseSettings before = Stored();
        before.cpiStageCount = c.count;
        before.activeCpiStage = c.active;
        Store(before);

        mouse.PressCpiButton();
        MouseSettings expected = before;
        expected.activeCpiStage = c.next;
        EXPECT_EQ(Stored(), expected);
        ExpectAnnounced(Drain(*events), 2, c.next);
    }
}

TEST_F(MouseButtonTest, PollingButtonStepsThroughTheSevenRates) {
    const struct {
        uint8_t code;
        uint8_t next;
    } cases[] = {
        {64, 32},
        {32, 16},
        {16, 8},
        {8, 4},
        {4, 2},
        {2, 1},
        {1, 64},
        // Codes the firmware does not know start the cycle again.
        {0, 64},
        {5, 64},
        {128, 64},
    };
    auto events = mouse.OpenInputReader(mouse.EventPath());
    ASSERT_NE(events, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << int(c.code));
        MouseSettings before = Stored();
        before.pollingRateCode = c.code;
        Store(before);

        mouse.PressPollingButton();
        MouseSettings expected = before;
        expected.pollingRateCode = c.next;
        EXPECT_EQ(Stored(), expected);
        ExpectAnnounced(Drain(*events), 6, c.next);
    }
}

TEST_F(MouseButtonTest, ButtonsDoNothingWhileUnplugged) {
    const ConfigImage before = mouse.Memory();
    mouse.Unplug();
    mouse.PressCpiButton();
    mouse.PressPollingButton();
    EXPECT_EQ(mouse.Memory(), before);

    mouse.PlugIn();
    auto events = mouse.OpenInputReader(mouse.EventPath());
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(Drain(*events).empty());
}

// limitedMode 1 locks the polling rate; the CPI button works as ever.
TEST_F(MouseButtonTest, PollingButtonIsLockedInLimitedMode) {
    MouseSettings before = Stored();
    before.limitedMode = 1;
    before.pollingRateCode = 8;
    before.cpiStageCount = 4;
    before.activeCpiStage = 0;
    Store(before);
    auto events = mouse.OpenInputReader(mouse.EventPath());
    ASSERT_NE(events, nullptr);

    mouse.PressPollingButton();
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(Drain(*events).empty());

    mouse.PressCpiButton();
    EXPECT_EQ(Stored().activeCpiStage, 1);
    ExpectAnnounced(Drain(*events), 2, 1);
}

// ---------------------------------------------------------------------------------------------------------
// Hotplug notifications

TEST_F(SimulatedMouseTest, PlugObserverHearsTheOldNodesGoAndTheNewOnesArrive) {
    struct Notice {
        bool arrived;
        std::string path;
        bool pluggedThen;
    };
    std::vector<Notice> notices;
    // Asking the simulator from inside the observer must work: it is called outside the lock.
    mouse.SetPlugObserver([&](bool arrived, const std::string& path) {
        notices.push_back({arrived, path, mouse.IsPlugged()});
    });
    const std::string oldConfig = mouse.SysfsPaths().at(1);
    const std::string oldEvent = mouse.SysfsPaths().at(2);

    const std::regex node(R"(^/sys/.+/1-4:1\.([0-2])/0003:3A7E:1980\.([0-9A-F]{4})/hidraw/hidraw([0-9]+)$)");
    auto checkThree = [&](bool arrived, const std::string& config, const std::string& event) {
        ASSERT_EQ(notices.size(), 3u);
        std::set<std::string> hidNumbers, hidrawNumbers;
        for (size_t i = 0; i < notices.size(); ++i) {
            SCOPED_TRACE(notices[i].path);
            EXPECT_EQ(notices[i].arrived, arrived);
            EXPECT_EQ(notices[i].pluggedThen, arrived);
            std::smatch parts;
            ASSERT_TRUE(std::regex_match(notices[i].path, parts, node));
            EXPECT_EQ(parts[1].str(), std::to_string(i));
            hidNumbers.insert(parts[2].str());
            hidrawNumbers.insert(parts[3].str());
        }
        EXPECT_EQ(hidNumbers.size(), 3u);
        EXPECT_EQ(hidrawNumbers.size(), 3u);
        EXPECT_EQ(notices[1].path, config);
        EXPECT_EQ(notices[2].path, event);
    };

    mouse.Unplug();
    checkThree(false, oldConfig, oldEvent);
    const std::string oldPointer = notices[0].path;
    notices.clear();
    mouse.Unplug();
    EXPECT_TRUE(notices.empty());

    mouse.PlugIn();
    checkThree(true, mouse.SysfsPaths().at(1), mouse.SysfsPaths().at(2));
    EXPECT_NE(notices[0].path, oldPointer);
    EXPECT_NE(notices[1].path, oldConfig);
    EXPECT_NE(notices[2].path, oldEvent);
    notices.clear();
    mouse.PlugIn();
    EXPECT_TRUE(notices.empty());
}

// ---------------------------------------------------------------------------------------------------------
// The memory file

class MemoryFileTest : public SimulatedMouseTest {
protected:
    void SetUp() override {
        SimulatedMouseTest::SetUp();
        std::string pattern = (fs::path(::testing::TempDir()) / "vexil-sim-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = (dir / "mouse.bin").string();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
        SimulatedMouseTest::TearDown();
    }

    static std::vector<uint8_t> Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<uint8_t> Bytes(const ConfigImage& image) { return {image.begin(), image.end()}; }
    static void Put(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static ino_t Inode(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(stat(path.c_str(), &info), 0);
        return info.st_ino;
    }
    std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir;
    std::string file;
};

TEST_F(MemoryFileTest, CreatedFromTheFactoryImageWhenAbsentAndReloadedNextTime) {
    std::string message;
    ASSERT_TRUE(mouse.AttachMemoryFile(file, &message)) << message;
    EXPECT_EQ(Contents(file), Bytes(SimulatedMouse::FactoryImage()));

    // Another run finds what the file holds, whatever it is.
    ConfigImage saved = Scrambled(SimulatedMouse::FactoryImage());
    Put(file, Bytes(saved));
    SimulatedMouse next(kVendor);
    ASSERT_TRUE(next.AttachMemoryFile(file, &message)) << message;
    EXPECT_EQ(next.Memory(), saved);
    auto device = next.Open(next.ConfigPath());
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(SendCommand(*device, kCmdReadConfiguration).ok());
    clock.Sleep(80);
    ConfigImage read{};
    EXPECT_EQ(ReadData(*device, &read), kStatusDone);
    EXPECT_EQ(read, saved);
}

TEST_F(MemoryFileTest, RewrittenAtomicallyAfterEachAcceptedWriteOrReset) {
    std::string message;
    ASSERT_TRUE(mouse.AttachMemoryFile(file, &message)) << message;
    chmod(file.c_str(), 0640);
    auto device = OpenConfig();

    ino_t inode = Inode(file);
    ASSERT_EQ(WriteAndWait(*device, Scrambled(mouse.Memory())), kStatusDone);
    EXPECT_EQ(Contents(file), Bytes(mouse.Memory()));
    EXPECT_NE(Inode(file), inode) << "replaced by rename, not rewritten in place";
    EXPECT_EQ(Entries(), std::vector<std::string>{"mouse.bin"});
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // A refused write leaves the file alone.
    inode = Inode(file);
    const std::vector<uint8_t> afterWrite = Contents(file);
    mouse.ForceStatus(2);
    EXPECT_EQ(WriteAndWait(*device, Scrambled(mouse.Memory())), 2);
    EXPECT_EQ(Inode(file), inode);
    EXPECT_EQ(Contents(file), afterWrite);

    ASSERT_EQ(ResetAndWait(*device), kStatusDone);
    EXPECT_NE(Contents(file), afterWrite);
    EXPECT_EQ(Contents(file), Bytes(mouse.Memory()));
    EXPECT_NE(Inode(file), inode);
    EXPECT_EQ(Entries(), std::vector<std::string>{"mouse.bin"});
}

TEST_F(MemoryFileTest, WriteThatCannotBeSavedFailsAndChangesNothing) {
    std::string message;
    ASSERT_TRUE(mouse.AttachMemoryFile(file, &message)) << message;
    const ConfigImage before = mouse.Memory();
    fs::remove_all(dir);
    auto device = OpenConfig();
    EXPECT_EQ(WriteAndWait(*device, Scrambled(before)), 2);
    EXPECT_EQ(mouse.Memory(), before);
    EXPECT_FALSE(fs::exists(dir));
}

TEST_F(MemoryFileTest, FileOfAnotherSizeIsRefusedAndLeftUntouched) {
    for (size_t size : {size_t{0}, size_t{17}, kConfigSize - 1, kConfigSize + 1, 2 * kConfigSize}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i * 7 + 3);
        Put(file, bytes);
        const ino_t inode = Inode(file);

        SimulatedMouse other(kVendor);
        std::string message;
        EXPECT_FALSE(other.AttachMemoryFile(file, &message));
        EXPECT_NE(message.find(file), std::string::npos) << message;
        EXPECT_NE(message.find(std::to_string(size) + " bytes"), std::string::npos) << message;
        EXPECT_NE(message.find("1024"), std::string::npos) << message;
        EXPECT_EQ(Contents(file), bytes);
        EXPECT_EQ(Inode(file), inode);
        EXPECT_EQ(Entries(), std::vector<std::string>{"mouse.bin"});

        // Not attached: the mouse keeps its memory to itself.
        auto device = other.Open(other.ConfigPath());
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(WriteAndWait(*device, Scrambled(other.Memory())), kStatusDone);
        EXPECT_EQ(Contents(file), bytes);
    }
}

TEST_F(MemoryFileTest, UnusablePathsAreRefusedWithAMessage) {
    const std::string inMissingFolder = (dir / "missing" / "mouse.bin").string();
    const std::string aFolder = dir.string();
    for (const std::string& path : {inMissingFolder, aFolder}) {
        SCOPED_TRACE(path);
        std::string message;
        EXPECT_FALSE(mouse.AttachMemoryFile(path, &message));
        EXPECT_NE(message.find(path), std::string::npos) << message;
    }
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(mouse.Memory(), SimulatedMouse::FactoryImage());
}

TEST_F(MemoryFileTest, ButtonPressesAreKeptInTheFile) {
    std::string message;
    ASSERT_TRUE(mouse.AttachMemoryFile(file, &message)) << message;
    mouse.PressCpiButton();
    mouse.PressPollingButton();
    ASSERT_NE(mouse.Memory(), SimulatedMouse::FactoryImage());
    EXPECT_EQ(Contents(file), Bytes(mouse.Memory()));
}

TEST_F(MemoryFileTest, WritesThroughASymbolicLink) {
    const std::string link = (dir / "link.bin").string();
    fs::create_symlink(file, link);
    std::string message;
    ASSERT_TRUE(mouse.AttachMemoryFile(link, &message)) << message;
    auto device = OpenConfig();
    ASSERT_EQ(WriteAndWait(*device, Scrambled(mouse.Memory())), kStatusDone);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(file), Bytes(mouse.Memory()));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Motion

namespace {

std::vector<uint8_t> Move(uint8_t dx) {
    return {0, dx, 0, 0, 0, 0};
}

// Reads what is waiting on `reader` until nothing is left (the stop is raised first, so nothing waits).
std::vector<std::vector<uint8_t>> Drain(HidInputReader& reader) {
    StopSignal stop;
    stop.Raise();
    std::vector<std::vector<uint8_t>> reports;
    for (;;) {
        uint8_t input[16] = {};
        const HidTransfer got = reader.Read(input, sizeof input, stop);
        if (!got.ok() || got.bytes == 0)
            return reports;
        reports.emplace_back(input, input + got.bytes);
    }
}

} // namespace

// Motion goes to the motion collection's readers alone, and the vendor reports never to them; a report
// nobody reads is gone, as hidraw keeps reports only for readers that are there.
TEST_F(SimulatedMouseTest, MotionReportsReachOnlyTheMotionCollection) {
    mouse.QueueMotionReport(Move(1)); // nobody reading
    auto motion = mouse.OpenInputReader(mouse.MotionPath());
    auto events = mouse.OpenInputReader(mouse.EventPath());
    ASSERT_NE(motion, nullptr);
    ASSERT_NE(events, nullptr);
    mouse.QueueMotionReport(Move(2));
    mouse.QueueInputReport({3, 6, 8, 0, 0, 0, 0, 0});
    mouse.QueueMotionReport(Move(3));

    const auto moved = Drain(*motion);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0], Move(2));
    EXPECT_EQ(moved[1], Move(3));
    const auto told = Drain(*events);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0][1], 6);
}

// A reader that falls behind keeps the first 64 reports and loses the rest, as hidraw's queue does; the
// drop fault loses every Nth report before any reader sees it.
TEST_F(SimulatedMouseTest, MotionQueueLimitAndDropFault) {
    auto motion = mouse.OpenInputReader(mouse.MotionPath());
    ASSERT_NE(motion, nullptr);
    mouse.SetMotionFaults({3, 0, 0});
    for (uint8_t i = 1; i <= 9; ++i)
        mouse.QueueMotionReport(Move(i));
    const auto arrived = Drain(*motion);
    const std::vector<std::vector<uint8_t>> expected{Move(1), Move(2), Move(4), Move(5), Move(7), Move(8)};
    EXPECT_EQ(arrived, expected);
    EXPECT_EQ(mouse.GetMotionCounts().lost, 3u);

    mouse.SetMotionFaults({});
    for (int i = 0; i < 100; ++i)
        mouse.QueueMotionReport(Move(static_cast<uint8_t>(i)));
    const auto kept = Drain(*motion);
    ASSERT_EQ(kept.size(), 64u);
    EXPECT_EQ(kept.front(), Move(0));
    EXPECT_EQ(kept.back(), Move(63));
    EXPECT_EQ(mouse.GetMotionCounts().overflowed, 36u);
    EXPECT_EQ(mouse.GetMotionCounts().sent, 109u);
}

TEST_F(SimulatedMouseTest, MotionRateFollowsTheStoredSettings) {
    const struct {
        uint8_t code;
        uint8_t limited;
        uint32_t hz;
    } cases[] = {{1, 0, 8000}, {8, 0, 1000}, {64, 0, 125}, {1, 1, 125}, {0, 0, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << int(c.code) << " limited " << int(c.limited));
        ConfigImage image = mouse.Memory();
        image[kOffsetPollingRate] = c.code;
        image[kOffsetLimitedMode] = c.limited;
        mouse.SetMemory(image);
        EXPECT_EQ(mouse.MotionRateHz(), c.hz);
    }
}

// ---------------------------------------------------------------------------------------------------------
// What an unplug takes with it

// The power goes with the cable: input that waited for a reader is gone, and a sensor without power sends
// nothing, so that after the next plug-in a reader finds only what the mouse sent since.
TEST_F(SimulatedMouseTest, NothingFromBeforeThePlugInReachesAReaderAfterIt) {
    const struct {
        const char* name;
        std::function<void(SimulatedMouse&)> beforeUnplug;
        std::function<void(SimulatedMouse&)> whileUnplugged;
        std::string (SimulatedMouse::*path)() const;
    } cases[] = {
        {"a report nobody read",
         [](SimulatedMouse& m) {
             m.QueueInputReport({3, 6, 8, 0, 0, 0, 0, 0});
         },
         [](SimulatedMouse&) {}, &SimulatedMouse::EventPath},
        {"a button nobody heard", [](SimulatedMouse& m) { m.PressCpiButton(); }, [](SimulatedMouse&) {},
         &SimulatedMouse::EventPath},
        {"motion while unplugged", [](SimulatedMouse&) {}, [](SimulatedMouse& m) { m.QueueMotionReport(Move(1)); },
         &SimulatedMouse::MotionPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedMouse fresh(kVendor);
        c.beforeUnplug(fresh);
        fresh.Unplug();
        c.whileUnplugged(fresh);
        fresh.PlugIn();
        auto reader = fresh.OpenInputReader((fresh.*c.path)());
        ASSERT_NE(reader, nullptr);
        EXPECT_TRUE(Drain(*reader).empty());
        EXPECT_EQ(fresh.GetMotionCounts().sent, 0u);
    }
}
