// The real vexilctl program against a simulated mouse kept in a memory file: what a script sees.
#include "MouseOwnedBytes.h"
#include "MouseSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class VexilctlProgram : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    ProgramRun Run(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(VEXILCTL_BINARY), arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << arguments.join(' ').toStdString();
        ProgramRun run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QString Simulate() const { return QStringLiteral("--simulate=") + memory; }

    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteAll(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir dir;
    QString memory = dir.filePath(QStringLiteral("memory.bin"));
    QString backup = dir.filePath(QStringLiteral("backup.json"));
};

TEST_F(VexilctlProgram, ExitCodes) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const QList<Case> cases{
        {{"--version"}, 0},
        {{Simulate(), "info"}, 0},
        {{"--simulate", "doctor", "--vendor-id", "0x4d"}, 1}, // no udev rule in a test machine's /etc: a finding
        {{"info", "--vendor-id", "FFFE"}, 1},                 // no such mouse here
        {{"frobnicate"}, 2},
        {{Simulate(), "show", "--force"}, 2},
        {{Simulate(), "restore", dir.filePath("missing.json")}, 2},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << "\n" << run.err.toStdString();
        if (c.exitCode != 0 && c.arguments.first() != QLatin1String("--simulate")) {
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("vexilctl: "))) << run.err.toStdString();
        }
    }
}

TEST_F(VexilctlProgram, ShowJsonShape) {
    const ProgramRun run = Run({Simulate(), "show", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    ASSERT_TRUE(document.isObject());
    const QJsonObject json = document.object();
    for (const char* key : {"opaque0", "pollingRateCode", "featureFlags", "multiclickAcknowledged", "activeCpiStage",
                            "cpiStageCount", "opaque7", "ledOnLiftOff", "lodCode", "angleSnapping", "sensorTuning",
                            "motionSync", "limitedMode", "sensorAngleTuning", "forceMaxSensorFps"})
        EXPECT_TRUE(json[QLatin1String(key)].isDouble()) << key;
    const QJsonArray stages = json["cpiStage"].toArray();
    ASSERT_EQ(stages.size(), static_cast<qsizetype>(kCpiStageCount));
    EXPECT_EQ(stages[1].toObject().keys(), (QStringList{"separateXY", "x", "y"}));
    EXPECT_EQ(stages[1].toObject()["x"].toInt(), 800);
    const QJsonArray buttons = json["button"].toArray();
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(kButtonCount));
    EXPECT_EQ(buttons[7].toObject().keys(),
              (QStringList{"actionCode", "actionType", "multiclickFilter", "param1", "param2"}));
    EXPECT_EQ(json["opaqueBlock"].toArray().size(), static_cast<qsizetype>(kOpaqueBlockSize));
    EXPECT_EQ(json["firmware"].toString(), QStringLiteral("V1.07"));
    EXPECT_EQ(json["readable"].toObject()["pollingRate"].toString(), QStringLiteral("8000Hz"));
    EXPECT_EQ(json.size(), 20); // the 18 fields, firmware and readable
}

TEST_F(VexilctlProgram, BackupRestoreRoundTripThroughTheMemoryFile) {
    ASSERT_EQ(Run({Simulate(), "info"}).exitCode, 0);
    QByteArray saved = ReadAll(memory);
    saved[kOffsetPollingRate] = 8;
    saved[kOffsetCpiStages + 1] = static_cast<char>(0xF4); // stage 1 x = 500
    WriteAll(memory, saved);

    const ProgramRun made = Run({Simulate(), "backup", backup});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_EQ(Run({Simulate(), "backup", backup}).exitCode, 2); // no overwrite without --force

    ASSERT_EQ(Run({Simulate(), "reset"}).exitCode, 0);
    const QByteArray afterReset = ReadAll(memory);
    ASSERT_NE(afterReset.left(kSettingsBytes), saved.left(kSettingsBytes));

    const ProgramRun restored = Run({Simulate(), "restore", backup});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    const QByteArray now = ReadAll(memory);
    for (qsizetype i = 0; i < static_cast<qsizetype>(kSettingsBytes); ++i)
        EXPECT_EQ(now[i], MouseOwnedByte(static_cast<size_t>(i)) ? afterReset[i] : saved[i]) << "byte " << i;
}

TEST_F(VexilctlProgram, DamagedBackupLeavesTheMouseByteForByte) {
    ASSERT_EQ(Run({Simulate(), "backup", backup}).exitCode, 0);
    QByteArray text = ReadAll(backup);
    const qsizetype at = text.indexOf("\"settings\": \"") + 13 + 10; // a digit of byte 5, the polling rate
    text[at] = text[at] == '0' ? '4' : '0';
    WriteAll(backup, text);
    const QByteArray before = ReadAll(memory);

    const ProgramRun run = Run({Simulate(), "restore", backup});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("damaged"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(ReadAll(memory), before);
}

} // namespace
