/*
 * Runs the device commands against the simulated mouse and checks the result code, the recorded
 * waits and what was changed. The settings live in globals (g_workSettings, g_deviceSettings,
 * g_configImage) that outlast a test, so the tests fill or snapshot them before comparing. The
 * commands differ in when they wait and in which code stands for a failure, and both are pinned
 * here.
 */
#include "device/Commands.h"
#include "tests/device/SimFixture.h"

#include <cerrno>

namespace {
using WaitList = std::vector<uint32_t>;
} // namespace

// The version's hex digits are read as a decimal number and split at the hundreds: 0x0114 is
// "114", so 1 and 14. Reading stops at the first letter, so 0x01A0 leaves 1, shown as V0.01.
TEST(FirmwareVersionText, DecimalWrittenInHexDigits) {
    const std::pair<uint16_t, const char*> cases[] = {
        {0x0107, "V1.07"},  {0x0114, "V1.14"}, {0x0000, "V0.00"},
        {0x1234, "V12.34"}, {0x01A0, "V0.01"}, // "1a0" reads as 1
        {0xA107, "V0.00"},                     // starts with a letter
        {0x9999, "V99.99"},
    };
    for (const auto& [version, text] : cases)
        EXPECT_EQ(FormatFirmwareVersion(version), text) << std::hex << version;
}

class CommandsTest : public SimFixture {
protected:
    void SetUp() override {
        SimFixture::SetUp();
        ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    }
};

TEST_F(CommandsTest, GetDeviceInfo) {
    DeviceInfo info;
    EXPECT_EQ(GetDeviceInfo(info), kResultOk);
    EXPECT_EQ(info.FirmwareVersion(), 0x0107);
    EXPECT_EQ(Waits(), (WaitList{50}));

    // Not sent: the 50 ms wait still runs, and the earlier information is kept.
    clock.ClearWaits();
    mouse.FailNextSends(1, ENODEV);
    EXPECT_EQ(GetDeviceInfo(info), kResultNotSent);
    EXPECT_EQ(Waits(), (WaitList{50}));
    EXPECT_EQ(info.FirmwareVersion(), 0x0107);

    // Busy through every poll: no valid reply.
    mouse.SetFirmwareVersion(0x0114);
    mouse.StayBusyForever(true);
    EXPECT_EQ(GetDeviceInfo(info), kResultNoReply);
    EXPECT_EQ(info.FirmwareVersion(), 0x0107);
    mouse.StayBusyForever(false);
    EXPECT_EQ(GetDeviceInfo(info), kResultOk);
    EXPECT_EQ(info.FirmwareVersion(), 0x0114);
}

TEST_F(CommandsTest, FactoryReset) {
    mouse.FailNextSends(1, EIO);
    // A request that cannot be sent gives kResultNoReply here, where GetDeviceInfo gives
    // kResultNotSent.
    EXPECT_EQ(FactoryReset(), kResultNoReply);
    EXPECT_TRUE(Waits().empty()); // no wait after a request that never left
    EXPECT_EQ(mouse.ResetsReceived(), 0);

    ConfigImage changed = SimulatedMouse::FactoryImage();
    changed[kOffsetPollingRate] = 8;
    mouse.SetMemory(changed);
    EXPECT_EQ(FactoryReset(), kResultOk);
    // The failed try added nothing, so the list holds just the one wait of this reset.
    EXPECT_EQ(Waits(), (WaitList{1100}));
    EXPECT_EQ(mouse.Memory()[kOffsetPollingRate], 1);

    mouse.ForceStatus(2);
    EXPECT_EQ(FactoryReset(), kResultNoReply);
}

TEST_F(CommandsTest, ReadConfigurationDecodesIntoWorkingCopyOnly) {
    ConfigImage image = SimulatedMouse::FactoryImage();
    image[kOffsetPollingRate] = 16;
    // Low byte first: 0x34 and 0x12 read as 0x1234, checked below in cpiStage[0].x.
    image[36] = 0x34, image[37] = 0x12;
    mouse.SetMemory(image);
    ApplyDefaults(g_workSettings);
    ApplyDefaults(g_deviceSettings);
    const MouseSettings deviceBefore = g_deviceSettings;

    EXPECT_EQ(ReadConfiguration(), kResultOk);
    EXPECT_EQ(Waits(), (WaitList{80}));
    EXPECT_EQ(g_configImage, image);
    EXPECT_EQ(g_workSettings.pollingRateCode, 16);
    EXPECT_EQ(g_workSettings.cpiStage[0].x, 0x1234);
    EXPECT_EQ(g_deviceSettings, deviceBefore);
}

TEST_F(CommandsTest, FailedReadTouchesNothing) {
    ApplyDefaults(g_workSettings);
    const MouseSettings before = g_workSettings;
    const ConfigImage imageBefore = g_configImage;

    // A status of 0, a failed send and a short reply of 1040 bytes all end in the same code, and
    // each still records its 80 ms wait.
    mouse.ForceStatus(0);
    EXPECT_EQ(ReadConfiguration(), kResultNotSent);
    mouse.FailNextSends(1, EINVAL);
    EXPECT_EQ(ReadConfiguration(), kResultNotSent);
    mouse.ShortenNextGets(1, 1040);
    EXPECT_EQ(ReadConfiguration(), kResultNotSent);
    EXPECT_EQ(Waits(), (WaitList{80, 80, 80}));
    EXPECT_EQ(g_workSettings, before);
    EXPECT_EQ(g_configImage, imageBefore);
}

TEST_F(CommandsTest, WriteSendsTheSettingsBytesOfWhatWasRead) {
    // Reading first fills g_workSettings from the factory image, so the bytes written can be
    // compared with that image.
    ASSERT_EQ(ReadConfiguration(), kResultOk);
    clock.ClearWaits();
    EXPECT_EQ(WriteConfiguration(g_workSettings, 300), kStatusDone);
    EXPECT_EQ(Waits(), (WaitList{300}));
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);

    const ConfigImage image = SimulatedMouse::FactoryImage();
    const ConfigBlock block = mouse.LastWrittenBlock();
    for (size_t i = 0; i < kConfigSize; ++i) {
        const bool settingsByte = IsSettingsByte(i);
        // Bytes outside the settings go out as zero, not as they were read.
        ASSERT_EQ(block[i], settingsByte ? image[i] : 0) << i;
    }
}

TEST_F(CommandsTest, WriteReturnsTheStatusAsRead) {
    ApplyDefaults(g_workSettings);
    // The status is read once, with no busy polling: 3 goes back to the caller, who tries again.
    mouse.ForceStatus(kStatusBusy);
    EXPECT_EQ(WriteConfiguration(g_workSettings, 350), kStatusBusy);
    // A failed status read comes back as 0; the 400 ms wait is recorded all the same.
    mouse.FailNextGets(1, EPIPE);
    EXPECT_EQ(WriteConfiguration(g_workSettings, 400), 0);
    EXPECT_EQ(Waits(), (WaitList{350, 400}));

    CloseConfigInterface();
    clock.ClearWaits();
    EXPECT_EQ(WriteConfiguration(g_workSettings, 300), kResultNotSent);
    EXPECT_EQ(Waits(), (WaitList{300})); // the wait runs even when nothing went out
}
