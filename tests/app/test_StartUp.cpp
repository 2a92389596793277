#include "app/CUpdaterDlg.h"
#include "app/EarlyMouseLoad.h"
#include "controls/DialogBuilder.h"
#include "device/Clock.h"
#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "device/EventListener.h"
#include "device/HidBackend.h"
#include "device/MouseSettings.h"
#include "pages/CDlgDeb.h"
#include "pages/CSensorDlg.h"
#include "sim/SimulatedMouse.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsImages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// The program's start-up: the conversation with the mouse begun on a thread of its own before the window
// exists (EarlyMouseLoad), and the window taking its answers over. Whatever the mouse does, the outcome
// must be the one the window reaches when it asks the mouse itself, report for report and wait for wait.

namespace {

// The virtual clock, which can also hold one wait (by its length) until the test lets it go, and act at the
// start of each wait on the thread that waits.
class HoldingClock final : public Clock {
public:
    void Sleep(uint32_t ms) override {
        if (beforeWait)
            beforeWait(ms);
        {
            std::unique_lock lock(m_mutex);
            m_started.push_back(ms);
            m_changed.notify_all();
            // Bounded, so that a test whose window never lets go fails instead of hanging.
            m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_held != ms; });
        }
        virtualClock.Sleep(ms);
    }
    uint64_t NowMs() override { return virtualClock.NowMs(); }
    std::vector<uint32_t> Waits() { return virtualClock.Waits(); }
    void ClearWaits() { virtualClock.ClearWaits(); }

    // Waits of `ms` stop at their start until Release.
    void Hold(uint32_t ms) {
        std::lock_guard lock(m_mutex);
        m_held = ms;
    }
    void Release() {
        std::lock_guard lock(m_mutex);
        m_held = 0;
        m_changed.notify_all();
    }
    // True once a wait of `ms` has begun (and, when held, is being held), false after 10 s without one.
    bool WaitUntilStarted(uint32_t ms) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10),
                                  [&] { return std::find(m_started.begin(), m_started.end(), ms) != m_started.end(); });
    }
    bool Holding() {
        std::lock_guard lock(m_mutex);
        return m_held != 0 && std::find(m_started.begin(), m_started.end(), m_held) != m_started.end();
    }

    VirtualClock virtualClock;
    // Set before a start begins and left alone while it runs.
    std::function<void(uint32_t ms)> beforeWait;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<uint32_t> m_started;
    uint32_t m_held = 0;
};

// The simulated mouse, except that its configuration node refuses to open (as without the access rights).
class RefusingOpenBackend final : public HidBackend {
public:
    explicit RefusingOpenBackend(SimulatedMouse& mouse) : m_mouse(mouse) {}
    std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) override {
        return m_mouse.Enumerate(vendorId, productId);
    }
    std::unique_ptr<HidDevice> Open(const std::string& path, int* error) override {
        if (path == m_mouse.ConfigPath()) {
            if (error)
                *error = EACCES;
            return nullptr;
        }
        return m_mouse.Open(path, error);
    }
    std::unique_ptr<HidInputReader> OpenInputReader(const std::string& path, int* error) override {
        return m_mouse.OpenInputReader(path, error);
    }

private:
    SimulatedMouse& m_mouse;
};

// Everything a start leaves behind that the user or the mouse could tell apart.
struct StartOutcome {
    std::vector<std::string> trace; // the --verbose lines, without their time stamps
    std::vector<std::tuple<bool, uint8_t, uint8_t, size_t, int, uint64_t>> exchanges; // with the virtual time
    std::vector<uint32_t> waits;
    QString firmwareLabel;
    bool tabsEnabled = false;
    bool resetEnabled = false;
    bool applyEnabled = true;
    bool slamclickEnabled = false;
    QString pollingShown;
    MouseSettings work;
    MouseSettings device;
    ConfigImage image{};
    uint16_t deviceOpen = 0;
    bool listening = false;
};

// The trace lines of what stderr caught; everything else (a sanitizer's report, Qt's warnings) goes on to
// stderr, where it would have gone.
std::vector<std::string> TraceLines(const std::string& captured) {
    std::vector<std::string> lines;
    std::istringstream in(captured);
    std::string line;
    while (std::getline(in, line)) {
        const auto stampEnd = line.find("] ");
        if (line.starts_with("[") && stampEnd != std::string::npos)
            lines.push_back(line.substr(stampEnd + 2));
        else
            std::cerr << line << '\n';
    }
    return lines;
}

enum class Started { ByTheWindow, Early };

class StartUpTest : public WindowFixture<HoldingClock> {
protected:
    void SetUp() override { WatchSimulatedHotplug(); }
    void TearDown() override {
        clock.Release();
        clock.beforeWait = nullptr;
        WindowFixture::TearDown();
    }

    QLabel* FirmwareLabel() { return FindControl<QLabel>(dialog.get(), MainDialogIds::kFirmwareVersion); }

    // One run of the opening sequence from a fresh process state, the mouse prepared by `prepare`.
    StartOutcome StartAndObserve(Started how, const std::function<void()>& prepare) {
        dialog.reset();
        DeviceTestSession::ForgetInterface();
        g_workSettings = {};
        g_deviceSettings = {};
        g_configImage = {};
        mouse.PlugIn();
        mouse.SetMemory(ImageOf(m_stored));
        prepare();
        mouse.ClearLog();
        clock.ClearWaits();
        const uint64_t startedAt = clock.NowMs();
        SetReportTrace(true);
        testing::internal::CaptureStderr();
        {
            std::unique_ptr<EarlyMouseLoad> early;
            if (how == Started::Early)
                early = std::make_unique<EarlyMouseLoad>();
            dialog = std::make_unique<CUpdaterDlg>();
            dialog->SetEarlyLoad(early.get());
            EXPECT_TRUE(dialog->OnInitDialog());
        }
        StartOutcome outcome;
        outcome.trace = TraceLines(testing::internal::GetCapturedStderr());
        SetReportTrace(false);
        for (const SimulatedMouse::Exchange& e : mouse.Log())
            outcome.exchanges.emplace_back(e.send, e.reportId, e.byte1, e.length, e.error, e.timeMs - startedAt);
        outcome.waits = clock.Waits();
        outcome.firmwareLabel = FirmwareLabel()->text();
        outcome.tabsEnabled = Tabs()->isEnabled();
        outcome.resetEnabled = Reset()->isEnabled();
        outcome.applyEnabled = Apply()->isEnabled();
        outcome.slamclickEnabled = dialog->ButtonsPage()->SlamclickBox()->isEnabled();
        outcome.pollingShown = FindControl<QComboBox>(dialog->BasicPage(), 1085)->currentText();
        outcome.work = g_workSettings;
        outcome.device = g_deviceSettings;
        outcome.image = g_configImage;
        outcome.deviceOpen = deviceOpen;
        outcome.listening = EventListenerRunning();
        return outcome;
    }

    MouseSettings Stored() const { return m_stored; }

private:
    MouseSettings m_stored = [] {
        MouseSettings s = Defaults();
        s.pollingRateCode = 2; // 4000 Hz: not what the pages show before they load
        s.lodCode = 5;
        return s;
    }();
};

struct FailureCase {
    const char* name;
    std::function<void(StartUpTest&, SimulatedMouse&, HoldingClock&)> prepare;
    bool firmwareShown;
    bool configurationLoaded;
    std::vector<uint32_t> waits;
};

TEST_F(StartUpTest, AnEarlyStartSendsWaitsAndEndsAsTheWindowDoesAlone) {
    RefusingOpenBackend refusing(mouse);
    const FailureCase cases[] = {
        {"mouseAnswers", [](StartUpTest&, SimulatedMouse&, HoldingClock&) {}, true, true, {50, 80}},
        // Each command waits its time even when its request could not be sent.
        {"noMouse", [](StartUpTest&, SimulatedMouse& m, HoldingClock&) { m.Unplug(); }, false, false, {50, 80}},
        {"openRefused",
         [&refusing](StartUpTest&, SimulatedMouse&, HoldingClock&) { SetHidBackend(&refusing); },
         false,
         false,
         {50, 80}},
        {"informationRefused",
         [](StartUpTest&, SimulatedMouse& m, HoldingClock&) { m.ForceStatus(2, 1); },
         false,
         true,
         {50, 80}},
        {"readRefused",
         [](StartUpTest&, SimulatedMouse& m, HoldingClock& c) {
             // Forced at the start of the read's wait, on whichever thread sent it.
             c.beforeWait = [&m](uint32_t ms) {
                 if (ms == 80)
                     m.ForceStatus(2, 1);
             };
         },
         true,
         false,
         {50, 80}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&] {
            c.prepare(*this, mouse, clock);
        };
        const auto finish = [&] {
            SetHidBackend(&mouse);
            clock.beforeWait = nullptr;
        };
        const StartOutcome alone = StartAndObserve(Started::ByTheWindow, prepare);
        finish();
        const StartOutcome early = StartAndObserve(Started::Early, prepare);
        finish();

        // What the window reaches by itself is what it always did.
        EXPECT_EQ(alone.waits, c.waits);
        EXPECT_EQ(alone.firmwareLabel, c.firmwareShown ? QStringLiteral("V1.07") : QString());
        EXPECT_EQ(alone.work, c.configurationLoaded ? Stored() : Defaults());
        EXPECT_EQ(alone.pollingShown, c.configurationLoaded ? QStringLiteral("4000Hz") : QStringLiteral("8000Hz"));
        EXPECT_FALSE(alone.applyEnabled);
        EXPECT_FALSE(alone.trace.empty());

        // And the early start is indistinguishable from it: the mouse got the same reports with the same
        // waits between them, and the window shows and holds the same.
        EXPECT_EQ(early.trace, alone.trace);
        EXPECT_EQ(early.exchanges, alone.exchanges);
        EXPECT_EQ(early.waits, alone.waits);
        EXPECT_EQ(early.firmwareLabel, alone.firmwareLabel);
        EXPECT_EQ(early.tabsEnabled, alone.tabsEnabled);
        EXPECT_EQ(early.resetEnabled, alone.resetEnabled);
        EXPECT_EQ(early.applyEnabled, alone.applyEnabled);
        EXPECT_EQ(early.slamclickEnabled, alone.slamclickEnabled);
        EXPECT_EQ(early.pollingShown, alone.pollingShown);
        EXPECT_EQ(early.work, alone.work);
        EXPECT_EQ(early.device, alone.device);
        EXPECT_EQ(early.image, alone.image);
        EXPECT_EQ(early.deviceOpen, alone.deviceOpen);
        EXPECT_EQ(early.listening, alone.listening);
    }
}

// The overlap itself, by the order of events: the read request reaches the mouse before any window exists,
// and the window is built while the mouse still takes its 80 ms over it.
TEST_F(StartUpTest, TheMouseIsAskedBeforeTheWindowIsBuiltAndAnswersWhileItIs) {
    const ConfigImage stored = ImageOf(Stored());
    mouse.SetMemory(stored);
    clock.Hold(80);
    {
        EarlyMouseLoad early;
        ASSERT_TRUE(clock.WaitUntilStarted(80)) << "the mouse was not asked before the window was made";
        std::vector<std::pair<bool, uint8_t>> seen;
        for (const SimulatedMouse::Exchange& e : mouse.Log())
            seen.emplace_back(e.send, e.byte1);
        // The information came back; the read request has gone and waits for its answer.
        EXPECT_EQ(seen, (std::vector<std::pair<bool, uint8_t>>{
                            {true, kCmdGetDeviceInfo}, {false, kStatusDone}, {true, kCmdReadConfiguration}}));

        dialog = std::make_unique<CUpdaterDlg>();
        dialog->BuildPages();
        EXPECT_TRUE(clock.Holding()) << "the window waited for the mouse before it was built";
        clock.Release();

        dialog->SetEarlyLoad(&early);
        ASSERT_TRUE(dialog->OnInitDialog());
    }
    EXPECT_EQ(clock.Waits(), (std::vector<uint32_t>{50, 80}));
    EXPECT_EQ(FirmwareLabel()->text(), QStringLiteral("V1.07"));
    EXPECT_EQ(g_configImage, stored);
    EXPECT_EQ(g_workSettings, Stored());
    EXPECT_EQ(g_deviceSettings, Stored());
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_TRUE(EventListenerRunning());
}

// The cable between the early load and the window: the window hears of it once it watches, as it would have
// heard of it in its own opening sequence.
struct CableCase {
    const char* name;
    bool pluggedAtStart;
    bool unplugDuringStart;
    bool plugInDuringStart;
    bool shownAtTheEnd;
};

TEST_F(StartUpTest, AnUnplugOrAPlugInWhileTheWindowIsStartingIsFollowed) {
    const CableCase cases[] = {
        {"unplugged", true, true, false, false},
        {"pluggedIn", false, false, true, true},
        {"unpluggedAndPluggedInAgain", true, true, true, true},
    };
    MouseSettings changed = Stored();
    changed.lodCode = 2;
    for (const CableCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.reset();
        DeviceTestSession::ForgetInterface();
        g_workSettings = {};
        g_deviceSettings = {};
        mouse.PlugIn();
        mouse.SetMemory(ImageOf(Stored()));
        if (!c.pluggedAtStart)
            mouse.Unplug();
        {
            EarlyMouseLoad early;
            early.Wait();
            // What the mouse holds changes while it is away, so a reload shows.
            if (c.unplugDuringStart)
                mouse.Unplug();
            mouse.SetMemory(ImageOf(changed));
            if (c.plugInDuringStart)
                mouse.PlugIn();
            dialog = std::make_unique<CUpdaterDlg>();
            dialog->SetEarlyLoad(&early);
            ASSERT_TRUE(dialog->OnInitDialog());
        }
        // The window took over what the load found; the cable's news is still to come.
        EXPECT_EQ(FirmwareLabel()->text().isEmpty(), !c.pluggedAtStart);
        if (c.shownAtTheEnd) {
            EXPECT_TRUE(PumpUntil([&] { return g_deviceSettings == changed && FirmwareLabel()->text() == "V1.07"; }));
            EXPECT_EQ(g_workSettings, changed);
            EXPECT_TRUE(Tabs()->isEnabled());
            EXPECT_EQ(deviceOpen, 1);
        } else {
            EXPECT_TRUE(PumpUntil([&] { return !Tabs()->isEnabled(); }));
            EXPECT_TRUE(FirmwareLabel()->text().isEmpty());
            EXPECT_EQ(deviceOpen, 0);
        }
        EXPECT_FALSE(Apply()->isEnabled());
    }
}

} // namespace
