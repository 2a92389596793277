/*
 * Drives the profile commands inside the test process and checks how saved settings travel between
 * the simulated mouse, the profile store and exported files. A test puts settings into the mouse
 * with Hold, saves or applies them through Run, and reads the outcome back with Held, from the
 * output texts or from the files. The profile store is on disk and outlasts a single command, so
 * the steps of a test build on each other. Besides the normal round trips it covers damaged files,
 * names already taken, a missing mouse, an unreadable folder and control characters in foreign
 * files.
 */
#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "device/BuildInfo.h"
#include "device/Clock.h"
#include "device/DeviceLock.h"
#include "profiles/BackupFile.h"
#include "profiles/ProfileStore.h"
#include "sim/SimulatedMouse.h"
#include "tests/cli/InProcessCtl.h"
#include "tests/cli/MouseOwnedBytes.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/ProfileFolder.h"
#include "tests/support/SettingsImages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// `vexilctl profile ...` in-process against a simulated mouse on a virtual clock, with a profiles folder of
// the test's own.
class CtlProfileTest : public ::testing::Test {
protected:
    // A command that returned with the global device lock still held would show up here, in the
    // test that caused it, and not in a later one.
    void TearDown() override {
        EXPECT_TRUE(g_deviceLock.TryEnter());
        g_deviceLock.Leave();
    }

    int Run(const QStringList& line) { return RunCtlInProcess(line, out, err); }

    // Sets the memory directly and not by a command, so it does not add to the mouse's count of
    // writes.
    void Hold(const MouseSettings& settings) { mouse.SetMemory(ImageOf(settings)); }
    MouseSettings Held() const { return Decoded(mouse.Memory()); }
    // Gives a path in the base folder itself, beside the store's own subfolder, so files made here
    // do not turn up as profiles.
    QString File(const char* name) const { return folder.Base() + QLatin1Char('/') + QLatin1String(name); }

    // The folder comes first and so is destroyed last, after everything that may use it. The
    // session comes after the clock and the mouse because it is built from them.
    ProfileFolder folder;
    VirtualClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
    QString out;
    QString err;
};

TEST_F(CtlProfileTest, SaveListUseAndUseAgainWritesOnce) {
    // This profile holds the settings the mouse starts with; the next line changes two of them, so
    // the two profiles differ in exactly those.
    ASSERT_EQ(Run({"profile", "save", "Old game"}), kExitOk) << err.toStdString();
    ASSERT_EQ(Run({"set", "pollingRate=1000", "cpi2=1600"}), kExitOk) << err.toStdString();
    ASSERT_EQ(Run({"profile", "save", "Desktop"}), kExitOk) << err.toStdString();
    ASSERT_EQ(Run({"profile", "list"}), kExitOk) << err.toStdString();
    // The star marks the profile whose settings the mouse holds. The order goes by name and not by
    // time of saving: Desktop was saved second and comes first.
    EXPECT_EQ(out, QStringLiteral("* Desktop\n  Old game\n"));

    // The set command above has written already, so later checks count from here.
    const int writes = mouse.WriteCommandsReceived();
    ASSERT_EQ(Run({"profile", "use", "Old game"}), kExitOk) << err.toStdString();
    // Only settings that differ are listed, so this also shows that nothing else changed between
    // the two saves.
    EXPECT_EQ(out, QStringLiteral("Polling rate: 1000Hz -> 8000Hz\n"
                                  "CPI stage 2: 1600 -> 800\n"
                                  "Applied profile 'Old game'.\n"));
    EXPECT_EQ(mouse.WriteCommandsReceived(), writes + 1);
    // Code 1 is the 8000Hz named in the output above.
    EXPECT_EQ(Held().pollingRateCode, 1);
    EXPECT_EQ(Held().cpiStage[1].x, 800);

    // The mouse holds it now: nothing is written, and that is no failure.
    ASSERT_EQ(Run({"profile", "use", "Old game"}), kExitOk) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("Nothing to write: the mouse holds profile 'Old game' already.\n"));
    EXPECT_EQ(mouse.WriteCommandsReceived(), writes + 1);
    ASSERT_EQ(Run({"profile", "list"}), kExitOk);
    EXPECT_EQ(out, QStringLiteral("  Desktop\n* Old game\n"));
}

TEST_F(CtlProfileTest, UseKeepsWhatTheMouseOwns) {
    MouseSettings game = Defaults();
    game.pollingRateCode = 2;
    // Replaces the action but carries over the button's own multiclick filter, so the filter is no
    // difference between the profile and the mouse.
    game.button[2] = {2, 0, 0x04, 0, game.button[2].multiclickFilter};
    Hold(game);
    ASSERT_EQ(Run({"profile", "save", "game"}), kExitOk) << err.toStdString();

    // The mouse now holds other values in the bytes it owns and another action on a button, so a
    // plain copy of the profile over the memory would be noticed.
    MouseSettings now = Defaults();
    now.opaque0 = 0x5A;
    now.opaque7 = 0x6B;
    now.opaqueBlock.fill(0x7C);
    now.button[5] = {9, 0xF1, 1, 1, 3};
    now.button[6].multiclickFilter = 11;
    now.multiclickAcknowledged = 1;
    Hold(now);
    ASSERT_EQ(Run({"profile", "use", "game"}), kExitOk) << err.toStdString();
    const ConfigImage held = mouse.Memory();
    const ConfigImage mine = ImageOf(now);
    // The expected bytes come from merging the profile with the mouse's present settings, not from
    // the profile alone, because values such as the multiclick filters and the acknowledgement
    // depend on both.
    const ConfigImage saved = ImageOf(SettingsToRestore(game, now));
    for (size_t offset = 0; offset < kSettingsBytes; ++offset) {
        // The opaque block is added to the owned bytes here, so for its range the mouse's 0x7C has
        // to survive whatever the merged image says.
        const bool owned =
            MouseOwnedByte(offset) || (offset >= kOffsetOpaqueBlock && offset < kOffsetOpaqueBlock + kOpaqueBlockSize);
        EXPECT_EQ(held[offset], owned ? mine[offset] : saved[offset]) << "offset " << offset;
    }
    EXPECT_EQ(Held().pollingRateCode, 2);
    EXPECT_EQ(Held().button[2].param1, 0x04);
    // The acknowledgement given on the mouse stays, although the profile was saved before it was
    // set.
    EXPECT_EQ(Held().multiclickAcknowledged, 1);
}

TEST_F(CtlProfileTest, ShowPrintsTheProfileAsShowPrintsTheMouse) {
    MouseSettings s = Defaults();
    s.cpiStage[0] = {1, 450, 900};
    Hold(s);
    ASSERT_EQ(Run({"profile", "save", "p"}), kExitOk) << err.toStdString();
    // With the mouse back at its defaults, 450x900 can only come from the profile's file.
    Hold(Defaults());
    ASSERT_EQ(Run({"profile", "show", "p"}), kExitOk) << err.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("Profile:"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("CPI stage 1:                 450x900\n"))) << out.toStdString();
    ASSERT_EQ(Run({"profile", "show", "p", "--json"}), kExitOk) << err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(out.toUtf8()).object();
    EXPECT_EQ(json["name"].toString(), QStringLiteral("p"));
    EXPECT_EQ(json["cpiStage"].toArray().at(0).toObject()["y"].toInt(), 900);
    // The readable part names stages from 1 while the cpiStage array counts from 0, so key 1 and
    // index 0 are the same stage.
    EXPECT_EQ(json["readable"].toObject()["cpiStage"].toObject()["1"].toString(), QStringLiteral("450x900"));
    // Shown from the file: the mouse was not asked.
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
}

TEST_F(CtlProfileTest, RenameDeleteExportImport) {
    ASSERT_EQ(Run({"profile", "save", "a"}), kExitOk) << err.toStdString();
    // The new name has blanks and letters outside ASCII, which must survive the file name, the
    // JSON text and the listing.
    ASSERT_EQ(Run({"profile", "rename", "a", "Spiel für Ältere"}), kExitOk) << err.toStdString();
    ASSERT_EQ(Run({"profile", "export", "Spiel für Ältere", File("shared.json")}), kExitOk) << err.toStdString();
    // The exported file is a backup as restore reads it, with the name in it.
    QFile file(File("shared.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The null pointer stands for the problem text, which is not wanted here; failure still shows
    // as an empty optional.
    const std::optional<Backup> exported = BackupFromJson(file.readAll(), kVexilProductId, nullptr);
    ASSERT_TRUE(exported.has_value());
    EXPECT_EQ(exported->name, QStringLiteral("Spiel für Ältere"));
    // The second export meets the first one's file and must not replace it without being told to.
    EXPECT_EQ(Run({"profile", "export", "Spiel für Ältere", File("shared.json")}), kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("--force"))) << err.toStdString();

    ASSERT_EQ(Run({"profile", "delete", "Spiel für Ältere"}), kExitOk) << err.toStdString();
    // The profile was deleted just before and no name is given, so it comes back under the name
    // stored in the file.
    ASSERT_EQ(Run({"profile", "import", File("shared.json")}), kExitOk) << err.toStdString();
    ASSERT_EQ(Run({"backup", File("plain backup.json")}), kExitOk) << err.toStdString();
    // A plain backup stores no profile name, so the import falls back on the file's name without
    // its ending: plain backup.
    ASSERT_EQ(Run({"profile", "import", File("plain backup.json")}), kExitOk) << err.toStdString();
    ASSERT_EQ(Run({"profile", "import", File("plain backup.json"), "other"}), kExitOk) << err.toStdString();
    // The same import succeeded a line above; now the name is taken, and only --force in the next
    // line gets past that.
    EXPECT_EQ(Run({"profile", "import", File("plain backup.json"), "other"}), kExitUsage);
    EXPECT_EQ(Run({"profile", "import", File("plain backup.json"), "other", "--force"}), kExitOk) << err.toStdString();
    ASSERT_EQ(Run({"profile", "list"}), kExitOk);
    // All three are starred because the mouse's settings never changed in this test, so each
    // profile equals what it holds.
    EXPECT_EQ(out, QStringLiteral("* other\n* plain backup\n* Spiel für Ältere\n"));
}

TEST_F(CtlProfileTest, ListWithoutAMouseAndAsJson) {
    ASSERT_EQ(Run({"profile", "save", "good"}), kExitOk) << err.toStdString();
    ASSERT_EQ(Run({"profile", "save", "bad"}), kExitOk) << err.toStdString();
    QFile damaged(ProfileStore().PathOf(QStringLiteral("bad")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Cuts the JSON off before its closing brace, so the file cannot be parsed at all.
    damaged.write("{\"format\": \"vexilctl-backup\"");
    damaged.close();

    // One damaged profile must not spoil the listing: the command still succeeds and reports the
    // damage on that entry.
    ASSERT_EQ(Run({"profile", "list", "--json"}), kExitOk) << err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(out.toUtf8()).object();
    EXPECT_TRUE(json["mouseFound"].toBool());
    const QJsonArray list = json["profiles"].toArray();
    // The entries are picked by index below, so a wrong count has to stop the test first. Sorted
    // by name, bad is 0 and good is 1.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toObject()["name"].toString(), QStringLiteral("bad"));
    EXPECT_TRUE(list[0].toObject()["damaged"].toBool());
    EXPECT_TRUE(list[0].toObject()["problem"].toString().contains(QStringLiteral("not a JSON object")));
    EXPECT_FALSE(list[0].toObject()["matchesMouse"].toBool());
    EXPECT_TRUE(list[1].toObject()["matchesMouse"].toBool());

    mouse.Unplug();
    // Listing needs no mouse, so its absence is only a note in err. Nothing can be compared, and
    // so the good profile has lost its star.
    ASSERT_EQ(Run({"profile", "list"}), kExitOk) << err.toStdString();
    EXPECT_TRUE(out.startsWith(QStringLiteral("  bad  (damaged: "))) << out.toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral("\n  good\n"))) << out.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("no mouse found"))) << err.toStdString();
    ASSERT_EQ(Run({"profile", "list", "--json"}), kExitOk);
    const QJsonObject absent = QJsonDocument::fromJson(out.toUtf8()).object();
    EXPECT_FALSE(absent["mouseFound"].toBool());
    // Null means unknown and differs from false, which would claim that a comparison was made.
    EXPECT_TRUE(absent["profiles"].toArray()[1].toObject()["matchesMouse"].isNull());
}

TEST_F(CtlProfileTest, RefusalsSayWhatToDoAndWriteNothing) {
    ASSERT_EQ(Run({"profile", "save", "taken"}), kExitOk) << err.toStdString();
    ASSERT_EQ(Run({"profile", "save", "damaged"}), kExitOk) << err.toStdString();
    QFile damaged(ProfileStore().PathOf(QStringLiteral("damaged")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Valid JSON this time, but without anything a backup needs.
    damaged.write("{}");
    damaged.close();
    QFile foreign(File("foreign.json"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("[1, 2]");
    foreign.close();

    // The last member is a fragment of the message and not all of it, so the wording around it may
    // change.
    struct Case {
        QStringList line;
        int code;
        const char* says;
    };
    // The rows run in turn on one store, and each has to be refused without changing it, so no row
    // depends on another. A wrong line, a taken or missing name and a bad import file end with the
    // usage code; a damaged profile in the store ends with the device code.
    const std::vector<Case> table{
        {{"profile"}, kExitUsage, "needs more arguments"},
        {{"profile", "frob"}, kExitUsage, "unknown profile command 'frob'"},
        {{"profile", "list", "x"}, kExitUsage, "usage: profile list [--json]"},
        {{"profile", "use"}, kExitUsage, "usage: profile use NAME"},
        {{"profile", "use", "x", "--force"}, kExitUsage, "--force does not apply to 'profile use'"},
        {{"profile", "save", ""}, kExitUsage, "needs a name"},
        {{"profile", "save", " x"}, kExitUsage, "start or end with a blank"},
        {{"profile", "save", "taken"}, kExitUsage, "exists; add --force"},
        {{"profile", "use", "missing"}, kExitUsage, "there is no profile 'missing'"},
        {{"profile", "use", "TAKEN"}, kExitUsage, "Did you mean 'taken'?"},
        {{"profile", "use", "damaged"}, kExitDevice, "profile 'damaged' cannot be used"},
        {{"profile", "export", "damaged", File("never.json")}, kExitDevice, "cannot be used"},
        {{"profile", "delete", "missing"}, kExitUsage, "there is no profile 'missing'"},
        {{"profile", "rename", "taken", "damaged"}, kExitUsage, "a profile 'damaged' exists already"},
        {{"profile", "rename", "taken", "taken"}, kExitUsage, "is the profile's name already"},
        {{"profile", "import", "/nonexistent/x.json"}, kExitUsage, "cannot read"},
        {{"profile", "import", File("foreign.json")}, kExitUsage, "cannot be imported"},
    };
    // Saving does not write to the mouse, but taking the count here keeps the check independent of
    // what the preparation did.
    const int writes = mouse.WriteCommandsReceived();
    for (const Case& c : table) {
        EXPECT_EQ(Run(c.line), c.code) << c.line.join(' ').toStdString();
        EXPECT_TRUE(err.contains(QLatin1String(c.says))) << c.line.join(' ').toStdString() << ": " << err.toStdString();
    }
    EXPECT_EQ(mouse.WriteCommandsReceived(), writes);
    EXPECT_FALSE(QFile::exists(File("never.json")));

    // Comes after the table because the mouse stays unplugged from here on, which would change the
    // outcome of rows that need it.
    mouse.Unplug();
    EXPECT_EQ(Run({"profile", "save", "new"}), kExitDevice);
    EXPECT_TRUE(err.contains(QStringLiteral("no Morvane Vexil 8k v2 found"))) << err.toStdString();
    EXPECT_EQ(Run({"profile", "use", "taken"}), kExitDevice);
    // A save that cannot read the mouse must leave no profile behind under the new name.
    EXPECT_FALSE(ProfileStore().Find(QStringLiteral("new")).has_value());
}

TEST_F(CtlProfileTest, AFolderThatCannotBeReadIsNoEmptyOne) {
    // A regular file where the store's folder should begin: every look into it fails with ENOTDIR, for root
    // too, which no mode bits stop.
    QFile blocker(folder.Base() + QStringLiteral("/vexil8k"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // These must not pass the failure off as an empty list or a missing profile: that would tell
    // the user the profiles are gone when they merely could not be read.
    const QStringList lines[] = {{"profile", "list"},
                                 {"profile", "list", "--json"},
                                 {"profile", "use", "A"},
                                 {"profile", "show", "A"},
                                 {"profile", "export", "A", File("a.json")}};
    for (const QStringList& line : lines) {
        EXPECT_EQ(Run(line), kExitDevice) << line.join(' ').toStdString() << ": " << out.toStdString();
        // This is the system's own text for ENOTDIR, so the real cause gets through to the user.
        EXPECT_TRUE(err.contains(QStringLiteral("Not a directory")))
            << line.join(' ').toStdString() << ": " << err.toStdString();
    }
}

TEST_F(CtlProfileTest, JsonTellsWhetherAMouseIsThereWithNoProfilesSaved) {
    // The plugged case has to come first, since the mouse is not plugged in again afterwards.
    for (const bool plugged : {true, false}) {
        if (!plugged)
            mouse.Unplug();
        ASSERT_EQ(Run({"profile", "list", "--json"}), kExitOk) << err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(out.toUtf8()).object();
        EXPECT_TRUE(json["profiles"].toArray().isEmpty());
        // A missing key would also read as false through toBool, and the unplugged round would
        // pass without the field being there at all.
        ASSERT_TRUE(json["mouseFound"].isBool()) << out.toStdString();
        EXPECT_EQ(json["mouseFound"].toBool(), plugged) << out.toStdString();
    }
}

TEST_F(CtlProfileTest, WhatAFileHoldsReachesTheTerminalWithoutControlCharacters) {
    // The first member only labels a failure; the last is a piece of text that err must contain.
    struct Case {
        const char* what;
        QString name;
        QString firmware;
        const char* says;
    };
    // ESC followed by [2J clears the screen of a terminal, so a name printed as it stands could
    // wipe or rewrite what the user sees.
    const QString esc(QChar(0x1B));
    // U+009B is a single character that means the same as ESC and [ together, so a filter for ESC
    // alone would let it through. Both have to appear as visible text: a backslash, an x and two
    // hex digits.
    const std::vector<Case> table{
        {"name", QStringLiteral("a") + esc + QStringLiteral("[2Jb"), QStringLiteral("V1.07"), "'a\\x1b[2Jb'"},
        {"C1 name", QStringLiteral("a") + QChar(0x9B) + QStringLiteral("2J"), QStringLiteral("V1.07"), "'a\\x9b2J'"},
        {"firmware", QStringLiteral("fine"), esc + QStringLiteral("[2JV1.07"), "firmware"},
    };
    for (const Case& c : table) {
        Backup backup;
        backup.productId = kVexilProductId;
        backup.firmware = c.firmware;
        backup.name = c.name;
        backup.settings = EncodeSettingsBytes(Defaults());
        QFile file(File("shared.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is made by the normal writer, so apart from the one bad string it is built like
        // any other backup.
        file.write(BackupToJson(backup));
        file.close();
        EXPECT_EQ(Run({"profile", "import", File("shared.json")}), kExitUsage) << c.what;
        EXPECT_TRUE(err.contains(QLatin1String(c.says))) << c.what << ": " << err.toStdString();
        // Both outputs are searched, because a refused import could still print the name to
        // either. The category covers the C0 and C1 ranges, so U+001B and U+009B are both caught;
        // the line feed is let through because the messages need it.
        for (const QString& text : {out, err}) {
            EXPECT_FALSE(std::any_of(text.begin(), text.end(),
                                     [](QChar ch) { return ch.category() == QChar::Other_Control && ch != '\n'; }))
                << c.what << ": " << text.toStdString();
        }
    }
    // Checked once for the whole table: none of the refused files may have become a profile.
    EXPECT_TRUE(ProfileStore().List().empty());
}

} // namespace
