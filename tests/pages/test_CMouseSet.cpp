/*
 * Checks the page that assigns actions to mouse buttons, from the click on a row to the entry
 * written in g_workSettings. A row's button selects the entry and opens the shared menu; the
 * chosen command then changes that entry and the row's caption, and has the main window compare
 * the working and device records. Commands that need a dialog go through RunModalDialog, so a test
 * installs a handler that operates the dialog and returns its result without a modal loop. The
 * page reads the records on LoadFromSettings, so they must be filled before it is called. The last
 * test checks that handler mechanism itself.
 */
#include "controls/ModalDialog.h"
#include "device/MouseSettings.h"
#include "pages/CFixedCPI.h"
#include "pages/CKeyboard.h"
#include "pages/CMouseSet.h"
#include "pages/MainWindowLink.h"
#include "rules/ButtonActions.h"
#include "rules/KeyTables.h"
#include "tests/support/MenuSearch.h"
#include "tests/support/RecordingWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes the keys that reach the page's parent.
class KeyWatcher : public QWidget {
public:
    std::vector<int> keys;

protected:
    // The base class is not called and the event stays accepted, so a key is noted once and climbs
    // no further.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// A row's place is not its entry number: the rows edit entries 1, 2, 3, 4, 6 and 7, and in
// left-handed mode 1039 edits entry 0 instead of 1.
constexpr int kRowIds[] = {1039, 1040, 1041, 1042, 1043, 1044};

// The default filter of 8 matches what the factory defaults put into the entries compared here. A
// test that changes a filter has to pass its own value.
ButtonEntry Entry(uint8_t type, uint8_t code, uint16_t param1 = 0, uint16_t param2 = 0, uint8_t filter = 8) {
    return ButtonEntry{type, code, param1, param2, filter};
}

QStringList Texts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

QMenu* Submenu(QMenu* root, const QString& title) {
    for (QAction* action : root->actions()) {
        // Plain commands such as "DISABLE" have no menu and are passed over even when the text
        // matches.
        if (action->menu() != nullptr && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

class MouseSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both records get the same defaults before the load, so the page starts with nothing to
        // apply and with default captions for later tests to compare against.
        ApplyDefaults(g_workSettings);
        ApplyDefaults(g_deviceSettings);
        page.LoadFromSettings();
    }
    void TearDown() override {
        page.Menu()->hide();
        // Handlers may hold references to a test's locals, so none may stay installed after the
        // test.
        SetModalDialogHandler(nullptr);
    }

    // Clicks a row's button and chooses a command from the menu it opens.
    void Choose(int rowId, int commandId) {
        page.RowButton(rowId)->click();
        // A failed ASSERT leaves this helper, not the calling test, which then goes on to its own
        // checks.
        ASSERT_TRUE(page.Menu()->isVisible());
        QAction* action = FindCommand(page.Menu(), commandId);
        ASSERT_NE(action, nullptr) << commandId;
        // A real choice closes the menu before its command runs; here that has to be done by hand,
        // because trigger() leaves the menu open.
        page.Menu()->hide();
        action->trigger();
    }
    QString Caption(int rowId) const { return page.RowButton(rowId)->text(); }
    void ClickLeftHanded() { QTest::mouseClick(page.LeftHandedBox(), Qt::LeftButton, {}, QPoint(4, 4)); }

    // Declared before the page, so it is there when the page is built and outlives it.
    RecordingWindow window;
    CMouseSet page;
};

TEST_F(MouseSetTest, MenuListsEveryActionUnderItsHeading) {
    QMenu* root = page.Menu();
    EXPECT_EQ(Texts(root), QStringList({"MOUSE", "KEYBOARD KEY", "CPI", "MEDIA", "DISABLE"}));
    EXPECT_EQ(Texts(Submenu(root, "MOUSE")), QStringList({"LEFT CLICK", "RIGHT CLICK", "MIDDLE CLICK", "FORWARD",
                                                          "BACK", "SCROLL UP", "SCROLL DOWN"}));
    EXPECT_EQ(Texts(Submenu(root, "CPI")), QStringList({"CPI LOOP", "FIXED CPI"}));
    EXPECT_EQ(Texts(Submenu(root, "MEDIA")), QStringList({"PLAY/PAUSE", "NEXT", "PREVIOUS", "MUTE", "VOLUME UP",
                                                          "VOLUME DOWN", "BROWSER", "EXPLORER"}));
    // Together with the titles above this accounts for 19 commands: 7 mouse, 1 key, 2 CPI, 8 media
    // and 1 disable. FindCommand has to look into the submenus to find most of them.
    for (int id : {8001, 8002, 8003, 8004, 8005, 8006, 8007, 8021, 8022, 8023, 8024, 8025, 8026, 8027, 8028, 8040, 8051,
                   8052, 8060})
        EXPECT_NE(FindCommand(root, id), nullptr) << id;
}

// Every fixed action of the shared table (whose codes and captions the rules tests check), from every row.
TEST_F(MouseSetTest, EveryFixedCommandWritesItsCodesAndCaptionIntoTheChosenRow) {
    std::vector<const AssignableAction*> fixed;
    for (const AssignableAction& action : AssignableActions()) {
        if (action.HasFixedCodes())
            fixed.push_back(&action);
    }
    // 17 of the 19 commands carry their own codes; KEYBOARD KEY (8040) and FIXED CPI (8052) get
    // theirs from a dialog.
    ASSERT_EQ(fixed.size(), 17u);
    const std::vector<std::pair<int, size_t>> rows = {{1039, 1}, {1040, 2}, {1041, 3}, {1042, 4}, {1043, 6}, {1044, 7}};
    for (const auto& [rowId, entryIndex] : rows) {
        for (const AssignableAction* action : fixed) {
            ApplyDefaults(g_workSettings);
            // The filter belongs to the button, not to the action. A value other than the default
            // shows that a command leaves it as it was.
            g_workSettings.button[entryIndex].multiclickFilter = 5;
            const MouseSettings before = g_workSettings;
            Choose(rowId, action->commandId);

            const ButtonEntry expected{static_cast<uint8_t>(action->kind), action->actionCode, action->param1,
                                       action->param2, 5};
            EXPECT_EQ(g_workSettings.button[entryIndex], expected) << rowId << " " << action->commandId;
            EXPECT_EQ(Caption(rowId).toStdString(), action->caption) << rowId << " " << action->commandId;
            // Putting the changed entry into the earlier copy makes the two records equal only if
            // no other field was touched.
            MouseSettings others = before;
            others.button[entryIndex] = g_workSettings.button[entryIndex];
            EXPECT_EQ(g_workSettings, others) << rowId << " " << action->commandId;
            EXPECT_EQ(window.applyEnabled, SettingsDiffer(g_workSettings, g_deviceSettings));
        }
    }
    // One check per choice, so 6 rows times 17 commands make 102 calls.
    EXPECT_EQ(window.calls, static_cast<int>(rows.size() * fixed.size()));
}

TEST_F(MouseSetTest, ScrollDownForTheMiddleButton) {
    Choose(1040, 8007);
    EXPECT_EQ(g_workSettings.button[2].actionType, 1);
    EXPECT_EQ(g_workSettings.button[2].actionCode, 0xFF);
    EXPECT_EQ(Caption(1040), QStringLiteral("SCROLL DOWN"));
    EXPECT_TRUE(window.applyEnabled);
    // Choosing the default again undoes the change.
    Choose(1040, 8003);
    // The check compares the two records rather than remembering that something was edited, so
    // going back to the default clears it.
    EXPECT_FALSE(window.applyEnabled);
}

TEST_F(MouseSetTest, WheelRowsLoseFixedCpiAndButtonRowsGetItBack) {
    // Clicking a row adjusts the one menu that all rows share, before any command is chosen.
    page.RowButton(1043)->click();
    EXPECT_EQ(Texts(page.CpiMenu()), QStringList({"CPI LOOP"}));
    EXPECT_EQ(FindCommand(page.Menu(), 8052), nullptr);
    page.RowButton(1044)->click(); // already gone: nothing more to take
    EXPECT_EQ(Texts(page.CpiMenu()), QStringList({"CPI LOOP"}));
    EXPECT_EQ(page.SelectedEntry(), 7);

    page.RowButton(1040)->click();
    EXPECT_EQ(Texts(page.CpiMenu()), QStringList({"CPI LOOP", "FIXED CPI"}));
    page.RowButton(1041)->click(); // already there: not added twice
    EXPECT_EQ(Texts(page.CpiMenu()), QStringList({"CPI LOOP", "FIXED CPI"}));
    EXPECT_EQ(page.SelectedEntry(), 3);
}

TEST_F(MouseSetTest, MenuOpensAtTheButtonsBottomLeftCorner) {
    // The page has to be on screen for the button's global position to mean anything.
    page.show();
    QPushButton* button = page.RowButton(1042);
    button->click();
    ASSERT_TRUE(page.Menu()->isVisible());
    EXPECT_EQ(page.Menu()->pos(), button->mapToGlobal(QPoint(0, button->height())));
    page.Menu()->hide();
    EXPECT_EQ(g_workSettings.button[4], Entry(0, 0x08)); // closing without a choice changes nothing
    EXPECT_EQ(window.calls, 0);
}

TEST_F(MouseSetTest, KeyboardKeyAssignsTheCapturedKeyWithItsModifiers) {
    SetModalDialogHandler([](QDialog& dialog) {
        // The cast throws if the command opened some other kind of dialog, which fails the test at
        // once.
        auto& keys = dynamic_cast<CKeyboard&>(dialog);
        keys.show();
        keys.CtrlBox()->setChecked(true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0x61, 0, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 38, 0x61, 0, QStringLiteral("a"));
        QApplication::sendEvent(keys.OkButton(), &press);
        QApplication::sendEvent(keys.OkButton(), &release);
        // The capture is queued, so it has to be delivered before "OK" is clicked; otherwise the
        // dialog would end without a key.
        QCoreApplication::sendPostedEvents();
        keys.OkButton()->click();
        return keys.result();
    });
    Choose(1041, 8040);
    // Kind 2 keeps the modifier bits in the code (0x01 for CTRL) and the key in the first
    // parameter. The key is stored as 0x04, not as its virtual key 0x41.
    EXPECT_EQ(g_workSettings.button[3], Entry(2, 0x01, 0x04, 0));
    // Right after the choice the caption is spelled as the dialog spells it, with CTRL in
    // capitals.
    EXPECT_EQ(Caption(1041), QStringLiteral("CTRL+A"));
    EXPECT_TRUE(window.applyEnabled);

    // A reload names it the way the captions always do.
    page.LoadFromSettings();
    EXPECT_EQ(Caption(1041), QStringLiteral("Ctrl+A"));
}

TEST_F(MouseSetTest, DialogsThatGiveNothingChangeNothingButStillRunTheCheck) {
    struct Case {
        const char* what;
        int commandId;
        // Plays the user's part and returns what the modal loop would have returned.
        ModalDialogHandler answer;
    };
    const std::vector<Case> cases = {
        {"fixed CPI cancelled", 8052,
         [](QDialog& d) {
             d.reject();
             return d.result();
         }},
        {"key dialog, OK with nothing", 8040,
         [](QDialog& d) {
             d.show();
             dynamic_cast<CKeyboard&>(d).OkButton()->click();
             return d.result();
         }},
        {"key dialog, CTRL but no key this time", 8040,
         [](QDialog& d) {
             auto& keys = dynamic_cast<CKeyboard&>(d);
             keys.show();
             keys.CtrlBox()->setChecked(true);
             keys.OkButton()->click();
             return d.result();
         }},
        {"key dialog closed", 8040,
         [](QDialog& d) {
             d.show();
             d.close();
             return d.result();
         }},
    };
    // The page must not take this old key for a new one when the dialog ends without a text.
    g_lastVirtualKey = 0x41; // left behind by an earlier run
    for (const Case& c : cases) {
        const MouseSettings before = g_workSettings;
        const int calls = window.calls;
        SetModalDialogHandler(c.answer);
        Choose(1042, c.commandId);
        EXPECT_EQ(g_workSettings, before) << c.what;
        EXPECT_EQ(Caption(1042), QStringLiteral("BACK")) << c.what;
        // The check runs once even after a cancel, so callers may count on it after every menu
        // command.
        EXPECT_EQ(window.calls, calls + 1) << c.what;
    }
}

TEST_F(MouseSetTest, FixedCpiStoresBothAxesAndCaptionsThem) {
    struct Case {
        const char* x;
        const char* y;
        ButtonEntry stored;
        const char* caption;
    };
    // X goes into the first parameter and Y into the second. Equal axes get the short caption even
    // though the separate box was ticked.
    for (const Case& c : {Case{"800", "1600", Entry(0x0C, 0, 800, 1600), "X: 800, Y: 1600"},
                          Case{"800", "800", Entry(0x0C, 0, 800, 800), "CPI: 800"}}) {
        SetModalDialogHandler([&c](QDialog& d) {
            auto& cpi = dynamic_cast<CFixedCPI&>(d);
            cpi.show();
            cpi.SeparateBox()->setChecked(true);
            cpi.XEdit()->setText(QString::fromLatin1(c.x));
            cpi.YEdit()->setText(QString::fromLatin1(c.y));
            cpi.OkButton()->click();
            return d.result();
        });
        Choose(1040, 8052);
        EXPECT_EQ(g_workSettings.button[2], c.stored) << c.caption;
        EXPECT_EQ(Caption(1040).toStdString(), c.caption);
    }
}

TEST_F(MouseSetTest, LoadsLeftHandedModeFromTheRightButtonClickingLeft) {
    g_workSettings.button[0] = Entry(0x20, 0xCD);
    // The right button acting as a left click is what marks the mode; no flag of its own is set
    // here. Row 1 then stands for the left button and edits entry 0.
    g_workSettings.button[1] = Entry(0, 0x01);
    page.LoadFromSettings();
    EXPECT_TRUE(page.LeftHandedBox()->isChecked());
    EXPECT_EQ(page.Row1Label()->text(), QStringLiteral("Left Button"));
    EXPECT_EQ(Caption(1039), QStringLiteral("PLAY/PAUSE"));
    EXPECT_EQ(page.SelectedEntry(), 0);

    // Assignments keep the mode; row 1 goes on editing button[0].
    SetModalDialogHandler([](QDialog& d) {
        auto& cpi = dynamic_cast<CFixedCPI&>(d);
        cpi.OkButton()->click();
        return d.result();
    });
    Choose(1039, 8052);
    // The dialog was confirmed untouched, so its starting value of 400 is stored for both axes.
    EXPECT_EQ(g_workSettings.button[0], Entry(0x0C, 0, 400, 400));
    EXPECT_EQ(Caption(1039), QStringLiteral("CPI: 400"));
    EXPECT_TRUE(page.LeftHandedBox()->isChecked());
    EXPECT_EQ(page.Row1Label()->text(), QStringLiteral("Left Button"));
    Choose(1039, 8005);
    EXPECT_EQ(g_workSettings.button[0], Entry(0, 0x08));
    EXPECT_EQ(g_workSettings.button[1], Entry(0, 0x01));
}

TEST_F(MouseSetTest, TogglingLeftHandedMovesTheActionAndKeepsTheCaption) {
    Choose(1039, 8003);
    ASSERT_EQ(Caption(1039), QStringLiteral("MIDDLE CLICK"));
    // Different filters on the two entries make it visible whether a filter travels with its
    // action.
    g_workSettings.button[0].multiclickFilter = 3;
    g_workSettings.button[1].multiclickFilter = 11;
    const MouseSettings normal = g_workSettings;
    const int calls = window.calls;

    ClickLeftHanded();
    EXPECT_TRUE(page.LeftHandedBox()->isChecked());
    EXPECT_EQ(page.Row1Label()->text(), QStringLiteral("Left Button"));
    EXPECT_EQ(Caption(1039), QStringLiteral("MIDDLE CLICK"));
    // The two entries trade places whole. Before the click entry 0 was a left click with filter 3
    // and entry 1 a middle click with filter 11; now the middle click with 11 is in entry 0 and
    // the left click with 3 in entry 1. The row moves from entry 1 to entry 0 too, which is why
    // its caption stays.
    EXPECT_EQ(g_workSettings.button[0], Entry(0, 0x04, 0, 0, 11));
    EXPECT_EQ(g_workSettings.button[1], Entry(0, 0x01, 0, 0, 3));
    EXPECT_EQ(window.calls, calls + 1);
    EXPECT_TRUE(window.applyEnabled);

    Choose(1039, 8005);
    EXPECT_EQ(g_workSettings.button[0], Entry(0, 0x08, 0, 0, 11));
    // The middle click is put back so that the second toggle can be compared with the whole record
    // saved at the start.
    Choose(1039, 8003);

    ClickLeftHanded();
    EXPECT_FALSE(page.LeftHandedBox()->isChecked());
    EXPECT_EQ(page.Row1Label()->text(), QStringLiteral("Right Button"));
    EXPECT_EQ(g_workSettings, normal);
    EXPECT_EQ(page.SelectedEntry(), 1);
}

TEST_F(MouseSetTest, LoadShowsEveryRowAndKeepsCaptionsOfUnlistedCombinations) {
    g_workSettings.button[2] = Entry(0, 0x20); // no such mouse button
    g_workSettings.button[3] = Entry(7, 0x01); // no such kind
    g_workSettings.button[4] = Entry(2, 0x08, 0x2C);
    g_workSettings.button[6] = Entry(0xFF, 0);
    g_workSettings.button[7] = Entry(0x0C, 0, 800, 1600);
    g_workSettings.button[1] = Entry(0x18, 0x94, 1);
    // Row 1 is given an action other than a left click, so this load stays in normal mode. The
    // rows with unknown codes keep the captions from the load in SetUp, and loading neither
    // corrects the record nor runs the change check.
    const MouseSettings before = g_workSettings;
    page.LoadFromSettings();
    EXPECT_EQ(Caption(1039), QStringLiteral("EXPLORER"));
    EXPECT_EQ(Caption(1040), QStringLiteral("MIDDLE CLICK"));
    EXPECT_EQ(Caption(1041), QStringLiteral("FORWARD"));
    EXPECT_EQ(Caption(1042), QStringLiteral("Win+Space"));
    EXPECT_EQ(Caption(1043), QStringLiteral("DISABLE"));
    EXPECT_EQ(Caption(1044), QStringLiteral("X: 800, Y: 1600"));
    EXPECT_EQ(g_workSettings, before);
    EXPECT_EQ(window.calls, 0);

    // Factory defaults bring back the normal mode and its captions.
    ApplyDefaults(g_workSettings);
    page.LoadFromSettings();
    EXPECT_FALSE(page.LeftHandedBox()->isChecked());
    EXPECT_EQ(page.Row1Label()->text(), QStringLiteral("Right Button"));
    const char* captions[] = {"RIGHT CLICK", "MIDDLE CLICK", "FORWARD", "BACK", "SCROLL UP", "SCROLL DOWN"};
    for (size_t i = 0; i < std::size(kRowIds); ++i)
        EXPECT_EQ(Caption(kRowIds[i]).toStdString(), captions[i]);
}

TEST_F(MouseSetTest, EnableControlsCoversTheModeBoxAndTheSixButtons) {
    page.EnableControls(false);
    EXPECT_FALSE(page.LeftHandedBox()->isEnabled());
    for (int id : kRowIds)
        EXPECT_FALSE(page.RowButton(id)->isEnabled()) << id;
    // The label is text, not a control, and keeps its look while the page is disabled.
    EXPECT_TRUE(page.Row1Label()->isEnabled());
    page.EnableControls(true);
    EXPECT_TRUE(page.LeftHandedBox()->isEnabled());
    for (int id : kRowIds)
        EXPECT_TRUE(page.RowButton(id)->isEnabled()) << id;
}

TEST(MouseSetKeys, EscStopsAtThePageOtherKeysGoOn) {
    KeyWatcher parent;
    // The parent widget owns the page and deletes it when it goes out of scope.
    auto* page = new CMouseSet(&parent);
    QTest::keyClick(page->RowButton(1040), Qt::Key_Escape);
    QTest::keyClick(page->RowButton(1040), Qt::Key_F5);
    // Both keys start at a row's button, which has no use for them, and climb through the page.
    // Esc is stopped there, so a surrounding dialog would not be closed by it.
    EXPECT_EQ(parent.keys, std::vector<int>({Qt::Key_F5}));
}

} // namespace

namespace {

TEST(ModalDialogSeam, AHandlerAnswersAndNullptrBringsBackTheModalLoop) {
    QDialog dialog;
    int seen = 0;
    // Installing a handler returns the one before it, which is kept so that it can be put back.
    const ModalDialogHandler before = SetModalDialogHandler([&seen, &dialog](QDialog& d) {
        EXPECT_EQ(&d, &dialog);
        ++seen;
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(RunModalDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(dialog.isVisible()); // the handler decides; nothing was shown

    const ModalDialogHandler mine = SetModalDialogHandler(before);
    ASSERT_TRUE(mine);
    // The real loop: the dialog is shown modally until something ends it.
    QTimer::singleShot(0, &dialog, [&dialog] {
        // The zero timer fires once the event loop inside RunModalDialog runs, when the dialog is
        // already up. Without the reject below, that call would not return.
        EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_EQ(RunModalDialog(dialog), QDialog::Rejected);
    // Still one: the second run went through the real loop and not through the handler.
    EXPECT_EQ(seen, 1);
}

} // namespace
