// The installed programs as an owner runs them, without --simulate: vexilctl and vexil-config find the
// mouse through hidapi and udev, and talk to it through hidraw, on the emulated kernel. They are child
// processes under the same preload library, so their waits are real and the firmware keeps real time.
#include "tests/kernel/KernelFixture.h"
#include "tests/kernel/LinkTrees.h"

#include "device/Commands.h"
#include "motion/PollingRateStats.h"
#include "sim/MotionGenerator.h"
#include "tests/support/NotificationStandIn.h"
#include "tests/support/PostedMotion.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/SettingsImages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <iostream>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class KernelPrograms : public KernelFixture {
protected:
    // The real clock: the firmware's processing times must fit the programs' real waits.
    KernelPrograms() : KernelFixture(nullptr) {}

    QProcessEnvironment Environment() const {
        // UMOCKDEV_DIR and the preload library come from this process.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", m_scratch.path());
        // Profiles go to the scratch folder, never to the user's own.
        env.insert("XDG_CONFIG_HOME", m_scratch.path());
        // A sanitizer's finding must not pass for the programs' own exit code 1.
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
            const QString options = env.value(name);
            env.insert(name, options.isEmpty() ? kSanitizerExit : options + ":" + kSanitizerExit);
        }
        return env;
    }

    static constexpr const char* kSanitizerExit = "exitcode=86";

    // Nothing a sanitizer would print.
    static void ExpectClean(const QString& err) {
        EXPECT_FALSE(err.contains("Sanitizer") || err.contains("runtime error:")) << err.toStdString();
    }

    // vexilctl as this user, or, given a user id, as that user (setpriv; only root can).
    ProgramRun Vexilctl(const QStringList& arguments, std::optional<uid_t> asUser = std::nullopt) {
        QProcess process;
        process.setProcessEnvironment(Environment());
        if (asUser) {
            const QString id = QString::number(*asUser);
            process.start("setpriv",
                          QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", VEXILCTL_BINARY} + arguments);
        } else {
            process.start(VEXILCTL_BINARY, arguments);
        }
        ProgramRun run;
        if (!process.waitForStarted(10000)) {
            ADD_FAILURE() << "vexilctl did not start: " << process.errorString().toStdString();
            return run;
        }
        if (!process.waitForFinished(30000)) {
            ADD_FAILURE() << "vexilctl " << arguments.join(' ').toStdString() << " did not finish";
            process.kill();
            process.waitForFinished();
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        ExpectClean(run.err);
        return run;
    }

    int CommandsReceived(uint8_t code) {
        int count = 0;
        for (const SimulatedMouse::Exchange& e : Firmware().Log())
            count += e.send && e.byte1 == code && e.error == 0 ? 1 : 0;
        return count;
    }

    QString ScratchFile(const char* name) const { return m_scratch.filePath(name); }

    // SIGTERM, as a session ending sends it: the program ends by itself with 0, and nothing went wrong on its
    // side.
    static void ExpectCleanEndOnSigterm(QProcess& program) {
        program.terminate();
        if (!program.waitForFinished(10000)) {
            ADD_FAILURE() << "still running 10 s after SIGTERM";
            program.kill();
            program.waitForFinished();
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        ExpectClean(QString::fromUtf8(program.readAllStandardError()));
    }

    // Waits until done() holds, for as long as the program runs (20 s at most); false when it never did.
    template <class Done> static bool WhileRunning(const QProcess& program, Done done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (program.state() != QProcess::Running || std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

    // Closes these nodes to everyone but root, and gives the user the programs have to run as to meet them
    // closed (none when this process is not root: then it is closed to this user already).
    std::optional<uid_t> CloseToTheUser(const std::vector<KernelNode>& nodes) {
        const std::string root = KernelTestbed::Instance().RootDir();
        for (const KernelNode& node : nodes) {
            // The emulated node is a link to a pty of this process.
            const std::string stream = std::filesystem::read_symlink(root + node.devNode);
            EXPECT_EQ(::chmod(stream.c_str(), 0), 0) << stream;
        }
        if (::geteuid() != 0)
            return std::nullopt;
        // Root opens whatever it likes: then the programs run as nobody, who needs to read the emulated tree
        // and reach umockdev's sockets (as any program reaches /sys and the kernel).
        EXPECT_EQ(::chmod(root.c_str(), 0755), 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "/ioctl")) {
            if (entry.is_directory() || entry.is_socket())
                std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
        }
        return 65534;
    }

private:
    QTemporaryDir m_scratch;
};

TEST_F(KernelPrograms, VexilctlInfoShowSetBackupResetRestore) {
    MouseSettings stored = Defaults();
    stored.pollingRateCode = 8; // 1000 Hz
    stored.lodCode = 6;
    Firmware().SetMemory(ImageOf(stored));

    const ProgramRun info = Vexilctl({"info"});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains("V1.07")) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QString::fromStdString(Mouse().ConfigNode().devNode))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QString::fromStdString(Mouse().EventNode().devNode))) << info.out.toStdString();

    const ProgramRun show = Vexilctl({"show", "--json"});
    ASSERT_EQ(show.exitCode, 0) << show.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(show.out.toUtf8()).object();
    EXPECT_EQ(json.value("firmware").toString(), QStringLiteral("V1.07"));
    EXPECT_EQ(json.value("pollingRateCode").toInt(), 8);
    EXPECT_EQ(json.value("lodCode").toInt(), 6);

    const ProgramRun set = Vexilctl({"set", "pollingRate=500"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_EQ(Decoded(Firmware().Memory()).pollingRateCode, 16);
    EXPECT_EQ(CommandsReceived(kCmdWriteConfiguration), 1);

    const QString backup = ScratchFile("mouse.json");
    ASSERT_EQ(Vexilctl({"backup", backup}).exitCode, 0);
    const ProgramRun reset = Vexilctl({"reset"});
    ASSERT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    EXPECT_EQ(CommandsReceived(kCmdFactoryReset), 1);
    EXPECT_EQ(Decoded(Firmware().Memory()).pollingRateCode, Defaults().pollingRateCode);

    const ProgramRun restore = Vexilctl({"restore", backup});
    ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    EXPECT_EQ(Decoded(Firmware().Memory()).pollingRateCode, 16);
    EXPECT_EQ(Decoded(Firmware().Memory()).lodCode, 6);
}

// A profile saved from the mouse and used again goes through hidraw like set; used once more, it writes nothing.
TEST_F(KernelPrograms, VexilctlProfileUseWritesOnceThroughHidraw) {
    MouseSettings game = Defaults();
    game.pollingRateCode = 8; // 1000 Hz
    game.cpiStage[1] = {1, 400, 800};
    Firmware().SetMemory(ImageOf(game));
    const ProgramRun save = Vexilctl({"profile", "save", "Game"});
    ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
    ASSERT_EQ(Vexilctl({"set", "pollingRate=8000", "cpi2=1600"}).exitCode, 0);
    const int writes = CommandsReceived(kCmdWriteConfiguration);

    const ProgramRun use = Vexilctl({"profile", "use", "Game"});
    ASSERT_EQ(use.exitCode, 0) << use.err.toStdString();
    EXPECT_TRUE(use.out.contains("Polling rate: 8000Hz -> 1000Hz\n")) << use.out.toStdString();
    EXPECT_TRUE(use.out.contains("CPI stage 2: 1600 -> 400x800\n")) << use.out.toStdString();
    EXPECT_EQ(CommandsReceived(kCmdWriteConfiguration), writes + 1);
    EXPECT_EQ(Decoded(Firmware().Memory()).pollingRateCode, 8);
    EXPECT_EQ(Decoded(Firmware().Memory()).cpiStage[1], (CpiStage{1, 400, 800}));

    const ProgramRun again = Vexilctl({"profile", "use", "Game"});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.startsWith("Nothing to write")) << again.out.toStdString();
    EXPECT_EQ(CommandsReceived(kCmdWriteConfiguration), writes + 1);
    const ProgramRun list = Vexilctl({"profile", "list"});
    EXPECT_EQ(list.out, QStringLiteral("* Game\n"));
}

TEST_F(KernelPrograms, VexilctlDoctorChecksTheEmulatedNodes) {
    const ProgramRun doctor = Vexilctl({"doctor"});
    const std::string report =
        std::to_string(doctor.exitCode) + "\n" + doctor.out.toStdString() + doctor.err.toStdString();
    // What matters here is that it found the mouse's nodes through udev and could open them. The udev rule
    // is looked for on the real machine, where it may or may not be installed: when doctor finds something
    // to fix, it must be the rule, and nothing else. So every line has to be one of these.
    const QRegularExpression header(QStringLiteral("^Mouse: USB id [0-9A-F]{4}:1980$"));
    // What the link allows is told, not judged (KernelLinkPrograms checks what it says).
    const QRegularExpression linkLine(QStringLiteral("^  USB link: .+$"));
    const QRegularExpression openNode(
        QStringLiteral("^  /dev/hidraw[0-9]+  .*: this user can open it for reading( and writing)?$"));
    const QRegularExpression ruleFine(QStringLiteral("^udev rule: .*/70-vexil8k\\.rules is installed and current\\.$"));
    const QRegularExpression ruleShadowed(
        QStringLiteral("^udev rule: .*/70-vexil8k\\.rules is also there, but udev uses .*\\.$"));
    const QRegularExpression ruleFinding(QStringLiteral(
        "^udev rule: (70-vexil8k\\.rules is not installed \\(looked in .*\\)|.*/70-vexil8k\\.rules cannot be read "
        "\\(.*\\)|.*/70-vexil8k\\.rules is installed but is not the rule of this version .*)\\.$"));
    const QRegularExpression ruleFix(QStringLiteral(
        "^  printf '%s\\\\n' .* \\| sudo install -D -m 0644 /dev/stdin /etc/udev/rules\\.d/70-vexil8k\\.rules && .*$"));
    int nodes = 0;
    int findings = 0;
    int fixes = 0;
    bool fine = false;
    bool inOrder = false;
    for (const QString& line : doctor.out.split(QLatin1Char('\n'))) {
        if (line.isEmpty() || header.match(line).hasMatch() || linkLine.match(line).hasMatch() ||
            ruleShadowed.match(line).hasMatch() || line == QStringLiteral("To fix this, run:"))
            continue;
        if (openNode.match(line).hasMatch())
            ++nodes;
        else if (ruleFine.match(line).hasMatch())
            fine = true;
        else if (ruleFinding.match(line).hasMatch())
            ++findings;
        else if (ruleFix.match(line).hasMatch())
            ++fixes;
        else if (line == QStringLiteral("Everything is in order."))
            inOrder = true;
        else
            ADD_FAILURE() << "doctor found something else: \"" << line.toStdString() << "\"\n" << report;
    }
    // One line per collection hidapi lists (the boot mouse's nested Pointer among them).
    EXPECT_EQ(nodes, static_cast<int>(CurrentHidBackend().Enumerate(kKernelVendor, kVexilProductId).size())) << report;
    if (doctor.exitCode == 0) {
        EXPECT_TRUE(fine && inOrder && findings == 0 && fixes == 0) << report;
    } else {
        EXPECT_EQ(doctor.exitCode, 1) << report;
        EXPECT_TRUE(!fine && !inOrder && findings == 1 && fixes == 1) << report;
    }
    const std::pair<KernelNode, const char*> roles[] = {{Mouse().ConfigNode(), "configuration interface"},
                                                        {Mouse().EventNode(), "event interface"},
                                                        {Mouse().MotionNode(), "motion interface"}};
    for (const auto& [node, role] : roles) {
        const QString line = QString::fromStdString(node.devNode) + "  " + role;
        EXPECT_TRUE(doctor.out.contains(line)) << report;
    }
    EXPECT_FALSE(doctor.out.contains("cannot open")) << report;
}

// What an owner sees in a terminal: the mouse's own buttons read from the event node, one line for the
// unplugging and one for the plugging in although the mouse has three nodes, and Ctrl+C's way out.
TEST_F(KernelPrograms, VexilctlWatchFollowsTheButtonsAndTheCable) {
    MouseSettings stored = Defaults();
    stored.cpiStageCount = 4;
    stored.activeCpiStage = 0;
    Firmware().SetMemory(ImageOf(stored));
    QProcess watch;
    watch.setProcessEnvironment(Environment());
    watch.start(VEXILCTL_BINARY, {"watch"});
    ASSERT_TRUE(watch.waitForStarted(10000));
    QStringList lines;
    auto waitForLines = [&](int count, std::chrono::milliseconds patience = 20s) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (lines.size() < count && std::chrono::steady_clock::now() < deadline &&
               watch.state() == QProcess::Running) {
            watch.waitForReadyRead(50);
            for (const QString& line : QString::fromUtf8(watch.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
                lines << line.mid(line.indexOf("  ") + 2); // without the date and time
        }
        return lines.size() >= count;
    };
    ASSERT_TRUE(waitForLines(1)) << watch.readAllStandardError().toStdString();
    // The listener opens the event node right after the first line; hidraw only queues for open readers.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (Mouse().Opens(Mouse().EventNode().devNode) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    Firmware().PressCpiButton();
    ASSERT_TRUE(waitForLines(2));
    Mouse().Unplug();
    ASSERT_TRUE(waitForLines(3));
    ASSERT_TRUE(Mouse().PlugIn());
    ASSERT_TRUE(waitForLines(4));
    // Time for a second "connected" that must not come.
    std::this_thread::sleep_for(300ms);
    waitForLines(5, 100ms);

    EXPECT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.value(0).startsWith("connected, firmware V1.07: CPI stage 1")) << lines.value(0).toStdString();
    EXPECT_TRUE(lines.value(1).startsWith("CPI stage 2")) << lines.value(1).toStdString();
    EXPECT_EQ(lines.value(2), QStringLiteral("unplugged"));
    EXPECT_TRUE(lines.value(3).startsWith("connected, firmware V1.07: CPI stage 2")) << lines.value(3).toStdString();

    ExpectCleanEndOnSigterm(watch);
}

// A user the udev rule has not reached: the mouse's nodes are there but closed to them. doctor names each
// node it cannot open and why, and the commands fail with the hint to run it.
TEST_F(KernelPrograms, AUserWithoutAccessToTheNodesIsToldSo) {
    const std::optional<uid_t> user = CloseToTheUser({Mouse().ConfigNode(), Mouse().EventNode(), Mouse().MotionNode()});

    const ProgramRun doctor = Vexilctl({"doctor"}, user);
    EXPECT_EQ(doctor.exitCode, 1) << doctor.err.toStdString();
    // The motion node is only ever read (by `rate`), so reading is what is checked there.
    const struct {
        KernelNode node;
        const char* role;
        const char* access;
    } nodes[] = {{Mouse().ConfigNode(), "configuration interface", "reading and writing"},
                 {Mouse().EventNode(), "event interface", "reading and writing"},
                 {Mouse().MotionNode(), "motion interface", "reading"}};
    for (const auto& [node, role, access] : nodes) {
        const QString line = QString::fromStdString(node.devNode) + "  " + role;
        const qsizetype at = doctor.out.indexOf(line);
        ASSERT_GE(at, 0) << doctor.out.toStdString() << doctor.err.toStdString();
        const QString rest = doctor.out.mid(at, doctor.out.indexOf('\n', at) - at);
        EXPECT_TRUE(rest.endsWith(QStringLiteral("this user cannot open it for %1 (Permission denied)").arg(access)))
            << rest.toStdString();
    }
    EXPECT_TRUE(doctor.out.contains("To fix this, run:")) << doctor.out.toStdString();

    const ProgramRun show = Vexilctl({"show"}, user);
    EXPECT_EQ(show.exitCode, 1);
    // Found, and said to be closed rather than missing.
    EXPECT_EQ(show.err, QStringLiteral("vexilctl: the Morvane Vexil 8k v2 is plugged in, but this user may not open "
                                       "its configuration node %1 (Permission denied). 'vexilctl doctor' shows the "
                                       "command that fixes it.\n")
                            .arg(QString::fromStdString(Mouse().ConfigNode().devNode)));
    // Nothing reached the mouse.
    EXPECT_EQ(CommandsReceived(kCmdReadConfiguration), 0);
}

TEST_F(KernelPrograms, VexilConfigLoadsTheMouseAndFollowsItsUnpluggingThroughUdev) {
    QProcess window;
    window.setProcessEnvironment(Environment());
    window.start(VEXIL_CONFIG_BINARY, {});
    ASSERT_TRUE(window.waitForStarted(10000));
    auto waitFor = [&](auto done) {
        return WhileRunning(window, done);
    };
    // Start-up: the firmware version, the configuration, then the listener on the event node.
    EXPECT_TRUE(waitFor([&] { return Mouse().Opens(Mouse().EventNode().devNode) > 0; }))
        << window.readAllStandardError().toStdString();
    EXPECT_EQ(CommandsReceived(kCmdGetDeviceInfo), 1);
    EXPECT_EQ(CommandsReceived(kCmdReadConfiguration), 1);

    // Pulled out and plugged in again: udev's "add" reaches the window, which reads everything again and
    // listens on the new event node.
    Mouse().Unplug();
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(Mouse().PlugIn());
    EXPECT_TRUE(waitFor([&] { return Mouse().Opens(Mouse().EventNode().devNode) > 0; }))
        << window.readAllStandardError().toStdString();
    EXPECT_EQ(CommandsReceived(kCmdGetDeviceInfo), 2);
    EXPECT_EQ(CommandsReceived(kCmdReadConfiguration), 2);
    // Nothing was ever written.
    EXPECT_EQ(Firmware().WriteCommandsReceived(), 0);

    // Still up, and nothing went wrong on its side.
    EXPECT_EQ(window.state(), QProcess::Running);
    ExpectCleanEndOnSigterm(window);
}

// The mouse is asked on a thread of its own from early in the start-up, but only once the single-instance lock
// is held: a second copy hands over to the first and ends without a word, without a report to the mouse, or
// even opening its node.
TEST_F(KernelPrograms, ASecondVexilConfigEndsWithoutTouchingTheMouse) {
    QProcess first;
    first.setProcessEnvironment(Environment());
    first.start(VEXIL_CONFIG_BINARY, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(WhileRunning(first, [&] { return Mouse().Opens(Mouse().EventNode().devNode) > 0; }))
        << first.readAllStandardError().toStdString();
    const int configOpens = Mouse().Opens(Mouse().ConfigNode().devNode);
    const size_t exchanges = Firmware().Log().size();

    QProcess second;
    second.setProcessEnvironment(Environment());
    second.start(VEXIL_CONFIG_BINARY, {"--verbose"});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    const QByteArray secondErr = second.readAllStandardError();
    EXPECT_TRUE(secondErr.isEmpty()) << "the second copy said (--verbose traces every report): "
                                     << secondErr.toStdString();
    EXPECT_EQ(Mouse().Opens(Mouse().ConfigNode().devNode), configOpens);
    EXPECT_EQ(Firmware().Log().size(), exchanges);
    EXPECT_EQ(first.state(), QProcess::Running);

    ExpectCleanEndOnSigterm(first);
}

// A status-icon copy on the real device path: the CPI button pressed on the mouse comes through hidraw to
// the program, which tells the desktop's notification server (a stand-in on a private bus); the next press
// replaces that notification instead of adding one. Offscreen there is no place for the icon itself, so the
// copy runs for its notifications alone, as it does on a desktop without a status-icon host.
TEST_F(KernelPrograms, ATrayCopyNotifiesTheStageChosenOnTheMouse) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Start()) << bus.Problem();
    QProcessEnvironment env = Environment();
    env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(bus.Address()));
    const QString connectionName = QStringLiteral("vexil-kernel-tests-private-bus");
    struct Disconnect {
        QString name;
        ~Disconnect() { QDBusConnection::disconnectFromBus(name); }
    } disconnect{connectionName};
    const NotificationStandIn notifications(
        QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), connectionName), env);
    ASSERT_TRUE(notifications.Running());
    MouseSettings stored = Defaults();
    stored.cpiStageCount = 4;
    stored.activeCpiStage = 0;
    Firmware().SetMemory(ImageOf(stored));

    QProcess tray;
    tray.setProcessEnvironment(env);
    tray.start(VEXIL_CONFIG_BINARY, {"--tray"});
    ASSERT_TRUE(tray.waitForStarted(10000));
    auto waitFor = [&](auto done) {
        return WhileRunning(tray, done);
    };
    ASSERT_TRUE(waitFor([&] { return Mouse().Opens(Mouse().EventNode().devNode) > 0; }))
        << tray.readAllStandardError().toStdString();
    // Started, not plugged in: nothing to tell yet.
    EXPECT_TRUE(notifications.Calls().empty());

    Firmware().PressCpiButton();
    ASSERT_TRUE(waitFor([&] { return notifications.Calls().size() == 1; }))
        << tray.readAllStandardError().toStdString();
    Firmware().PressCpiButton();
    ASSERT_TRUE(waitFor([&] { return notifications.Calls().size() == 2; }));

    const std::vector<NotifyCall> calls = notifications.Calls();
    EXPECT_EQ(calls[0].summary, QStringLiteral("CPI 2: 800 x 800"));
    EXPECT_EQ(calls[0].replacesId, 0u);
    EXPECT_EQ(calls[1].summary, QStringLiteral("CPI 3: 1600 x 1600"));
    // The stand-in numbers its notifications from 1: the second replaces the first.
    EXPECT_EQ(calls[1].replacesId, 1u);
    EXPECT_EQ(calls[1].hints.value("urgency").toInt(), 0);
    EXPECT_TRUE(calls[1].hints.value("transient").toBool());

    ExpectCleanEndOnSigterm(tray);
}

} // namespace

namespace {

// `vexilctl rate` on the real hidraw read path: the firmware's motion reports, sent by the simulated hand
// in this process, come out of /dev/hidrawN in the program, which measures them against the rate it read
// through the configuration interface. At 1000 Hz: umockdev answers every read of another process on its
// own thread in this one, which does not carry 8000 a second under the sanitizers (the reader in-process
// does, see KernelDevice). The hand moves the mouse once the program has opened the node and stops before
// the program does, so the program has to count every report the hand posted; its rate is judged by when
// they were really posted (tests/support/PostedMotion.h).
TEST_F(KernelPrograms, VexilctlRateMeasuresTheMotionNode) {
    MouseSettings stored = Defaults();
    stored.pollingRateCode = 8; // 1000 Hz
    Firmware().SetMemory(ImageOf(stored));
    const std::string node = Mouse().MotionNode().devNode;
    std::future<ProgramRun> program = std::async(std::launch::async, [&] {
        return Vexilctl({"rate", "--seconds", "3", "--json"});
    });
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (Mouse().Opens(node) == 0 && std::chrono::steady_clock::now() < deadline &&
           program.wait_for(5ms) != std::future_status::ready) {
    }
    const uint64_t overflowedBefore = Firmware().GetMotionCounts().overflowed;
    MotionGenerator hand(Firmware(), MotionPattern{10'000, 0, 4, true});
    ASSERT_TRUE(hand.Start());
    std::this_thread::sleep_for(1200ms);
    hand.Stop();
    const uint64_t overflowed = Firmware().GetMotionCounts().overflowed - overflowedBefore;
    const ProgramRun rate = program.get();
    ASSERT_GT(Mouse().Opens(node), 0) << rate.err.toStdString();
    ASSERT_EQ(rate.exitCode, 0) << rate.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(rate.out.toUtf8()).object();
    EXPECT_EQ(json.value("node").toString(), QString::fromStdString(node));
    EXPECT_EQ(json.value("configuredRateHz").toInt(), 1000);
    EXPECT_TRUE(json.value("measuredRateHz").isDouble()) << rate.out.toStdString();
    const std::vector<uint64_t>& posted = hand.PostTimes();
    EXPECT_EQ(json.value("reports").toInteger() + static_cast<qint64>(overflowed), static_cast<qint64>(posted.size()))
        << rate.out.toStdString();
    // The rate it measured is the rate the reports were posted at, wherever they reached the program in
    // step: it saw the stream much as the hand posted it. A machine busy
    // enough to hold umockdev's pump or the program up for several intervals changes the stream it sees;
    // every report still has to arrive. Where the hand kept time as well, that is the firmware's own rate.
    const PollingRateStats postedStats = MeasurePollingRate(posted, 1000);
    PollingRateStats seen;
    seen.motionNs = static_cast<uint64_t>(json.value("motionSeconds").toDouble() * 1e9);
    if (PostedMotion::SeenAsPosted(seen, postedStats)) {
        EXPECT_NEAR(json.value("measuredRateHz").toDouble(), postedStats.measuredHz, postedStats.measuredHz * 0.10)
            << rate.out.toStdString();
        if (PostedMotion::KeptTime(posted, 1000)) {
            EXPECT_NEAR(json.value("measuredRateHz").toDouble(), 1000, 100) << rate.out.toStdString();
        }
    } else {
        // Also in the XML report, where a passing test's output is not kept.
        ::testing::Test::RecordProperty("rateNotJudged", "yes");
        std::cout << "The machine held the reports up on their way: the rate is not judged (" << postedStats.bursts
                  << " bursts posted, " << postedStats.motionNs / 1'000'000 << " ms in motion)\n"
                  << rate.out.toStdString();
    }
    EXPECT_TRUE(rate.err.contains("Configured polling rate: 1000 Hz")) << rate.err.toStdString();
}

} // namespace

namespace {

// Access to the mouse's own interfaces but not to its motion node: `rate` reads the settings, then names
// the node it cannot read, with the doctor's hint, and fails; doctor finds that node.
TEST_F(KernelPrograms, RateWithoutAccessToTheMotionNode) {
    const std::optional<uid_t> user = CloseToTheUser({Mouse().MotionNode()});
    const QString node = QString::fromStdString(Mouse().MotionNode().devNode);
    if (user) {
        // The other nodes stay open to that user, as the rule would leave them.
        const std::string root = KernelTestbed::Instance().RootDir();
        for (const KernelNode& open : {Mouse().ConfigNode(), Mouse().EventNode()})
            std::filesystem::permissions(std::filesystem::read_symlink(root + open.devNode),
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::others_read |
                                             std::filesystem::perms::others_write);
    }
    const ProgramRun rate = Vexilctl({"rate", "--seconds", "1"}, user);
    EXPECT_EQ(rate.exitCode, 1) << rate.out.toStdString() << rate.err.toStdString();
    EXPECT_TRUE(rate.err.contains(
        QStringLiteral("cannot open the mouse's motion node %1 for reading (Permission denied).").arg(node)))
        << rate.err.toStdString();
    EXPECT_TRUE(rate.err.contains("'vexilctl doctor' tells why")) << rate.err.toStdString();
    EXPECT_EQ(CommandsReceived(kCmdReadConfiguration), 1);

    const ProgramRun doctor = Vexilctl({"doctor"}, user);
    EXPECT_EQ(doctor.exitCode, 1);
    EXPECT_TRUE(doctor.out.contains(QStringLiteral("%1  motion interface (usage page 0001, usage 2): this user cannot "
                                                   "open it for reading (Permission denied)")
                                        .arg(node)))
        << doctor.out.toStdString();
}

} // namespace

namespace {

using LinkTrees::kLinkCases;
using LinkTrees::LinkCase;

class KernelLinkPrograms : public KernelPrograms, public ::testing::WithParamInterface<LinkCase> {
protected:
    KernelMouse::Options MouseOptions() const override {
        KernelMouse::Options options = KernelPrograms::MouseOptions();
        options.link = GetParam().link;
        return options;
    }
};

TEST_P(KernelLinkPrograms, DoctorAndRateJudgeTheLink) {
    const LinkCase& c = GetParam();
    const ProgramRun doctor = Vexilctl({"doctor"});
    EXPECT_TRUE(doctor.out.contains(QStringLiteral("\n  USB link: %1\n").arg(c.verdict))) << doctor.out.toStdString();

    MouseSettings stored = Defaults();
    stored.pollingRateCode = 4; // 2000 Hz
    Firmware().SetMemory(ImageOf(stored));
    const std::string node = Mouse().MotionNode().devNode;
    std::future<ProgramRun> program = std::async(std::launch::async, [&] {
        return Vexilctl({"rate", "--seconds", "1", "--json"});
    });
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (Mouse().Opens(node) == 0 && std::chrono::steady_clock::now() < deadline &&
           program.wait_for(5ms) != std::future_status::ready) {
    }
    MotionGenerator hand(Firmware(), MotionPattern{10'000, 0, 4, false});
    ASSERT_TRUE(hand.Start());
    const ProgramRun rate = program.get();
    hand.Stop();
    ASSERT_EQ(rate.exitCode, 0) << rate.err.toStdString();
    const QJsonObject link = QJsonDocument::fromJson(rate.out.toUtf8()).object().value("link").toObject();
    EXPECT_EQ(link.value("verdict").toString(), QString::fromUtf8(c.verdict)) << rate.out.toStdString();
    EXPECT_EQ(link.value("maxRateHz"), c.maxRateHz);
    EXPECT_EQ(link.value("throughHub"), QJsonValue(c.throughHub));
    EXPECT_EQ(link.value("hubs").toArray().size(), c.link ? static_cast<qsizetype>(c.link->hubSpeeds.size()) : 0);
    EXPECT_EQ(link.value("allowsConfiguredRate"), c.allows2000);
    EXPECT_EQ(link.value("found"), QJsonValue(true));
    EXPECT_EQ(link.value("simulated"), QJsonValue(false));
}

INSTANTIATE_TEST_SUITE_P(Trees, KernelLinkPrograms, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
