/*
 * Drives the profiles menu of the main window against a simulated mouse and profile files on disk,
 * checking what reaches the pages, the mouse and the folder. A test puts profiles in the store,
 * calls Open(), pops the menu up so that its items are built, and triggers an item by command id
 * or by text. Dialogs and message boxes that an item raises are answered by handlers which
 * DialogAnswers installs for one scope. Command ids count along the store's list, so the position
 * of a profile in that list decides which id a test uses.
 */
#include "app/CUpdaterDlg.h"
#include "app/MainDialogTemplate.h"
#include "app/ProfilesMenu.h"
#include "controls/DialogBuilder.h"
#include "controls/MessageBox.h"
#include "controls/ModalDialog.h"
#include "controls/ReadablePalette.h"
#include "device/BuildInfo.h"
#include "pages/BasicPageTemplate.h"
#include "pages/CSensorDlg.h"
#include "profiles/BackupFile.h"
#include "profiles/ProfileStore.h"
#include "sim/SimulatedMouse.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/MenuSearch.h"
#include "tests/support/ProfileFolder.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsImages.h"
#include "tests/support/TextContrast.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Answers every modal dialog with `answer` while it lives, and every message box with `box`.
class DialogAnswers {
public:
    // Both setters hand back the handler they replace, and the members keep those for the
    // destructor. The box handler captures `this` to record texts; `messages` is declared before
    // the two handlers, so it is already constructed when they are installed.
    explicit DialogAnswers(
        std::function<int(QDialog&)> answer,
        std::function<int(const QString&)> box = [](const QString&) { return QMessageBox::Ok; })
        : m_previousDialog(SetModalDialogHandler(std::move(answer))),
          m_previousBox(SetMessageBoxHandler([this, box = std::move(box)](QWidget*, const QString& text, const QString&,
                                                                          QMessageBox::StandardButtons) {
              messages.push_back(text);
              return box(text);
          })) {}
    // Puts the earlier handlers back at the end of the scope, also when a failed ASSERT leaves it
    // early. Objects must therefore end in the reverse order of their creation, which plain block
    // scopes ensure.
    ~DialogAnswers() {
        SetModalDialogHandler(m_previousDialog);
        SetMessageBoxHandler(m_previousBox);
    }
    // The installed box handler holds this object's address, and a copy would restore the same
    // handlers a second time.
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    std::vector<QString> messages;

private:
    ModalDialogHandler m_previousDialog;
    MessageBoxHandler m_previousBox;
};

// The name dialog, answered with `name`; `asked` keeps what it offered.
std::function<int(QDialog&)> TypeName(const QString& name, QString* offered = nullptr) {
    // The function keeps the raw `offered` pointer, so the string it points to must live as long
    // as the handler is installed.
    return [name, offered](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        // A dialog of another kind is cancelled, so an item that raises the wrong dialog does not
        // pass for a name typed in.
        if (input == nullptr)
            return static_cast<int>(QDialog::Rejected);
        // Read before setTextValue() below, which overwrites the text the dialog came up with.
        if (offered != nullptr)
            *offered = input->textValue();
        input->setTextValue(name);
        return static_cast<int>(QDialog::Accepted);
    };
}

std::function<int(QDialog&)> PickFile(const QString& path) {
    // Selects the path in the chooser and reports acceptance, with no event loop run here. It
    // serves both directions: the export test names a file that does not exist yet, the import
    // then picks that same file.
    return [path](QDialog& dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(&dialog);
        if (chooser == nullptr)
            return static_cast<int>(QDialog::Rejected);
        chooser->selectFile(path);
        return static_cast<int>(QDialog::Accepted);
    };
}

class ProfilesMenuTest : public WindowFixture<> {
protected:
    void SetUp() override { WatchSimulatedHotplug(); }

    QPushButton* Button() const { return FindControl<QPushButton>(dialog.get(), MainDialogIds::kProfiles); }
    QMenu* Menu() const { return dialog->Profiles()->Menu(); }
    // Looked up afresh at each call, as the other two accessors do, so the result still belongs to
    // the current window after a test calls Open() a second time.
    QComboBox* PollingList() const { return FindControl<QComboBox>(dialog->BasicPage(), BasicPageIds::kPollingRate); }

    // Opens the menu as a click on the button does (the folder is read then) and closes it again.
    void OpenMenu() {
        // popup() returns at once, where exec() would wait for a choice. The actions built while
        // opening stay in the menu after hide(), so tests can look them up and trigger them
        // afterwards.
        Menu()->popup(Button()->mapToGlobal(QPoint(0, Button()->height())));
        Menu()->hide();
    }
    // Opens the menu and chooses the item with the command id.
    void Choose(int id) {
        // Opens first because the items exist only once the menu has been opened, and because
        // opening reads the folder again. A failed ASSERT in here ends this helper, not the
        // calling test, though the test is still marked as failed.
        OpenMenu();
        QAction* action = FindCommand(Menu(), id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
    }

    // Starting point for profiles: a test changes single fields, so what differs from the factory
    // state is exactly what it sets.
    static MouseSettings Factory() { return Decoded(SimulatedMouse::FactoryImage()); }

    // A fixture member, so each test has its own, in place before the test body saves its first
    // profile.
    ProfileFolder folder;
};

// Follows one profile from the store to the pages and then to the mouse. The profile differs from
// the factory settings in a list and in a number field, so both kinds of control are seen to
// change.
TEST_F(ProfilesMenuTest, AChosenProfileGoesOnThePagesAndOnlyApplyWritesIt) {
    MouseSettings game = Factory();
    game.pollingRateCode = 8; // 1000 Hz
    game.cpiStage[2] = {0, 5000, 5000};
    ASSERT_EQ(ProfileStore().Save(QStringLiteral("Game"), BackupOf(game), false, nullptr), SaveOutcome::kSaved);
    Open();
    // Memory and write count are taken after Open(), so whatever opening the window sends is not
    // mistaken for a write caused by the menu.
    const ConfigImage held = mouse.Memory();
    const int writes = mouse.WriteCommandsReceived();
    // Nothing is read at start-up: the menu is built as it opens.
    EXPECT_TRUE(Menu()->actions().isEmpty());

    OpenMenu();
    QAction* item = FindCommand(Menu(), ProfilesMenu::kFirstProfile);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Game"));
    // The pages still show the factory settings here, which differ from this profile, so it
    // carries no tick.
    EXPECT_FALSE(item->isChecked());
    item->trigger();

    EXPECT_EQ(PollingList()->currentText(), QStringLiteral("1000Hz"));
    EXPECT_EQ(dialog->BasicPage()->StageValue(2, CSensorDlg::AxisX), 5000u);
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_EQ(mouse.WriteCommandsReceived(), writes);
    EXPECT_EQ(mouse.Memory(), held);
    // What the pages show now is the profile: its item is ticked. The folder is read again each time: a profile
    // saved meanwhile from the command line is there.
    ASSERT_EQ(ProfileStore().Save(QStringLiteral("Later"), BackupOf(Factory()), false, nullptr), SaveOutcome::kSaved);
    OpenMenu();
    EXPECT_TRUE(FindCommand(Menu(), ProfilesMenu::kFirstProfile)->isChecked());
    // Ids follow the list: "Game" is kFirstProfile and "Later" is kFirstProfile + 1. Items are
    // searched for again after each opening, since the menu is rebuilt then.
    ASSERT_NE(FindCommand(Menu(), ProfilesMenu::kFirstProfile + 1), nullptr);
    EXPECT_EQ(FindCommand(Menu(), ProfilesMenu::kFirstProfile + 1)->text(), QStringLiteral("Later"));
    EXPECT_FALSE(FindCommand(Menu(), ProfilesMenu::kFirstProfile + 1)->isChecked());

    QTest::mouseClick(Apply(), Qt::LeftButton);
    // Exactly one write command carries both changes, the polling rate and the CPI stage.
    EXPECT_EQ(mouse.WriteCommandsReceived(), writes + 1);
    EXPECT_EQ(Decoded(mouse.Memory()).pollingRateCode, 8);
    EXPECT_EQ(Decoded(mouse.Memory()).cpiStage[2].x, 5000);
    EXPECT_FALSE(Apply()->isEnabled());
}

TEST_F(ProfilesMenuTest, SaveAsSavesWhatThePagesShowAndAsksBeforeReplacing) {
    Open();
    // An edit not applied yet: the pages show 2000 Hz, the mouse holds 8000 Hz.
    const int index = PollingList()->findText(QStringLiteral("2000Hz"));
    // findText() gives -1 when no entry matches, and selecting -1 would clear the list instead of
    // choosing a rate.
    ASSERT_GE(index, 0);
    PollingList()->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it for the page to take the edit.
    emit PollingList()->activated(index);
    ASSERT_TRUE(Apply()->isEnabled());
    const int writes = mouse.WriteCommandsReceived();
    {
        DialogAnswers answers(TypeName(QStringLiteral("../My game")));
        Choose(ProfilesMenu::kSaveAs);
        EXPECT_TRUE(answers.messages.empty());
    }
    const std::optional<StoredProfile> saved = ProfileStore().Find(QStringLiteral("../My game"));
    ASSERT_TRUE(saved.has_value());
    ASSERT_FALSE(saved->Damaged()) << saved->problem.toStdString();
    // A name may hold characters that mean something in a path. Each dot is written as %2E and the
    // slash as %2F, so "../My game" becomes "%2E%2E%2FMy game.json" and stays inside the profiles
    // folder.
    EXPECT_TRUE(QFile::exists(folder.Profiles() + QStringLiteral("/%2E%2E%2FMy game.json")));
    // Code 4 is the 2000 Hz on the page (8000 / 4), not the 8000 Hz still in the mouse: the
    // profile is taken from the pages.
    EXPECT_EQ(DecodeSettingsBytes(saved->backup->settings).pollingRateCode, 4);
    EXPECT_EQ(saved->backup->firmware, QStringLiteral("V1.07"));
    EXPECT_EQ(mouse.WriteCommandsReceived(), writes);
    OpenMenu();
    QAction* item = FindCommand(Menu(), ProfilesMenu::kFirstProfile);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("../My game"));
    EXPECT_TRUE(item->isChecked());

    // The same name again: replaced only when the user says yes.
    const QByteArray before = [&] {
        QFile file(saved->path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // A different rate from the saved one, so a replaced profile (code 16, 500 Hz) can be told
    // from one left alone (code 4).
    PollingList()->setCurrentIndex(PollingList()->findText(QStringLiteral("500Hz")));
    emit PollingList()->activated(PollingList()->currentIndex());
    // "No" has to come first: it must leave code 4 in place, and only then may "yes" turn it into
    // 16. A new DialogAnswers in each pass starts with an empty message list, so one question is
    // expected both times.
    for (const bool yes : {false, true}) {
        DialogAnswers answers(TypeName(QStringLiteral("../My game")),
                              [yes](const QString&) { return yes ? QMessageBox::Yes : QMessageBox::No; });
        Choose(ProfilesMenu::kSaveAs);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(answers.messages[0].contains(QStringLiteral("exists. Replace it?")));
        const uint8_t code =
            DecodeSettingsBytes(ProfileStore().Find(QStringLiteral("../My game"))->backup->settings).pollingRateCode;
        EXPECT_EQ(code, yes ? 16 : 4) << yes;
    }
}

// Takes one profile through export, delete, import and rename, with a damaged one listed before it
// throughout. "Broken" sorts first, so "Desk" is at index 1 in the profile list and in each
// submenu.
TEST_F(ProfilesMenuTest, ExportImportRenameAndDelete) {
    ASSERT_EQ(ProfileStore().Save(QStringLiteral("Desk"), BackupOf(Factory()), false, nullptr), SaveOutcome::kSaved);
    ASSERT_EQ(ProfileStore().Save(QStringLiteral("Broken"), BackupOf(Factory()), false, nullptr), SaveOutcome::kSaved);
    QFile broken(ProfileStore().PathOf(QStringLiteral("Broken")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Valid JSON that lacks everything a backup needs, so the profile is found but cannot be read.
    broken.write("{}");
    // Closing flushes the text to disk before the menu reads the folder.
    broken.close();
    Open();

    // Listed, with the reason, but never applied or exported.
    OpenMenu();
    QAction* damaged = FindCommand(Menu(), ProfilesMenu::kFirstProfile);
    ASSERT_NE(damaged, nullptr);
    EXPECT_TRUE(damaged->text().startsWith(QStringLiteral("Broken (damaged: "))) << damaged->text().toStdString();
    EXPECT_FALSE(damaged->isEnabled());
    // The damaged profile keeps its place in the export submenu, greyed out, which is why "Desk"
    // is exported through kFirstExport + 1 below.
    EXPECT_FALSE(FindCommand(Menu(), ProfilesMenu::kFirstExport)->isEnabled());

    const QString file = folder.Base() + QStringLiteral("/desk export.json");
    {
        DialogAnswers answers(PickFile(file));
        Choose(ProfilesMenu::kFirstExport + 1);
        EXPECT_TRUE(answers.messages.empty());
    }
    QFile exported(file);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const std::optional<Backup> read = BackupFromJson(exported.readAll(), kVexilProductId, nullptr);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, QStringLiteral("Desk"));

    {
        DialogAnswers answers([](QDialog&) { return static_cast<int>(QDialog::Accepted); },
                              [](const QString&) { return QMessageBox::Yes; });
        Choose(ProfilesMenu::kFirstDelete + 1);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0], QStringLiteral("Delete the profile \"Desk\"?"));
    }
    EXPECT_FALSE(ProfileStore().Find(QStringLiteral("Desk")).has_value());

    // Import offers the name saved in the file; a file dialog comes first, then the name.
    QString offered;
    int asked = 0;
    {
        DialogAnswers answers([&](QDialog& dialog) {
            ++asked;
            // The first dialog of an import is the file chooser and the second asks for the name;
            // the counter tells them apart. Each helper builds a handler that is called on the
            // spot.
            return asked == 1 ? PickFile(file)(dialog) : TypeName(QStringLiteral("Desk again"), &offered)(dialog);
        });
        Choose(ProfilesMenu::kImport);
        EXPECT_TRUE(answers.messages.empty());
    }
    // The name comes from inside the file: "Desk", not the "desk export" of its file name.
    EXPECT_EQ(offered, QStringLiteral("Desk"));
    ASSERT_TRUE(ProfileStore().Find(QStringLiteral("Desk again")).has_value());

    {
        DialogAnswers answers(TypeName(QStringLiteral("Büro")));
        Choose(ProfilesMenu::kFirstRename + 1); // the list: Broken, Desk again
    }
    QStringList names;
    for (const StoredProfile& profile : ProfileStore().List())
        names << profile.name;
    // Comparing the whole list shows that "Desk again" is gone, so the rename moved the profile
    // rather than copying it, and that a name with an umlaut survives the way through the file
    // system.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Broken"), QStringLiteral("Büro")}));
}

// Past a thousand profiles, the item a user picks in a submenu still acts on the profile it names.
TEST_F(ProfilesMenuTest, ManyProfilesEachItemActsOnItsOwn) {
    // Numbers run from 0 to 1000, so "p1000" is the last profile and has a thousand before it.
    constexpr int kCount = 1001;
    const ProfileStore store;
    ASSERT_EQ(store.Save(QStringLiteral("p0000"), BackupOf(Factory()), false, nullptr), SaveOutcome::kSaved);
    for (int i = 1; i < kCount; ++i) {
        // Copying the first file spares a thousand saves. The copies have identical contents, so
        // the distinct names the menu shows can come only from the file names. The number is
        // padded to four digits: 7 gives "p0007".
        ASSERT_TRUE(QFile::copy(store.PathOf(QStringLiteral("p0000")),
                                store.PathOf(QStringLiteral("p%1").arg(i, 4, 10, QLatin1Char('0')))));
    }
    Open();
    OpenMenu();
    QAction* rename = nullptr;
    for (QAction* action : Menu()->actions()) {
        // Goes by the texts a user reads, not by command id, because the question is whether the
        // item with this text reaches this profile.
        if (action->menu() != nullptr && action->text() == QStringLiteral("Rename...")) {
            for (QAction* item : action->menu()->actions()) {
                if (item->text() == QStringLiteral("p1000"))
                    rename = item;
            }
        }
    }
    ASSERT_NE(rename, nullptr);
    {
        // Any question is answered yes, a delete's too.
        DialogAnswers answers(TypeName(QStringLiteral("renamed")), [](const QString&) { return QMessageBox::Yes; });
        // Should the item land on a delete, the "yes" above would let it go through, and the
        // recorded question would fail the check below.
        rename->trigger();
        EXPECT_TRUE(answers.messages.empty());
    }
    EXPECT_TRUE(store.Find(QStringLiteral("renamed")).has_value());
    EXPECT_FALSE(store.Find(QStringLiteral("p1000")).has_value());
    // The first profile must still be there, which an id taken for one at the start of the list
    // would break.
    EXPECT_TRUE(store.Find(QStringLiteral("p0000")).has_value());
}

TEST_F(ProfilesMenuTest, GreyedOutWhileNoMouseIsThere) {
    // Unplugged before Open(), so the window's very first state is the one without a mouse; the
    // later steps cover the changes while it is open.
    mouse.Unplug();
    Open();
    EXPECT_FALSE(Button()->isEnabled());
    mouse.PlugIn();
    ASSERT_TRUE(PumpUntil([&] { return Tabs()->isEnabled(); }));
    // Checked straight after the tabs come alive, without another wait, so the button has to
    // change no later than they do.
    EXPECT_TRUE(Button()->isEnabled());
    mouse.Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !Tabs()->isEnabled(); }));
    EXPECT_FALSE(Button()->isEnabled());
}

// The menu's items read at 4.5:1 on the light palette and on a dark one, the greyed-out ones too.
TEST_F(ProfilesMenuTest, MenuReadsOnALightAndADarkPalette) {
    ASSERT_EQ(ProfileStore().Save(QStringLiteral("Desk"), BackupOf(Factory()), false, nullptr), SaveOutcome::kSaved);
    ASSERT_EQ(ProfileStore().Save(QStringLiteral("Broken"), BackupOf(Factory()), false, nullptr), SaveOutcome::kSaved);
    QFile broken(ProfileStore().PathOf(QStringLiteral("Broken")));
    // Truncating to an empty file is enough to make the profile damaged, which gives the menu
    // greyed-out items to measure.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.close();
    const QPalette light = QApplication::palette();
    // Only the style's name is kept: QApplication owns the current style object and deletes it
    // when another is set.
    const QString style = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    {
        const ReadablePalette readable;
        // Light has to come first, as that pass uses the palette the application started with and
        // the dark one set later stays in force for the rest of the loop.
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(dark ? "dark" : "light");
            if (dark) {
                QPalette palette;
                const QColor face(53, 53, 53);
                for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
                    palette.setColor(role, face);
                for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    palette.setColor(role, QColor(240, 240, 240));
                // Has to follow the loop above: setColor() without a group sets all groups, the
                // disabled one included. Grey 127 on the face of 53 gives a contrast of only about
                // 3.1:1, so the greyed-out items cannot reach 4.5:1 in these colours as given.
                for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    palette.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
                palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
                QApplication::setPalette(palette);
            }
            Open();
            dialog->show();
            Menu()->popup(Button()->mapToGlobal(QPoint(0, Button()->height())));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu()));
            // Clears any highlighted item, so that all of them are measured in their normal
            // colours.
            Menu()->setActiveAction(nullptr);
            const QImage image = Menu()->grab().toImage();
            if (const QString shots = qEnvironmentVariable("VEXIL_SHOTS_DIR"); !shots.isEmpty())
                image.save(QDir(shots).filePath(dark ? QStringLiteral("profiles-menu-dark.png")
                                                     : QStringLiteral("profiles-menu-light.png")));
            int measured = 0;
            for (QAction* action : Menu()->actions()) {
                if (action->isSeparator())
                    continue;
                QRect area = Menu()->actionGeometry(action);
                // Measures the middle of the item, leaving out 24 pixels at either side, where a
                // tick or submenu arrow may stand, and 2 at top and bottom: an item of 200 by 24
                // is measured over 152 by 20.
                const TextContrast::Measure measure = TextContrast::Measured(image, area.adjusted(24, 2, -24, -2));
                EXPECT_GE(measure.ratio, kMinimumTextContrast) << action->text().toStdString();
                ++measured;
            }
            // Without the count, a menu with no items would pass, as the loop would have nothing
            // to check.
            EXPECT_EQ(measured, 7); // two profiles, save, import and the three submenus
            Menu()->hide();

            // The name dialog of "Save as profile..." as the user meets it.
            bool asked = false;
            DialogAnswers answers([&](QDialog& nameDialog) {
                asked = true;
                nameDialog.show();
                // EXPECT rather than ASSERT, because a fatal assertion returns no value and would
                // not compile in a handler that returns an int.
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&nameDialog));
                const QImage shot = nameDialog.grab().toImage();
                if (const QString shots = qEnvironmentVariable("VEXIL_SHOTS_DIR"); !shots.isEmpty())
                    shot.save(QDir(shots).filePath(dark ? QStringLiteral("profiles-save-as-dark.png")
                                                        : QStringLiteral("profiles-save-as-light.png")));
                for (QLabel* label : nameDialog.findChildren<QLabel*>()) {
                    // The label's rectangle is mapped to the dialog's coordinates, as the picture
                    // is of the whole dialog while a label may sit inside a nested widget.
                    const QRect area(label->mapTo(&nameDialog, QPoint(0, 0)), label->size());
                    EXPECT_GE(TextContrast::Measured(shot, area).ratio, kMinimumTextContrast)
                        << label->text().toStdString();
                }
                // Cancelled, so nothing is saved and the dark pass finds the same two profiles and
                // seven items.
                return static_cast<int>(QDialog::Rejected);
            });
            Choose(ProfilesMenu::kSaveAs);
            // Shows that the handler ran; otherwise its contrast checks would be skipped without a
            // failure.
            EXPECT_TRUE(asked);
        }
    }
    // Palette and style belong to the whole application, so they are put back for tests that run
    // later in the same process.
    QApplication::setPalette(light);
    QApplication::setStyle(QStyleFactory::create(style));
}

} // namespace
