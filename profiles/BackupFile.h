#pragma once

#include "device/MouseSettings.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The file `backup` writes and `restore` reads: a small JSON object that names its format and version, the
// product it came from, the firmware that held the settings, the 115 settings bytes in hex and a SHA-256
// over those bytes. The checksum catches a file that was cut short or edited by hand. A saved profile is the
// same file with the profile's name in it as well, so that restore reads an exported profile and a profile
// can be imported from a backup.
using SettingsBytes = std::array<uint8_t, kSettingsBytes>;

struct Backup {
    uint16_t productId = 0;
    QString firmware; // as the window shows it, such as V1.07
    QString name;     // the profile's name; empty in a plain backup
    SettingsBytes settings{};
};

constexpr int kBackupFormatVersion = 1;

// The settings bytes of a record: what the write command would send in block bytes 0-114.
SettingsBytes EncodeSettingsBytes(const MouseSettings& settings);
MouseSettings DecodeSettingsBytes(const SettingsBytes& bytes);

QByteArray BackupToJson(const Backup& backup);

// Puts a finished backup text under path, whole or not at all. Without overwrite, nothing that is at path by
// the time the file is put there (a file, a link, even a dangling one, a directory) is replaced, however
// late it appeared: kExists then. With overwrite, the file a chain of symlinks at path ends at is replaced in
// one step, keeping its permission bits; kFailed when that is something other than a regular file.
enum class SaveOutcome { kSaved, kExists, kFailed };
SaveOutcome SaveBackupFile(const QString& path, const QByteArray& text, bool overwrite, QString* error);
// Nothing when the text is not a sound backup of this format for this product; *problem then says what is
// wrong with it, in words for the user (in their language), *problemAsWritten the same in English.
std::optional<Backup> BackupFromJson(const QByteArray& text, uint16_t expectedProductId, QString* problem,
                                     QString* problemAsWritten = nullptr);

// A file read as a backup (a profile file is one as well), no more than a backup's size ever read: a device
// file or a huge file named by mistake (/dev/zero) is refused before it fills the memory. Without a backup,
// problem says why; unreadable tells a file that could not be read from one that is no sound backup.
struct BackupRead {
    std::optional<Backup> backup;
    bool unreadable = false;
    QString problem;          // in the user's language
    QString problemAsWritten; // in English, for JSON
};
constexpr qint64 kLargestBackup = 64 * 1024;
BackupRead ReadBackupFile(const QString& path, uint16_t expectedProductId);
// The same from a device already open for reading (standard input for `restore -`), read to its end.
BackupRead ReadBackup(QIODevice& device, uint16_t expectedProductId);

// What restore writes: the saved settings as the window would store them after loading them into its pages
// (an odd level count, LED byte, CPI value or multiclick value as the pages show it), with everything the tool
// never changes kept as the mouse holds it now (the bytes the mouse owns, entry 5, the firmware's flag bits),
// and a multiclick notice the user has confirmed on this mouse staying confirmed. A mouse in limited mode keeps
// its polling rate, and the lift-off code is the one the window's list would store for this mouse.
MouseSettings SettingsToRestore(const MouseSettings& saved, const MouseSettings& mouse);
