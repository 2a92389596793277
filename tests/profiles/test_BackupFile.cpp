/*
 * Checks the JSON backup of a mouse's settings: writing and reading it back, refusing a damaged
 * one, merging it onto a mouse, and saving it over an existing file. The refusal tests start from
 * one sound sample, spoil a single field and look for a phrase in the reported problem. The merge
 * tests give the saved settings and the mouse different values, so each expected value tells which
 * side it came from. The file tests work on real links, modes and pipes in a temporary folder made
 * afresh for each round.
 */
#include "profiles/BackupFile.h"

#include "sim/SimulatedMouse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint16_t kProduct = 0x1980;

// Decodes the simulator's factory image rather than using a default-constructed struct, so fields
// the tests leave alone hold the values of a factory mouse.
MouseSettings Factory() {
    MouseSettings settings;
    DecodeConfigImage(SimulatedMouse::FactoryImage(), settings);
    return settings;
}

Backup SampleBackup() {
    MouseSettings s = Factory();
    s.pollingRateCode = 8;
    // X and Y differ on purpose: a round trip that swapped the axes or stored one of them twice
    // would not give back 450 and 900.
    s.cpiStage[0] = {1, 450, 900};
    Backup backup;
    backup.productId = kProduct;
    backup.firmware = QStringLiteral("V1.07");
    backup.settings = EncodeSettingsBytes(s);
    return backup;
}

TEST(BackupFile, RoundTripKeepsEveryByte) {
    const Backup saved = SampleBackup();
    QString problem;
    const std::optional<Backup> loaded = BackupFromJson(BackupToJson(saved), kProduct, &problem);
    // Must be an ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(loaded.has_value()) << problem.toStdString();
    EXPECT_EQ(loaded->productId, kProduct);
    EXPECT_EQ(loaded->firmware, QStringLiteral("V1.07"));
    EXPECT_EQ(loaded->settings, saved.settings);
    EXPECT_EQ(DecodeSettingsBytes(loaded->settings).cpiStage[0], (CpiStage{1, 450, 900}));
}

TEST(BackupFile, SettingsBytesAreTheBlockTheWriteSends) {
    MouseSettings s = Factory();
    const SettingsBytes bytes = EncodeSettingsBytes(s);
    ConfigBlock block{};
    EncodeConfigBlock(s, block);
    // The range is the length of the settings bytes, so this compares the start of the block and
    // says nothing about what follows in it. The block must be at least that long.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), block.begin()));
    EXPECT_EQ(DecodeSettingsBytes(bytes), s);
}

// One way to spoil a backup. The name becomes the suffix of the test's name, so it must be unique
// and made of letters and digits. problemPart is a fragment of the message, not the whole text.
struct DamageCase {
    const char* name;
    std::function<void(QJsonObject&)> damage; // applied to a sound backup
    const char* problemPart;
};

class BackupRefusal : public ::testing::TestWithParam<DamageCase> {};

TEST_P(BackupRefusal, SaysWhatIsWrong) {
    QJsonObject json = QJsonDocument::fromJson(BackupToJson(SampleBackup())).object();
    // The damage is done on the parsed object, which is then written out again. The text therefore
    // stays well-formed JSON, and the refusal has to come from the field's content rather than
    // from the parser.
    GetParam().damage(json);
    QString problem;
    EXPECT_FALSE(BackupFromJson(QJsonDocument(json).toJson(), kProduct, &problem).has_value());
    EXPECT_TRUE(problem.contains(QLatin1String(GetParam().problemPart))) << problem.toStdString();
}

// Swaps one hex digit for another valid one: '0' becomes '1', anything else becomes '0'. The text
// always changes but keeps its length and stays hex, so the stored checksum is what no longer
// fits. The position must lie inside the string: 115 bytes make 230 digits, 0 to 229.
void FlipSettingsDigit(QJsonObject& json, int position) {
    QString hex = json["settings"].toString();
    hex[position] = hex[position] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    json["settings"] = hex;
}

// Digit 11 is the low half of byte 5 and digit 229 the low half of byte 114, the last one, so the
// checksum has to cover the settings to their end. Dropping two digits leaves 114 bytes. That row
// keeps the old checksum and still expects the length message, so the length must be reported
// ahead of the checksum.
INSTANTIATE_TEST_SUITE_P(
    Table, BackupRefusal,
    ::testing::Values(
        DamageCase{"OtherFormat", [](QJsonObject& j) { j["format"] = "something-else"; }, "not a vexilctl backup"},
        DamageCase{"NoFormat", [](QJsonObject& j) { j.remove("format"); }, "not a vexilctl backup"},
        DamageCase{"NewerVersion", [](QJsonObject& j) { j["formatVersion"] = 2; }, "format version 2"},
        DamageCase{"VersionAsText", [](QJsonObject& j) { j["formatVersion"] = "1"; }, "format version"},
        DamageCase{"OtherProduct", [](QJsonObject& j) { j["productId"] = "1981"; }, "another product"},
        DamageCase{"NoProduct", [](QJsonObject& j) { j.remove("productId"); }, "no product id"},
        DamageCase{"FlippedSettingsDigit", [](QJsonObject& j) { FlipSettingsDigit(j, 11); }, "checksum"},
        DamageCase{"FlippedLastDigit", [](QJsonObject& j) { FlipSettingsDigit(j, 229); }, "checksum"},
        DamageCase{"ShortSettings", [](QJsonObject& j) { j["settings"] = j["settings"].toString().chopped(2); },
                   "not 115 bytes"},
        DamageCase{"NotHex",
                   [](QJsonObject& j) {
                       // The length stays at 230 digits, so a check that merely counted characters
                       // would let this through.
                       QString hex = j["settings"].toString();
                       hex[3] = QLatin1Char('g');
                       j["settings"] = hex;
                   },
                   "not 115 bytes"},
        DamageCase{"WrongChecksum", [](QJsonObject& j) { j["sha256"] = QString(64, QLatin1Char('0')); }, "checksum"},
        DamageCase{"NoChecksum", [](QJsonObject& j) { j.remove("sha256"); }, "checksum"},
        DamageCase{"EscapeInFirmware", [](QJsonObject& j) { j["firmware"] = "\u001b[2JV1.07"; }, "firmware"},
        DamageCase{"LineBreakInFirmware", [](QJsonObject& j) { j["firmware"] = "V1.07\nok"; }, "firmware"},
        DamageCase{"C1ControlInFirmware", [](QJsonObject& j) { j["firmware"] = QString(QChar(0x9B)) + "2J"; },
                   "control character"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The version is named when there is one; a missing one is said to be missing. Both forms of the problem,
// the one people read and the English one for JSON, are the same without a language.
TEST(BackupFile, NamesTheFormatVersionOrSaysItIsMissing) {
    const std::vector<std::pair<QJsonValue, QString>> cases{
        {QJsonValue(2), QStringLiteral("its format version 2 is not one this vexilctl reads (1)")},
        {QJsonValue(), QStringLiteral("its format version is missing, so it is not one this vexilctl reads (1)")},
    };
    for (const auto& [version, said] : cases) {
        QJsonObject json = QJsonDocument::fromJson(BackupToJson(SampleBackup())).object();
        // The default QJsonValue is null. Assigning it would leave the key in place with a null
        // value, while this case needs the key to be gone.
        if (version.isUndefined() || version.isNull())
            json.remove("formatVersion");
        else
            json["formatVersion"] = version;
        QString problem;
        QString asWritten;
        // The fourth argument receives the English form of the problem. No translator is installed
        // here, so both texts must match word for word.
        EXPECT_FALSE(BackupFromJson(QJsonDocument(json).toJson(), kProduct, &problem, &asWritten).has_value());
        EXPECT_EQ(problem, said);
        EXPECT_EQ(asWritten, said);
    }
}

TEST(BackupFile, RefusesWhatIsNoJsonObject) {
    // No text at all, text that is not JSON, valid JSON that is an array, and a real backup cut
    // after 60 bytes. The settings alone take 230 digits, so the cut one ends before its object
    // closes.
    for (const QByteArray& text :
         {QByteArray(), QByteArray("garbage"), QByteArray("[1,2]"), BackupToJson(SampleBackup()).left(60)}) {
        QString problem;
        EXPECT_FALSE(BackupFromJson(text, kProduct, &problem).has_value()) << text.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String("not a vexilctl backup"))) << problem.toStdString();
    }
}

TEST(BackupFile, RestoreKeepsWhatOnlyTheMouseSets) {
    MouseSettings saved = Factory();
    saved.pollingRateCode = 16;
    saved.opaque0 = 0x11;
    saved.opaque7 = 0x22;
    saved.opaqueBlock.fill(0x33);
    saved.limitedMode = 1;
    // The mouse below holds 0xA1. Restoring takes the slamclick bit (0x01, off) and the jitter bit
    // (on) from the backup and the rest from the mouse. So 0xA1 loses its lowest bit, gains the
    // jitter bit, and the saved 0x0E is dropped.
    saved.featureFlags = 0x0E | kMotionJitterFilterBit; // slamclick off, jitter on, firmware bits 0x0E
    // Saved 0x56 meets 0xA0 on the mouse and must give 0xA6: the low half comes from the backup,
    // the high half stays the mouse's.
    saved.sensorTuning = 0x50 | 0x06;
    // Entry 5 has to stay the mouse's as a whole, whereas for entry 6 below just the multiclick
    // filter does. Entry 0 takes its filter from the backup.
    saved.button[5] = {9, 0xF1, 1, 1, 3};
    saved.button[6].multiclickFilter = 4;
    saved.button[0].multiclickFilter = 12;
    saved.multiclickAcknowledged = 0;

    MouseSettings mouse = Factory();
    mouse.opaqueBlock.fill(0x44);
    mouse.featureFlags = 0xA1;
    mouse.sensorTuning = 0xA0;
    mouse.multiclickAcknowledged = 1;

    // The order of arguments matters: the backup first, then what the mouse holds now.
    const MouseSettings restored = SettingsToRestore(saved, mouse);
    EXPECT_EQ(restored.pollingRateCode, 16);
    EXPECT_EQ(restored.button[0].multiclickFilter, 12);
    EXPECT_EQ(restored.opaque0, mouse.opaque0);
    EXPECT_EQ(restored.opaque7, mouse.opaque7);
    EXPECT_EQ(restored.opaqueBlock, mouse.opaqueBlock);
    EXPECT_EQ(restored.limitedMode, mouse.limitedMode);
    EXPECT_EQ(restored.featureFlags, 0xA0 | kMotionJitterFilterBit);
    EXPECT_EQ(restored.sensorTuning, 0xA6);
    EXPECT_EQ(restored.button[5], mouse.button[5]);
    EXPECT_EQ(restored.button[6].multiclickFilter, mouse.button[6].multiclickFilter);
    EXPECT_EQ(restored.button[6].actionCode, saved.button[6].actionCode);
    // A notice confirmed on the mouse is not taken back by an older backup.
    EXPECT_EQ(restored.multiclickAcknowledged, 1);
}

// On a limited mouse the saved polling code 8 gives way to the mouse's 16, and lift-off code 5
// comes back as 2, while 1 and 2 pass unchanged. Without the limit code 10 is kept, but 20 still
// turns into 3.
TEST(BackupFile, RestoreOntoALimitedMouseKeepsItsPollingRateAndItsLiftOffList) {
    struct Case {
        uint8_t savedLod;
        uint8_t mouseLimited;
        uint8_t restoredLod;
        uint8_t restoredPolling;
    };
    // Saved: 1000 Hz (code 8); the mouse holds code 16.
    for (const Case& c : {Case{5, 1, 2, 16}, Case{1, 1, 1, 16}, Case{2, 1, 2, 16}, Case{1, 0, 1, 8}, Case{10, 0, 10, 8},
                          Case{20, 0, 3, 8}}) {
        MouseSettings saved = Factory();
        saved.lodCode = c.savedLod;
        saved.pollingRateCode = 8;
        MouseSettings mouse = Factory();
        mouse.limitedMode = c.mouseLimited;
        mouse.pollingRateCode = 16;
        const MouseSettings restored = SettingsToRestore(saved, mouse);
        EXPECT_EQ(restored.lodCode, c.restoredLod) << int(c.savedLod) << " limited " << int(c.mouseLimited);
        EXPECT_EQ(restored.pollingRateCode, c.restoredPolling) << int(c.savedLod) << " limited " << int(c.mouseLimited);
        EXPECT_EQ(restored.limitedMode, c.mouseLimited);
    }
}

// ---- replacing a file

struct Folder {
    // Deletes the folder and its contents when the Folder goes out of scope, so each loop round
    // starts empty and the entry counts hold.
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

// The marker text keeps a file that cannot be opened apart from an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Returns void because the ASSERT macros need it. A failed one leaves this helper and marks the
// test as failed, but does not end the calling test.
void Put(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
}

TEST(BackupFile, ReplacingThroughSymlinksWritesTheFileTheyEndAt) {
    // FILE -> hop (relative) -> sub/target; once with a target there, once with none yet.
    for (const bool targetExists : {true, false}) {
        Folder folder;
        ASSERT_TRUE(QDir(folder.dir.path()).mkdir(QStringLiteral("sub")));
        const QString target = folder.Path("sub/target");
        if (targetExists)
            Put(target, "old");
        // A relative link is resolved from the folder that holds the link, not from the working
        // directory, so the save has to follow it that way. The second link is absolute, which
        // covers both kinds in one chain.
        ASSERT_EQ(::symlink("sub/target", QFile::encodeName(folder.Path("hop")).constData()), 0);
        ASSERT_EQ(::symlink(QFile::encodeName(folder.Path("hop")).constData(),
                            QFile::encodeName(folder.Path("file")).constData()),
                  0);
        QString error;
        ASSERT_EQ(SaveBackupFile(folder.Path("file"), "new", true, &error), SaveOutcome::kSaved) << error.toStdString();
        // Replacing the name that was given, instead of the end of the chain, would turn this link
        // into a plain file and leave the target as it was.
        EXPECT_TRUE(QFileInfo(folder.Path("file")).isSymLink()) << targetExists;
        EXPECT_TRUE(QFileInfo(folder.Path("hop")).isSymLink()) << targetExists;
        EXPECT_EQ(Contents(target), QByteArray("new")) << targetExists;
        // Nothing left over beside either name.
        EXPECT_EQ(QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
        EXPECT_EQ(QDir(folder.Path("sub")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("target")});
    }
}

TEST(BackupFile, ReplacingAFileKeepsItsPermissions) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
        Folder folder;
        const QString file = folder.Path("file");
        Put(file, "old");
        // Sets the mode explicitly, since the one a new file gets depends on the umask. A save
        // that swaps in a fresh file has to carry these bits over; 0640 and 0604 show group and
        // others separately.
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode), 0);
        QString error;
        ASSERT_EQ(SaveBackupFile(file, "new", true, &error), SaveOutcome::kSaved) << error.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        // The mask drops the file type bits that st_mode also holds.
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(Contents(file), QByteArray("new"));
    }
}

TEST(BackupFile, RefusesToReplaceWhatIsNoRegularFile) {
    // Directly and through a symlink: the pipe stays a pipe, and nothing is left beside it.
    for (const char* name : {"pipe", "link"}) {
        Folder folder;
        const QString pipe = folder.Path("pipe");
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        ASSERT_EQ(::symlink("pipe", QFile::encodeName(folder.Path("link")).constData()), 0);
        QString error;
        EXPECT_EQ(SaveBackupFile(folder.Path(name), "new", true, &error), SaveOutcome::kFailed) << name;
        EXPECT_TRUE(error.contains(QLatin1String("not a regular file"))) << error.toStdString();
        struct stat st {};
        // Uses lstat so that a link put in the pipe's place would show up as a link instead of
        // being followed.
        ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << name;
        // QDir lists pipes only when System is set; without it the pipe and the link to it would
        // be missing from the count of 2.
        EXPECT_EQ(QDir(folder.dir.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .size(),
                  2);
    }
}

} // namespace
