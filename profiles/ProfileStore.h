#pragma once

#include "profiles/BackupFile.h"

#include <QString>

#include <optional>
#include <vector>

// One file of the profiles folder, as the list shows it.
struct StoredProfile {
    QString name;
    QString path;
    // Nothing when the file cannot be applied (damaged, edited by hand, from another product or a newer
    // format); problem then says why, in words for the user (in their language).
    std::optional<Backup> backup;
    QString problem;
    QString problemAsWritten; // the same in English, for what scripts read (`profile list --json`)

    bool Damaged() const { return !backup.has_value(); }
};

// The named setups kept on this computer: one file per profile in one folder, each holding the same
// checksummed settings a backup holds. Nothing is read until asked: the window reads the folder when its menu
// opens, vexilctl when a profile command runs.
class ProfileStore {
public:
    // $XDG_CONFIG_HOME/vexil8k/profiles, or ~/.config/vexil8k/profiles when that is unset or not an absolute
    // path (as the XDG base directories say).
    static QString DefaultFolder();

    explicit ProfileStore(QString folder = DefaultFolder());

    const QString& Folder() const { return m_folder; }
    // The file a checked name lives in (ProfileNames::Checked).
    QString PathOf(const QString& name) const;

    // Every profile in the folder, sorted by name ignoring case (then exactly), damaged ones included. Files
    // the store did not name (other suffixes, leftovers of a save that was cut short) are not profiles. A
    // folder not there yet holds none; one that cannot be read gives nothing, with the reason in *problem
    // (empty otherwise).
    std::vector<StoredProfile> List(QString* problem = nullptr) const;
    // The profile of a checked name; nothing when no file has that name, or when the folder cannot be looked
    // into: *problem then says why (empty when there is no such file).
    std::optional<StoredProfile> Find(const QString& name, QString* problem = nullptr) const;

    // Writes a profile whole or not at all. An existing profile of that name is replaced only with replace
    // (kExists otherwise, nothing changed); a save cut short leaves the old file, or none.
    SaveOutcome Save(const QString& name, Backup backup, bool replace, QString* error) const;

    enum class Change { kDone, kMissing, kExists, kFailed };
    Change Remove(const QString& name, QString* error) const;
    // Gives a profile another name in one step; never replaces a profile that has the new name.
    Change Rename(const QString& from, const QString& to, QString* error) const;

private:
    QString m_folder;
};

// What applying a profile writes to a mouse holding current: the saved settings with what restore keeps
// (the bytes the mouse owns, a confirmed multiclick notice, the limits of limited mode).
MouseSettings SettingsForProfile(const MouseSettings& saved, const MouseSettings& current);

// Whether current already holds the profile's settings, as the pages would show them: applying it would
// change no setting a page or `set` shows. The bytes the mouse owns and the multiclick notice do not count,
// and neither does a byte a page shows the same either way (an LED byte of 7 or 0). Applying a profile that
// matches writes nothing.
bool ProfileMatches(const MouseSettings& saved, const MouseSettings& current);
