// vexilctl watch: what it prints for changes made on the mouse and for its coming and going, in-process on
// the simulated mouse (its buttons and cable), and the real program stopped the way a user stops it.
#include "cli/MouseWatch.h"
#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/EventListener.h"
#include "device/MouseSettings.h"
#include "hotplug/HotplugSource.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/PumpUntil.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The watch needs an event loop; this test program has none of its own.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "vexil_cli_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
        new QCoreApplication(argc, argv);
}

class MouseWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        SetHotplugSource(&hotplug);
        MouseSettings settings;
        DecodeConfigImage(mouse.Memory(), settings);
        settings.cpiStageCount = 4;
        settings.activeCpiStage = 1;
        settings.pollingRateCode = 1;
        ConfigImage image = mouse.Memory();
        EncodeConfigBlock(settings, image);
        mouse.SetMemory(image);
        watch = std::make_unique<MouseWatch>(out, [] { return QStringLiteral("T"); });
    }
    void TearDown() override {
        watch.reset();
        SetHotplugSource(nullptr);
    }

    QStringList Lines() { return text.split('\n', Qt::SkipEmptyParts); }
    bool WaitForLines(int count) {
        return PumpUntil([&] { return Lines().size() >= count; });
    }

    VirtualClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
    SimulatedHotplugSource hotplug{mouse};
    QString text;
    QTextStream out{&text};
    std::unique_ptr<MouseWatch> watch;
};

TEST_F(MouseWatchTest, OneLinePerChangeOnTheMouseAndPerUnplugAndPlugIn) {
    QString error;
    ASSERT_TRUE(watch->Start(&error)) << error.toStdString();
    ASSERT_EQ(Lines(),
              QStringList{QStringLiteral("T  connected, firmware V1.07: CPI stage 2 (800), polling rate 8000Hz")});

    mouse.PressCpiButton();
    ASSERT_TRUE(WaitForLines(2));
    mouse.PressPollingButton();
    ASSERT_TRUE(WaitForLines(3));
    // Reports that are no change the tool knows of print nothing; a stage report after them shows they
    // have been read.
    mouse.QueueInputReport({3, kEventPollingChanged, 5, 0, 0, 0, 0, 0});
    mouse.QueueInputReport({3, kEventNoise, 0x2A, 0, 0, 0, 0, 0});
    mouse.QueueInputReport({3, kEventStageChanged, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(WaitForLines(4));

    // Three nodes go and three come back: one line each way.
    mouse.Unplug();
    ASSERT_TRUE(WaitForLines(5));
    mouse.PlugIn();
    ASSERT_TRUE(WaitForLines(6));
    // The new event interface is listened to.
    mouse.PressCpiButton();
    ASSERT_TRUE(WaitForLines(7));
    PumpUntil([] { return false; }, 100);

    EXPECT_EQ(Lines(), (QStringList{
                           QStringLiteral("T  connected, firmware V1.07: CPI stage 2 (800), polling rate 8000Hz"),
                           QStringLiteral("T  CPI stage 3 (1600)"),
                           QStringLiteral("T  polling rate 125Hz"),
                           QStringLiteral("T  CPI stage 1 (400)"),
                           QStringLiteral("T  unplugged"),
                           // The stage report made up above never reached the mouse's memory.
                           QStringLiteral("T  connected, firmware V1.07: CPI stage 3 (1600), polling rate 125Hz"),
                           QStringLiteral("T  CPI stage 4 (3200)"),
                       }));
    // The mouse got a moment after it came back before it was asked anything.
    EXPECT_EQ(clock.Waits().front(), 50u);
    EXPECT_NE(std::find(clock.Waits().begin(), clock.Waits().end(), 900u), clock.Waits().end());
}

TEST_F(MouseWatchTest, StartsWithoutTheMouseAndPicksItUpWhenPluggedIn) {
    mouse.Unplug();
    ASSERT_TRUE(watch->Start(nullptr));
    EXPECT_EQ(Lines(), QStringList{QStringLiteral("T  waiting for the mouse")});
    // Another device of the same vendor comes and goes: nothing to say.
    watch->OnDeviceChange(kDeviceArrival, QStringLiteral("/sys/devices/usb1/1-4:1.0/0003:%1:1981.0001/hidraw/hidraw9")
                                              .arg(QString::asprintf("%04X", g_vendorId)));
    EXPECT_EQ(Lines().size(), 1);

    mouse.PlugIn();
    ASSERT_TRUE(WaitForLines(2));
    EXPECT_EQ(Lines().at(1), QStringLiteral("T  connected, firmware V1.07: CPI stage 2 (800), polling rate 8000Hz"));
    EXPECT_TRUE(EventListenerRunning());
}

// A mouse that is there but does not answer (no access, busy) is reported once per plugging in, not once per
// node, and unplugging it is still a line of its own.
TEST_F(MouseWatchTest, AMouseThatDoesNotAnswerIsOneLinePerPlugIn) {
    mouse.StayBusyForever(true);
    ASSERT_TRUE(watch->Start(nullptr));
    mouse.Unplug();
    ASSERT_TRUE(WaitForLines(2));
    mouse.PlugIn();
    ASSERT_TRUE(WaitForLines(3));
    mouse.StayBusyForever(false);
    mouse.Unplug();
    mouse.PlugIn();
    ASSERT_TRUE(WaitForLines(5));
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(Lines(),
              (QStringList{
                  QStringLiteral("T  the mouse is plugged in but does not answer ('vexilctl doctor' tells why)"),
                  QStringLiteral("T  unplugged"),
                  QStringLiteral("T  plugged in, but the mouse does not answer ('vexilctl doctor' tells why)"),
                  QStringLiteral("T  unplugged"),
                  QStringLiteral("T  connected, firmware V1.07: CPI stage 2 (800), polling rate 8000Hz"),
              }));
}

// The real program, stopped by a signal as Ctrl+C stops it: it has printed its first line and ends with 0.
TEST(MouseWatchProgram, RunsUntilInterruptedAndEndsCleanly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess process;
    process.start(
        QStringLiteral(VEXILCTL_BINARY),
        {QStringLiteral("--simulate=") + dir.filePath(QStringLiteral("memory.bin")), QStringLiteral("watch")});
    ASSERT_TRUE(process.waitForStarted(10000));
    QByteArray output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!output.contains('\n') && std::chrono::steady_clock::now() < deadline) {
        process.waitForReadyRead(200);
        output += process.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("connected, firmware V1.07")) << output.toStdString();
    // A date and a time start the line.
    EXPECT_TRUE(QString::fromUtf8(output).contains(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  connected"))))
        << output.toStdString();

    process.terminate(); // SIGTERM; Ctrl+C's SIGINT takes the same way out
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

} // namespace
