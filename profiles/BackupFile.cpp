#include "profiles/BackupFile.h"

#include "rules/SensorOptions.h"
#include "rules/StoreRules.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kFormatName = QStringLiteral("vexilctl-backup");
const QString kVersionKey = QStringLiteral("formatVersion");
const QString kProductKey = QStringLiteral("productId");
const QString kFirmwareKey = QStringLiteral("firmware");
const QString kSettingsKey = QStringLiteral("settings");
const QString kChecksumKey = QStringLiteral("sha256");
const QString kNameKey = QStringLiteral("name");

// Bits of featureFlags and sensorTuning that belong to the firmware, not to any page.
constexpr uint8_t kOwnFeatureBits = kSlamclickFilterBit | kMotionJitterFilterBit;
constexpr uint8_t kOwnTuningBits = 0x0F;

QByteArray Checksum(const SettingsBytes& bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex();
}

struct Text {
    Q_DECLARE_TR_FUNCTIONS(BackupFile)
};

// Why a text is no backup, in the user's language and as written; fill puts in the text's arguments.
template <typename Fill>
std::optional<Backup> Refuse(QString* problem, QString* asWritten, const char* why, Fill fill) {
    if (problem != nullptr)
        *problem = fill(Text::tr(why));
    if (asWritten != nullptr)
        *asWritten = fill(QString::fromLatin1(why));
    return std::nullopt;
}

std::optional<Backup> Refuse(QString* problem, QString* asWritten, const char* why) {
    return Refuse(problem, asWritten, why, [](const QString& text) { return text; });
}

bool IsLowerOrUpperHex(const QString& text) {
    for (QChar c : text) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    }
    return true;
}

// Where a chain of symlinks starting at path ends (path itself when it is no link), whether or not a file is
// there yet; nothing after a reason in *error.
std::optional<QString> FinalTarget(const QString& path, QString* error) {
    QString at = QFileInfo(path).absoluteFilePath();
    // As many links as the kernel follows in one lookup.
    for (int hops = 0; hops <= 40; ++hops) {
        const QByteArray name = QFile::encodeName(at);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        std::vector<char> link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 2);
        const ssize_t length = ::readlink(name.constData(), link.data(), link.size());
        if (length < 0 || static_cast<size_t>(length) >= link.size()) {
            if (error != nullptr)
                *error = QString::fromLocal8Bit(std::strerror(length < 0 ? errno : ENAMETOOLONG));
            return std::nullopt;
        }
        const QString next = QFile::decodeName(QByteArray(link.data(), static_cast<qsizetype>(length)));
        at = QDir::isAbsolutePath(next) ? next : QFileInfo(at).absoluteDir().filePath(next);
    }
    if (error != nullptr)
        *error = QString::fromLocal8Bit(std::strerror(ELOOP));
    return std::nullopt;
}

} // namespace

SettingsBytes EncodeSettingsBytes(const MouseSettings& settings) {
    ConfigBlock block{};
    EncodeConfigBlock(settings, block);
    SettingsBytes bytes{};
    std::copy_n(block.begin(), bytes.size(), bytes.begin());
    return bytes;
}

MouseSettings DecodeSettingsBytes(const SettingsBytes& bytes) {
    ConfigImage image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    MouseSettings settings;
    DecodeConfigImage(image, settings);
    return settings;
}

QByteArray BackupToJson(const Backup& backup) {
    QJsonObject json;
    json[kFormatKey] = kFormatName;
    json[kVersionKey] = kBackupFormatVersion;
    json[kProductKey] = QStringLiteral("%1").arg(backup.productId, 4, 16, QLatin1Char('0')).toUpper();
    json[kFirmwareKey] = backup.firmware;
    if (!backup.name.isEmpty())
        json[kNameKey] = backup.name;
    json[kSettingsKey] = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(backup.settings.data()),
                                                        static_cast<qsizetype>(backup.settings.size()))
                                                 .toHex());
    json[kChecksumKey] = QString::fromLatin1(Checksum(backup.settings));
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

SaveOutcome SaveBackupFile(const QString& path, const QByteArray& text, bool overwrite, QString* error) {
    auto failed = [error](const QString& why) {
        if (error != nullptr)
            *error = why;
        return SaveOutcome::kFailed;
    };
    // Written in full beside path under a name of its own, and on the disk, before it takes path's name in one
    // step: a save cut short (a kill, a full disk) leaves what was at path, and at most a temporary file that
    // no reader takes for a backup. QSaveFile is no help here: its commit reports success after a write the
    // disk cut short, leaving half a file in the place of the old one.
    // Replacing writes the file a chain of symlinks ends at, so the links stay links; the file keeps its
    // permission bits. Anything else there (a pipe, a device, a directory) is refused, not replaced.
    QString destination = path;
    mode_t mode = 0;
    if (overwrite) {
        const std::optional<QString> resolved = FinalTarget(path, error);
        if (!resolved)
            return SaveOutcome::kFailed;
        destination = *resolved;
        struct stat st {};
        if (::lstat(QFile::encodeName(destination).constData(), &st) == 0) {
            if (!S_ISREG(st.st_mode))
                //: Why a backup or profile cannot be written: %1 is the file it would replace.
                return failed(Text::tr("%1 is not a regular file").arg(destination));
            mode = st.st_mode & 07777;
        } else if (errno != ENOENT) {
            return failed(QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    const QFileInfo target(destination);
    QTemporaryFile temporary(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary.open())
        return failed(temporary.errorString());
    // A temporary file is private to its owner; a new backup gets what the user's umask gives new files.
    if (mode == 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    errno = 0;
    if (::fchmod(temporary.handle(), mode) != 0 || temporary.write(text) != text.size() || !temporary.flush() ||
        ::fsync(temporary.handle()) != 0) {
        const int cause = errno;
        return failed(cause != 0 ? QString::fromLocal8Bit(std::strerror(cause)) : temporary.errorString());
    }
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QByteArray to = QFile::encodeName(destination);
    if (overwrite) {
        if (::rename(from.constData(), to.constData()) != 0)
            return failed(QString::fromLocal8Bit(std::strerror(errno)));
        temporary.setAutoRemove(false);
        return SaveOutcome::kSaved;
    }

    // Given path's name only if that name is still free at that moment: a check made earlier cannot see a file
    // that turns up while the mouse is read.
    int cause = 0;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        temporary.setAutoRemove(false);
        return SaveOutcome::kSaved;
    }
    cause = errno;
    // A file system without a no-replace rename: a hard link is just as unwilling to replace anything.
    if (cause == EINVAL || cause == ENOSYS) {
        if (::link(from.constData(), to.constData()) == 0)
            return SaveOutcome::kSaved; // the temporary name goes when `temporary` does
        cause = errno;
    }
    if (cause == EEXIST)
        return SaveOutcome::kExists;
    return failed(QString::fromLocal8Bit(std::strerror(cause)));
}

std::optional<Backup> BackupFromJson(const QByteArray& text, uint16_t expectedProductId, QString* problem,
                                     QString* problemAsWritten) {
    QString* const written = problemAsWritten;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        //: Why a file cannot be restored or imported (after "cannot be restored: ").
        return Refuse(problem, written,
                      QT_TRANSLATE_NOOP("BackupFile", "it is not a vexilctl backup (not a JSON object)"));
    const QJsonObject json = document.object();
    if (json.value(kFormatKey).toString() != kFormatName)
        //: Why a file cannot be restored or imported; keep "format" (a key of the file), %1 is its value.
        return Refuse(problem, written,
                      QT_TRANSLATE_NOOP("BackupFile", "it is not a vexilctl backup (no \"format\": \"%1\")"),
                      [](const QString& why) { return why.arg(kFormatName); });
    const QJsonValue version = json.value(kVersionKey);
    if (!version.isDouble() || version.toDouble() != kBackupFormatVersion)
        return version.isDouble()
                   //: Why a file cannot be restored or imported: %1 the file's format version, %2 the one read.
                   ? Refuse(
                         problem, written,
                         QT_TRANSLATE_NOOP("BackupFile", "its format version %1 is not one this vexilctl reads (%2)"),
                         [&version](const QString& why) {
                             return why.arg(QString::number(version.toDouble())).arg(kBackupFormatVersion);
                         })
                   //: Why a file cannot be restored or imported: %1 the format version read.
                   : Refuse(
                         problem, written,
                         QT_TRANSLATE_NOOP("BackupFile",
                                           "its format version is missing, so it is not one this vexilctl reads (%1)"),
                         [](const QString& why) { return why.arg(kBackupFormatVersion); });

    Backup backup;
    const QString product = json.value(kProductKey).toString();
    bool productOk = false;
    const uint productId = product.toUInt(&productOk, 16);
    if (!productOk || productId > 0xFFFF)
        return Refuse(problem, written, QT_TRANSLATE_NOOP("BackupFile", "it names no product id"));
    if (productId != expectedProductId)
        //: Why a file cannot be restored or imported: %1 and %2 are USB product ids (four hex digits).
        return Refuse(
            problem, written,
            QT_TRANSLATE_NOOP("BackupFile", "it comes from another product (product id %1, this mouse is %2)"),
            [&product, expectedProductId](const QString& why) {
                return why.arg(product.toUpper()).arg(expectedProductId, 4, 16, QLatin1Char('0'));
            });
    backup.productId = static_cast<uint16_t>(productId);
    backup.firmware = json.value(kFirmwareKey).toString();
    // Printed as it is: a control character could drive the terminal it is printed on.
    if (std::any_of(backup.firmware.begin(), backup.firmware.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return Refuse(problem, written,
                      QT_TRANSLATE_NOOP("BackupFile", "it is damaged: its firmware version holds a control character"));
    backup.name = json.value(kNameKey).toString();

    const QString hex = json.value(kSettingsKey).toString();
    if (hex.size() != static_cast<qsizetype>(2 * kSettingsBytes) || !IsLowerOrUpperHex(hex))
        //: Why a file cannot be restored or imported: %1 is a number of bytes.
        return Refuse(problem, written,
                      QT_TRANSLATE_NOOP("BackupFile", "it is damaged: the settings are not %1 bytes in hex"),
                      [](const QString& why) { return why.arg(kSettingsBytes); });
    const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
    std::copy(raw.begin(), raw.end(), backup.settings.begin());
    if (json.value(kChecksumKey).toString().toLower().toLatin1() != Checksum(backup.settings))
        return Refuse(problem, written,
                      QT_TRANSLATE_NOOP("BackupFile", "it is damaged: the checksum does not match the settings"));
    return backup;
}

BackupRead ReadBackupFile(const QString& path, uint16_t expectedProductId) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        BackupRead read;
        read.unreadable = true;
        read.problem = file.errorString();
        read.problemAsWritten = read.problem;
        return read;
    }
    return ReadBackup(file, expectedProductId);
}

BackupRead ReadBackup(QIODevice& device, uint16_t expectedProductId) {
    BackupRead read;
    // A pipe may hand it over in pieces: read to the end, or until it is too large.
    QByteArray text;
    while (text.size() <= kLargestBackup) {
        const QByteArray piece = device.read(kLargestBackup + 1 - text.size());
        if (piece.isEmpty())
            break;
        text += piece;
    }
    if (text.size() > kLargestBackup)
        //: Why a file cannot be restored or imported: %1 is a number of bytes.
        Refuse(&read.problem, &read.problemAsWritten,
               QT_TRANSLATE_NOOP("BackupFile", "it is not a vexilctl backup (larger than %1 bytes)"),
               [](const QString& why) { return why.arg(kLargestBackup); });
    else
        read.backup = BackupFromJson(text, expectedProductId, &read.problem, &read.problemAsWritten);
    return read;
}

MouseSettings SettingsToRestore(const MouseSettings& saved, const MouseSettings& mouse) {
    // The saved values come back as the window would store them had it loaded them into its pages and applied
    // them (an odd level count, LED byte or CPI value as the pages show it), with the lift-off list the window
    // shows for this mouse.
    MouseSettings loaded = saved;
    loaded.limitedMode = mouse.limitedMode;
    MouseSettings result = StoreRules::AsStoredByPages(loaded);
    result.opaque0 = mouse.opaque0;
    result.opaque7 = mouse.opaque7;
    result.opaqueBlock = mouse.opaqueBlock;
    result.featureFlags =
        static_cast<uint8_t>((result.featureFlags & kOwnFeatureBits) | (mouse.featureFlags & ~kOwnFeatureBits));
    result.sensorTuning =
        static_cast<uint8_t>((result.sensorTuning & kOwnTuningBits) | (mouse.sensorTuning & ~kOwnTuningBits));
    result.button[kSlotCpiLoop] = mouse.button[kSlotCpiLoop];
    // Only the five main buttons have a multiclick filter a page edits.
    for (size_t i = kMulticlickSlotCount; i < kButtonCount; ++i)
        result.button[i].multiclickFilter = mouse.button[i].multiclickFilter;
    if (mouse.multiclickAcknowledged == 1)
        result.multiclickAcknowledged = 1;
    // A mouse in limited mode holds its polling rate: the window's list is locked then.
    if (SensorOptions::IsLimited(mouse))
        result.pollingRateCode = mouse.pollingRateCode;
    return result;
}
