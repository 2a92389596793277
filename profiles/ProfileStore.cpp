/*
 * Keeps profiles as files, with the folder as the only record: no list stays in memory, so each
 * call sees what other programs changed in between. Names become paths through PathOf, and
 * contents pass through ReadBackupFile and SaveBackupFile. List and Find share ReadProfile, which
 * turns an unusable file into an entry with a problem instead of dropping it. The two functions at
 * the end touch no files; they work out what applying a profile would write and whether that
 * changes anything.
 */
#include "profiles/ProfileStore.h"

#include "device/BuildInfo.h"
#include "profiles/ProfileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProfileStore)
};

// The name is the one the caller took from the file name, not the one inside the JSON, so a file
// copied by hand appears under its new name. The unreadable flag is not passed on: a file that
// cannot be read also counts as damaged, and only problem tells the two apart.
StoredProfile ReadProfile(const QString& name, const QString& path) {
    StoredProfile profile{
        .name = name, .path = path, .backup = std::nullopt, .problem = QString(), .problemAsWritten = QString()};
    // A pipe or a device under a profile's name would hold the reader up forever, or never end.
    if (!QFileInfo(path).isFile()) {
        //: Why a profile cannot be used, in the profiles menu and 'vexilctl profile list'.
        profile.problem = Text::tr("it is not a regular file");
        profile.problemAsWritten = QStringLiteral("it is not a regular file");
        return profile;
    }
    const BackupRead read = ReadBackupFile(path, kVexilProductId);
    profile.backup = read.backup;
    profile.problem = read.problem;
    profile.problemAsWritten = read.problemAsWritten;
    return profile;
}

ProfileStore::Change Failed(QString* error, const QString& why) {
    if (error != nullptr)
        *error = why;
    return ProfileStore::Change::kFailed;
}

} // namespace

QString ProfileStore::DefaultFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/vexil8k/profiles");
}

ProfileStore::ProfileStore(QString folder) : m_folder(std::move(folder)) {}

// The name must have been through Checked: FileName does not normalise, and a file spelled from a
// name not in form C would be skipped by List.
QString ProfileStore::PathOf(const QString& name) const {
    return m_folder + QLatin1Char('/') + ProfileNames::FileName(name);
}

std::vector<StoredProfile> ProfileStore::List(QString* problem) const {
    if (problem != nullptr)
        problem->clear();
    std::vector<StoredProfile> profiles;
    // QDir lists a folder it cannot read as an empty one.
    if (DIR* dir = ::opendir(QFile::encodeName(m_folder).constData()))
        ::closedir(dir);
    else if (errno != ENOENT) {
        if (problem != nullptr)
            *problem = QString::fromLocal8Bit(std::strerror(errno));
        return profiles;
    }
    const QDir folder(m_folder);
    for (const QString& fileName : folder.entryList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        if (const std::optional<QString> name = ProfileNames::FromFileName(fileName))
            profiles.push_back(ReadProfile(*name, folder.filePath(fileName)));
    }
    // The exact comparison settles names that are equal but for case, so "Game" comes before
    // "game" whatever order the folder gave them in.
    std::sort(profiles.begin(), profiles.end(), [](const StoredProfile& a, const StoredProfile& b) {
        const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
    return profiles;
}

std::optional<StoredProfile> ProfileStore::Find(const QString& name, QString* problem) const {
    if (problem != nullptr)
        problem->clear();
    const QString path = PathOf(name);
    struct stat st {};
    // lstat looks at the entry itself, so a dangling link counts as present and comes back as a
    // damaged profile, not as a free name.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno != ENOENT && problem != nullptr)
            *problem = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    return ReadProfile(name, path);
}

SaveOutcome ProfileStore::Save(const QString& name, Backup backup, bool replace, QString* error) const {
    if (!QDir().mkpath(m_folder)) {
        if (error != nullptr)
            *error = Text::tr("cannot create the folder %1").arg(m_folder);
        return SaveOutcome::kFailed;
    }
    // Whatever name the caller's backup carried, the file holds the one it is saved under; backup
    // is a copy, so the caller's own is unchanged.
    backup.name = name;
    return SaveBackupFile(PathOf(name), BackupToJson(backup), replace, error);
}

ProfileStore::Change ProfileStore::Remove(const QString& name, QString* error) const {
    const QByteArray path = QFile::encodeName(PathOf(name));
    // unlink removes a symlink itself, not the file it points at.
    if (::unlink(path.constData()) == 0)
        return Change::kDone;
    if (errno == ENOENT)
        return Change::kMissing;
    return Failed(error, QString::fromLocal8Bit(std::strerror(errno)));
}

// Only the file name changes; the JSON keeps the old name inside, which ReadProfile does not use
// for the entry's name. Renaming a profile to its own name gives kExists, as its own file is in
// the way.
ProfileStore::Change ProfileStore::Rename(const QString& from, const QString& to, QString* error) const {
    const QByteArray source = QFile::encodeName(PathOf(from));
    const QByteArray target = QFile::encodeName(PathOf(to));
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Change::kDone;
    // Kept at once, since the calls below may set errno again.
    int cause = errno;
    // A file system without a no-replace rename: a hard link refuses to replace just as well.
    if (cause == EINVAL || cause == ENOSYS) {
        // Linking before unlinking means the settings have a name throughout: an interruption
        // between the two leaves both names, not none.
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return Change::kDone;
        }
        cause = errno;
    }
    if (cause == ENOENT)
        return Change::kMissing;
    if (cause == EEXIST)
        return Change::kExists;
    return Failed(error, QString::fromLocal8Bit(std::strerror(cause)));
}

MouseSettings SettingsForProfile(const MouseSettings& saved, const MouseSettings& current) {
    return SettingsToRestore(saved, current);
}

bool ProfileMatches(const MouseSettings& saved, const MouseSettings& current) {
    MouseSettings applied = SettingsForProfile(saved, current);
    // The current settings as the same rules store them, so that a byte shown alike both ways is no change.
    const MouseSettings held = SettingsForProfile(current, current);
    // Restoring can leave the notice confirmed on one side only; taking it from held keeps that
    // from counting as a difference.
    applied.multiclickAcknowledged = held.multiclickAcknowledged;
    return !SettingsDiffer(applied, held);
}
