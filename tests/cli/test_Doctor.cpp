#include "cli/Doctor.h"

#include "cli/CtlCommandLine.h"
#include "cli/GeneratedUdevRule.h"
#include "device/Clock.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/DeviceTestSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Lists collections like the mouse's but refuses to open them, as hidraw does for a user without access.
class ClosedBackend final : public HidBackend {
public:
    explicit ClosedBackend(HidBackend& real) : m_real(real) {}
    // Enumeration passes straight through, so the doctor still finds the interfaces and fails only
    // at opening them.
    std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) override {
        return m_real.Enumerate(vendorId, productId);
    }
    std::unique_ptr<HidDevice> Open(const std::string&, int* error) override {
        // The caller may pass no error pointer. EACCES is what becomes the "Permission denied"
        // that the tests look for.
        if (error != nullptr)
            *error = EACCES;
        return nullptr;
    }
    std::unique_ptr<HidInputReader> OpenInputReader(const std::string&, int* error) override {
        if (error != nullptr)
            *error = EACCES;
        return nullptr;
    }

private:
    HidBackend& m_real;
};

const QString kRule = QString::fromUtf8(kGeneratedUdevRule);

class DoctorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // The order is the precedence, and PutRule takes the index: 0 is etc, 1 run, 2 usr-lib, 3
        // lib.
        for (const char* name : {"etc", "run", "usr-lib", "lib"}) {
            QDir(root.path()).mkpath(QLatin1String(name));
            setup.ruleDirectories << root.filePath(QLatin1String(name));
        }
    }

    // A failed ASSERT here leaves only this helper, not the calling test. The file is closed on
    // return, so its text is on disk before Run() reads it.
    void PutRule(int directory, const QString& text) {
        QFile file(QDir(setup.ruleDirectories[directory]).filePath(setup.ruleName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    int Run() {
        // A test may run the doctor twice; clearing keeps lines of the first report from
        // satisfying checks on the second.
        output.clear();
        QTextStream out(&output);
        const int code = RunDoctor(setup, out);
        out.flush();
        return code;
    }

    bool Says(const char* part) const { return output.contains(QLatin1String(part)); }

    QTemporaryDir root;
    VirtualClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
    DoctorSetup setup = [] {
        DoctorSetup s = DefaultDoctorSetup(g_vendorId);
        s.ruleDirectories.clear();
        // The simulated mouse's node paths are made up: this machine's sysfs is not asked about them.
        s.simulated = true;
        return s;
    }();
    QString output;
};

TEST_F(DoctorTest, AllInOrderWithTheCurrentRuleInAPackagedDirectory) {
    PutRule(2, kRule);
    EXPECT_EQ(Run(), kExitOk) << output.toStdString();
    EXPECT_TRUE(Says("configuration interface (usage page FF01, usage 2): this user can open it"));
    EXPECT_TRUE(Says("event interface (usage page FF02, usage 1): this user can open it for reading and writing\n"));
    // The motion node is only ever read.
    EXPECT_TRUE(Says("motion interface (usage page 0001, usage 2): this user can open it for reading\n"));
    // What the link allows is told, not judged.
    EXPECT_TRUE(Says("\n  USB link: none to read: the simulated mouse has no USB link\n"));
    EXPECT_TRUE(Says("is installed and current"));
    EXPECT_TRUE(Says("Everything is in order."));
    EXPECT_FALSE(Says("sudo"));
}

TEST_F(DoctorTest, MissingRuleGetsTheCommandThatInstallsIt) {
    // The simulated mouse can be opened here, yet a missing rule alone is enough for the failing
    // exit code.
    EXPECT_EQ(Run(), kExitDevice);
    EXPECT_TRUE(Says("70-vexil8k.rules is not installed"));
    EXPECT_TRUE(Says("To fix this, run:"));
    EXPECT_TRUE(Says("| sudo install -D -m 0644 /dev/stdin /etc/udev/rules.d/70-vexil8k.rules && sudo udevadm "
                     "control --reload-rules && sudo udevadm trigger --subsystem-match=hidraw --action=change"));
    // The printed command carries the rule itself, quoted for the shell.
    for (const QString& line : RuleLines(kRule))
        EXPECT_TRUE(output.contains(QLatin1Char('\'') + line + QLatin1Char('\''))) << line.toStdString();
}

TEST_F(DoctorTest, TheFirstDirectoryWinsEvenWhenAnOlderCopyIsThere) {
    // A stale copy in /etc hides the current one in /usr/lib: udev reads only the first.
    PutRule(0, QStringLiteral("KERNEL==\"hidraw*\", ATTRS{idVendor}==\"1234\", TAG+=\"uaccess\"\n"));
    PutRule(2, kRule);
    EXPECT_EQ(Run(), kExitDevice);
    EXPECT_TRUE(Says("etc/70-vexil8k.rules is installed but is not the rule of this version"));
    EXPECT_TRUE(Says("usr-lib/70-vexil8k.rules is also there, but udev uses"));
    // The command names the real /etc path, not the temporary one, because this test leaves
    // localRuleDirectory at its default.
    EXPECT_TRUE(Says("/dev/stdin /etc/udev/rules.d/70-vexil8k.rules"));
}

// The printed command, run by a shell with sudo and udevadm standing in, puts the current rule in place of
// a link in the local directory (a mask, or a link to a stale packaged copy), and leaves the packaged file be.
TEST_F(DoctorTest, ThePrintedCommandReplacesALinkInsteadOfWritingThroughIt) {
    const QString stale = QStringLiteral("KERNEL==\"hidraw*\", ATTRS{idVendor}==\"1234\", TAG+=\"uaccess\"\n");
    PutRule(2, stale);
    const QString packaged = QDir(setup.ruleDirectories[2]).filePath(setup.ruleName);
    const QString local = QDir(setup.ruleDirectories[0]).filePath(setup.ruleName);
    // The command is really executed below, so its target has to be the temporary etc directory
    // instead of the system's.
    setup.localRuleDirectory = setup.ruleDirectories[0];
    // The first directory now leads to the stale text through the link, which makes the doctor
    // fail and print the command.
    ASSERT_TRUE(QFile::link(packaged, local));
    ASSERT_EQ(Run(), kExitDevice);

    const qsizetype start = output.indexOf(QStringLiteral("To fix this, run:\n  "));
    ASSERT_GE(start, 0) << output.toStdString();
    // Counting from the heading, section 0 is "To fix this, run:" and section 1 the command line;
    // trimming removes its two-space indent.
    const QString command = output.mid(start).section(QLatin1Char('\n'), 1, 1).trimmed();
    QProcess shell;
    // The shell functions shadow the real programs: sudo just runs its arguments as the current
    // user, and udevadm does nothing but succeed, so the && chain goes on to its end.
    shell.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("sudo() { \"$@\"; }; udevadm() { :; }; ") + command});
    ASSERT_TRUE(shell.waitForFinished(10000));
    ASSERT_EQ(shell.exitCode(), 0) << command.toStdString() << shell.readAllStandardError().toStdString();

    EXPECT_FALSE(QFileInfo(local).isSymLink());
    QFile packagedFile(packaged);
    ASSERT_TRUE(packagedFile.open(QIODevice::ReadOnly));
    // Had the command written through the link, the packaged file would now hold the current rule
    // instead of the stale one.
    EXPECT_EQ(packagedFile.readAll().toStdString(), stale.toStdString());
    EXPECT_EQ(Run(), kExitOk) << output.toStdString();
    EXPECT_TRUE(Says("is installed and current"));
}

TEST_F(DoctorTest, CommentsBlanksAndContinuationsDoNotMakeARuleStale) {
    QStringList lines = RuleLines(kRule);
    // The rule must be a single line, since lines[0] below stands for all of it.
    ASSERT_EQ(lines.size(), 1);
    QString reformatted = QStringLiteral("# local copy\n\n   ") + lines[0];
    // Breaks the rule after a comma with a backslash and indents the rest. Joining has to drop the
    // indent, so that ", \" and "   ATTRS{idProduct}" give ", ATTRS{idProduct}" again.
    reformatted.replace(QStringLiteral(", ATTRS{idProduct}"), QStringLiteral(", \\\n   ATTRS{idProduct}"));
    PutRule(1, reformatted + QStringLiteral("  \n"));
    EXPECT_EQ(Run(), kExitOk) << output.toStdString();
}

TEST_F(DoctorTest, NodesThisUserCannotOpenWithACurrentRule) {
    PutRule(3, kRule);
    ClosedBackend closed(mouse);
    // The checks up to the restoring call are EXPECT, which do not leave the test, so the backend
    // is always set back before the local one is destroyed.
    SetHidBackend(&closed);
    EXPECT_EQ(Run(), kExitDevice);
    SetHidBackend(&mouse);
    EXPECT_TRUE(Says("this user cannot open it for reading and writing (Permission denied)"));
    EXPECT_TRUE(Says("motion interface (usage page 0001, usage 2): this user cannot open it for reading "
                     "(Permission denied)\n"));
    EXPECT_TRUE(Says("is installed and current"));
    // With the rule already current, only the trigger is suggested, which applies it to nodes that
    // already exist; installing again would change nothing.
    EXPECT_TRUE(Says("  sudo udevadm trigger --subsystem-match=hidraw --action=change\n"));
    EXPECT_FALSE(Says("sudo install"));
}

TEST_F(DoctorTest, NoMouse) {
    PutRule(0, kRule);
    mouse.Unplug();
    // A current rule does not make up for an absent mouse: the exit code still reports failure.
    EXPECT_EQ(Run(), kExitDevice);
    EXPECT_TRUE(Says("Mouse: no device with USB id ")) << output.toStdString();
    EXPECT_TRUE(Says("--vendor-id"));
    // Nothing to run for an absent mouse: the rule is in order.
    EXPECT_FALSE(Says("To fix this, run:"));
}

TEST(RuleLines, KeepOnlyWhatUdevActsOn) {
    // The comments and the blank line vanish, and the continued A line joins B with one space,
    // leaving two entries from six lines of text.
    EXPECT_EQ(RuleLines(QStringLiteral("# c\n\n  A==\"1\", \\\n    B==\"2\"\n# d\nC=\"3\"\n")),
              (QStringList{QStringLiteral("A==\"1\", B==\"2\""), QStringLiteral("C=\"3\"")}));
    EXPECT_TRUE(RuleLines(QStringLiteral("# only a comment\n\n")).isEmpty());
}

// Looking under another vendor id, the rule to have is the one for that id; the build's id is gone from it.
TEST(DoctorSetupRule, FollowsTheVendorIdLookedFor) {
    const QString built = DefaultDoctorSetup(DefaultVendorId()).expectedRule;
    // Four hex digits, padded with zeros and in lower case: 0x00ab is written as 00ab.
    const QString builtMatch =
        QStringLiteral("ATTRS{idVendor}==\"%1\"").arg(DefaultVendorId(), 4, 16, QLatin1Char('0'));
    ASSERT_TRUE(built.contains(builtMatch)) << built.toStdString();

    // Any id but the build's own would do; the leading zeros and letters also exercise the padding
    // and the case.
    const uint16_t other = DefaultVendorId() == 0x00ab ? 0x00ac : 0x00ab;
    const QString otherRule = DefaultDoctorSetup(other).expectedRule;
    EXPECT_TRUE(otherRule.contains(QStringLiteral("ATTRS{idVendor}==\"%1\"").arg(other, 4, 16, QLatin1Char('0'))))
        << otherRule.toStdString();
    EXPECT_FALSE(otherRule.contains(builtMatch));
    // Nothing else of the rule changes.
    EXPECT_EQ(RuleLines(otherRule).size(), RuleLines(built).size());
    EXPECT_TRUE(otherRule.contains(QStringLiteral("TAG+=\"uaccess\"")));
}

} // namespace
