/*
 * Builds the menu afresh from the stored profiles and carries out what is picked in it. Rebuild
 * reads the store into m_profiles and gives each command item a number made of a group and a place
 * in that list; OnMenuCommand splits the number again and calls the matching handler, so the ids
 * hold only until the next Rebuild. The handlers go back to ProfileStore by name instead of
 * relying on the list, since the files may have changed meanwhile. They share AskName for a valid
 * name, SaveNamed for the question before replacing, and Tell for messages.
 */
#include "app/ProfilesMenu.h"

#include "controls/MessageBox.h"
#include "controls/ModalDialog.h"
#include "device/BuildInfo.h"
#include "profiles/BackupFile.h"
#include "profiles/ProfileNames.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>

#include <array>
#include <utility>

namespace {

QString FileFilter() {
    //: The file chooser's two filters, separated by ";;": keep the patterns in brackets as they are.
    return ProfilesMenu::tr("Profiles and backups (*.json);;All files (*)");
}

} // namespace

// Both this object and the menu are children of the button and are deleted with it; setMenu alone
// would not take ownership of the menu.
ProfilesMenu::ProfilesMenu(QPushButton* button, Pages pages)
    : QObject(button), m_button(button), m_menu(new QMenu(button)), m_pages(std::move(pages)) {
    //: The Profiles menu's name for screen readers.
    m_menu->setAccessibleName(tr("Profiles"));
    m_button->setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &ProfilesMenu::Rebuild);
}

void ProfilesMenu::Rebuild() {
    m_menu->clear();
    QString unreadable;
    m_profiles = ProfileStore().List(&unreadable);
    // The place in the list must stay below kProfileSpan. A profile at place 1048576 would get the
    // id 1048576 + 1048576 = 2097152, which is the one that exports the first profile.
    if (m_profiles.size() > static_cast<size_t>(kProfileSpan))
        m_profiles.resize(kProfileSpan);
    // Taken once, so that every profile is compared with the same record.
    const MouseSettings shown = m_pages.shown();
    // Only items made here carry an id and reach OnMenuCommand; the plain notices below are added
    // directly and stay disabled.
    auto add = [this](QMenu* menu, const QString& text, int id) {
        QAction* action = menu->addAction(text);
        action->setData(id);
        connect(action, &QAction::triggered, this, [this, id] { OnMenuCommand(id); });
        return action;
    };
    for (size_t i = 0; i < m_profiles.size(); ++i) {
        const StoredProfile& profile = m_profiles[i];
        // "&" would make the next letter a shortcut: names are shown as typed.
        QString text = QString(profile.name).replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (profile.Damaged())
            //: A menu item: %1 is a profile's name, %2 why its file cannot be used.
            text = tr("%1 (damaged: %2)").arg(text, profile.problem);
        QAction* action = add(m_menu, text, kFirstProfile + static_cast<int>(i));
        action->setCheckable(true);
        // Damaged() is tested first, so the backup of a damaged profile is never dereferenced.
        // Each profile is compared on its own: two holding the same settings are both ticked.
        action->setChecked(!profile.Damaged() && ProfileMatches(DecodeSettingsBytes(profile.backup->settings), shown));
        action->setEnabled(!profile.Damaged());
    }
    // The read error comes before the empty case, so a folder that cannot be read is not reported
    // as one without profiles.
    if (!unreadable.isEmpty())
        m_menu->addAction(tr("Cannot read the profiles folder: %1").arg(unreadable))->setEnabled(false);
    else if (m_profiles.empty())
        m_menu->addAction(tr("No profiles saved"))->setEnabled(false);
    m_menu->addSeparator();
    //: Items of the Profiles menu.
    add(m_menu, tr("Save as profile..."), kSaveAs);
    add(m_menu, tr("Import..."), kImport);
    // QT_TRANSLATE_NOOP only marks the titles for translation; tr(title) in the loop looks them up
    // when the menu is built.
    const std::array<std::pair<const char*, int>, 3> perProfile{{
        //: Submenus of the Profiles menu, each listing the profiles.
        {QT_TRANSLATE_NOOP("ProfilesMenu", "Export..."), kFirstExport},
        {QT_TRANSLATE_NOOP("ProfilesMenu", "Rename..."), kFirstRename},
        {QT_TRANSLATE_NOOP("ProfilesMenu", "Delete..."), kFirstDelete},
    }};
    for (const auto& [title, first] : perProfile) {
        QMenu* submenu = m_menu->addMenu(tr(title));
        for (size_t i = 0; i < m_profiles.size(); ++i) {
            QAction* action = add(submenu, QString(m_profiles[i].name).replace(QLatin1Char('&'), QStringLiteral("&&")),
                                  first + static_cast<int>(i));
            // A damaged file can still be renamed or deleted, but not exported as a sound profile.
            action->setEnabled(first != kFirstExport || !m_profiles[i].Damaged());
        }
        submenu->setEnabled(!m_profiles.empty());
    }
}

void ProfilesMenu::OnMenuCommand(int commandId) {
    if (commandId == kSaveAs)
        return SaveAs();
    if (commandId == kImport)
        return Import();
    // Integer division drops the place and leaves the group's first id. Renaming the third profile
    // has the id 3 * 1048576 + 2 = 3145730: the group is 3145728, kFirstRename, and the index is
    // 2.
    const int group = commandId / kProfileSpan * kProfileSpan;
    const auto index = static_cast<size_t>(commandId % kProfileSpan);
    // Turns away ids below the first group other than the two handled above, and places past the
    // end of the current list.
    if (group < kFirstProfile || index >= m_profiles.size())
        return;
    // A copy, not a reference: the handlers wait on dialogs, and a Rebuild in that time would
    // replace the list under them.
    const StoredProfile profile = m_profiles[index];
    switch (group) {
    case kFirstProfile:
        return ChooseProfile(profile);
    case kFirstExport:
        return Export(profile);
    case kFirstRename:
        return Rename(profile);
    case kFirstDelete:
        return Delete(profile);
    default:
        return;
    }
}

// Takes a mask of QMessageBox::StandardButton values as an int and returns the button chosen,
// which callers compare with QMessageBox::Yes.
int ProfilesMenu::Tell(const QString& title, const QString& text, int buttons) {
    return ShowMessageBox(m_button->window(), text, title, QMessageBox::StandardButtons(buttons));
}

void ProfilesMenu::ChooseProfile(const StoredProfile& profile) {
    // Read again: the file may have changed since the menu opened, and a damaged one is never applied.
    const std::optional<StoredProfile> now = ProfileStore().Find(profile.name);
    if (!now || now->Damaged()) {
        //: Title of a message box of the Profiles menu.
        Tell(tr("Profiles"),
             tr("The profile \"%1\" cannot be used: %2.")
                 .arg(profile.name, now ? now->problem
                                        //: Why a profile cannot be used, exported or renamed: its file went away.
                                        : tr("it is gone")),
             QMessageBox::Ok);
        return;
    }
    m_pages.load(SettingsForProfile(DecodeSettingsBytes(now->backup->settings), g_deviceSettings));
}

// Asks again with the rejected text still in the field, so the user can correct it. Callers must
// use the returned name, which is what ProfileNames::Checked hands back, not the raw input.
std::optional<QString> ProfilesMenu::AskName(const QString& title, const QString& label, const QString& initial) {
    QString typed = initial;
    for (;;) {
        QInputDialog dialog(m_button->window());
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(typed);
        if (RunModalDialog(dialog) != QDialog::Accepted)
            return std::nullopt;
        typed = dialog.textValue();
        QString problem;
        if (std::optional<QString> name = ProfileNames::Checked(typed, &problem))
            return name;
        Tell(title, tr("\"%1\" cannot be a profile name: %2.").arg(typed, problem), QMessageBox::Ok);
    }
}

// The first attempt never replaces; the store itself reports a clash, and only a Yes repeats the
// save with replace set. Declining and failing both return false, but only failing shows a
// message.
bool ProfilesMenu::SaveNamed(const QString& title, const QString& name, const Backup& backup) {
    const ProfileStore store;
    bool replace = false;
    for (;;) {
        QString problem;
        switch (store.Save(name, backup, replace, &problem)) {
        case SaveOutcome::kSaved:
            return true;
        case SaveOutcome::kExists:
            if (Tell(title, tr("A profile named \"%1\" exists. Replace it?").arg(name),
                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return false;
            replace = true;
            continue;
        case SaveOutcome::kFailed:
            Tell(title, tr("The profile \"%1\" could not be saved: %2").arg(name, problem), QMessageBox::Ok);
            return false;
        }
    }
}

void ProfilesMenu::SaveAs() {
    const QString title = tr("Save as profile");
    const std::optional<QString> name = AskName(title, tr("Name of the profile:"), QString());
    if (!name)
        return;
    Backup backup;
    backup.productId = kVexilProductId;
    backup.firmware = m_pages.firmware();
    // The record comes from the pages, so edits not yet applied to the mouse are saved too.
    backup.settings = EncodeSettingsBytes(m_pages.shown());
    SaveNamed(title, *name, backup);
}

void ProfilesMenu::Import() {
    const QString title = tr("Import profile");
    QFileDialog chooser(m_button->window(), title, QDir::homePath(), FileFilter());
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    if (RunModalDialog(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString path = chooser.selectedFiles().constFirst();
    const BackupRead read = ReadBackupFile(path, kVexilProductId);
    if (!read.backup) {
        Tell(title, tr("\"%1\" cannot be imported: %2.").arg(QFileInfo(path).fileName(), read.problem),
             QMessageBox::Ok);
        return;
    }
    // Without a name inside the file, its file name serves, less the last suffix: "fast.v2.json"
    // suggests "fast.v2". Either suggestion still passes the check in AskName.
    const QString suggested = read.backup->name.isEmpty() ? QFileInfo(path).completeBaseName() : read.backup->name;
    if (const std::optional<QString> name = AskName(title, tr("Name of the profile:"), suggested))
        SaveNamed(title, *name, *read.backup);
}

void ProfilesMenu::Export(const StoredProfile& profile) {
    const QString title = tr("Export profile");
    const std::optional<StoredProfile> now = ProfileStore().Find(profile.name);
    if (!now || now->Damaged()) {
        Tell(title,
             tr("The profile \"%1\" cannot be exported: %2.").arg(profile.name, now ? now->problem : tr("it is gone")),
             QMessageBox::Ok);
        return;
    }
    QFileDialog chooser(m_button->window(), title, QDir::home().filePath(ProfileNames::FileName(profile.name)),
                        FileFilter());
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no suffix: "mine" becomes "mine.json".
    chooser.setDefaultSuffix(QStringLiteral("json"));
    if (RunModalDialog(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString path = chooser.selectedFiles().constFirst();
    Backup backup = *now->backup;
    // Written into the file so that Import can suggest the same name, even if the file is called
    // something else.
    backup.name = now->name;
    QString problem;
    // The file dialog has asked before an existing file is replaced.
    if (SaveBackupFile(path, BackupToJson(backup), true, &problem) != SaveOutcome::kSaved)
        Tell(title, tr("\"%1\" could not be written: %2").arg(path, problem), QMessageBox::Ok);
}

void ProfilesMenu::Rename(const StoredProfile& profile) {
    const QString title = tr("Rename profile");
    const std::optional<QString> name = AskName(title, tr("New name of \"%1\":").arg(profile.name), profile.name);
    // An unchanged name ends here without touching the store.
    if (!name || *name == profile.name)
        return;
    QString problem;
    switch (ProfileStore().Rename(profile.name, *name, &problem)) {
    case ProfileStore::Change::kDone:
        return;
    case ProfileStore::Change::kExists:
        // Unlike SaveNamed, renaming offers no replacement; the other profile stays as it is.
        Tell(title, tr("A profile named \"%1\" exists already. Delete it first, or choose another name.").arg(*name),
             QMessageBox::Ok);
        return;
    // Supplies its own reason, then shares the message below with kFailed, whose reason comes from
    // the store.
    case ProfileStore::Change::kMissing:
        problem = tr("it is gone");
        break;
    case ProfileStore::Change::kFailed:
        break;
    }
    Tell(title, tr("The profile \"%1\" could not be renamed: %2").arg(profile.name, problem), QMessageBox::Ok);
}

void ProfilesMenu::Delete(const StoredProfile& profile) {
    const QString title = tr("Delete profile");
    if (Tell(title, tr("Delete the profile \"%1\"?").arg(profile.name), QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    QString problem;
    // Only kFailed is reported; a profile that is already missing ends quietly, as there is
    // nothing left to delete.
    if (ProfileStore().Remove(profile.name, &problem) == ProfileStore::Change::kFailed)
        Tell(title, tr("The profile \"%1\" could not be deleted: %2").arg(profile.name, problem), QMessageBox::Ok);
}
