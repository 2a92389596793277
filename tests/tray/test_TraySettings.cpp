#include "tests/support/ProfileFolder.h"
#include "tray/AutostartEntry.h"
#include "tray/TraySettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

namespace {

void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TraySettings, LivesInTheToolsOwnFolderAndRoundTrips) {
    ProfileFolder folder;
    EXPECT_EQ(TraySettings::DefaultPath(), folder.Base() + QStringLiteral("/vexil8k/tray.json"));
    EXPECT_EQ(AutostartEntry::DefaultPath(),
              folder.Base() + QStringLiteral("/autostart/io.github.vexil8k.VexilConfig.desktop"));
    // Not there yet: the defaults.
    const TraySettings settings;
    EXPECT_EQ(settings.Read(), (TrayChoices{.showNotifications = true, .startAtLogin = false}));
    for (const TrayChoices choices : {TrayChoices{false, true}, TrayChoices{true, true}, TrayChoices{false, false}}) {
        QString error;
        ASSERT_TRUE(settings.Write(choices, &error)) << error.toStdString();
        EXPECT_EQ(settings.Read(), choices);
    }
    // Only the file itself is left in the folder: no temporary file beside it.
    EXPECT_EQ(QDir(folder.Base() + QStringLiteral("/vexil8k")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tray.json")});
}

TEST(TraySettings, ADamagedFileReadsAsTheDefaults) {
    ProfileFolder folder;
    const TraySettings settings;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings.Path()).path()));
    const TrayChoices defaults;
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"cut short", R"({"format": "vexil8k-tray", "version": 1, "showNotifi)"},
        {"not an object", "[false, true]"},
        {"another format", R"({"format": "other", "version": 1, "showNotifications": false})"},
        {"a newer version", R"({"format": "vexil8k-tray", "version": 2, "showNotifications": false})"},
        {"empty", ""},
        // Sound, but far larger than the two choices make it: not ours, and not read whole.
        {"huge", R"({"format": "vexil8k-tray", "version": 1, "showNotifications": false, "x": ")" +
                     QByteArray(100000, 'x') + R"("})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        WriteFile(settings.Path(), text);
        EXPECT_EQ(settings.Read(), defaults);
    }
    // A choice that is not true or false stays at its default; the other is read.
    WriteFile(settings.Path(), R"({"format": "vexil8k-tray", "version": 1, "showNotifications": "no",
                                   "startAtLogin": true})");
    EXPECT_EQ(settings.Read(), (TrayChoices{.showNotifications = true, .startAtLogin = true}));
    // A directory under the file's name reads as the defaults and is not replaced.
    ASSERT_TRUE(QFile::remove(settings.Path()));
    ASSERT_TRUE(QDir().mkpath(settings.Path()));
    EXPECT_EQ(settings.Read(), defaults);
    QString error;
    EXPECT_FALSE(settings.Write(TrayChoices{false, false}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TraySettings, AWriteCutShortLeavesTheOldFile) {
    ProfileFolder folder;
    const TraySettings settings;
    QString error;
    ASSERT_TRUE(settings.Write(TrayChoices{false, true}, &error));
    const QByteArray before = ReadAll(settings.Path());
    // A file size limit of a few bytes cuts every write short (SIGXFSZ ignored: the write fails instead).
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const rlimit tiny{.rlim_cur = 8, .rlim_max = old.rlim_max};
    sighandler_t oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = settings.Write(TrayChoices{true, false}, &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(settings.Path()), before);
    EXPECT_EQ(settings.Read(), (TrayChoices{false, true}));
    EXPECT_EQ(QDir(QFileInfo(settings.Path()).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tray.json")});
}

// What desktop-file-validate says of an entry (empty: nothing).
std::string Validate(const QString& path) {
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {path});
    if (!validate.waitForFinished(30000))
        return "desktop-file-validate did not finish";
    const std::string said = validate.readAll().toStdString();
    return validate.exitCode() == 0 ? said : "exit " + std::to_string(validate.exitCode()) + ": " + said;
}

// The Exec key of an entry, as written.
QString ExecOf(const QByteArray& text) {
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return {};
}

class AutostartEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin.isValid());
        oldPath = qgetenv("PATH");
    }
    void TearDown() override { qputenv("PATH", oldPath); }

    // An executable file in a folder of its own.
    QString Program(const QString& folderName) {
        const QString dir = bin.filePath(folderName);
        EXPECT_TRUE(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/vexil-config");
        WriteFile(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    ProfileFolder folder;
    QTemporaryDir bin;
    QByteArray oldPath;
};

TEST_F(AutostartEntryTest, IsAValidEntryThatStartsThisProgramInTheTray) {
    const QString installed = Program(QStringLiteral("installed"));
    const QString other = Program(QStringLiteral("build tree with \"odd\" $names & 100%"));
    qputenv("PATH", QFile::encodeName(QFileInfo(installed).path()) + ":/usr/bin:/bin");
    struct Case {
        const char* name;
        QString program;
        QString exec;
    };
    const std::vector<Case> cases{
        {"the PATH finds this program", installed, QStringLiteral("vexil-config --tray")},
        // Quoted as desktop entries quote: ", `, $ and \ take a backslash inside the quotes (the backslash then
        // doubled as a string value), % is doubled.
        {"another copy", other,
         QStringLiteral("\"%1/build tree with \\\\\"odd\\\\\" \\\\$names & 100%%/vexil-config\" --tray")
             .arg(bin.path())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AutostartEntry entry(AutostartEntry::DefaultPath(), c.program);
        EXPECT_FALSE(entry.Present());
        QString error;
        ASSERT_TRUE(entry.Write(&error)) << error.toStdString();
        EXPECT_TRUE(entry.Present());
        const QByteArray text = ReadAll(entry.Path());
        EXPECT_EQ(text, entry.Text());
        EXPECT_EQ(ExecOf(text), c.exec);
        EXPECT_TRUE(text.contains("\nType=Application\n"));
        EXPECT_TRUE(text.contains("\nIcon=io.github.vexil8k.VexilConfig\n"));
        EXPECT_TRUE(text.contains("\nName=Morvane Vexil 8k v2 Configuration Tool\n"));
        EXPECT_EQ(Validate(entry.Path()), "");
        ASSERT_TRUE(entry.Remove(&error)) << error.toStdString();
        EXPECT_FALSE(entry.Present());
        // Nothing there is fine as well.
        EXPECT_TRUE(entry.Remove(&error));
    }
}

// A language that changes every text it is asked for.
class EveryTextChanged final : public QTranslator {
public:
    QString translate(const char*, const char* text, const char*, int) const override {
        return QStringLiteral("[xx] ") + QString::fromUtf8(text);
    }
    bool isEmpty() const override { return false; }
};

// The entry is a file, read by the desktop whatever language the session that wrote it had.
TEST_F(AutostartEntryTest, IsWrittenInEnglishWhateverTheLanguage) {
    EveryTextChanged language;
    ASSERT_TRUE(QCoreApplication::installTranslator(&language));
    ASSERT_EQ(QCoreApplication::translate("AutostartEntry", "cannot create the folder %1"),
              QStringLiteral("[xx] cannot create the folder %1"));
    const QByteArray text = AutostartEntry(AutostartEntry::DefaultPath(), Program(QStringLiteral("bin"))).Text();
    QCoreApplication::removeTranslator(&language);
    EXPECT_TRUE(text.contains("\nName=Morvane Vexil 8k v2 Configuration Tool\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nComment=The mouse's CPI stage and polling rate in the status area\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("[xx]")) << text.toStdString();
}

TEST_F(AutostartEntryTest, AProgramPathWithALineBreakStaysOneValue) {
    const QString odd = Program(QStringLiteral("two\nlines"));
    const AutostartEntry entry(AutostartEntry::DefaultPath(), odd);
    QString error;
    ASSERT_TRUE(entry.Write(&error)) << error.toStdString();
    const QByteArray text = ReadAll(entry.Path());
    // No key of its own can come in through the program's path.
    EXPECT_EQ(text.count('\n'), entry.Text().count('\n'));
    EXPECT_FALSE(text.contains("\nlines/"));
    EXPECT_TRUE(ExecOf(text).contains(QStringLiteral("two\\nlines")));
    EXPECT_EQ(Validate(entry.Path()), "");
}

TEST_F(AutostartEntryTest, RemovesOnlyItsOwnFile) {
    const QString target = bin.filePath(QStringLiteral("kept.desktop"));
    WriteFile(target, "[Desktop Entry]\n");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(AutostartEntry::DefaultPath()).path()));
    const QString neighbour = QFileInfo(AutostartEntry::DefaultPath()).path() + QStringLiteral("/other.desktop");
    WriteFile(neighbour, "[Desktop Entry]\n");
    // A link under the entry's name goes; what it points at stays.
    ASSERT_TRUE(QFile::link(target, AutostartEntry::DefaultPath()));
    const AutostartEntry entry;
    QString error;
    ASSERT_TRUE(entry.Remove(&error)) << error.toStdString();
    EXPECT_FALSE(entry.Present());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFile::exists(neighbour));
}

} // namespace
