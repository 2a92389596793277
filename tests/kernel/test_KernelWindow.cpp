// The window on the real stack: hidapi over hidraw ioctls, the event reader on the event node, and the
// udev hotplug source, against the mouse as the kernel shows it. The clock is virtual, so the window's
// fixed waits (900 ms at arrival, 300 ms per write) cost nothing; the firmware keeps time by it too.
#include "tests/kernel/KernelFixture.h"

#include "app/CUpdaterDlg.h"
#include "app/EarlyMouseLoad.h"
#include "app/MainDialogTemplate.h"
#include "controls/DialogBuilder.h"
#include "device/Commands.h"
#include "device/EventListener.h"
#include "hotplug/HotplugSource.h"
#include "pages/CSensorDlg.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsImages.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr std::array<int, 4> kStageRadios{1062, 1067, 1068, 1069};

// With the udev source, which every test starts with, the window hears the emulated kernel's "add" and
// "remove" itself.
class KernelWindow : public KernelFixture {
protected:
    KernelWindow() : KernelFixture(&m_clock) {}

    void TearDown() override {
        m_dialog.reset();
        KernelFixture::TearDown();
    }

    CUpdaterDlg& Open() {
        m_dialog = std::make_unique<CUpdaterDlg>();
        EXPECT_TRUE(m_dialog->OnInitDialog());
        // The listener holds the event node once the opening sequence is done.
        EXPECT_TRUE(PumpUntil([&] { return Mouse().Opens(Mouse().EventNode().devNode) > 0; }));
        m_clock.ClearWaits();
        return *m_dialog;
    }

    QPushButton* Apply() { return FindControl<QPushButton>(m_dialog.get(), 1043); }
    QTabWidget* Tabs() { return FindControl<QTabWidget>(m_dialog.get(), 1060); }
    QLabel* FirmwareLabel() { return FindControl<QLabel>(m_dialog.get(), 1027); }
    QComboBox* Polling() { return FindControl<QComboBox>(m_dialog->BasicPage(), 1085); }
    QComboBox* LiftOff() { return FindControl<QComboBox>(m_dialog->BasicPage(), 1024); }
    int CheckedStage() {
        for (size_t i = 0; i < kStageRadios.size(); ++i) {
            if (FindControl<QRadioButton>(m_dialog->BasicPage(), kStageRadios[i])->isChecked())
                return static_cast<int>(i);
        }
        return -1;
    }
    // A change the user makes on the Basic page: another lift-off distance, which lights "APPLY".
    int ChooseOtherLiftOff() {
        const int index = (LiftOff()->currentIndex() + 1) % LiftOff()->count();
        LiftOff()->setCurrentIndex(index);
        emit LiftOff()->activated(index); // what a choice in the open list sends
        EXPECT_TRUE(Apply()->isEnabled());
        return index;
    }

    VirtualClock m_clock;
    std::unique_ptr<CUpdaterDlg> m_dialog;
};

MouseSettings Stored(uint8_t lodCode, uint8_t stageCount, uint8_t activeStage, uint8_t pollingCode) {
    MouseSettings settings = Defaults();
    settings.lodCode = lodCode;
    settings.cpiStageCount = stageCount;
    settings.activeCpiStage = activeStage;
    settings.pollingRateCode = pollingCode;
    return settings;
}

TEST_F(KernelWindow, StartUpShowsTheFirmwareVersionAndWhatTheMouseHolds) {
    Firmware().SetMemory(ImageOf(Stored(7, 4, 2, 16)));
    Open();
    EXPECT_EQ(FirmwareLabel()->text(), QStringLiteral("V1.07"));
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_EQ(LiftOff()->currentIndex(), 7);
    EXPECT_EQ(Polling()->currentText(), QStringLiteral("500Hz"));
    EXPECT_EQ(CheckedStage(), 2);
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(g_deviceSettings, Decoded(Firmware().Memory()));
    // Nothing but the two vendor nodes was opened: the plain pointer is the kernel's.
    EXPECT_EQ(Mouse().Opens(Mouse().MotionNode().devNode), 0);
}

// The first write stalls once (EPIPE): the link sends again and the mouse takes it on the first try.
TEST_F(KernelWindow, ApplyGetsThroughAfterOneTransientIoctlError) {
    Open();
    const int chosen = ChooseOtherLiftOff();
    Firmware().FailNextSends(1, EPIPE);
    Apply()->click();
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(Decoded(Firmware().Memory()).lodCode, chosen);
    EXPECT_EQ(Firmware().WriteCommandsReceived(), 1);
    // The stalled send went again at once, and the first try's 300 ms was the only wait.
    std::vector<int> sends;
    for (const SimulatedMouse::Exchange& e : Firmware().Log()) {
        if (e.send && e.byte1 == kCmdWriteConfiguration)
            sends.push_back(e.error);
    }
    EXPECT_EQ(sends, (std::vector<int>{EPIPE, 0}));
    EXPECT_EQ(m_clock.Waits(), std::vector<uint32_t>{300});
}

TEST_F(KernelWindow, ThreeRefusedWritesLeaveApplyLitAndTheMouseAsItWas) {
    Open();
    const ConfigImage before = Firmware().Memory();
    ChooseOtherLiftOff();
    Firmware().ForceStatus(2, 3);
    Apply()->click();
    EXPECT_EQ(Firmware().WriteCommandsReceived(), 3);
    EXPECT_EQ(Firmware().Memory(), before);
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_EQ(m_clock.Waits(), (std::vector<uint32_t>{300, 350, 400}));
}

TEST_F(KernelWindow, TheMousesOwnButtonsShowThroughTheEventNode) {
    Firmware().SetMemory(ImageOf(Stored(5, 4, 0, 8)));
    Open();
    Firmware().PressCpiButton();
    ASSERT_TRUE(PumpUntil([&] { return CheckedStage() == 1; }));
    Firmware().PressPollingButton(); // 1000 Hz -> 2000 Hz
    ASSERT_TRUE(PumpUntil([&] { return Polling()->currentText() == QStringLiteral("2000Hz"); }));
    EXPECT_EQ(g_workSettings.pollingRateCode, 4);
    EXPECT_EQ(g_deviceSettings.pollingRateCode, 4);
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(Firmware().WriteCommandsReceived(), 0);
}

TEST_F(KernelWindow, RemoveGreysOutAndAddReloadsWithANewListener) {
    Firmware().SetMemory(ImageOf(Stored(7, 4, 3, 8)));
    Open();
    Mouse().Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !Tabs()->isEnabled(); }));
    EXPECT_TRUE(FirmwareLabel()->text().isEmpty());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(deviceOpen, 0);

    // Changed elsewhere meanwhile.
    Firmware().SetMemory(ImageOf(Stored(2, 4, 1, 8)));
    ASSERT_TRUE(Mouse().PlugIn());
    ASSERT_TRUE(PumpUntil([&] { return FirmwareLabel()->text() == QStringLiteral("V1.07"); }));
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_EQ(LiftOff()->currentIndex(), 2);
    EXPECT_EQ(CheckedStage(), 1);
    EXPECT_FALSE(Apply()->isEnabled());
    // The three nodes announced themselves; the sequence ran once (one 900 ms settle).
    const std::vector<uint32_t> waits = m_clock.Waits();
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 900u), 1);

    // The listener now reads the new event node.
    ASSERT_TRUE(PumpUntil([&] { return Mouse().Opens(Mouse().EventNode().devNode) > 0; }));
    Firmware().PressCpiButton();
    ASSERT_TRUE(PumpUntil([&] { return CheckedStage() == 2; }));
    EXPECT_EQ(EventReaderThreadsAlive(), 1);
}

// The tool opened before the mouse is plugged in: greyed out, then everything loads on udev's "add".
TEST_F(KernelWindow, StartedWithoutTheMouseLoadsItWhenPluggedIn) {
    Mouse().Unplug();
    Firmware().SetMemory(ImageOf(Stored(7, 4, 2, 16)));
    m_dialog = std::make_unique<CUpdaterDlg>();
    ASSERT_TRUE(m_dialog->OnInitDialog());
    EXPECT_TRUE(FirmwareLabel()->text().isEmpty());
    EXPECT_EQ(deviceOpen, 0);
    EXPECT_FALSE(EventListenerRunning());

    ASSERT_TRUE(Mouse().PlugIn());
    ASSERT_TRUE(PumpUntil([&] { return FirmwareLabel()->text() == QStringLiteral("V1.07"); }));
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_EQ(LiftOff()->currentIndex(), 7);
    EXPECT_EQ(CheckedStage(), 2);
    // What the mouse holds is what the tool now believes it holds: nothing to apply.
    EXPECT_EQ(g_deviceSettings, Decoded(Firmware().Memory()));
    EXPECT_FALSE(Apply()->isEnabled());
    ASSERT_TRUE(PumpUntil([&] { return Mouse().Opens(Mouse().EventNode().devNode) > 0; }));
    Firmware().PressPollingButton(); // 500 Hz -> 1000 Hz
    ASSERT_TRUE(PumpUntil([&] { return Polling()->currentText() == QStringLiteral("1000Hz"); }));
}

// The program's start-up on the real stack: hidapi opens and asks the mouse on a thread of its own before
// the window exists, while udev's monitor already listens; the window takes over both. A "remove" or an
// "add" that came in between reaches the window once it watches.
TEST_F(KernelWindow, AnEarlyLoadHandsOverWhatTheMouseSaidAndWhatUdevSaidMeanwhile) {
    struct Case {
        const char* name;
        bool pluggedAtStart;
        bool unplugDuringStart;
        bool plugInDuringStart;
    };
    const Case cases[] = {
        {"answersAndStays", true, false, false},
        {"unplugged", true, true, false},
        {"pluggedIn", false, false, true},
    };
    const MouseSettings atStart = Stored(7, 4, 2, 16);
    const MouseSettings later = Stored(2, 4, 1, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.reset();
        DeviceTestSession::ForgetInterface();
        ASSERT_TRUE(Mouse().PlugIn());
        Firmware().SetMemory(ImageOf(atStart));
        if (!c.pluggedAtStart)
            Mouse().Unplug();
        m_clock.ClearWaits();
        {
            EarlyMouseLoad early;
            early.Wait();
            if (c.unplugDuringStart)
                Mouse().Unplug();
            // Changed elsewhere while away, so that a reload shows.
            if (c.unplugDuringStart || c.plugInDuringStart)
                Firmware().SetMemory(ImageOf(later));
            if (c.plugInDuringStart) {
                ASSERT_TRUE(Mouse().PlugIn());
            }
            m_dialog = std::make_unique<CUpdaterDlg>();
            m_dialog->SetEarlyLoad(&early);
            ASSERT_TRUE(m_dialog->OnInitDialog());
        }
        // First what the load found, with exactly the waits the window's own load has.
        EXPECT_EQ(FirmwareLabel()->text().isEmpty(), !c.pluggedAtStart);
        EXPECT_EQ(m_clock.Waits(), (std::vector<uint32_t>{50, 80}));
        if (c.pluggedAtStart) {
            EXPECT_EQ(LiftOff()->currentIndex(), 7);
        }
        if (c.unplugDuringStart) {
            EXPECT_TRUE(PumpUntil([&] { return !Tabs()->isEnabled(); }));
            EXPECT_TRUE(FirmwareLabel()->text().isEmpty());
            EXPECT_EQ(deviceOpen, 0);
        } else if (c.plugInDuringStart) {
            EXPECT_TRUE(PumpUntil([&] { return FirmwareLabel()->text() == QStringLiteral("V1.07"); }));
            EXPECT_TRUE(Tabs()->isEnabled());
            EXPECT_EQ(LiftOff()->currentIndex(), 2);
            EXPECT_EQ(g_deviceSettings, Decoded(Firmware().Memory()));
            EXPECT_TRUE(PumpUntil([&] { return Mouse().Opens(Mouse().EventNode().devNode) > 0; }));
        } else {
            // The listener reads the event node the load found.
            EXPECT_TRUE(PumpUntil([&] { return Mouse().Opens(Mouse().EventNode().devNode) > 0; }));
            EXPECT_EQ(g_deviceSettings, Decoded(ImageOf(atStart)));
            Firmware().PressCpiButton();
            EXPECT_TRUE(PumpUntil([&] { return CheckedStage() == 3; }));
        }
        EXPECT_FALSE(Apply()->isEnabled());
    }
}

TEST_F(KernelWindow, AnotherProductOfTheVendorComingAndGoingIsIgnored) {
    Open();
    KernelMouse other(nullptr, OtherProductOptions());
    ASSERT_TRUE(other.PlugIn());
    const std::vector<KernelNode> otherNodes = other.Nodes();
    other.Unplug();
    // The mouse's own "remove" comes after the other product's events: once it has greyed the window, the
    // other product's have been handled (and ignored) before it.
    Mouse().Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !Tabs()->isEnabled(); }));
    EXPECT_TRUE(m_clock.Waits().empty());
    for (const KernelNode& node : otherNodes)
        EXPECT_EQ(other.Opens(node.devNode), 0) << node.devNode;
}

// Standard error for as long as it lives: a terminal (a pty) or a pipe, with what was written to it.
class CapturedStderr {
public:
    explicit CapturedStderr(bool terminal) {
        m_saved = ::dup(STDERR_FILENO);
        int writeEnd = -1;
        if (terminal) {
            m_readEnd = ::posix_openpt(O_RDWR | O_NOCTTY);
            if (m_readEnd >= 0 && ::grantpt(m_readEnd) == 0 && ::unlockpt(m_readEnd) == 0)
                writeEnd = ::open(::ptsname(m_readEnd), O_RDWR | O_NOCTTY);
        } else {
            int ends[2];
            if (::pipe(ends) == 0) {
                m_readEnd = ends[0];
                writeEnd = ends[1];
            }
        }
        if (m_readEnd >= 0)
            ::fcntl(m_readEnd, F_SETFL, ::fcntl(m_readEnd, F_GETFL) | O_NONBLOCK);
        m_ready = writeEnd >= 0 && ::dup2(writeEnd, STDERR_FILENO) == STDERR_FILENO;
        if (writeEnd >= 0)
            ::close(writeEnd);
    }
    ~CapturedStderr() {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        if (m_readEnd >= 0)
            ::close(m_readEnd);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    bool Ready() const { return m_ready; }
    // Everything written so far.
    QString Text() {
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(m_readEnd, buffer, sizeof buffer)) > 0)
            m_text += QString::fromLocal8Bit(buffer, static_cast<qsizetype>(got));
        return m_text;
    }

private:
    int m_saved = -1;
    int m_readEnd = -1;
    bool m_ready = false;
    QString m_text;
};

// The mouse as it is without the udev rule: its configuration node closed to the user, who is not root.
class KernelWindowClosedNode : public KernelWindow, public ::testing::WithParamInterface<bool> {
protected:
    KernelMouse::Options MouseOptions() const override {
        KernelMouse::Options options = KernelWindow::MouseOptions();
        options.configNodeClosed = true;
        return options;
    }
    QLabel* AccessLine() { return FindControl<QLabel>(m_dialog.get(), MainDialogIds::kAccessProblem); }
};

// Greyed out with a word of why, in the window and, started from a terminal, on it; the line goes once the
// rule is in and the mouse has been plugged in again. Through a pipe stderr stays quiet.
TEST_P(KernelWindowClosedNode, SaysWhyItIsGreyedOutUntilTheMouseComesBackOpen) {
    const bool terminal = GetParam();
    const OrdinaryUser user;
    ASSERT_TRUE(user.Problem().empty()) << user.Problem();
    CapturedStderr err(terminal);
    ASSERT_TRUE(err.Ready());
    m_dialog = std::make_unique<CUpdaterDlg>();
    ASSERT_TRUE(m_dialog->OnInitDialog());

    const QString node = QString::fromStdString(Mouse().ConfigNode().devNode);
    EXPECT_FALSE(Tabs()->isEnabled());
    EXPECT_EQ(deviceOpen, 0);
    ASSERT_FALSE(AccessLine()->isHidden());
    EXPECT_EQ(AccessLine()->accessibleName(),
              QStringLiteral("The mouse is plugged in, but this user may not open it (%1): 'vexilctl doctor' shows the "
                             "command that fixes it.")
                  .arg(node));
    // What is shown is the same line (the path held together by word joiners, which a reader never hears).
    EXPECT_EQ(AccessLine()->text().remove(QChar(0x2060)), AccessLine()->accessibleName());
    const QString printed = QStringLiteral("vexil-config: %1").arg(AccessLine()->accessibleName());
    EXPECT_EQ(err.Text().contains(printed), terminal) << err.Text().toStdString();

    // The rule installed, then the mouse unplugged and plugged in again.
    Mouse().SetConfigNodeClosed(false);
    Mouse().Unplug();
    ASSERT_TRUE(PumpUntil([&] { return AccessLine()->isHidden(); }));
    ASSERT_TRUE(Mouse().PlugIn());
    ASSERT_TRUE(PumpUntil([&] { return FirmwareLabel()->text() == QStringLiteral("V1.07"); }));
    EXPECT_TRUE(AccessLine()->isHidden());
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_EQ(g_deviceSettings, Decoded(Firmware().Memory()));
    // Said once, at start-up.
    EXPECT_EQ(err.Text().count(printed), terminal ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Stderr, KernelWindowClosedNode, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnATerminal" : "ThroughAPipe"; });

} // namespace
