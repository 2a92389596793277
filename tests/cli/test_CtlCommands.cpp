/*
 * Puts command lines through the control program inside the test process and judges each by its
 * exit code, its two output texts, the simulated mouse's memory and the number of writes the mouse
 * got. The fixture ties a virtual clock, a simulated mouse and a temporary folder together; a test
 * sets the mouse's memory, calls Run and then reads out, err and the mouse. For failures midway, a
 * wrapping backend is put in front of the mouse for one run and taken out before the checks. Two
 * tests call the whole program instead, which makes its own simulated mouse, one of them with a
 * real terminal or pipe as its output.
 */
#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/Vexilctl.h"
#include "device/Clock.h"
#include "device/ConfigWriter.h"
#include "device/DeviceLock.h"
#include "profiles/BackupFile.h"
#include "sim/SimulatedMouse.h"
#include "tests/cli/InProcessCtl.h"
#include "tests/cli/MouseOwnedBytes.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/SettingsImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The commands run in-process against a simulated mouse on a virtual clock: the waits are checked exactly
// and cost no time.
class CtlCommandsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a folder
    // for its files.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The device lock is global and outlives the fixture, so the end of each test checks that it
    // can be entered again after the commands. Leave gives back what TryEnter has just taken;
    // without it the next test would start with the lock held.
    void TearDown() override {
        EXPECT_TRUE(g_deviceLock.TryEnter());
        g_deviceLock.Leave();
    }

    // Each run's texts replace those of the run before, which is why a test can compare the whole
    // of out or err after several runs.
    int Run(const QStringList& line) { return RunCtlInProcess(line, out, err); }

    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // A file that cannot be opened reads as empty, just like an empty file, so callers compare
    // with text that is known not to be empty.
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order of these members matters: the session is built from the clock and the mouse, so
    // both come before it, and as members are destroyed in reverse order it goes while they still
    // exist.
    QTemporaryDir dir;
    VirtualClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
    QString out;
    QString err;
};

TEST_F(CtlCommandsTest, InfoShowsFirmwareIdsAndEveryCollection) {
    ASSERT_EQ(Run({"info"}), kExitOk) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Firmware version: V1.07\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Vendor id:        3A7E\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Product id:       1980\n")));
    // The paths are asked of the mouse and not spelled out, so the check follows whatever paths
    // the simulation gives its collections.
    EXPECT_TRUE(out.contains(QStringLiteral("Configuration:    %1 (usage page FF01, usage 2)")
                                 .arg(QString::fromStdString(mouse.ConfigPath()))));
    EXPECT_TRUE(out.contains(QStringLiteral("Events:           %1 (usage page FF02, usage 1)")
                                 .arg(QString::fromStdString(mouse.EventPath()))));
    EXPECT_TRUE(out.contains(QStringLiteral("Motion:           %1 (usage page 0001, usage 2)")
                                 .arg(QString::fromStdString(mouse.MotionPath()))));
}

TEST_F(CtlCommandsTest, ShowJsonIsTheMousesRecord) {
    ConfigImage image = SimulatedMouse::FactoryImage();
    image[kOffsetPollingRate] = 4;
    // As a signed byte, 0xF6 is 246 - 256 = -10.
    image[112] = 0xF6; // angle tuning -10
    mouse.SetMemory(image);
    // The high byte is the major number and the low byte is shown by its hex digits: 0x0114 gives
    // V1.14, not V1.20.
    mouse.SetFirmwareVersion(0x0114);

    ASSERT_EQ(Run({"show", "--json"}), kExitOk) << err.toStdString();
    QJsonParseError error{};
    const QJsonObject json = QJsonDocument::fromJson(out.toUtf8(), &error).object();
    // Text that does not parse gives an empty object, in which each lookup yields 0 or an empty
    // string. Stopping here reports the bad text itself in place of a row of misleading
    // mismatches.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    EXPECT_EQ(json["firmware"].toString(), QStringLiteral("V1.14"));
    // The raw code and its readable form are both in the output: code 4 appears here as 4 and
    // further down as 2000Hz.
    EXPECT_EQ(json["pollingRateCode"].toInt(), 4);
    EXPECT_EQ(json["sensorAngleTuning"].toInt(), -10);
    EXPECT_EQ(json["cpiStage"].toArray().size(), 4);
    EXPECT_EQ(json["button"].toArray().size(), 8);
    EXPECT_EQ(json["opaqueBlock"].toArray()[0].toInt(), image[kOffsetOpaqueBlock]);
    EXPECT_EQ(json["readable"].toObject()["pollingRate"].toString(), QStringLiteral("2000Hz"));
    EXPECT_EQ(json["readable"].toObject()["angleTuning"].toString(), QStringLiteral("-10"));
    // Showing must only read, so the mouse may not have counted a single write.
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
}

TEST_F(CtlCommandsTest, ShowTextStartsWithTheFirmware) {
    ASSERT_EQ(Run({"show"}), kExitOk) << err.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("Firmware version:"))) << out.toStdString();
    // Only the blank before the value and the line end after it are checked, which leaves the
    // width of the label column free to change.
    EXPECT_TRUE(out.contains(QStringLiteral(" V1.07\n")));
    EXPECT_TRUE(out.contains(QStringLiteral(" LEFT CLICK\n")));
}

TEST_F(CtlCommandsTest, AbsentMouseIsExitOneForEveryCommandThatNeedsIt) {
    mouse.Unplug();
    for (const QStringList& line :
         {QStringList{"info"}, QStringList{"show"}, QStringList{"reset"}, QStringList{"backup", Path("b.json")}}) {
        EXPECT_EQ(Run(line), kExitDevice) << line.join(' ').toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("no Morvane Vexil 8k v2 found"))) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("'vexilctl doctor'")));
    }
    // A backup that fails for want of a mouse must not leave even an empty file, which a later
    // backup without --force would refuse to replace.
    EXPECT_FALSE(QFile::exists(Path("b.json")));
}

TEST_F(CtlCommandsTest, ResetIsConfirmedOrExitOne) {
    ASSERT_EQ(Run({"reset"}), kExitOk) << err.toStdString();
    EXPECT_EQ(mouse.ResetsReceived(), 1);

    // With the status forced to 2 the command gets no confirmation, so the same line that has just
    // succeeded must now end with the device exit code and say why.
    mouse.ForceStatus(2);
    EXPECT_EQ(Run({"reset"}), kExitDevice);
    EXPECT_TRUE(err.contains(QStringLiteral("did not confirm the factory reset")));
}

TEST_F(CtlCommandsTest, BackupAndRestoreRoundTrip) {
    const QString file = Path("b.json");
    ConfigImage original = SimulatedMouse::FactoryImage();
    original[kOffsetPollingRate] = 16;
    // The stage's x is stored low byte first: 0x2C + 0x01 * 256 = 44 + 256 = 300.
    original[kOffsetCpiStages + 1] = 0x2C; // stage 1 x = 300
    original[kOffsetCpiStages + 2] = 0x01;
    original[kOffsetCpiStages] = 1; // separate from y = 400, as the window stores such a stage
    mouse.SetMemory(original);
    ASSERT_EQ(Run({"backup", file}), kExitOk) << err.toStdString();
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);

    ASSERT_EQ(Run({"reset"}), kExitOk);
    const ConfigImage afterReset = mouse.Memory();
    // Makes sure the reset really changed the memory; otherwise the comparison after the restore
    // would pass even if nothing had been written.
    ASSERT_NE(afterReset, original);
    // Drops the waits of the backup and the reset, so that those looked at below belong to the
    // restore alone.
    clock.ClearWaits();
    ASSERT_EQ(Run({"restore", file}), kExitOk) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Restored the settings from")));
    const ConfigImage restored = mouse.Memory();
    // The result is a mix: bytes the mouse owns must stay as the reset left them, the others must
    // come from the backup. Comparing byte by byte names the offset that differs, and bytes past
    // kSettingsBytes are not compared.
    for (size_t i = 0; i < kSettingsBytes; ++i)
        EXPECT_EQ(restored[i], MouseOwnedByte(i) ? afterReset[i] : original[i]) << "byte " << i;
    // One write in the whole test: the reset before it is counted apart, by ResetsReceived.
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    // Information, read and one write with the first wait of the three.
    const std::vector<uint32_t> waits = clock.Waits();
    // Calling back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(waits.empty());
    // The write's wait comes last. Had the first try failed, the list would end with the longer
    // wait of a later try.
    EXPECT_EQ(waits.back(), kApplyWriteWaitsMs[0]);
}

TEST_F(CtlCommandsTest, RestoreOntoAMouseNowInLimitedModeWritesOnlyWhatItAllows) {
    const QString file = Path("b.json");
    ConfigImage normal = SimulatedMouse::FactoryImage();
    normal[kOffsetPollingRate] = 8;
    normal[9] = 5; // lift-off 1.2 mm
    mouse.SetMemory(normal);
    ASSERT_EQ(Run({"backup", file}), kExitOk) << err.toStdString();

    // The mouse now differs from the backup in all that matters here: limited mode is on, the
    // polling rate code is 64 where the backup has 8, and the lift-off code is 1 where the backup
    // has 5.
    ConfigImage limited = SimulatedMouse::FactoryImage();
    limited[kOffsetLimitedMode] = 1;
    limited[kOffsetPollingRate] = 64;
    limited[9] = 1;
    mouse.SetMemory(limited);
    ASSERT_EQ(Run({"restore", file}), kExitOk) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("limited mode"))) << err.toStdString();
    const ConfigImage written = mouse.Memory();
    EXPECT_EQ(written[kOffsetLimitedMode], 1);
    // The backup's code 8 is not written while the mouse is limited; the mouse keeps its own 64.
    EXPECT_EQ(written[kOffsetPollingRate], 64);
    // Neither the saved 5 nor the mouse's own 1 is left: the backup's code is replaced by 2.
    EXPECT_EQ(written[9], 2); // "2.0mm", as the window's limited list stores a code it does not hold
}

// Which way the mouse's limited mode changed since the backup, said as one sentence either way.
TEST_F(CtlCommandsTest, RestoreSaysWhichWayTheLimitedModeChanged) {
    ConfigImage normal = SimulatedMouse::FactoryImage();
    ConfigImage limited = SimulatedMouse::FactoryImage();
    limited[kOffsetLimitedMode] = 1;
    const QString tail = QStringLiteral(" now: the polling rate and lift-off distance follow what it allows.\n");
    // Each case holds the memory at backup time, the memory at restore time and the whole note
    // expected. Both notes end with the same tail, so only the direction differs.
    const std::vector<std::tuple<ConfigImage, ConfigImage, QString>> cases{
        {limited, normal,
         QStringLiteral("vexilctl: note: the backup was made with the mouse in limited mode and it is out of limited "
                        "mode") +
             tail},
        {normal, limited,
         QStringLiteral("vexilctl: note: the backup was made with the mouse out of limited mode and it is in limited "
                        "mode") +
             tail},
    };
    for (const auto& [then, now, said] : cases) {
        mouse.SetMemory(then);
        // Both rounds write to the same path, so without --force the second backup would be
        // refused because the file exists.
        ASSERT_EQ(Run({"backup", "--force", Path("b.json")}), kExitOk) << err.toStdString();
        mouse.SetMemory(now);
        ASSERT_EQ(Run({"restore", Path("b.json")}), kExitOk) << err.toStdString();
        // Compares all of err and not a part of it, so a second note or a warning beside the
        // expected one fails as well.
        EXPECT_EQ(err, said);
    }
}

// A mouse that answers everything but drops every configuration block sent to it.
class WriteRefusingBackend final : public HidBackend {
public:
    // Keeps only a reference, so the wrapped backend has to outlive this one.
    explicit WriteRefusingBackend(HidBackend& real) : m_real(real) {}
    std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) override {
        return m_real.Enumerate(vendorId, productId);
    }
    // Wraps each device that opens, and passes a failed open on as null with the error the real
    // backend set. The counter is handed over by reference, so sends adds up over all devices
    // opened through this backend, and none of them may outlive it.
    std::unique_ptr<HidDevice> Open(const std::string& path, int* error) override {
        std::unique_ptr<HidDevice> device = m_real.Open(path, error);
        if (!device)
            return nullptr;
        return std::make_unique<Device>(std::move(device), sends);
    }
    std::unique_ptr<HidInputReader> OpenInputReader(const std::string& path, int* error) override {
        return m_real.OpenInputReader(path, error);
    }
    int sends = 0; // configuration blocks refused

private:
    // Owns the real device and forwards to it, except for feature reports that carry a
    // configuration block.
    class Device final : public HidDevice {
    public:
        Device(std::unique_ptr<HidDevice> real, int& sends) : m_real(std::move(real)), m_sends(sends) {}
        HidTransfer SendFeatureReport(const uint8_t* data, size_t length) override {
            // The first byte of a feature report is its report id. Only blocks with id 0xA0 are
            // stopped; other reports go through, so the command can still identify and read the
            // mouse before its write fails.
            if (data[0] == kDataReportIdForTest) {
                ++m_sends;
                return HidTransfer::Failed(ENODEV); // not worth a retry: one send per try
            }
            return m_real->SendFeatureReport(data, length);
        }
        HidTransfer GetFeatureReport(uint8_t* data, size_t length) override {
            return m_real->GetFeatureReport(data, length);
        }

    private:
        static constexpr uint8_t kDataReportIdForTest = 0xA0;
        std::unique_ptr<HidDevice> m_real;
        int& m_sends;
    };
    HidBackend& m_real;
};

// A writing command against a mouse that drops every block: three tries, each with its own wait (the failed
// send included), then exit 1 and a message, never success.
class RefusingMouseTest : public CtlCommandsTest {
protected:
    // Runs one command with the refusing backend in front of the mouse. The caller must have made
    // any backup before this, and the command must have something to write, or no block is sent
    // and the count of three cannot be reached.
    void RunRefused(const QStringList& line) {
        WriteRefusingBackend refusing(mouse);
        SetHidBackend(&refusing);
        clock.ClearWaits();
        const int code = Run(line);
        // The mouse goes back in as backend before the first check: refusing is a local, and the
        // assertion below can leave the function early, which would leave the global backend
        // pointing at a dead object.
        SetHidBackend(&mouse);
        EXPECT_EQ(code, kExitDevice);
        EXPECT_EQ(refusing.sends, 3);
        EXPECT_TRUE(err.contains(QStringLiteral("did not accept the settings (3 tries)"))) << err.toStdString();
        const std::vector<uint32_t> waits = clock.Waits();
        // Guards the iterator arithmetic below: end() - 3 is only valid with at least three waits.
        ASSERT_GE(waits.size(), 3u);
        // Only the last three waits are compared, because waits from opening and reading the mouse
        // may come before them. Each try waits 50 ms longer than the one before: 300, 350, 400.
        EXPECT_EQ(std::vector<uint32_t>(waits.end() - 3, waits.end()), (std::vector<uint32_t>{300, 350, 400}));
    }
};

TEST_F(RefusingMouseTest, RestoreTriesThreeTimesThenExitOne) {
    const QString file = Path("b.json");
    // Made while the plain mouse is still the backend, so the file is good and only the restore
    // meets the refusals.
    ASSERT_EQ(Run({"backup", file}), kExitOk);
    RunRefused({"restore", file});
}

TEST_F(RefusingMouseTest, SetTriesThreeTimesThenExitOne) {
    // 1000 differs from the 8000 Hz the mouse starts with. A value it held already would cause no
    // write and so no tries.
    RunRefused({"set", "pollingRate=1000"});
}

TEST_F(CtlCommandsTest, DamagedBackupTouchesNothing) {
    const QString file = Path("b.json");
    ASSERT_EQ(Run({"backup", file}), kExitOk);
    QByteArray text = ReadAll(file);
    // The searched text, from the quote before settings to the quote that opens its value, is 13
    // characters long, so adding 13 lands on the value's first character and 20 more on its
    // twenty-first.
    const qsizetype at = text.indexOf("\"settings\": \"") + 13 + 20;
    // The new character always differs from the old: a 0 becomes 1 and anything else becomes 0.
    // Length and JSON structure stay as they were, so the checksum is what has to notice.
    text[at] = text[at] == '0' ? '1' : '0';
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(text);
    // QFile buffers its writes, so the damaged text must be closed onto the disk before the
    // command reads it.
    damaged.close();

    // The backup above talked to the mouse. With the log cleared, an empty log afterwards proves
    // that the restore judged the file before it turned to the mouse.
    mouse.ClearLog();
    const ConfigImage before = mouse.Memory();
    EXPECT_EQ(Run({"restore", file}), kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("it is damaged: the checksum does not match"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Nothing was written.")));
    EXPECT_TRUE(mouse.Log().empty());
    EXPECT_EQ(mouse.Memory(), before);
}

TEST_F(CtlCommandsTest, RestoreOfAMissingFileIsBadInput) {
    // A file that cannot be read counts as bad input, not as a device failure, and the mouse is
    // left alone.
    EXPECT_EQ(Run({"restore", Path("none.json")}), kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("cannot read"))) << err.toStdString();
    EXPECT_TRUE(mouse.Log().empty());
}

TEST_F(CtlCommandsTest, RestoreOfAnEndlessFileIsRefusedUnread) {
    // Reading /dev/zero never reaches an end, so a restore that read the whole file before judging
    // it would hang here or run out of memory.
    EXPECT_EQ(Run({"restore", "/dev/zero"}), kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("'/dev/zero' cannot be restored: it is not a vexilctl backup")))
        << err.toStdString();
    EXPECT_TRUE(mouse.Log().empty());
}

TEST_F(CtlCommandsTest, BackupNeverOverwritesWithoutForce) {
    const QString file = Path("b.json");
    {
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    EXPECT_EQ(Run({"backup", file}), kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("exists; add --force"))) << err.toStdString();
    EXPECT_EQ(ReadAll(file), QByteArray("keep me"));
    // The path is checked before the mouse is opened, so a refusal costs no traffic with it.
    EXPECT_TRUE(mouse.Log().empty());

    // Here the option follows the file name, while another test puts it before; both orders have
    // to work.
    EXPECT_EQ(Run({"backup", file, "--force"}), kExitOk) << err.toStdString();
    QString problem;
    // Parsing the file proves that the old text was replaced by a full backup and not just cut
    // short or written over in part.
    EXPECT_TRUE(BackupFromJson(ReadAll(file), SimulatedMouse::kProductId, &problem).has_value())
        << problem.toStdString();
}

TEST_F(CtlCommandsTest, BackupWritesNeitherThroughALinkNorIntoADirectory) {
    const QString target = Path("target.json");
    const QString dangling = Path("dangling.json");
    const QString linked = Path("linked.json");
    const QString directory = Path("folder");
    // This link points at nothing yet. A plain existence test follows links and would call the
    // path free, and writing to it would then create the target.
    ASSERT_TRUE(QFile::link(target, dangling));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    {
        QFile existing(Path("kept.json"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    ASSERT_TRUE(QFile::link(Path("kept.json"), linked));
    // The dangling link, the link to a real file and the directory all count as existing, each
    // with the same refusal.
    for (const QString& path : {dangling, linked, directory}) {
        EXPECT_EQ(Run({"backup", path}), kExitUsage) << path.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("exists; add --force"))) << err.toStdString();
    }
    // Nothing was created through the dangling link, and the next check shows that the link itself
    // was not replaced by a file.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(QFileInfo(dangling).symLinkTarget(), target);
    EXPECT_EQ(ReadAll(Path("kept.json")), QByteArray("keep me"));
    EXPECT_TRUE(QDir(directory).isEmpty());
    EXPECT_TRUE(mouse.Log().empty());
}

// Lets a file turn up at a path while the mouse is being opened, as another program might.
class FileMakingBackend final : public HidBackend {
public:
    FileMakingBackend(HidBackend& real, QString path) : m_real(real), m_path(std::move(path)) {}
    std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) override {
        return m_real.Enumerate(vendorId, productId);
    }
    // Creates the file at the moment the command opens the mouse, thus after any look at the path
    // that came before. NewOnly fails when the file exists, so a second open leaves it alone. The
    // file closes when this function returns, so its text is on disk before the command can use
    // the device.
    std::unique_ptr<HidDevice> Open(const std::string& path, int* error) override {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.write("arrived meanwhile");
        return m_real.Open(path, error);
    }
    std::unique_ptr<HidInputReader> OpenInputReader(const std::string& path, int* error) override {
        return m_real.OpenInputReader(path, error);
    }

private:
    HidBackend& m_real;
    QString m_path;
};

TEST_F(CtlCommandsTest, BackupLeavesAFileThatAppearedWhileTheMouseWasRead) {
    const QString file = Path("b.json");
    FileMakingBackend making(mouse, file);
    SetHidBackend(&making);
    // The path is free when the command starts and taken by the time it has its data, so the
    // refusal must come from the step that puts the backup in place and not only from an early
    // check.
    const int code = Run({"backup", file});
    SetHidBackend(&mouse);
    EXPECT_EQ(code, kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("exists; add --force"))) << err.toStdString();
    EXPECT_EQ(ReadAll(file), QByteArray("arrived meanwhile"));
    // No temporary copy is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("b.json")});
}

TEST_F(CtlCommandsTest, FailedReadWritesNoBackup) {
    // A hundred reads in a row fail, so a command that repeats a failed read a few times still
    // ends without data.
    mouse.FailNextGets(100, EPIPE);
    EXPECT_EQ(Run({"backup", Path("b.json")}), kExitDevice);
    EXPECT_FALSE(QFile::exists(Path("b.json")));
}

TEST_F(CtlCommandsTest, SetWritesOnceWithTheFirstWaitAndReportsEachChange) {
    clock.ClearWaits();
    // Three changes of different kinds in one line must reach the mouse as a single write.
    ASSERT_EQ(Run({"set", "pollingRate=1000", "cpi2=805x1600", "button.middle=key:ctrl+a"}), kExitOk)
        << err.toStdString();
    // The changes are listed in the order of the arguments, old value first. A stage whose x and y
    // are equal shows one number, as 800 does, and one where they differ shows both, as 810x1600.
    EXPECT_EQ(out, QStringLiteral("Polling rate: 8000Hz -> 1000Hz\n"
                                  "CPI stage 2: 800 -> 810x1600\n"
                                  "Middle button: MIDDLE CLICK -> Ctrl+A\n"));
    // The rounding note goes to err, so out holds nothing but the changes.
    EXPECT_EQ(err, QStringLiteral("vexilctl: note: cpi2: X 805 rounded to 810\n"));
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    ASSERT_FALSE(clock.Waits().empty());
    EXPECT_EQ(clock.Waits().back(), kApplyWriteWaitsMs[0]);
    const MouseSettings held = Decoded(mouse.Memory());
    EXPECT_EQ(held.pollingRateCode, 8);
    // Names count stages from 1 and the array from 0, so cpi2 is cpiStage[1]. The leading 1 marks
    // a stage whose y is separate from x.
    EXPECT_EQ(held.cpiStage[1], (CpiStage{1, 810, 1600}));
    EXPECT_EQ(held.button[2].actionType, 2);
    // 0x04 is the HID usage id of the A key.
    EXPECT_EQ(held.button[2].param1, 0x04);
}

TEST_F(CtlCommandsTest, SetWritesNothingWhenAnyArgumentIsBad) {
    mouse.ClearLog();
    const ConfigImage before = mouse.Memory();
    // The bad argument stands between two good ones, so the line must be refused as a whole
    // wherever in it the fault is.
    EXPECT_EQ(Run({"set", "pollingRate=1000", "cpi2=fast", "cpi3=900"}), kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("'cpi2=fast': cpi2 takes X or XxY"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("nothing was written")));
    // Judged before the mouse is opened: not even read.
    EXPECT_TRUE(mouse.Log().empty());
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
    EXPECT_EQ(mouse.Memory(), before);
}

TEST_F(CtlCommandsTest, SetRefusedByTheMousesStateWritesNothing) {
    ConfigImage image = SimulatedMouse::FactoryImage();
    image[kOffsetLimitedMode] = 1;
    mouse.SetMemory(image);
    // cpi1=800 would be allowed by itself, but one setting the mouse's state forbids stops the
    // whole line. That state is only known once the mouse is read, so this test checks writes and
    // memory and not an empty log.
    EXPECT_EQ(Run({"set", "cpi1=800", "pollingRate=1000"}), kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("pollingRate: the mouse is in limited mode"))) << err.toStdString();
    EXPECT_EQ(Run({"set", "multiclickFilter.back=3"}), kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("--acknowledge-multiclick"))) << err.toStdString();
    // The count covers both refused lines.
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
    EXPECT_EQ(mouse.Memory(), image);
}

TEST_F(CtlCommandsTest, SetOfWhatTheMouseHoldsWritesNothing) {
    // Both values equal what the mouse holds. They are reported as unchanged and the exit code is
    // still success, as nothing went wrong.
    EXPECT_EQ(Run({"set", "cpi2=800", "leftHanded=off"}), kExitOk) << err.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("CPI stage 2: 800 (unchanged)\nLeft-handed mode: off (unchanged)\n")))
        << out.toStdString();
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
}

TEST_F(CtlCommandsTest, SetAcknowledgesTheMulticlickNoticeInWhatItWrites) {
    // The acknowledgement is itself a setting: it is written along with the filter and reported as
    // a change of its own.
    ASSERT_EQ(Run({"set", "multiclickFilter.left=fenn-safe-mode", "--acknowledge-multiclick"}), kExitOk)
        << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Multiclick notice confirmed: no -> yes\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Multiclick left button: 8 -> Fenn Safe Mode\n")));
    const MouseSettings held = Decoded(mouse.Memory());
    EXPECT_EQ(held.multiclickAcknowledged, 1);
    EXPECT_EQ(held.button[0].multiclickFilter, 0xF0);
    // Held by the mouse now, the acknowledgement need not be given again.
    EXPECT_EQ(Run({"set", "multiclickFilter.left=off"}), kExitOk) << err.toStdString();
    // Off is stored as 8, the same value the first change above reported as the old one.
    EXPECT_EQ(Decoded(mouse.Memory()).button[0].multiclickFilter, 8);
}

TEST_F(CtlCommandsTest, SetOnAnAbsentMouseIsExitOne) {
    mouse.Unplug();
    // The argument is valid, so the line gets past the check of its arguments and fails only at
    // the missing mouse.
    EXPECT_EQ(Run({"set", "pollingRate=1000"}), kExitDevice);
    EXPECT_TRUE(err.contains(QStringLiteral("no Morvane Vexil 8k v2 found"))) << err.toStdString();
}

TEST_F(CtlCommandsTest, RestoreStoresOddValuesAsTheWindowWould) {
    const QString file = Path("b.json");
    MouseSettings odd = Decoded(SimulatedMouse::FactoryImage());
    // Each of these values has to be brought into range: a stage count of 7 ends as 4, the LED
    // setting 7 as 0, the CPI 805 as 810 and the filter 40 as 25.
    odd.cpiStageCount = 7;
    odd.ledOnLiftOff = 7;
    odd.cpiStage[3] = {0, 805, 805};
    odd.button[2].multiclickFilter = 40;
    mouse.SetMemory(ImageOf(odd));
    ASSERT_EQ(Run({"backup", file}), kExitOk) << err.toStdString();
    // After the reset the values checked below can only have come from the restore.
    ASSERT_EQ(Run({"reset"}), kExitOk);

    ASSERT_EQ(Run({"restore", file}), kExitOk) << err.toStdString();
    const MouseSettings held = Decoded(mouse.Memory());
    EXPECT_EQ(held.cpiStageCount, 4);
    EXPECT_EQ(held.ledOnLiftOff, 0);
    EXPECT_EQ(held.cpiStage[3], (CpiStage{0, 810, 810}));
    EXPECT_EQ(held.button[2].multiclickFilter, 25);
}

// The whole program in-process, with the simulated mouse it makes itself, on the virtual clock.
TEST_F(CtlCommandsTest, RunVexilctlSetsUpAndTearsDownTheSimulatedMouse) {
    // Nothing exists at this path yet; the program is expected to create the simulated mouse's
    // memory file by itself.
    const QString memory = Path("memory.bin");
    QString stdoutText;
    QString stderrText;
    QTextStream outStream(&stdoutText);
    QTextStream errStream(&stderrText);
    // The first element stands for the program name, as in argv. The vendor id is read as hex and
    // shown with four digits, so 4d appears as 004D.
    EXPECT_EQ(RunVexilctl({"vexilctl", "--simulate=" + memory, "--vendor-id", "4d", "info"}, outStream, errStream),
              kExitOk);
    EXPECT_TRUE(stdoutText.contains(QStringLiteral("Vendor id:        004D"))) << stdoutText.toStdString();
    EXPECT_EQ(QFile(memory).size(), static_cast<qint64>(kConfigSize));
    // The test's own backend and vendor id are back in place.
    EXPECT_EQ(&CurrentHidBackend(), &mouse);
    // The option changes a global vendor id for the length of the run. If it stayed changed, later
    // tests in this process would look for a mouse with another id.
    EXPECT_EQ(g_vendorId, DefaultVendorId());

    QFile wrongSize(Path("short.bin"));
    ASSERT_TRUE(wrongSize.open(QIODevice::WriteOnly));
    wrongSize.write("tiny");
    wrongSize.close();
    // Four bytes cannot be a memory image, so the file is turned down as bad input, and its size
    // afterwards shows that it was neither filled up nor replaced.
    EXPECT_EQ(RunVexilctl({"vexilctl", "--simulate=" + Path("short.bin"), "info"}, outStream, errStream), kExitUsage);
    EXPECT_EQ(QFile(Path("short.bin")).size(), 4);
}

} // namespace

namespace {

// A mouse nobody moves sends nothing: after its time `rate` says so, with the doctor's hint, and fails. The
// rate it compares with is the one the mouse runs at: 125 Hz in limited mode, whatever its code says.
TEST_F(CtlCommandsTest, RateWithoutMotionFails) {
    // The three seconds pass on the virtual clock. Having measured nothing is a device failure
    // here, not a result of zero.
    EXPECT_EQ(Run({"rate", "--seconds", "3"}), kExitDevice);
    EXPECT_TRUE(out.contains("Configured polling rate: 8000 Hz")) << out.toStdString();
    // Two seconds without motion bring the reminder, once: the third quiet second brings no second one. A
    // quiet second alone brings nothing.
    EXPECT_TRUE(out.endsWith("\n   2 s  no motion: move the mouse in quick circles\n")) << out.toStdString();
    EXPECT_EQ(out.count("no motion"), 1) << out.toStdString();
    EXPECT_FALSE(out.contains("   1 s")) << out.toStdString();
    EXPECT_FALSE(out.contains("   3 s")) << out.toStdString();
    // The polling rate code in the memory is not touched, yet the rate compared with drops from
    // 8000 to 125 Hz.
    mouse.SetLimitedMode(1);
    EXPECT_EQ(Run({"rate", "--seconds", "1"}), kExitDevice);
    EXPECT_TRUE(out.contains("Configured polling rate: 125 Hz")) << out.toStdString();
    EXPECT_TRUE(
        err.contains(QStringLiteral("no motion seen on %1 in 1 s").arg(QString::fromStdString(mouse.MotionPath()))))
        << err.toStdString();
    EXPECT_TRUE(err.contains("vexilctl doctor")) << err.toStdString();
    // Without motion there must be no result line at all, not even one with a zero in it.
    EXPECT_FALSE(out.contains("Measured polling rate"));
}

} // namespace

namespace {

// Where `rate` draws its live line: a terminal (a pty) or a pipe, under a TERM of the test's choosing.
struct LiveLineCase {
    // Becomes the end of the test's name, so it may hold only letters and digits and must differ
    // in each case.
    const char* name;
    bool terminal;
    const char* term; // nullptr: unset
    bool redrawn;     // the live line is redrawn in place with escape sequences
};

// Needs none of the fixture above: the program makes its own simulated mouse, and the output has
// to be a real descriptor, since a string is never a terminal.
class RateLiveLine : public ::testing::TestWithParam<LiveLineCase> {};

TEST_P(RateLiveLine, EscapeSequencesOnlyOnATerminalThatTakesThem) {
    const LiveLineCase& c = GetParam();
    int readEnd = -1;
    int writeEnd = -1;
    // The test reads from the controlling side and the program writes to the other side, which is
    // a terminal to it. That side can be opened only after grantpt and unlockpt, and O_NOCTTY
    // keeps it from becoming the test process's own controlling terminal.
    if (c.terminal) {
        readEnd = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(readEnd, 0);
        ASSERT_EQ(::grantpt(readEnd), 0);
        ASSERT_EQ(::unlockpt(readEnd), 0);
        writeEnd = ::open(::ptsname(readEnd), O_RDWR | O_NOCTTY);
    } else {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        readEnd = ends[0];
        writeEnd = ends[1];
    }
    ASSERT_GE(writeEnd, 0);
    ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) | O_NONBLOCK);
    const QByteArray savedTerm = qgetenv("TERM");
    // qgetenv returns the same empty value for an unset variable as for an empty one, so whether
    // TERM was set is kept separately to put it back exactly.
    const bool hadTerm = qEnvironmentVariableIsSet("TERM");
    if (c.term != nullptr)
        qputenv("TERM", c.term);
    else
        qunsetenv("TERM");

    QString written;
    // Takes whatever is waiting. The read end is non-blocking, so read returns -1 when nothing is
    // left; a blocking one would hang here for as long as the write end is open.
    const auto drain = [&] {
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(readEnd, buffer, sizeof buffer)) > 0)
            written += QString::fromLocal8Bit(buffer, static_cast<qsizetype>(got));
    };
    // Declared outside the block because the checks come after the streams in it are gone.
    int code;
    {
        QFile device;
        // A QFile opened on a descriptor does not close it by default, so the descriptor stays
        // open after the block and has to be closed by hand.
        ASSERT_TRUE(device.open(writeEnd, QIODevice::WriteOnly));
        QTextStream out(&device);
        QString errText;
        QTextStream err(&errText);
        // The simulated mouse is moved for it, so a live line comes every second.
        code = RunVexilctl({"vexilctl", "--simulate", "rate", "--seconds", "1"}, out, err);
        // This pass collects what has arrived so far. The stream flushes the rest when it is
        // destroyed at the end of the block, and the second pass, after the write end is closed,
        // picks that up.
        drain();
    }
    if (hadTerm)
        qputenv("TERM", savedTerm);
    else
        qunsetenv("TERM");
    ::close(writeEnd);
    drain();
    ::close(readEnd);

    EXPECT_EQ(code, kExitOk) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("reports/s"))) << written.toStdString();
    // Compared for equality, so the check works both ways: the sequences must be there on a
    // capable terminal and absent everywhere else.
    EXPECT_EQ(written.contains(QLatin1Char('\033')), c.redrawn) << written.toStdString();
}

// Only the first case has both conditions, a terminal and a TERM that allows the sequences. The
// pipe has the same TERM and must still get plain text, which shows that the variable alone does
// not decide.
INSTANTIATE_TEST_SUITE_P(Terminals, RateLiveLine,
                         ::testing::Values(LiveLineCase{"Xterm", true, "xterm-256color", true},
                                           LiveLineCase{"DumbTerminal", true, "dumb", false},
                                           LiveLineCase{"NoTerm", true, nullptr, false},
                                           LiveLineCase{"Pipe", false, "xterm-256color", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
