#include "device/MouseLoad.h"

#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "tests/device/SimFixture.h"
#include "tests/support/SettingsImages.h"

namespace {

using WaitList = std::vector<uint32_t>;

// The mouse answers each question after 50 ms (information) or 80 ms (configuration) of the command's own
// wait; a refused command costs the same wait plus the pause after a failed try.
struct LoadCase {
    const char* name;
    int tries;
    uint32_t waitAfterFailedTryMs;
    int commandsRefused; // in order: the information tries first, then the configuration tries
    bool firmwareAnswered;
    bool configurationRead;
    WaitList waits;
};

// The records and the image the load fills are put back by the test guard.
class MouseLoadTest : public SimFixture {};

TEST_F(MouseLoadTest, TriesAndPausesOfALoad) {
    const LoadCase cases[] = {
        {"answersAtOnce", 5, 100, 0, true, true, {50, 80}},
        {"answersOnTheThirdTry", 5, 100, 2, true, true, {50, 100, 50, 100, 50, 80}},
        {"configurationAfterInformationNeverCame",
         5,
         100,
         6,
         false,
         true,
         {50, 100, 50, 100, 50, 100, 50, 100, 50, 100, 80, 100, 80}},
        {"neverAnswers", 5, 100, 10, false, false, {50, 100, 50, 100, 50, 100, 50, 100, 50, 100,
                                                    80, 100, 80, 100, 80, 100, 80, 100, 80, 100}},
        {"oneTryWithoutPause", 1, 0, 2, false, false, {50, 80}},
    };
    MouseSettings stored;
    ApplyDefaults(stored);
    stored.pollingRateCode = 8;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceTestSession::ForgetInterface();
        mouse.SetMemory(ImageOf(stored));
        ApplyDefaults(g_workSettings);
        ApplyDefaults(g_deviceSettings);
        const MouseSettings before = g_deviceSettings;
        if (c.commandsRefused > 0)
            mouse.ForceStatus(2, c.commandsRefused);
        clock.ClearWaits();

        const MouseLoad load = LoadFromMouse(c.tries, c.waitAfterFailedTryMs);

        EXPECT_EQ(deviceOpen, 1);
        EXPECT_EQ(Waits(), c.waits);
        EXPECT_EQ(load.firmwareVersion, c.firmwareAnswered ? std::optional<uint16_t>(0x0107) : std::nullopt);
        EXPECT_EQ(load.configurationRead, c.configurationRead);
        // Both records take what the mouse said, or keep what they held.
        const MouseSettings& expected = c.configurationRead ? Decoded(mouse.Memory()) : before;
        EXPECT_EQ(g_workSettings, expected);
        EXPECT_EQ(g_deviceSettings, expected);
    }
}

// The start-up runs the exchange on a thread of its own while the window's thread fills the records with
// the defaults: the exchange must leave every record and the image alone, and hand its image over whole.
TEST_F(MouseLoadTest, FetchingTouchesNoRecordUntilTheLoadIsTaken) {
    MouseSettings stored;
    ApplyDefaults(stored);
    stored.pollingRateCode = 8;
    mouse.SetMemory(ImageOf(stored));
    MouseSettings untouched;
    ApplyDefaults(untouched);
    untouched.lodCode = 3;
    g_workSettings = untouched;
    g_deviceSettings = untouched;
    g_configImage = {};

    const MouseLoad load = FetchFromMouse(1, 0);

    EXPECT_EQ(Waits(), (WaitList{50, 80}));
    ASSERT_TRUE(load.configurationRead);
    EXPECT_EQ(load.image, mouse.Memory());
    EXPECT_EQ(g_workSettings, untouched);
    EXPECT_EQ(g_deviceSettings, untouched);
    EXPECT_EQ(g_configImage, ConfigImage{});

    TakeLoadedConfiguration(load);
    EXPECT_EQ(g_configImage, mouse.Memory());
    EXPECT_EQ(g_workSettings, stored);
    EXPECT_EQ(g_deviceSettings, stored);

    // A load that read nothing changes nothing.
    g_workSettings = untouched;
    g_deviceSettings = untouched;
    TakeLoadedConfiguration(MouseLoad{.firmwareVersion = 0x0107,
                                      .configurationRead = false,
                                      .image = load.image,
                                      .accessDenied = false,
                                      .deniedNode = {}});
    EXPECT_EQ(g_workSettings, untouched);
    EXPECT_EQ(g_deviceSettings, untouched);
}

} // namespace
