#pragma once

#include <QString>

// The status icon's two choices, as its menu shows them.
struct TrayChoices {
    bool showNotifications = true; // "Show changes as notifications"
    bool startAtLogin = false;     // "Start at login"

    bool operator==(const TrayChoices&) const = default;
};

// Where the status icon keeps its two choices: one small JSON file in the tool's own folder,
// $XDG_CONFIG_HOME/vexil8k/tray.json, written whole or not at all. Nothing else of the tool is kept there.
class TraySettings {
public:
    // The vexil8k folder the profiles folder lives in, and tray.json in it.
    static QString DefaultPath();

    explicit TraySettings(QString path = DefaultPath());

    const QString& Path() const { return m_path; }

    // What the file holds; a missing, unreadable or damaged file reads as the defaults, and so does a choice
    // the file does not hold as true or false.
    TrayChoices Read() const;
    // Replaces the file in one step (a write cut short leaves the old file); false with *error saying why.
    bool Write(const TrayChoices& choices, QString* error) const;

private:
    QString m_path;
};
