#include "tray/AutostartEntry.h"

#include "profiles/BackupFile.h"
#include "profiles/ProfileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kProgramName[] = "vexil-config";

// The folder XDG_CONFIG_HOME names (or ~/.config): the one the profiles folder's vexil8k folder sits in.
QString ConfigHome() {
    return QFileInfo(QFileInfo(ProfileStore::DefaultFolder()).path()).path();
}

// A string value of a desktop entry: a line of its own, so a line break or tab in it is written as its escape.
QString EscapeValue(const QString& value) {
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString AutostartEntry::DefaultPath() {
    return ConfigHome() + QStringLiteral("/autostart/io.github.vexil8k.VexilConfig.desktop");
}

AutostartEntry::AutostartEntry(QString path, QString program)
    : m_path(std::move(path)),
      m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(program)) {}

QString AutostartEntry::ExecArgument(const QString& argument) {
    // The characters that make an argument need quotes; inside the quotes ", `, $ and \ take a backslash, and a
    // % stays a plain % only doubled (it starts a field code otherwise).
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    QString quoted;
    for (const QChar c : argument) {
        if (kReserved.contains(c))
            quote = true;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
    }
    if (quote)
        quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    return EscapeValue(quoted);
}

QByteArray AutostartEntry::Text() const {
    // `vexil-config` alone where the PATH finds this very program, so that an update of it keeps the entry
    // right; the absolute path otherwise (a build tree, a copy under another prefix).
    const QString onPath = QStandardPaths::findExecutable(QLatin1String(kProgramName));
    const QString self = QFileInfo(m_program).canonicalFilePath();
    const QString program = !onPath.isEmpty() && !self.isEmpty() && QFileInfo(onPath).canonicalFilePath() == self
                                ? QString::fromLatin1(kProgramName)
                                : ExecArgument(QFileInfo(m_program).absoluteFilePath());
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    // A file: its words stay as written, whatever the language of the session that wrote it.
    text += QStringLiteral("Name=%1\n").arg(EscapeValue(QStringLiteral("Morvane Vexil 8k v2 Configuration Tool")));
    text += QStringLiteral("Comment=%1\n")
                .arg(EscapeValue(QStringLiteral("The mouse's CPI stage and polling rate in the status area")));
    text += QStringLiteral("Icon=io.github.vexil8k.VexilConfig\n");
    text += QStringLiteral("Exec=%1 --tray\n").arg(program);
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

bool AutostartEntry::Present() const {
    struct stat st {};
    return ::lstat(QFile::encodeName(m_path).constData(), &st) == 0;
}

bool AutostartEntry::Write(QString* error) const {
    const QString folder = QFileInfo(m_path).path();
    if (!QDir().mkpath(folder)) {
        if (error != nullptr)
            //: Why "Start at login" could not be turned on; %1 is a folder.
            *error = QCoreApplication::translate("AutostartEntry", "cannot create the folder %1").arg(folder);
        return false;
    }
    return SaveBackupFile(m_path, Text(), true, error) == SaveOutcome::kSaved;
}

bool AutostartEntry::Remove(QString* error) const {
    // Only the entry itself: a link there goes, not what it points at.
    if (::unlink(QFile::encodeName(m_path).constData()) == 0 || errno == ENOENT)
        return true;
    if (error != nullptr)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}
