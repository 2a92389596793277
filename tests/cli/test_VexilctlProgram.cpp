// The real vexilctl program against a simulated mouse kept in a memory file: what a script sees.
#include "device/MouseSettings.h"
#include "tests/cli/MouseOwnedBytes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// exitCode is -1 when the program did not end normally, for example when a signal killed it. The
// program's own codes here are 0, 1 and 2, so a crash can't pass for any of them.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Each test gets a fresh fixture, so a directory and a memory file of its own. Within one test the
// runs share that file: what one process sets, the next one reads, and the order of the Run calls
// matters.
class VexilctlProgram : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with paths in a
    // directory that was never made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Starts the program, waits for its end and only then collects both streams, which QProcess
    // has buffered meanwhile. A timeout fails the test but still returns what there is. Tests that
    // need standard input, a working directory, a redirected output or a signal drive their own
    // QProcess instead.
    ProgramRun Run(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(VEXILCTL_BINARY), arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(' ').toStdString();
        ProgramRun run;
        // After a crash exitCode() has no meaning, so the exit status is asked first.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Option and path form one argument, joined by '='. The bare "--simulate" in ExitCodes gives
    // no path and leaves this memory file out of it.
    QString Simulate() const { return QStringLiteral("--simulate=") + memory; }

    // A file that can't be opened reads as empty, just like an empty one. Tests that need real
    // contents run the program first, so that the file is there.
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Returns void because ASSERT_TRUE needs it. A failed open leaves only this helper, while the
    // test goes on. The file is closed on return, so the bytes are there for the next process to
    // read.
    static void WriteAll(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Must stay the first member: members are initialised in order of declaration, and the two
    // paths below call dir.filePath(). Its destructor removes the directory with all that the runs
    // left in it.
    QTemporaryDir dir;
    // Only a path at first. The first simulated run creates the file, which is why some tests run
    // 'info' before they read it.
    QString memory = dir.filePath(QStringLiteral("memory.bin"));
    QString backup = dir.filePath(QStringLiteral("backup.json"));
};

// Pins the three exit codes: 0 for success, 1 when a well-formed command has a finding to report
// or finds no mouse, 2 when the command line or the file it names is refused.
TEST_F(VexilctlProgram, ExitCodes) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // For --seconds, 0 and 3601 lie just outside the range of 1 to 3600, and 1.5 is inside it but
    // not whole. The last row gives a valid number, so the run gets as far as looking for the
    // mouse and ends with 1 instead of 2.
    const QList<Case> cases{
        {{"--version"}, 0},
        {{Simulate(), "info"}, 0},
        {{"--simulate", "doctor", "--vendor-id", "0x4d"}, 1}, // no udev rule in a test machine's /etc: a finding
        {{"info", "--vendor-id", "FFFE"}, 1},                 // no such mouse here
        {{"frobnicate"}, 2},
        {{Simulate(), "show", "--force"}, 2},
        {{Simulate(), "restore", dir.filePath("missing.json")}, 2},
        {{Simulate(), "rate", "--seconds", "0"}, 2},
        {{Simulate(), "rate", "--seconds", "1.5"}, 2},
        {{Simulate(), "rate", "--seconds", "3601"}, 2},
        {{Simulate(), "rate", "--seconds"}, 2}, // the value is missing
        {{Simulate(), "info", "--seconds", "3"}, 2},
        {{"rate", "--seconds", "1", "--vendor-id", "FFFE"}, 1},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << "\n" << run.err.toStdString();
        // The comparison is with the whole first argument, so only the bare "--simulate" row, the
        // doctor's finding, is excused from the prefix. Rows that start with "--simulate=" and a
        // path are still checked.
        if (c.exitCode != 0 && c.arguments.first() != QLatin1String("--simulate")) {
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("vexilctl: "))) << run.err.toStdString();
        }
    }
}

// What could not be written is a failure, said on stderr: a script must not take half a result for a whole.
TEST_F(VexilctlProgram, AFailedWriteToStandardOutputIsExitOne) {
    // On Linux every write to this device fails as if the disk were full. Without it the
    // redirection below could create an ordinary file, where the writes would succeed and the test
    // would blame the program.
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral("/dev/full")));
    // JSON, plain text, the help and a backup to "-" are four kinds of output, and each must
    // notice the failed write. The help needs no mouse, so its line has no --simulate.
    for (const QStringList& line : {QStringList{Simulate(), "show", "--json"}, QStringList{Simulate(), "info"},
                                    QStringList{"--help"}, QStringList{Simulate(), "backup", "-"}}) {
        QProcess process;
        // The redirection has to be set before start(). With it QProcess has no standard output to
        // read, so only stderr is collected below.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(VEXILCTL_BINARY), line);
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 1) << line.join(' ').toStdString() << "\n" << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("vexilctl: cannot write to standard output: No space left on device")))
            << err.toStdString();
        // Nothing claims success before the failure.
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << line.join(' ').toStdString() << "\n" << err.toStdString();
    }
}

// "-" is standard output for backup and standard input for restore: a backup goes through a pipe and comes
// back, and no file named "-" appears.
TEST_F(VexilctlProgram, BackupAndRestoreThroughStandardOutputAndInput) {
    QProcess backupRun;
    // A program that took "-" for a file name would create it in its working directory. Setting
    // that to dir puts such a file where the check below looks for it.
    backupRun.setWorkingDirectory(dir.path());
    backupRun.start(QStringLiteral(VEXILCTL_BINARY), {Simulate(), "backup", "-"});
    ASSERT_TRUE(backupRun.waitForFinished(30000));
    // The text after << is evaluated only if the assertion fails. On success stderr is therefore
    // still unread, and the check for "to standard output" below finds it.
    ASSERT_EQ(backupRun.exitCode(), 0) << backupRun.readAllStandardError().toStdString();
    // Kept as raw bytes, because exactly these are fed back to restore further down.
    const QByteArray saved = backupRun.readAllStandardOutput();
    EXPECT_EQ(QJsonDocument::fromJson(saved).object().value("format").toString(), QStringLiteral("vexilctl-backup"))
        << saved.toStdString();
    // The confirmation goes to stderr, so that standard output holds nothing but the backup and
    // can be piped on.
    EXPECT_TRUE(backupRun.readAllStandardError().contains("to standard output"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("-"))));

    // Stage 1 starts at 400. Moving it to 500 gives the restore something to undo; without this
    // step the final check would pass even if restore did nothing.
    ASSERT_EQ(Run({Simulate(), "set", "cpi1=500"}).exitCode, 0);
    QProcess restoreRun;
    restoreRun.setWorkingDirectory(dir.path());
    restoreRun.start(QStringLiteral(VEXILCTL_BINARY), {Simulate(), "restore", "-"});
    ASSERT_TRUE(restoreRun.waitForStarted(10000));
    // In two pieces, as a pipe may deliver it.
    restoreRun.write(saved.left(40));
    // Pushes the first 40 bytes into the pipe before the rest is queued. Otherwise both pieces
    // could leave QProcess's buffer in a single write.
    restoreRun.waitForBytesWritten(5000);
    restoreRun.write(saved.mid(40));
    // Ends the input once the queued bytes are out. A restore that reads up to the end of its
    // input would otherwise keep waiting until the test's timeout.
    restoreRun.closeWriteChannel();
    ASSERT_TRUE(restoreRun.waitForFinished(30000));
    EXPECT_EQ(restoreRun.exitCode(), 0) << restoreRun.readAllStandardError().toStdString();
    EXPECT_TRUE(restoreRun.readAllStandardOutput().contains("Restored the settings from standard input."));
    // The result is read back by a separate process, so it comes from the memory file. Index 0 is
    // the stage that 'set' calls cpi1, and 400 instead of 500 shows that the backup won.
    const QJsonObject shown = QJsonDocument::fromJson(Run({Simulate(), "show", "--json"}).out.toUtf8()).object();
    EXPECT_EQ(shown["cpiStage"].toArray()[0].toObject()["x"].toInt(), 400);
}

// Every refusal reads alike: "vexilctl: ..." and then where the help is, from the option parser as from a
// command.
TEST_F(VexilctlProgram, EveryUsageErrorSpeaksWithOneVoice) {
    struct Case {
        QStringList arguments;
        QString err;
    };
    // The hint depends on what was refused. An unknown option points to the general help, even
    // after a command as in "show -x", while a bad value for a command's own switch points to that
    // command's help.
    const QList<Case> cases{
        {{"--bogus", "info"}, "vexilctl: unknown option '--bogus'.\nTry 'vexilctl --help' for more information.\n"},
        {{"show", "-x"}, "vexilctl: unknown option '-x'.\nTry 'vexilctl --help' for more information.\n"},
        {{Simulate(), "rate", "--seconds", "0"},
         "vexilctl: --seconds takes a whole number of seconds from 1 to 3600, not '0'.\n"
         "Try 'vexilctl rate --help' for more information.\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // Compares the whole of stderr, so an extra line or a missing newline fails as well as a
        // wrong word.
        EXPECT_EQ(run.err, c.err) << c.arguments.join(' ').toStdString();
    }
    // A simulated mouse's memory file of the wrong size, refused before any command runs.
    const QString tiny = dir.filePath(QStringLiteral("tiny.bin"));
    // Four bytes, too few for a memory file. It has a path of its own, so the fixture's memory
    // file is not touched.
    WriteAll(tiny, "tiny");
    const ProgramRun refused = Run({"--simulate=" + tiny, "info"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("vexilctl: "))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.endsWith(QStringLiteral("\nTry 'vexilctl --help' for more information.\n")))
        << refused.err.toStdString();
}

// Runs on a memory file that does not exist yet, so the values checked are the ones a new
// simulated mouse starts with: 800 for the second stage and a polling rate of 8000 Hz.
TEST_F(VexilctlProgram, ShowJsonShape) {
    const ProgramRun run = Run({Simulate(), "show", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    ASSERT_TRUE(document.isObject());
    const QJsonObject json = document.object();
    // Qt has one type for JSON numbers, so isDouble() holds for whole numbers too. A missing key
    // gives an undefined value and fails here under its own name.
    for (const char* key : {"opaque0", "pollingRateCode", "featureFlags", "multiclickAcknowledged", "activeCpiStage",
                            "cpiStageCount", "opaque7", "ledOnLiftOff", "lodCode", "angleSnapping", "sensorTuning",
                            "motionSync", "limitedMode", "sensorAngleTuning", "forceMaxSensorFps"})
        EXPECT_TRUE(json[QLatin1String(key)].isDouble()) << key;
    const QJsonArray stages = json["cpiStage"].toArray();
    ASSERT_EQ(stages.size(), static_cast<qsizetype>(kCpiStageCount));
    // keys() returns the names sorted, so this list and the one for the buttons are alphabetical,
    // whatever order the program writes them in.
    EXPECT_EQ(stages[1].toObject().keys(), (QStringList{"separateXY", "x", "y"}));
    EXPECT_EQ(stages[1].toObject()["x"].toInt(), 800);
    const QJsonArray buttons = json["button"].toArray();
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(kButtonCount));
    EXPECT_EQ(buttons[7].toObject().keys(),
              (QStringList{"actionCode", "actionType", "multiclickFilter", "param1", "param2"}));
    EXPECT_EQ(json["opaqueBlock"].toArray().size(), static_cast<qsizetype>(kOpaqueBlockSize));
    EXPECT_EQ(json["firmware"].toString(), QStringLiteral("V1.07"));
    // "readable" repeats settings as words for people, beside the raw numbers: here the rate that
    // pollingRateCode holds as a code.
    EXPECT_EQ(json["readable"].toObject()["pollingRate"].toString(), QStringLiteral("8000Hz"));
    EXPECT_EQ(json["formatVersion"].toInt(), 1);
    EXPECT_TRUE(json["formatVersion"].isDouble());
    // The 15 numbers listed above with cpiStage, button and opaqueBlock make 18, and the three
    // extras make 21. A key added at the top level fails here until this test is updated.
    EXPECT_EQ(json.size(), 21); // the 18 fields, firmware, readable and formatVersion
}

TEST_F(VexilctlProgram, BackupRestoreRoundTripThroughTheMemoryFile) {
    // Makes the memory file, so that there are bytes to edit below.
    ASSERT_EQ(Run({Simulate(), "info"}).exitCode, 0);
    QByteArray saved = ReadAll(memory);
    saved[kOffsetPollingRate] = 8;
    // One byte is enough: 500 is 1 * 256 + 0xF4 and the starting 400 is 1 * 256 + 0x90, so the
    // high byte is already right. The cast is there because 0xF4 does not fit a signed char.
    saved[kOffsetCpiStages + 1] = static_cast<char>(0xF4); // stage 1 x = 500
    saved[kOffsetCpiStages] = 1;                           // separate from y = 400, as the window stores it
    WriteAll(memory, saved);

    const ProgramRun made = Run({Simulate(), "backup", backup});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_EQ(Run({Simulate(), "backup", backup}).exitCode, 2); // no overwrite without --force

    // Overwrites the edited settings, so that restore has to bring them back. The ASSERT_NE below
    // makes sure of it, for if the reset left them equal the byte comparison would prove nothing.
    ASSERT_EQ(Run({Simulate(), "reset"}).exitCode, 0);
    const QByteArray afterReset = ReadAll(memory);
    ASSERT_NE(afterReset.left(kSettingsBytes), saved.left(kSettingsBytes));

    const ProgramRun restored = Run({Simulate(), "restore", backup});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    const QByteArray now = ReadAll(memory);
    // Restore must not write the bytes that MouseOwnedByte() names, so those keep their value from
    // after the reset. All others must come from the backup. Comparing byte by byte puts the index
    // of a wrong one in the message.
    for (qsizetype i = 0; i < static_cast<qsizetype>(kSettingsBytes); ++i)
        EXPECT_EQ(now[i], MouseOwnedByte(static_cast<size_t>(i)) ? afterReset[i] : saved[i]) << "byte " << i;
}

TEST_F(VexilctlProgram, SetRoundTripsIntoShowJson) {
    // 805 lies halfway between 800 and 810 and is rounded up, while Y stays 1600. The last
    // argument goes with the multi-click filter: SetExitCodes shows a filter of 3 refused when it
    // is left out.
    const ProgramRun set = Run({Simulate(), "set", "cpi2=805x1600", "button.middle=key:ctrl+a", "leftHanded=on",
                                "multiclickFilter.back=12", "--acknowledge-multiclick"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    // Rounding is no failure. The change goes to stdout with its old and new value, the note about
    // the rounding to stderr, and the exit code stays 0.
    EXPECT_TRUE(set.out.contains(QStringLiteral("CPI stage 2: 800 -> 810x1600\n"))) << set.out.toStdString();
    EXPECT_TRUE(set.err.contains(QStringLiteral("note: cpi2: X 805 rounded to 810"))) << set.err.toStdString();

    const ProgramRun show = Run({Simulate(), "show", "--json"});
    ASSERT_EQ(show.exitCode, 0) << show.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(show.out.toUtf8()).object();
    // Compares the whole object. separateXY must have become 1, because the two axes now differ.
    EXPECT_EQ(json["cpiStage"].toArray()[1].toObject(), (QJsonObject{{"separateXY", 1}, {"x", 810}, {"y", 1600}}));
    const QJsonArray buttons = json["button"].toArray();
    // Index 2 is the middle button and index 4 the back button. The key combination is stored as
    // type 2, code 1 and param1 4, and the readable part at the end must turn these numbers back
    // into "Ctrl+A".
    EXPECT_EQ(buttons[2].toObject()["actionType"].toInt(), 2);
    EXPECT_EQ(buttons[2].toObject()["actionCode"].toInt(), 1);
    EXPECT_EQ(buttons[2].toObject()["param1"].toInt(), 4);
    EXPECT_EQ(buttons[4].toObject()["multiclickFilter"].toInt(), 12);
    // The acknowledgement given on the command line is stored with the settings, so a later run
    // can see it.
    EXPECT_EQ(json["multiclickAcknowledged"].toInt(), 1);
    const QJsonObject readable = json["readable"].toObject();
    EXPECT_EQ(readable["leftHanded"].toString(), QStringLiteral("on"));
    // leftHanded=on swaps the roles, so the left button reads as a right click although no
    // button.left was given to 'set'.
    EXPECT_EQ(readable["button"].toObject()["left"].toString(), QStringLiteral("RIGHT CLICK"));
    EXPECT_EQ(readable["button"].toObject()["middle"].toString(), QStringLiteral("Ctrl+A"));
}

TEST_F(VexilctlProgram, SetExitCodes) {
    // Creates the memory file, so that the image taken next is a real one for the comparison at
    // the end.
    ASSERT_EQ(Run({Simulate(), "info"}).exitCode, 0);
    const QByteArray before = ReadAll(memory);
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* stderrPart;
    };
    // A key given twice is refused instead of letting the last one win. The successful row comes
    // last and sets stage 2 to the 800 it already has, so even it leaves the bytes as they were.
    const QList<Case> cases{
        {{Simulate(), "set"}, 2, "'set' needs more arguments"},
        {{Simulate(), "set", "pollingRate=300"}, 2, "pollingRate takes 125|250|500|1000|2000|4000|8000 (Hz)"},
        {{Simulate(), "set", "cpi2=800", "cpi2=900"}, 2, "cpi2 is given twice"},
        {{Simulate(), "set", "multiclickFilter.left=3"}, 2, "--acknowledge-multiclick"},
        {{Simulate(), "show", "--acknowledge-multiclick"}, 2, "does not apply to 'show'"},
        {{"--vendor-id", "FFFE", "set", "cpi2=800"}, 1, "no Morvane Vexil 8k v2 found"}, // no such mouse here
        {{Simulate(), "set", "cpi2=800"}, 0, ""},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.stderrPart))) << run.err.toStdString();
    }
    // None of them changed the mouse: the last one sets what it holds.
    EXPECT_EQ(ReadAll(memory), before);
}

TEST_F(VexilctlProgram, SetHelpListsTheKeys) {
    const ProgramRun run = Run({"set", "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(
        run.out.startsWith(QStringLiteral("Usage: vexilctl [OPTIONS] set KEY=VALUE... [--acknowledge-multiclick]\n")))
        << run.out.toStdString();
    // The newline and two spaces tie the match to the start of an indented line, so a mention of
    // the key in running text does not count. The check for doctor below works the same way.
    EXPECT_TRUE(run.out.contains(QStringLiteral("\n  cpi2=X or XxY, 10..30000"))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("\n  doctor")));
    // The help it is does not send the reader to itself.
    EXPECT_FALSE(run.out.contains(QStringLiteral("see 'vexilctl set --help'"))) << run.out.toStdString();
}

// A command's help starts with its whole synopsis, switches included.
TEST_F(VexilctlProgram, CommandHelpShowsTheSwitchesInItsUsage) {
    const std::pair<const char*, const char*> cases[] = {
        {"show", "Usage: vexilctl [OPTIONS] show [--json]\n"},
        {"backup", "Usage: vexilctl [OPTIONS] backup FILE [--force]\n"},
        {"rate", "Usage: vexilctl [OPTIONS] rate [--seconds N] [--json]\n"},
        {"info", "Usage: vexilctl [OPTIONS] info\n"},
    };
    // Each expected text ends in a newline, so the synopsis must stop there: a switch added to
    // 'info' fails here until its row is changed.
    for (const auto& [command, usage] : cases) {
        const ProgramRun run = Run({command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith(QLatin1String(usage))) << run.out.toStdString();
    }
}

TEST_F(VexilctlProgram, DamagedBackupLeavesTheMouseByteForByte) {
    ASSERT_EQ(Run({Simulate(), "backup", backup}).exitCode, 0);
    QByteArray text = ReadAll(backup);
    // The searched text is 13 characters long, which leads to the first digit of the settings.
    // With two digits a byte, 10 more skip bytes 0 to 4. The search relies on the exact spacing of
    // the written JSON.
    const qsizetype at = text.indexOf("\"settings\": \"") + 13 + 10; // a digit of byte 5, the polling rate
    // Either way the digit changes and is still a valid one, so the file parses as before and only
    // a check of its contents can notice the damage.
    text[at] = text[at] == '0' ? '4' : '0';
    WriteAll(backup, text);
    const QByteArray before = ReadAll(memory);

    const ProgramRun run = Run({Simulate(), "restore", backup});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("damaged"))) << run.err.toStdString();
    // An empty stdout means that no success was announced before the refusal.
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(ReadAll(memory), before);
}

} // namespace

namespace {

// `rate` on the simulated mouse, moved in bursts by the simulated hand at the rate the mouse is set to: the
// measurement follows a rate set with `set`, and --json gives it as a number. Real time, so short runs and
// wide margins.
TEST_F(VexilctlProgram, RateMeasuresTheSimulatedMouseAtItsSetRate) {
    // No rate has been set yet, so this run measures the 8000 Hz that a new simulated mouse starts
    // with.
    const ProgramRun fast = Run({Simulate(), "rate", "--seconds", "2", "--json"});
    ASSERT_EQ(fast.exitCode, 0) << fast.err.toStdString();
    const QJsonObject atFull = QJsonDocument::fromJson(fast.out.toUtf8()).object();
    ASSERT_TRUE(atFull.value("measuredRateHz").isDouble()) << fast.out.toStdString();
    EXPECT_EQ(atFull.value("configuredRateHz").toInt(), 8000);
    // A margin of ten percent, so 7200 to 8800 passes. The run at 1000 Hz below gets the same
    // share, 900 to 1100.
    EXPECT_NEAR(atFull.value("measuredRateHz").toDouble(), 8000, 800);
    EXPECT_GE(atFull.value("bursts").toInt(), 1);
    // The simulated mouse has no USB link to read, and says so rather than reading this machine's sysfs.
    const QJsonObject link = atFull.value("link").toObject();
    // Compared as QJsonValue and not through toBool(), which would read a missing key as false. In
    // the same way maxRateHz has to be present and null, not merely absent.
    EXPECT_EQ(link.value("simulated"), QJsonValue(true));
    EXPECT_EQ(link.value("found"), QJsonValue(false));
    EXPECT_EQ(link.value("maxRateHz"), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(link.value("verdict").toString(), QStringLiteral("none to read: the simulated mouse has no USB link"));
    EXPECT_EQ(atFull.value("formatVersion").toInt(), 1);
    // The tool's own yes or no is a boolean, its count a number beside it.
    EXPECT_TRUE(atFull.value("readerFellBehind").isBool()) << fast.out.toStdString();
    // Only the type is checked for these, since their values depend on how busy the machine is
    // during the run.
    EXPECT_TRUE(atFull.value("reachedConfiguredRate").isBool()) << fast.out.toStdString();
    EXPECT_TRUE(atFull.value("readerFullQueueWakes").isDouble()) << fast.out.toStdString();
    // The live lines went to stderr, so stdout is the JSON alone.
    EXPECT_TRUE(fast.err.contains("Configured polling rate: 8000 Hz")) << fast.err.toStdString();
    EXPECT_TRUE(fast.err.contains(" reports/s")) << fast.err.toStdString();

    // This process ends before the next measurement starts, so the new rate reaches it through the
    // memory file alone.
    ASSERT_EQ(Run({Simulate(), "set", "pollingRate=1000"}).exitCode, 0);
    const ProgramRun slow = Run({Simulate(), "rate", "--seconds", "2"});
    ASSERT_EQ(slow.exitCode, 0) << slow.err.toStdString();
    EXPECT_TRUE(slow.out.contains("Configured polling rate:  1000 Hz")) << slow.out.toStdString();
    // The spaces before the number pad a column and vary with its width, so the pattern accepts
    // one or more of them.
    const QRegularExpression measured(QStringLiteral("Measured polling rate: +([0-9]+) Hz"));
    const QRegularExpressionMatch match = measured.match(slow.out);
    ASSERT_TRUE(match.hasMatch()) << slow.out.toStdString();
    EXPECT_NEAR(match.captured(1).toDouble(), 1000, 100) << slow.out.toStdString();
    EXPECT_TRUE(slow.out.contains("This machine receives the configured 1000 Hz.")) << slow.out.toStdString();
    // Piped: one plain line per second of motion, nothing redrawn.
    EXPECT_FALSE(slow.out.contains('\r'));
    EXPECT_TRUE(slow.out.contains(QRegularExpression(QStringLiteral("\n   1 s +[0-9]+ reports/s"))))
        << slow.out.toStdString();
}

} // namespace

namespace {

// SIGTERM (as Ctrl+C's SIGINT) ends the measurement, not the program: the summary of what was measured
// follows at once.
TEST_F(VexilctlProgram, RateEndsEarlyOnSigtermWithItsSummary) {
    // Run() would block until the program ends, but here the signal has to arrive in the middle of
    // a measurement.
    QProcess process;
    // Sixty seconds is longer than all the waits below together, so an end within them can't be
    // the normal one.
    process.start(QStringLiteral(VEXILCTL_BINARY), {Simulate(), "rate", "--seconds", "60"});
    ASSERT_TRUE(process.waitForStarted(10000));
    QByteArray out;
    QElapsedTimer started;
    started.start();
    // Waits for the first live line, so that the measurement is under way when the signal comes.
    // The pieces are gathered in out because a line may arrive split. The loop also stops after 20
    // seconds or when the program ends early.
    while (!out.contains(" reports/s") && started.elapsed() < 20000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(200);
        out += process.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains(" reports/s")) << out.toStdString();
    // On Unix terminate() sends SIGTERM.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_LT(started.elapsed(), 30000);
    out += process.readAllStandardOutput();
    // A process killed by SIGTERM would report CrashExit. NormalExit with code 0 shows that the
    // program caught the signal and finished by itself.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("Measured polling rate:")) << out.toStdString();
}

} // namespace
