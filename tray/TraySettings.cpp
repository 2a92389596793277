#include "tray/TraySettings.h"

#include "profiles/BackupFile.h"
#include "profiles/ProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace {

constexpr char kFormat[] = "vexil8k-tray";
constexpr int kVersion = 1;
constexpr char kNotificationsKey[] = "showNotifications";
constexpr char kStartAtLoginKey[] = "startAtLogin";
// The file holds two flags; anything much larger is not ours.
constexpr qint64 kLargestFile = 4096;

bool FlagOr(const QJsonObject& object, const char* key, bool fallback) {
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

} // namespace

QString TraySettings::DefaultPath() {
    // The same folder the profiles folder sits in, by the same XDG rule.
    return QFileInfo(ProfileStore::DefaultFolder()).path() + QStringLiteral("/tray.json");
}

TraySettings::TraySettings(QString path) : m_path(std::move(path)) {}

TrayChoices TraySettings::Read() const {
    const TrayChoices defaults;
    // A pipe or a device under the file's name would hold the reader up, or never end.
    if (!QFileInfo(m_path).isFile())
        return defaults;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return defaults;
    const QByteArray text = file.read(kLargestFile + 1);
    if (text.size() > kLargestFile)
        return defaults;
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject())
        return defaults;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != QLatin1String(kFormat) ||
        object.value(QStringLiteral("version")).toInt(-1) != kVersion)
        return defaults;
    return TrayChoices{.showNotifications = FlagOr(object, kNotificationsKey, defaults.showNotifications),
                       .startAtLogin = FlagOr(object, kStartAtLoginKey, defaults.startAtLogin)};
}

bool TraySettings::Write(const TrayChoices& choices, QString* error) const {
    const QString folder = QFileInfo(m_path).path();
    if (!QDir().mkpath(folder)) {
        if (error != nullptr)
            *error = QCoreApplication::translate("TraySettings", "cannot create the folder %1").arg(folder);
        return false;
    }
    QJsonObject object;
    object.insert(QStringLiteral("format"), QLatin1String(kFormat));
    object.insert(QStringLiteral("version"), kVersion);
    object.insert(QLatin1String(kNotificationsKey), choices.showNotifications);
    object.insert(QLatin1String(kStartAtLoginKey), choices.startAtLogin);
    // The profiles' writer: a temporary file beside it, synced, then renamed over the old one.
    return SaveBackupFile(m_path, QJsonDocument(object).toJson(QJsonDocument::Indented), true, error) ==
           SaveOutcome::kSaved;
}
