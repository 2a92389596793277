#pragma once

#include "device/MouseSettings.h"
#include "profiles/ProfileStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QPushButton;

// The menu of the main window's "Profiles" button: the saved profiles, the one that matches what the pages
// show ticked, and the commands that save, import, export, rename and delete them. Choosing a profile puts it
// on the pages as changes not yet applied: nothing reaches the mouse before "APPLY". The folder is read each
// time the menu opens, never before.
class ProfilesMenu : public QObject {
    Q_OBJECT
public:
    // What the menu needs from the window.
    struct Pages {
        // The record the pages show, edits not applied yet included (what "APPLY" would store).
        std::function<MouseSettings()> shown;
        // Puts a record on the pages as unapplied changes.
        std::function<void(const MouseSettings&)> load;
        // The firmware version as the window shows it, for what a saved profile records.
        std::function<QString()> firmware;
    };

    // Command ids of the menu's items; every item ends in OnMenuCommand.
    enum Command : int {
        kSaveAs = 1,
        kImport = 2,
        // A group's first id + the profile's place in the list. The menu lists at most kProfileSpan profiles,
        // so that no id of one group is also one of the next: a million is more than any menu can show.
        kProfileSpan = 1 << 20,
        kFirstProfile = 1 * kProfileSpan, // for choosing it
        kFirstExport = 2 * kProfileSpan,  // the same for the submenus
        kFirstRename = 3 * kProfileSpan,
        kFirstDelete = 4 * kProfileSpan,
    };

    ProfilesMenu(QPushButton* button, Pages pages);

    QMenu* Menu() const { return m_menu; }
    // Reads the folder and builds the menu afresh; the button does this as the menu opens.
    void Rebuild();
    void OnMenuCommand(int commandId);

private:
    void ChooseProfile(const StoredProfile& profile);
    void SaveAs();
    void Import();
    void Export(const StoredProfile& profile);
    void Rename(const StoredProfile& profile);
    void Delete(const StoredProfile& profile);

    // Asks for a name until a sound one is given; nothing when the user cancels.
    std::optional<QString> AskName(const QString& title, const QString& label, const QString& initial);
    // Saves, asking before it replaces a profile of that name. False when nothing was saved.
    bool SaveNamed(const QString& title, const QString& name, const Backup& backup);
    int Tell(const QString& title, const QString& text, int buttons);

    QPushButton* m_button;
    QMenu* m_menu;
    Pages m_pages;
    // The profiles as the menu showed them when it last opened; the ids index this list.
    std::vector<StoredProfile> m_profiles;
};
