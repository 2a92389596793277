#include "app/CUpdaterDlg.h"
#include "controls/DialogBuilder.h"
#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "device/EventListener.h"
#include "device/MouseSettings.h"
#include "hotplug/HotplugSource.h"
#include "pages/CFixedCPI.h"
#include "pages/CMouseSet.h"
#include "pages/CSensorDlg.h"
#include "pages/MainWindowLink.h"
#include "rules/ButtonActions.h"
#include "sim/SimulatedMouse.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsImages.h"

#include "controls/MessageBox.h"
#include "controls/ModalDialog.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Changes made on the mouse itself, and the mouse going away and coming back, as the window sees them:
// the real listener thread and the window's one device-change handler, with the simulated mouse standing
// in for the hardware and the virtual clock for the fixed waits.

namespace {

constexpr std::array<int, 4> kStageRadios{1062, 1067, 1068, 1069};

int CountEntries(const QString& directory) {
    return static_cast<int>(QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

std::vector<uint8_t> Report(uint8_t id, uint8_t code, uint8_t value) {
    return {id, code, value, 0, 0, 0, 0, 0};
}

class DeviceChangeTest : public WindowFixture<> {
protected:
    void SetUp() override { WatchSimulatedHotplug(); }

    QLabel* Firmware() { return FindControl<QLabel>(dialog.get(), 1027); }
    QComboBox* Polling() { return FindControl<QComboBox>(dialog->BasicPage(), 1085); }
    QComboBox* LiftOff() { return FindControl<QComboBox>(dialog->BasicPage(), 1024); }
    int CheckedStage() {
        int checked = -1;
        for (size_t i = 0; i < kStageRadios.size(); ++i) {
            if (FindControl<QRadioButton>(dialog->BasicPage(), kStageRadios[i])->isChecked())
                checked = static_cast<int>(i);
        }
        return checked;
    }

    // Paths of the mouse's three hidraw nodes as the kernel names them.
    std::vector<QString> MousePaths() {
        std::vector<QString> paths;
        for (const std::string& path : mouse.SysfsPaths())
            paths.push_back(QString::fromStdString(path));
        return paths;
    }

    // Reports the mouse sends are applied in order; a stage report sent last shows when the ones before
    // it have been dealt with.
    void SendThenSync(const std::vector<uint8_t>& report, uint8_t syncStage) {
        mouse.QueueInputReport(report);
        mouse.QueueInputReport(Report(3, kEventStageChanged, syncStage));
        ASSERT_TRUE(PumpUntil([&] { return g_deviceSettings.activeCpiStage == syncStage; }));
    }
};

struct EventCase {
    const char* name;
    std::vector<uint8_t> report;
    int pollingIndex;    // expected list item; -1: as before
    uint8_t pollingCode; // expected in both records; 0: as before
};

class DeviceEventTest : public DeviceChangeTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(DeviceEventTest, ChangesOnTheMouseShowAndLeaveApplyAlone) {
    const EventCase& c = GetParam();
    Open();
    const int pollingBefore = Polling()->currentIndex();
    const uint8_t codeBefore = g_deviceSettings.pollingRateCode;
    // An unapplied edit elsewhere: "APPLY" is lit and must stay so.
    g_workSettings.lodCode = static_cast<uint8_t>((g_workSettings.lodCode + 1) % 11);
    CheckForChanges();
    ASSERT_TRUE(Apply()->isEnabled());

    SendThenSync(c.report, 2);

    EXPECT_EQ(Polling()->currentIndex(), c.pollingIndex < 0 ? pollingBefore : c.pollingIndex);
    const uint8_t code = c.pollingCode == 0 ? codeBefore : c.pollingCode;
    EXPECT_EQ(g_workSettings.pollingRateCode, code);
    EXPECT_EQ(g_deviceSettings.pollingRateCode, code);
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_EQ(CheckedStage(), 2);
}

INSTANTIATE_TEST_SUITE_P(Reports, DeviceEventTest,
                         ::testing::Values(EventCase{"Polling500Hz", Report(3, 6, 0x10), 2, 16},
                                           EventCase{"Polling8000Hz", Report(3, 6, 1), 6, 1},
                                           EventCase{"PollingCodeOffTheList", Report(3, 6, 5), -1, 0},
                                           EventCase{"Noise", Report(3, 0xB4, 0x2A), -1, 0},
                                           EventCase{"OtherReportId", Report(4, 6, 0x10), -1, 0},
                                           EventCase{"OtherCode", Report(3, 5, 0x10), -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceChangeTest, StageEventTicksTheStageInBothRecordsWithoutLightingApply) {
    MouseSettings stored = Defaults();
    stored.cpiStageCount = 4;
    stored.activeCpiStage = 0;
    mouse.SetMemory(ImageOf(stored));
    Open();
    ASSERT_EQ(CheckedStage(), 0);

    mouse.QueueInputReport(Report(3, kEventStageChanged, 3));
    ASSERT_TRUE(PumpUntil([&] { return CheckedStage() == 3; }));
    EXPECT_EQ(g_workSettings.activeCpiStage, 3);
    EXPECT_EQ(g_deviceSettings.activeCpiStage, 3);
    EXPECT_FALSE(Apply()->isEnabled());
    // Only an event moved it: nothing was written to the mouse.
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);

    // A report with another id carrying a stage code is not an event.
    SendThenSync(Report(4, kEventStageChanged, 1), 2);
    EXPECT_EQ(g_workSettings.activeCpiStage, 2);
}

// Limited mode shows "125Hz" in a disabled list; a rate the mouse reports still lands in both records and
// selects its item, and the list stays disabled.
TEST_F(DeviceChangeTest, PollingEventInLimitedModeKeepsTheListDisabled) {
    MouseSettings stored = Defaults();
    stored.limitedMode = 1;
    stored.pollingRateCode = 8;
    mouse.SetMemory(ImageOf(stored));
    Open();
    ASSERT_EQ(Polling()->currentIndex(), 0);
    ASSERT_FALSE(Polling()->isEnabled());

    mouse.QueueInputReport(Report(3, kEventPollingChanged, 16));
    ASSERT_TRUE(PumpUntil([&] { return g_deviceSettings.pollingRateCode == 16; }));
    EXPECT_EQ(g_workSettings.pollingRateCode, 16);
    EXPECT_EQ(Polling()->currentIndex(), 2);
    EXPECT_FALSE(Polling()->isEnabled());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
}

// The mouse goes and comes back while a mapping dialog is open: the reload happens under the dialog, and
// the choice made in it is then an unapplied change against what the mouse now holds.
TEST_F(DeviceChangeTest, MouseComingBackWhileAMappingDialogIsOpen) {
    Open();
    MouseSettings elsewhere = Defaults();
    elsewhere.lodCode = Defaults().lodCode == 6 ? 7 : 6;
    const ModalDialogHandler previous = SetModalDialogHandler([&](QDialog& d) {
        for (const QString& path : MousePaths())
            dialog->OnDeviceChange(kDeviceRemoveComplete, path);
        EXPECT_FALSE(Tabs()->isEnabled());
        mouse.SetMemory(ImageOf(elsewhere));
        for (const QString& path : MousePaths())
            dialog->OnDeviceChange(kDeviceArrival, path);
        EXPECT_TRUE(Tabs()->isEnabled());
        dynamic_cast<CFixedCPI&>(d).OkButton()->click();
        return d.result();
    });
    CMouseSet* mapping = dialog->ButtonMappingPage();
    mapping->OnMenuCommand(ActionCommand::FixedCpi);
    SetModalDialogHandler(previous);

    EXPECT_EQ(g_deviceSettings, Decoded(mouse.Memory()));
    MouseSettings expected = Decoded(mouse.Memory());
    AssignFixedCpi(expected.button[static_cast<size_t>(mapping->SelectedEntry())], g_fixedCpiX, g_fixedCpiY);
    EXPECT_EQ(g_workSettings, expected);
    ASSERT_TRUE(Apply()->isEnabled());
    Apply()->click();
    EXPECT_EQ(Decoded(mouse.Memory()), expected);
    EXPECT_FALSE(Apply()->isEnabled());
}

TEST_F(DeviceChangeTest, ButtonsOnTheSimulatedMouseReachTheWindow) {
    Open();
    const uint8_t stageBefore = g_deviceSettings.activeCpiStage;
    mouse.PressCpiButton();
    const uint8_t stageNow = Decoded(mouse.Memory()).activeCpiStage;
    ASSERT_NE(stageNow, stageBefore);
    ASSERT_TRUE(PumpUntil([&] { return CheckedStage() == stageNow; }));

    mouse.PressPollingButton();
    const uint8_t codeNow = Decoded(mouse.Memory()).pollingRateCode;
    ASSERT_TRUE(PumpUntil([&] { return g_deviceSettings.pollingRateCode == codeNow; }));
    EXPECT_EQ(g_workSettings, Decoded(mouse.Memory()));
    EXPECT_FALSE(Apply()->isEnabled());
}

TEST_F(DeviceChangeTest, OneArrivalSequenceForTheMouseThreeInterfaces) {
    mouse.Unplug();
    Open();
    ASSERT_TRUE(Firmware()->text().isEmpty());
    ASSERT_FALSE(Tabs()->isEnabled());
    mouse.PlugIn();
    mouse.ClearLog();
    clock.ClearWaits();

    for (const QString& path : MousePaths())
        EXPECT_TRUE(dialog->OnDeviceChange(kDeviceArrival, path));

    // Settle, then one information and one configuration exchange.
    EXPECT_EQ(clock.Waits(), (std::vector<uint32_t>{900, 50, 80}));
    EXPECT_EQ(Firmware()->text(), QStringLiteral("V1.07"));
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_TRUE(Reset()->isEnabled());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(deviceOpen, 1);
    EXPECT_TRUE(PumpUntil([] { return EventListenerRunning(); }));
}

TEST_F(DeviceChangeTest, NotificationsForOtherDevicesAreIgnored) {
    mouse.Unplug();
    Open();
    mouse.PlugIn();
    clock.ClearWaits();
    const QString vendor = QString::asprintf("%04X", g_vendorId);
    const std::vector<QString> others{
        QStringLiteral("/sys/devices/usb1/1-4/1-4:1.1/0003:%1:1981.0009/hidraw/hidraw5").arg(vendor),
        QStringLiteral("/sys/devices/usb1/1-4/1-4:1.1/0003:046D:C08B.0009/hidraw/hidraw5"),
        // The vendor digits at the very start do not count, though 1980 follows.
        QStringLiteral("%1/devices/usb1/1-4/1-4:1.1/0003:046D:1980.0009/hidraw/hidraw5").arg(vendor),
    };
    for (const QString& path : others)
        EXPECT_TRUE(dialog->OnDeviceChange(kDeviceArrival, path)) << path.toStdString();
    // A notification of another kind about the mouse itself.
    EXPECT_TRUE(dialog->OnDeviceChange(0x0007, MousePaths()[1]));

    EXPECT_TRUE(clock.Waits().empty());
    EXPECT_EQ(deviceOpen, 0);
    EXPECT_TRUE(Firmware()->text().isEmpty());
    EXPECT_FALSE(Tabs()->isEnabled());
}

TEST_F(DeviceChangeTest, RemovalWhileNotHoldingTheMouseChangesNothing) {
    mouse.Unplug();
    Open();
    Firmware()->setText(QStringLiteral("marker"));
    EXPECT_TRUE(dialog->OnDeviceChange(kDeviceRemoveComplete, MousePaths()[1]));
    EXPECT_EQ(Firmware()->text(), QStringLiteral("marker"));
    EXPECT_EQ(deviceOpen, 0);
}

TEST_F(DeviceChangeTest, RemovalGreysOutAndArrivalBringsTheMouseBack) {
    MouseSettings stored = Defaults();
    stored.lodCode = 7;
    stored.cpiStageCount = 4;
    stored.activeCpiStage = 3;
    mouse.SetMemory(ImageOf(stored));
    Open();
    const MouseSettings before = g_workSettings;

    for (const QString& path : MousePaths())
        dialog->OnDeviceChange(kDeviceRemoveComplete, path);
    EXPECT_TRUE(Firmware()->text().isEmpty());
    EXPECT_FALSE(Tabs()->isEnabled());
    EXPECT_FALSE(Reset()->isEnabled());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(deviceOpen, 0);
    // The records and the pages keep what they had.
    EXPECT_EQ(g_workSettings, before);
    EXPECT_EQ(LiftOff()->currentIndex(), 7);

    // Meanwhile the mouse changed elsewhere.
    stored.lodCode = 2;
    stored.activeCpiStage = 1;
    mouse.SetMemory(ImageOf(stored));
    for (const QString& path : MousePaths())
        dialog->OnDeviceChange(kDeviceArrival, path);
    EXPECT_EQ(Firmware()->text(), QStringLiteral("V1.07"));
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_EQ(LiftOff()->currentIndex(), 2);
    EXPECT_EQ(CheckedStage(), 1);
    EXPECT_EQ(g_workSettings, Decoded(mouse.Memory()));
    EXPECT_EQ(g_deviceSettings, Decoded(mouse.Memory()));
    EXPECT_FALSE(Apply()->isEnabled());
}

// The tool started without the mouse holds the defaults for it; after the arrival it must believe what
// the mouse says. Otherwise a choice equal to the stale default could never be written.
TEST_F(DeviceChangeTest, ArrivalRefreshesWhatTheMouseIsBelievedToHold) {
    MouseSettings stored = Defaults();
    stored.lodCode = Defaults().lodCode == 5 ? 6 : 5;
    mouse.SetMemory(ImageOf(stored));
    mouse.Unplug();
    Open();
    ASSERT_EQ(g_deviceSettings, Defaults());
    mouse.PlugIn();

    dialog->OnDeviceChange(kDeviceArrival, MousePaths()[1]);
    ASSERT_EQ(g_deviceSettings, Decoded(mouse.Memory()));
    EXPECT_FALSE(Apply()->isEnabled());

    // Back to the default value through the page: a change for the mouse, so "APPLY" lights up.
    LiftOff()->setCurrentIndex(Defaults().lodCode);
    emit LiftOff()->activated(Defaults().lodCode);
    EXPECT_TRUE(Apply()->isEnabled());
    Apply()->click();
    EXPECT_EQ(Decoded(mouse.Memory()).lodCode, Defaults().lodCode);
}

TEST_F(DeviceChangeTest, ArrivalOfAMouseThatDoesNotAnswerTriesFiveTimesEachAndStillListens) {
    mouse.Unplug();
    Open();
    mouse.PlugIn();
    mouse.StayBusyForever(true);
    mouse.ClearLog();

    dialog->OnDeviceChange(kDeviceArrival, MousePaths()[1]);

    const std::vector<uint32_t> waits = clock.Waits();
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits.front(), 900u);
    auto requests = [&](uint8_t command) {
        const auto log = mouse.Log();
        return std::count_if(log.begin(), log.end(), [&](const auto& e) { return e.send && e.byte1 == command; });
    };
    EXPECT_EQ(requests(kCmdGetDeviceInfo), 5);
    EXPECT_EQ(requests(kCmdReadConfiguration), 5);
    EXPECT_TRUE(Firmware()->text().isEmpty());
    EXPECT_TRUE(Tabs()->isEnabled()); // the controls wait for "APPLY" or the next arrival to open it
    EXPECT_TRUE(PumpUntil([] { return EventListenerRunning(); }));
}

TEST_F(DeviceChangeTest, UnplugAndPlugInThroughTheSimulatedSource) {
    Open();
    ASSERT_EQ(Firmware()->text(), QStringLiteral("V1.07"));

    mouse.Unplug();
    ASSERT_TRUE(PumpUntil([&] { return Firmware()->text().isEmpty(); }));
    EXPECT_FALSE(Tabs()->isEnabled());

    mouse.PlugIn();
    ASSERT_TRUE(PumpUntil([&] { return Firmware()->text() == QStringLiteral("V1.07"); }));
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_FALSE(Apply()->isEnabled());

    // The new listener reads the new event interface.
    mouse.QueueInputReport(Report(3, kEventStageChanged, 0));
    EXPECT_TRUE(PumpUntil([&] { return CheckedStage() == 0; }));
}

// Many unplug and plug-in cycles with events flowing: never two readers, nothing left open, and no event
// reaches the window once it is gone.
TEST_F(DeviceChangeTest, ManyPlugCyclesLeaveOneListenerAndNoLeaks) {
    MouseSettings stored = Defaults();
    stored.cpiStageCount = 4;
    mouse.SetMemory(ImageOf(stored));
    Open();
    PumpUntil([] { return EventListenerRunning(); });
    const int fdsBefore = CountEntries(QStringLiteral("/proc/self/fd"));
    const int threadsBefore = CountEntries(QStringLiteral("/proc/self/task"));

    for (int cycle = 0; cycle < 200; ++cycle) {
        mouse.PressCpiButton();
        // Each notification is dealt with before the next cycle, as a person could not plug faster.
        mouse.Unplug();
        ASSERT_TRUE(PumpUntil([&] { return deviceOpen == 0 && Firmware()->text().isEmpty(); })) << cycle;
        mouse.PlugIn();
        ASSERT_TRUE(PumpUntil([&] { return deviceOpen == 1 && !Firmware()->text().isEmpty(); })) << cycle;
        mouse.PressPollingButton();
        ASSERT_LE(EventReaderThreadsAlive(), 1);
        // Now and then, see the press through to the window: the new listener is the one reading.
        if (cycle % 20 == 0) {
            const uint8_t code = Decoded(mouse.Memory()).pollingRateCode;
            ASSERT_TRUE(PumpUntil([&] { return g_deviceSettings.pollingRateCode == code; })) << cycle;
        }
    }
    // The last button press gets through to the window.
    const MouseSettings held = Decoded(mouse.Memory());
    EXPECT_TRUE(PumpUntil([&] { return g_deviceSettings.pollingRateCode == held.pollingRateCode; }));
    EXPECT_EQ(EventReaderThreadsPeak(), 1);
    EXPECT_LE(CountEntries(QStringLiteral("/proc/self/fd")), fdsBefore);
    EXPECT_LE(CountEntries(QStringLiteral("/proc/self/task")), threadsBefore);

    // Reports still on their way when the window goes are dropped with it.
    for (int i = 0; i < 5; ++i)
        mouse.QueueInputReport(Report(3, kEventStageChanged, static_cast<uint8_t>(i % 4)));
    dialog.reset();
    EXPECT_FALSE(EventListenerRunning());
    EXPECT_EQ(EventReaderThreadsAlive(), 0);
    const MouseSettings afterClose = g_workSettings;
    mouse.QueueInputReport(Report(3, kEventStageChanged, 3));
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    QCoreApplication::processEvents();
    EXPECT_EQ(g_workSettings, afterClose);
}

TEST_F(DeviceChangeTest, WithoutNotificationsTheToolSaysSoAndRunsOn) {
    class FailingSource final : public HotplugSource {
    public:
        bool Watch(QObject*, Handler, QString* error) override {
            if (error)
                *error = QStringLiteral("no netlink");
            return false;
        }
    } failing;
    SetHotplugSource(&failing);
    std::vector<QString> messages;
    const MessageBoxHandler previous =
        SetMessageBoxHandler([&](QWidget*, const QString& text, const QString&, QMessageBox::StandardButtons buttons) {
            messages.push_back(text);
            EXPECT_EQ(buttons, QMessageBox::Ok);
            return static_cast<int>(QMessageBox::Ok);
        });
    Open();
    SetMessageBoxHandler(previous);

    EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral("RegisterDeviceNotification Failed!")}));
    EXPECT_EQ(Firmware()->text(), QStringLiteral("V1.07"));
    EXPECT_TRUE(Tabs()->isEnabled());
    // Nothing watches: an unplug goes unnoticed.
    mouse.Unplug();
    QCoreApplication::processEvents();
    EXPECT_EQ(Firmware()->text(), QStringLiteral("V1.07"));
}

// The real udev monitor on this machine: registration works without a message, and the window keeps
// its state when nothing comes and goes.
TEST_F(DeviceChangeTest, RealUdevMonitorRegistersQuietly) {
    SetHotplugSource(nullptr);
    std::vector<QString> messages;
    const MessageBoxHandler previous =
        SetMessageBoxHandler([&](QWidget*, const QString& text, const QString&, QMessageBox::StandardButtons) {
            messages.push_back(text);
            return static_cast<int>(QMessageBox::Ok);
        });
    Open();
    SetMessageBoxHandler(previous);
    EXPECT_TRUE(messages.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Firmware()->text(), QStringLiteral("V1.07"));
}

} // namespace
