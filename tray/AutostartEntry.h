#pragma once

#include <QByteArray>
#include <QString>

// "Start at login": the XDG autostart entry, $XDG_CONFIG_HOME/autostart/io.github.vexil8k.VexilConfig.desktop,
// that starts `vexil-config --tray` when the user logs in.
class AutostartEntry {
public:
    // The autostart folder beside the tool's own configuration folder, by the same XDG rule.
    static QString DefaultPath();

    // program: this program's absolute path (QCoreApplication::applicationFilePath() when empty).
    explicit AutostartEntry(QString path = DefaultPath(), QString program = QString());

    const QString& Path() const { return m_path; }

    // The entry's text. Exec names `vexil-config` when that is what the PATH finds for it, else the program's
    // absolute path, quoted as desktop entries quote.
    QByteArray Text() const;
    // Whether there is something at the entry's path.
    bool Present() const;
    // Writes the entry whole or not at all; false with *error saying why.
    bool Write(QString* error) const;
    // Removes the entry; true also when there was none.
    bool Remove(QString* error) const;

    // One argument of an Exec key as the desktop entry format quotes it, then escaped as a string value.
    static QString ExecArgument(const QString& argument);

private:
    QString m_path;
    QString m_program;
};
