/*
 * Pins down how a profile gets its name, its file and its way onto a mouse. A typed name passes
 * Checked, becomes a file name through FileName and comes back through FromFileName. The fixture's
 * tests then send backups from Sample through Save and look at them again with List and Find, or
 * go behind the store with ReadAll and WriteAll to compare or damage the bytes. The last tests
 * need no folder: they merge a saved MouseSettings into the mouse's own with SettingsForProfile
 * and ask ProfileMatches about the result.
 */
#include "device/BuildInfo.h"
#include "profiles/ProfileNames.h"
#include "profiles/ProfileStore.h"
#include "sim/SimulatedMouse.h"
#include "tests/cli/MouseOwnedBytes.h"
#include "tests/support/ProfileFolder.h"
#include "tests/support/SettingsImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <set>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ProfileNames;

MouseSettings Factory() {
    return Decoded(SimulatedMouse::FactoryImage());
}

// The polling code is the mark by which tests tell two saves apart: save one sample with 8 and
// another with 1, decode the stored settings, and the code shows which of them is in the file.
Backup Sample(uint8_t pollingCode = 8) {
    MouseSettings s = Factory();
    s.pollingRateCode = pollingCode;
    return BackupOf(s);
}

QString Repeat(const QString& text, int times) {
    QString result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// this result means something only where the file is known to have content.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content in place, without going through the store. The ASSERT leaves only
// this helper when the open fails; the calling test is marked as failed but runs on.
void WriteAll(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// ---- names

struct NameCase {
    const char* what;
    QString typed;
    QString fileName; // empty: the name is refused
    // Looked at only in refused rows, and only as a part of the message, so the rest of the
    // wording can change without touching the table.
    QString problemPart = {};
};

const QString kNfcE = QString(QChar(0x00E9));                       // é as one character
const QString kNfdE = QStringLiteral("e") + QString(QChar(0x0301)); // e and a combining acute accent
// One character to the user but two QChars in a QString, a surrogate pair. The rows built from it
// show that the length limit counts code points: 60 of these are 120 QChars and still accepted.
const QString kEmoji = QString::fromUcs4(U"\U0001F3AE");            // four bytes of UTF-8

// Shared by the name test and by the store test that saves each accepted name. A new accepted row
// changes the number of distinct files the name test expects, and its file name must differ from
// the others unless it normalizes to the same name.
const std::vector<NameCase>& NameTable() {
    static const std::vector<NameCase> table{
        {"plain", QStringLiteral("Desktop"), QStringLiteral("Desktop.json")},
        {"blanks and dashes", QStringLiteral("Old game - 125 Hz"), QStringLiteral("Old game - 125 Hz.json")},
        {"parent folder", QStringLiteral("../x"), QStringLiteral("%2E%2E%2Fx.json")},
        {"sub folder", QStringLiteral("a/b"), QStringLiteral("a%2Fb.json")},
        {"dot", QStringLiteral("."), QStringLiteral("%2E.json")},
        {"two dots", QStringLiteral(".."), QStringLiteral("%2E%2E.json")},
        {"leading dot", QStringLiteral(".hidden"), QStringLiteral("%2Ehidden.json")},
        {"percent", QStringLiteral("100%"), QStringLiteral("100%25.json")},
        {"looks spelled", QStringLiteral("%2E"), QStringLiteral("%252E.json")},
        {"suffix in the name", QStringLiteral("x.json"), QStringLiteral("x%2Ejson.json")},
        {"backslash and quote", QStringLiteral("a\\b'c\""), QStringLiteral("a%5Cb%27c%22.json")},
        {"Unicode", QStringLiteral("Spiel für Ältere ") + QString::fromUcs4(U"日本"),
         QStringLiteral("Spiel für Ältere 日本.json")},
        {"composed accent", QStringLiteral("caf") + kNfcE, QStringLiteral("caf") + kNfcE + QStringLiteral(".json")},
        {"decomposed accent is the same name", QStringLiteral("caf") + kNfdE,
         QStringLiteral("caf") + kNfcE + QStringLiteral(".json")},
        {"upper case", QStringLiteral("GAME"), QStringLiteral("GAME.json")},
        {"lower case is another name", QStringLiteral("game"), QStringLiteral("game.json")},
        {"longest, four bytes a character", Repeat(kEmoji, kLongestName),
         Repeat(kEmoji, kLongestName) + QStringLiteral(".json")},
        {"longest, spelled", Repeat(QStringLiteral("."), kLongestName),
         Repeat(QStringLiteral("%2E"), kLongestName) + QStringLiteral(".json")},
        {"empty", QString(), QString(), QStringLiteral("needs a name")},
        {"too long", Repeat(QStringLiteral("a"), kLongestName + 1), QString(), QStringLiteral("at most 60")},
        {"too long in emoji", Repeat(kEmoji, kLongestName + 1), QString(), QStringLiteral("at most 60")},
        {"line break", QStringLiteral("a\nb"), QString(), QStringLiteral("line break")},
        {"tab", QStringLiteral("a\tb"), QString(), QStringLiteral("control character")},
        {"leading blank", QStringLiteral(" game"), QString(), QStringLiteral("start or end with a blank")},
        {"trailing blank", QStringLiteral("game "), QString(), QStringLiteral("start or end with a blank")},
        {"only blanks", QStringLiteral("   "), QString(), QStringLiteral("blank")},
        {"broken text", QString(QChar(0xD800)), QString(), QStringLiteral("not valid text")},
    };
    return table;
}

// Follows each accepted name to its file name and back. The percent sign is itself spelled out,
// which keeps the mapping reversible: typed "%2E" becomes "%252E.json", while typed "." becomes
// "%2E.json", so the two never share a file.
TEST(ProfileNames, EachNameHasOneFileInsideTheFolderAndComesBackAsTyped) {
    std::set<QString> files;
    for (const NameCase& c : NameTable()) {
        SCOPED_TRACE(c.what);
        QString problem;
        const std::optional<QString> name = Checked(c.typed, &problem);
        if (c.fileName.isEmpty()) {
            EXPECT_FALSE(name.has_value());
            EXPECT_TRUE(problem.contains(c.problemPart)) << problem.toStdString();
            continue;
        }
        ASSERT_TRUE(name.has_value()) << problem.toStdString();
        // The accepted name is the composed form (NFC) of what was typed. An e with a combining
        // accent comes back as the single character, so both ways of typing it lead to one
        // profile.
        EXPECT_EQ(*name, c.typed.normalized(QString::NormalizationForm_C));
        EXPECT_EQ(FileName(*name), c.fileName);
        EXPECT_EQ(FromFileName(FileName(*name)), name);
        // File name limits count bytes, commonly 255 on Linux. The longest row is 60 emoji of four
        // bytes plus ".json", 245 bytes, which leaves some room for the longer name of a temporary
        // file.
        EXPECT_LE(FileName(*name).toUtf8().size(), 250);
        files.insert(FileName(*name));
    }
    // Every accepted row but the decomposed accent is a name of its own.
    EXPECT_EQ(files.size(), 17u);
}

// A file name counts only if it is exactly what FileName would write. "%41.json" would decode to
// "A", but that name is stored as "A.json", so accepting both would give one profile two files.
// Lower-case hex digits, a decomposed accent, bytes that are not UTF-8 and names that Checked
// refuses, such as one with a line break, fall out for the same reason.
TEST(ProfileNames, FilesTheStoreDidNotNameAreNoProfiles) {
    for (const QString& fileName :
         {QStringLiteral("game.txt"), QStringLiteral("game"), QStringLiteral(".game.json"),
          QStringLiteral(".game.json.Ab12Cd"), QStringLiteral("game.json.Ab12Cd"), QStringLiteral("%41.json"),
          QStringLiteral("%2e.json"), QStringLiteral("%2.json"), QStringLiteral("%zz.json"), QStringLiteral("%FF.json"),
          QStringLiteral("%0A.json"), QStringLiteral(".json"), QStringLiteral("%20x.json"),
          QStringLiteral("e") + QString(QChar(0x0301)) + QStringLiteral(".json")})
        EXPECT_FALSE(FromFileName(fileName).has_value()) << fileName.toStdString();
}

// ---- the store on a real folder

class ProfileStoreTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the folder is set up before the
    // default-built store, whose path is expected to lie under it. Keep this order.
    ProfileFolder folder;
    ProfileStore store;

    // Keeps the order List gives, so comparing the result with a list checks the sorting as well
    // as the content.
    QStringList Names() const {
        QStringList names;
        for (const StoredProfile& profile : store.List())
            names << profile.name;
        return names;
    }
};

TEST_F(ProfileStoreTest, TheFolderFollowsXdgConfigHome) {
    EXPECT_EQ(store.Folder(), folder.Base() + QStringLiteral("/vexil8k/profiles"));
    const QByteArray home = qgetenv("HOME");
    // A relative path in this variable counts as not set, so the default falls back to .config in
    // the home directory, just as it does below once the variable is gone.
    qputenv("XDG_CONFIG_HOME", "relative/path");
    EXPECT_EQ(ProfileStore::DefaultFolder(), QDir::homePath() + QStringLiteral("/.config/vexil8k/profiles"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ProfileStore::DefaultFolder(), QDir::homePath() + QStringLiteral("/.config/vexil8k/profiles"));
    // Puts back the fixture's value, since the environment belongs to the whole process. The
    // checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.Base()));
}

TEST_F(ProfileStoreTest, EveryAcceptedNameSavesListsAndReadsBackInsideTheFolder) {
    QStringList expected;
    for (const NameCase& c : NameTable()) {
        const std::optional<QString> name = Checked(c.typed, nullptr);
        // The composed and the decomposed accent give the same checked name. Saving it a second
        // time without leave to replace would return kExists and fail the assertion below.
        if (!name || expected.contains(*name))
            continue;
        QString error;
        ASSERT_EQ(store.Save(*name, Sample(), false, &error), SaveOutcome::kSaved) << c.what << error.toStdString();
        expected << *name;
    }
    // Nothing was written anywhere but the folder, and nothing beside the profiles.
    EXPECT_EQ(QDir(folder.Base()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("vexil8k")});
    // Hidden entries are listed too, so a temporary file left behind by a save would make the
    // count too high.
    const QStringList files = QDir(store.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_EQ(files.size(), expected.size());
    const std::vector<StoredProfile> listed = store.List();
    ASSERT_EQ(listed.size(), static_cast<size_t>(expected.size()));
    for (const StoredProfile& profile : listed) {
        EXPECT_TRUE(expected.contains(profile.name)) << profile.name.toStdString();
        EXPECT_FALSE(profile.Damaged()) << profile.problem.toStdString();
        EXPECT_EQ(profile.backup->name, profile.name);
        // This is the check that matters for names such as "../x": the profile's path must lie
        // directly in the store's folder, neither above it nor in a folder below.
        EXPECT_EQ(QFileInfo(profile.path).absolutePath(), QDir(store.Folder()).absolutePath());
    }
}

TEST_F(ProfileStoreTest, ListIsSortedIgnoringCaseAndSkipsWhatIsNoProfile) {
    for (const char* name : {"b", "B", "a", "C"})
        ASSERT_EQ(store.Save(QLatin1String(name), Sample(), false, nullptr), SaveOutcome::kSaved);
    // A save that was killed leaves its temporary file; other files are not the store's.
    WriteAll(store.Folder() + QStringLiteral("/.a.json.Ab12Cd"), "{");
    WriteAll(store.Folder() + QStringLiteral("/notes.txt"), "hello");
    // A directory can carry a perfectly good profile file name. The name alone is therefore not
    // enough for List, which has to leave this one out.
    ASSERT_TRUE(QDir(store.Folder()).mkdir(QStringLiteral("d.json")));
    // Names that differ only in case still have a fixed order, upper case first: "b" was saved
    // before "B" but is listed after it.
    EXPECT_EQ(Names(), (QStringList{"a", "B", "b", "C"}));
}

// The third argument of Save is the leave to replace. Without it the second save reports kExists
// and the stored polling code stays 8; with it the code becomes 1. The last part needs a file
// system that tells upper from lower case, because "Game" and "game" are two files.
TEST_F(ProfileStoreTest, AnExistingProfileIsReplacedOnlyWhenAsked) {
    ASSERT_EQ(store.Save(QStringLiteral("game"), Sample(8), false, nullptr), SaveOutcome::kSaved);
    EXPECT_EQ(store.Save(QStringLiteral("game"), Sample(1), false, nullptr), SaveOutcome::kExists);
    EXPECT_EQ(DecodeSettingsBytes(store.Find(QStringLiteral("game"))->backup->settings).pollingRateCode, 8);
    EXPECT_EQ(store.Save(QStringLiteral("game"), Sample(1), true, nullptr), SaveOutcome::kSaved);
    EXPECT_EQ(DecodeSettingsBytes(store.Find(QStringLiteral("game"))->backup->settings).pollingRateCode, 1);
    // Another case is another profile.
    EXPECT_EQ(store.Save(QStringLiteral("Game"), Sample(2), false, nullptr), SaveOutcome::kSaved);
    EXPECT_EQ(Names(), (QStringList{"Game", "game"}));
}

// Rename does not replace an existing target, and a missing source is reported as kMissing, not as
// a failure; the list is unchanged after both. The new name is spelled out like any other, so
// "../c" stays in the folder, and the settings move along with it: the polling code is still 8.
TEST_F(ProfileStoreTest, RenameAndRemove) {
    ASSERT_EQ(store.Save(QStringLiteral("a"), Sample(8), false, nullptr), SaveOutcome::kSaved);
    ASSERT_EQ(store.Save(QStringLiteral("b"), Sample(1), false, nullptr), SaveOutcome::kSaved);
    EXPECT_EQ(store.Rename(QStringLiteral("a"), QStringLiteral("b"), nullptr), ProfileStore::Change::kExists);
    EXPECT_EQ(store.Rename(QStringLiteral("x"), QStringLiteral("y"), nullptr), ProfileStore::Change::kMissing);
    EXPECT_EQ(Names(), (QStringList{"a", "b"}));
    EXPECT_EQ(store.Rename(QStringLiteral("a"), QStringLiteral("../c"), nullptr), ProfileStore::Change::kDone);
    EXPECT_EQ(Names(), (QStringList{"../c", "b"}));
    EXPECT_EQ(DecodeSettingsBytes(store.Find(QStringLiteral("../c"))->backup->settings).pollingRateCode, 8);
    EXPECT_EQ(store.Remove(QStringLiteral("b"), nullptr), ProfileStore::Change::kDone);
    EXPECT_EQ(store.Remove(QStringLiteral("b"), nullptr), ProfileStore::Change::kMissing);
    EXPECT_EQ(Names(), (QStringList{"../c"}));
    EXPECT_FALSE(store.Find(QStringLiteral("b")).has_value());
}

struct DamagedCase {
    const char* what;
    // Gets the bytes of a freshly saved, sound file and returns what is to stand in its place.
    std::function<QByteArray(const QByteArray& sound)> damage;
    const char* problemPart;
};

TEST_F(ProfileStoreTest, DamagedFilesAreListedWithTheReasonAndNeverApplicable) {
    // Changes fields while the text stays valid JSON and the other fields, the stored checksum
    // among them, keep their values. That takes a case past the "not a JSON object" answer to the
    // reason it is meant to reach.
    const auto edited = [](const QByteArray& sound, const std::function<void(QJsonObject&)>& edit) {
        QJsonObject json = QJsonDocument::fromJson(sound).object();
        edit(json);
        return QJsonDocument(json).toJson();
    };
    const std::vector<DamagedCase> table{
        {"cut short", [](const QByteArray& s) { return s.left(s.size() / 2); }, "not a JSON object"},
        {"empty", [](const QByteArray&) { return QByteArray(); }, "not a JSON object"},
        {"edited by hand",
         [&](const QByteArray& s) {
             return edited(s, [](QJsonObject& j) {
                 QString hex = j["settings"].toString();
                 // The digit has to change whatever it was, and the text has to stay hex of the
                 // same length: '0' becomes '1' and anything else becomes '0', so "7a3f" turns
                 // into "7a30". Only the checksum can then give the edit away.
                 hex[3] = hex[3] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
                 j["settings"] = hex;
             });
         },
         "checksum does not match"},
        {"another product",
         [&](const QByteArray& s) { return edited(s, [](QJsonObject& j) { j["productId"] = "1981"; }); },
         "another product"},
        {"newer format", [&](const QByteArray& s) { return edited(s, [](QJsonObject& j) { j["formatVersion"] = 2; }); },
         "format version 2"},
        {"another program's file", [](const QByteArray&) { return QByteArray("{\"hello\": 1}"); },
         "not a vexilctl backup"},
        {"huge", [](const QByteArray&) { return QByteArray(kLargestBackup + 10, ' '); }, "larger than"},
    };
    for (const DamagedCase& c : table) {
        SCOPED_TRACE(c.what);
        // Replacing is allowed here because the damaged file of the previous case still lies under
        // this name. Each case thus starts from a sound file, and a damaged profile is shown to be
        // replaceable by a save.
        ASSERT_EQ(store.Save(QStringLiteral("p"), Sample(), true, nullptr), SaveOutcome::kSaved);
        const QString path = store.PathOf(QStringLiteral("p"));
        WriteAll(path, c.damage(ReadAll(path)));
        const std::vector<StoredProfile> listed = store.List();
        ASSERT_EQ(listed.size(), 1u);
        // The name has to come from the file name, since in several cases the content holds no
        // readable name at all.
        EXPECT_EQ(listed[0].name, QStringLiteral("p"));
        EXPECT_TRUE(listed[0].Damaged());
        EXPECT_TRUE(listed[0].problem.contains(QLatin1String(c.problemPart))) << listed[0].problem.toStdString();
        EXPECT_TRUE(store.Find(QStringLiteral("p"))->Damaged());
    }
}

// A pipe under a profile's name is no profile to read: reading it would wait for a writer that never comes.
TEST_F(ProfileStoreTest, APipeInTheFolderHoldsNothingUp) {
    ASSERT_EQ(store.Save(QStringLiteral("sound"), Sample(), false, nullptr), SaveOutcome::kSaved);
    const QByteArray pipe = QFile::encodeName(store.PathOf(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    // The store runs on a second thread so that a blocked read shows up as a timeout here instead
    // of hanging the whole test run.
    auto listed = std::async(std::launch::async, [this] {
        QStringList names;
        for (const StoredProfile& profile : store.List())
            names << profile.name;
        // List leaves the pipe out, but Find, asked for it by name, returns an entry marked as
        // damaged. The two results are checked separately below.
        const std::optional<StoredProfile> found = store.Find(QStringLiteral("pipe"));
        return std::make_pair(names, found && found->Damaged());
    });
    // Reporting the failure is not enough: get() below, and the destructor of a future from
    // std::async, both wait for the thread. The blocked reader has to be let go first, with one
    // writer for List and one for Find.
    if (listed.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the store waits on the pipe";
        // A writer that comes and goes lets the reader see the end of the pipe.
        for (int i = 0; i < 2; ++i)
            ::close(::open(pipe.constData(), O_WRONLY));
    }
    const auto [names, damaged] = listed.get();
    EXPECT_EQ(names, QStringList{QStringLiteral("sound")});
    EXPECT_TRUE(damaged);
}

// A file can grow no further than this many bytes: the write fails part way, as on a full disk.
class FileSizeLimit {
public:
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignoring it first
    // turns the oversized write into an ordinary error that the store can report. Only the soft
    // limit is lowered, because an unprivileged process could not raise a lowered hard limit
    // again.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse, so the signal is ignored for as long as the small limit holds.
    // The limit applies to the whole process, so an object of this class should live only around
    // the writes that are meant to fail.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(ProfileStoreTest, ASaveCutShortLeavesTheOldProfileOrNone) {
    ASSERT_EQ(store.Save(QStringLiteral("old"), Sample(8), false, nullptr), SaveOutcome::kSaved);
    const QByteArray before = ReadAll(store.PathOf(QStringLiteral("old")));
    {
        // 100 bytes are fewer than a profile takes, so both saves break off part way: one over an
        // existing profile, one under a new name. The block ends before the folder is examined, so
        // the limit is lifted by then.
        const FileSizeLimit limit(100);
        QString error;
        EXPECT_EQ(store.Save(QStringLiteral("old"), Sample(1), true, &error), SaveOutcome::kFailed);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(store.Save(QStringLiteral("new"), Sample(1), false, nullptr), SaveOutcome::kFailed);
    }
    // Compared byte for byte: the failed replacement must not have touched the old file, not even
    // to rewrite the same settings.
    EXPECT_EQ(ReadAll(store.PathOf(QStringLiteral("old"))), before);
    // No half file under either name, and no temporary file left over.
    EXPECT_EQ(QDir(store.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("old.json")});
    EXPECT_EQ(Names(), QStringList{QStringLiteral("old")});
}

// ---- applying

TEST(ProfileApply, KeepsWhatTheMouseOwnsAndMatchesAfterwards) {
    // The two sides get different values wherever ownership matters, for instance opaque0 with
    // 0x11 saved and 0x55 on the mouse, so each byte of the merged result shows which side it came
    // from.
    MouseSettings saved = Factory();
    saved.pollingRateCode = 16;
    saved.cpiStage[1] = {1, 400, 800};
    saved.opaque0 = 0x11;
    saved.opaque7 = 0x22;
    saved.opaqueBlock.fill(0x33);
    saved.button[5] = {9, 0xF1, 1, 1, 3};
    saved.button[6].multiclickFilter = 4;
    MouseSettings mouse = Factory();
    mouse.opaque0 = 0x55;
    mouse.opaque7 = 0x66;
    mouse.opaqueBlock.fill(0x44);
    mouse.button[7].multiclickFilter = 9;

    EXPECT_FALSE(ProfileMatches(saved, mouse));
    const MouseSettings applied = SettingsForProfile(saved, mouse);
    const ConfigImage appliedImage = ImageOf(applied);
    const ConfigImage mouseImage = ImageOf(mouse);
    const ConfigImage savedImage = ImageOf(saved);
    // Each settings byte must come from exactly one side: the mouse for its own bytes and the
    // opaque block, the profile for the rest. Comparing encoded images rather than fields also
    // catches a byte that no field check here names.
    for (size_t offset = 0; offset < kSettingsBytes; ++offset) {
        const bool opaqueBlock = offset >= kOffsetOpaqueBlock && offset < kOffsetOpaqueBlock + kOpaqueBlockSize;
        if (MouseOwnedByte(offset) || opaqueBlock)
            EXPECT_EQ(appliedImage[offset], mouseImage[offset]) << "offset " << offset;
        else
            EXPECT_EQ(appliedImage[offset], savedImage[offset]) << "offset " << offset;
    }
    EXPECT_EQ(applied.opaqueBlock, mouse.opaqueBlock);
    // Once applied, the mouse holds the profile: applying it again has nothing to write.
    EXPECT_TRUE(ProfileMatches(saved, applied));
}

TEST(ProfileApply, WhatThePagesShowAlikeIsAMatch) {
    struct Case {
        const char* what;
        std::function<void(MouseSettings&)> edit; // on the mouse's copy
        bool matches;
    };
    // Rows that expect false rely on a value unlike the factory's; a row that sets what is already
    // there would match and fail. Flipping a bit with ^= 1 gives a different action code whatever
    // the factory one is.
    const std::vector<Case> table{
        {"the same", [](MouseSettings&) {}, true},
        {"the bytes the mouse owns",
         [](MouseSettings& m) {
             m.opaqueBlock.fill(0x77);
             m.opaque0 = 9;
         },
         true},
        {"a confirmed multiclick notice", [](MouseSettings& m) { m.multiclickAcknowledged = 1; }, true},
        {"an LED byte the page shows alike", [](MouseSettings& m) { m.ledOnLiftOff = 7; }, true},
        {"a polling rate", [](MouseSettings& m) { m.pollingRateCode = 8; }, false},
        {"a CPI stage", [](MouseSettings& m) { m.cpiStage[2].x = 3000; }, false},
        {"a button", [](MouseSettings& m) { m.button[2].actionCode ^= 1; }, false},
        {"a multiclick filter", [](MouseSettings& m) { m.button[0].multiclickFilter = 3; }, false},
    };
    MouseSettings saved = Factory();
    // Set explicitly so that the row writing 7 makes a real difference, whatever the factory image
    // holds. 0 and 7 must still count as a match.
    saved.ledOnLiftOff = 0;
    for (const Case& c : table) {
        // A fresh copy for each row, so that no edit carries over into the next one.
        MouseSettings mouse = saved;
        c.edit(mouse);
        EXPECT_EQ(ProfileMatches(saved, mouse), c.matches) << c.what;
    }
}

// In limited mode the mouse's polling code wins: 1 is saved, 64 is on the mouse, and 64 remains
// after the merge. ProfileMatches must make the same exception, or the profile would look
// unapplied right after being applied. Without limited mode a different code is a mismatch, as the
// table in the test above shows.
TEST(ProfileApply, ALimitedMouseKeepsItsPollingRateAndStillMatches) {
    MouseSettings saved = Factory();
    saved.pollingRateCode = 1;
    MouseSettings mouse = Factory();
    mouse.limitedMode = 1;
    mouse.pollingRateCode = 64;
    const MouseSettings applied = SettingsForProfile(saved, mouse);
    EXPECT_EQ(applied.pollingRateCode, 64);
    EXPECT_EQ(applied.limitedMode, 1);
    EXPECT_TRUE(ProfileMatches(saved, applied));
}

} // namespace
