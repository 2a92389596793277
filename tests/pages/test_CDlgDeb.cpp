/*
 * Exercises a settings page that edits the shared working record g_workSettings, while
 * g_deviceSettings stands for what the mouse holds. LoadFromSettings carries the working record
 * into the controls, user input goes from a control into the working record and on to the main
 * window's change check, and StoreToSettings writes the controls into a record handed in by the
 * caller. The recording window counts those checks and notes whether there is something to apply.
 * Simulated clicks and keys stand for the user, while direct setter calls put a control into a
 * state beforehand. The multiclick rows stay locked until the acknowledgement box is ticked, so
 * their tests load an acknowledged record first.
 */
#include "device/MouseSettings.h"
#include "pages/CDlgDeb.h"
#include "pages/MainWindowLink.h"
#include "pages/MulticlickRows.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/SliderHandle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

class ButtonsPageTest : public ::testing::Test {
protected:
    // The page is a member and so already built when this runs. What a test sees without calling
    // LoadFromSettings is the page's construction state, not these records.
    void SetUp() override {
        // Both copies start equal, so a later difference between them comes from the test itself.
        // The default filter byte is 8 in the five rows, which the tests below use as the
        // "unchanged" value.
        ApplyDefaults(g_workSettings);
        ApplyDefaults(g_deviceSettings);
    }

    // Aims near the top left corner because a check box reacts to its indicator and label only;
    // the default target, the centre of the widget, can miss both when the box is wider than its
    // text.
    void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4)); }

    // Must stay ahead of the page: members are built in order and destroyed in reverse, so a main
    // window is registered for the page's whole life.
    RecordingWindow window;
    CDlgDeb page;
};

TEST_F(ButtonsPageTest, SetUpTicksSlamclickAndShowsTheAcknowledgementUnticked) {
    EXPECT_TRUE(page.SlamclickBox()->isChecked());
    EXPECT_FALSE(page.AcknowledgeBox()->isChecked());
    EXPECT_FALSE(page.AcknowledgeBox()->isHidden());
    EXPECT_EQ(page.SlamclickBox()->text(), QStringLiteral("Slamclick Filter"));
    EXPECT_EQ(page.AcknowledgeBox()->text(),
              QStringLiteral("I understand that the Multiclick Filter is not a traditional debounce slider, lower "
                             "values don't affect click latency."));
}

// The last field covers two expectations at once: after a load the acknowledgement box is hidden
// exactly when it is ticked, since a stored acknowledgement need not be asked for again.
struct LoadCase {
    uint8_t featureFlags;
    uint8_t acknowledged;
    bool slamclickTicked;
    bool acknowledgeTickedAndHidden;
};

class ButtonsPageLoad : public ButtonsPageTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ButtonsPageLoad, ShowsTheWorkingRecord) {
    const LoadCase& c = GetParam();
    // Start from the opposite of what the load should show.
    page.SlamclickBox()->setChecked(!c.slamclickTicked);
    page.AcknowledgeBox()->setChecked(!c.acknowledgeTickedAndHidden);
    page.AcknowledgeBox()->setHidden(!c.acknowledgeTickedAndHidden);
    g_workSettings.featureFlags = c.featureFlags;
    g_workSettings.multiclickAcknowledged = c.acknowledged;
    // The snapshot proves that loading is one-way: odd bytes such as 0xFE or an acknowledgement of
    // 2 are shown as well as possible but not normalised in the record.
    const MouseSettings before = g_workSettings;

    page.LoadFromSettings();

    EXPECT_EQ(page.SlamclickBox()->isChecked(), c.slamclickTicked);
    EXPECT_EQ(page.AcknowledgeBox()->isChecked(), c.acknowledgeTickedAndHidden);
    EXPECT_EQ(page.AcknowledgeBox()->isHidden(), c.acknowledgeTickedAndHidden);
    EXPECT_EQ(page.MulticlickUnlocked(), c.acknowledgeTickedAndHidden);
    EXPECT_EQ(g_workSettings, before);
    // Neither the setChecked calls above nor the load may count as a user edit, so no change check
    // has run by now.
    EXPECT_EQ(window.calls, 0);
}

// Bit 0 of the flags alone decides the Slamclick tick: 0x11 has it, while 0xFE has all the others
// and still shows unticked. For the acknowledgement only the exact value 1 counts, so 2 and 0xFF
// read as not given.
INSTANTIATE_TEST_SUITE_P(Table, ButtonsPageLoad,
                         ::testing::Values(LoadCase{0x01, 1, true, true}, LoadCase{0x10, 0, false, false},
                                           LoadCase{0x11, 2, true, false}, LoadCase{0xFE, 0xFF, false, false}));

// Bit 4 is set in both records as a witness. The first click gives 0x10, which differs from the
// device's 0x11 and enables Apply; the second restores 0x11, so Apply goes off again. Two clicks,
// two checks.
TEST_F(ButtonsPageTest, SlamclickClickFlipsOnlyItsBitAndRunsTheChangeCheck) {
    g_workSettings.featureFlags = 0x11;
    g_deviceSettings.featureFlags = 0x11;
    page.LoadFromSettings();

    Click(page.SlamclickBox());
    EXPECT_EQ(g_workSettings.featureFlags, 0x10);
    EXPECT_TRUE(window.applyEnabled);

    Click(page.SlamclickBox());
    EXPECT_EQ(g_workSettings.featureFlags, 0x11);
    EXPECT_FALSE(window.applyEnabled);
    EXPECT_EQ(window.calls, 2);
}

// Hiding the box belongs to the load, not to the click. The user can therefore take the tick back
// before applying, which returns the record to the device's state and turns Apply off.
TEST_F(ButtonsPageTest, AcknowledgementClickWritesTheRecordAndLocksOrUnlocks) {
    page.LoadFromSettings();
    ASSERT_FALSE(page.MulticlickUnlocked());

    Click(page.AcknowledgeBox());
    EXPECT_EQ(g_workSettings.multiclickAcknowledged, 1);
    EXPECT_TRUE(page.MulticlickUnlocked());
    EXPECT_TRUE(window.applyEnabled);
    EXPECT_FALSE(page.AcknowledgeBox()->isHidden()); // stays until the mouse holds it

    Click(page.AcknowledgeBox());
    EXPECT_EQ(g_workSettings.multiclickAcknowledged, 0);
    EXPECT_FALSE(page.MulticlickUnlocked());
    EXPECT_FALSE(window.applyEnabled);
}

// The target starts with values the page would not produce itself. 0xF0 becomes 0xF1 and then 0xF0
// again, so the upper bits survive both directions, while the acknowledgement byte 7 is replaced
// outright by 0 or 1.
TEST_F(ButtonsPageTest, StoreWritesBothBoxesAndKeepsTheOtherFlagBits) {
    MouseSettings target;
    target.featureFlags = 0xF0;
    target.multiclickAcknowledged = 7;
    page.SlamclickBox()->setChecked(true);
    page.AcknowledgeBox()->setChecked(false);
    page.StoreToSettings(target);
    EXPECT_EQ(target.featureFlags, 0xF1);
    EXPECT_EQ(target.multiclickAcknowledged, 0);

    page.SlamclickBox()->setChecked(false);
    page.AcknowledgeBox()->setChecked(true);
    page.StoreToSettings(target);
    EXPECT_EQ(target.featureFlags, 0xF0);
    EXPECT_EQ(target.multiclickAcknowledged, 1);
    EXPECT_EQ(window.calls, 0);
}

// Unregistering takes effect only for the window that is currently registered. A late call from a
// replaced window must not clear its successor, and when the successor goes the earlier window is
// not restored: the instance is null.
TEST(ChangeCheck, UnregisteringAnotherWindowKeepsTheRegisteredOne) {
    RecordingWindow first;
    {
        RecordingWindow second; // replaces the first while it lives
        EXPECT_EQ(MainWindowInstance(), &second);
        UnregisterMainWindow(&first);
        EXPECT_EQ(MainWindowInstance(), &second);
    }
    EXPECT_EQ(MainWindowInstance(), nullptr);
}

// ---- the multiclick rows ----

constexpr int kRows = MulticlickRows::kRowCount;

// Catches whatever keys the page lets through to its parent.
class KeyRecordingParent final : public QWidget {
public:
    std::vector<int> keys;

protected:
    // Records without calling the base class, so the event stays accepted and ends here. Qt hands
    // a key event to the parent only when the child ignored it, so an entry in the list means that
    // the page let the key pass.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

class MulticlickRowsTest : public ButtonsPageTest {
protected:
    // Both copies hold the record, the page shows it and the change check starts from "nothing to apply".
    void LoadBoth(const MouseSettings& settings) {
        // The order matters: both records first, then the load that reads the working one, and the
        // counter last, so that the count a test sees starts after the preparation.
        g_workSettings = settings;
        g_deviceSettings = settings;
        page.LoadFromSettings();
        window.calls = 0;
    }
    // A record whose acknowledgement is stored, so the rows are unlocked after a load.
    MouseSettings Acknowledged() {
        MouseSettings settings = g_workSettings;
        settings.multiclickAcknowledged = 1;
        return settings;
    }
    // Deletes through a key press rather than clear(), so the page sees a user's edit that leaves
    // the box empty.
    void Clear(QLineEdit* edit) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    // Reads the stored byte, not a control. Comparing it with Value(row) or the slider tells
    // whether an edit really reached the record.
    uint8_t Filter(int row) const { return g_workSettings.button[static_cast<size_t>(row)].multiclickFilter; }

    // Enabled state of each row's slider, edit box and list (a row without a list counts its list as
    // following the slider, so the vector stays one shape).
    std::vector<bool> Enabled() const {
        // Rows 0 and 1 contribute three entries each and rows 2 to 4 two each, which gives the 12
        // entries the expectations are written for: 3 + 3 + 2 + 2 + 2.
        std::vector<bool> states;
        for (int row = 0; row < kRows; ++row) {
            states.push_back(page.Slider(row)->isEnabled());
            states.push_back(page.Edit(row)->isEnabled());
            if (page.SpdtList(row) != nullptr)
                states.push_back(page.SpdtList(row)->isEnabled());
        }
        return states;
    }
};

TEST_F(MulticlickRowsTest, SetUpGivesEveryRowItsScaleAndTheListsTheirModes) {
    for (int row = 0; row < kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(page.Slider(row)->minimum(), 0);
        EXPECT_EQ(page.Slider(row)->maximum(), 25);
        EXPECT_EQ(page.Slider(row)->value(), 8);
        EXPECT_EQ(page.Value(row), 8);
        // The sliders have their start position from construction, but the boxes get their text
        // from a load, so an empty box here is the expected state.
        EXPECT_TRUE(page.Edit(row)->text().isEmpty()); // filled by the first load
        EXPECT_EQ(page.SpdtList(row) != nullptr, row < 2);
    }
    for (int row : {0, 1}) {
        const QComboBox* list = page.SpdtList(row);
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(0), QStringLiteral("OFF"));
        EXPECT_EQ(list->itemText(1), QStringLiteral("Fenn Speed Mode"));
        EXPECT_EQ(list->itemText(2), QStringLiteral("Fenn Safe Mode"));
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_TRUE(list->isEditable());
    }
    // Nothing is acknowledged yet: the rows are locked.
    EXPECT_EQ(Enabled(), std::vector<bool>(12, false));
    EXPECT_EQ(window.calls, 0);
}

// Separates what a stored byte looks like on screen from what is written back, because a byte
// outside the scale does not survive the round trip: 40 is shown as 25 and stored as 25.
struct RowsCase {
    const char* name;
    std::array<uint8_t, 5> stored;
    uint8_t acknowledged;
    std::array<int, 5> shown;
    std::array<int, 2> spdtIndex;
    std::array<uint8_t, 5> storedBack; // what the next store writes
};

class MulticlickLoadStore : public MulticlickRowsTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(MulticlickLoadStore, ShowsTheBytesAndStoresThemBack) {
    const RowsCase& c = GetParam();
    MouseSettings record = g_workSettings;
    record.multiclickAcknowledged = c.acknowledged;
    for (int row = 0; row < kRows; ++row)
        record.button[static_cast<size_t>(row)].multiclickFilter = c.stored[static_cast<size_t>(row)];
    // The entries beyond the five rows get different bytes, 0xE5 for entry 5, 0xE6 for entry 6 and
    // so on, so both an overwritten and a swapped entry would show in the comparison.
    for (size_t entry = 5; entry < kButtonCount; ++entry)
        record.button[entry].multiclickFilter = static_cast<uint8_t>(0xE0 + entry); // not this page's
    g_workSettings = record;

    page.LoadFromSettings();

    for (int row = 0; row < kRows; ++row) {
        SCOPED_TRACE(row);
        const int shown = c.shown[static_cast<size_t>(row)];
        EXPECT_EQ(page.Value(row), shown);
        EXPECT_EQ(page.Slider(row)->value(), shown);
        EXPECT_EQ(page.Edit(row)->text(), QString::number(shown));
    }
    EXPECT_EQ(page.SpdtList(0)->currentIndex(), c.spdtIndex[0]);
    EXPECT_EQ(page.SpdtList(1)->currentIndex(), c.spdtIndex[1]);
    // The load shows what it can and leaves the record alone; its own writes into the boxes store nothing.
    EXPECT_EQ(g_workSettings, record);
    EXPECT_EQ(window.calls, 0);

    // Starting from a copy of the record makes the whole-record comparison below meaningful:
    // whatever the page does not own has to come back as it was.
    MouseSettings target = record;
    page.StoreToSettings(target);
    MouseSettings expected = record;
    // An acknowledgement of 2 is loaded as unticked, and the store writes the box, so the byte
    // turns into 0 instead of keeping the 2.
    expected.multiclickAcknowledged = c.acknowledged == 1 ? 1 : 0;
    for (int row = 0; row < kRows; ++row)
        expected.button[static_cast<size_t>(row)].multiclickFilter = c.storedBack[static_cast<size_t>(row)];
    EXPECT_EQ(target, expected);
}

// 0xF1 and 0xF0 are switch modes on rows 0 and 1 only, selecting list index 1 and 2 with the
// slider parked at 8. On rows 2 to 4 the same bytes are plain numbers, 241 and 240, and are cut to
// 25. 0xF2 is no mode even on row 1, so it shows 25 with the list at "OFF".
INSTANTIATE_TEST_SUITE_P(
    Table, MulticlickLoadStore,
    ::testing::Values(
        RowsCase{"ModesOnTheSwitchRowsOnly",
                 {0xF1, 0xF0, 0xF1, 0xF0, 0xF1},
                 1,
                 {8, 8, 25, 25, 25},
                 {1, 2},
                 {0xF1, 0xF0, 25, 25, 25}},
        RowsCase{"AboveTheScaleShowsItsTop", {26, 40, 25, 255, 0}, 1, {25, 25, 25, 25, 0}, {0, 0}, {25, 25, 25, 25, 0}},
        RowsCase{"PlainValues", {0, 3, 7, 12, 24}, 0, {0, 3, 7, 12, 24}, {0, 0}, {0, 3, 7, 12, 24}},
        RowsCase{"OtherAcknowledgementValuesCountAsNotGiven",
                 {0xF0, 0xF2, 8, 8, 8},
                 2,
                 {8, 25, 8, 8, 8},
                 {2, 0},
                 {0xF0, 25, 8, 8, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypedCase {
    int row;
    const char* typed;
    const char* textAfter;
    int value;
};

class MulticlickTyping : public MulticlickRowsTest, public ::testing::WithParamInterface<TypedCase> {};

// Text takes effect while it is being typed; the box never loses focus here. The box, the slider,
// the page's value and the record must agree after the last key.
TEST_P(MulticlickTyping, TextBecomesTheRowValue) {
    const TypedCase& c = GetParam();
    LoadBoth(Acknowledged());
    QLineEdit* edit = page.Edit(c.row);
    Clear(edit);
    // Were an empty box stored as 0, deleting the old text would already change the record. It
    // keeps 8 until a digit arrives, which also makes the typed "0" case a real change.
    ASSERT_EQ(Filter(c.row), 8); // an empty box stores nothing
    ASSERT_EQ(window.calls, 0);

    QTest::keyClicks(edit, QString::fromUtf8(c.typed));

    EXPECT_EQ(edit->text(), QString::fromUtf8(c.textAfter));
    EXPECT_EQ(page.Value(c.row), c.value);
    EXPECT_EQ(page.Slider(c.row)->value(), c.value);
    EXPECT_EQ(Filter(c.row), c.value);
    // The device record holds 8, so typing "8" is the one case that leaves nothing to apply.
    EXPECT_EQ(window.applyEnabled, c.value != 8);
    for (int other = 0; other < kRows; ++other) {
        if (other != c.row) {
            EXPECT_EQ(Filter(other), 8) << other;
        }
    }
}

// Numbers above the scale are replaced in the box itself: "30" ends as "25". "007" loses its
// leading zeros, and the eleven nines, too large for 32 bits, end at 25 rather than wrapping
// round.
INSTANTIATE_TEST_SUITE_P(Table, MulticlickTyping,
                         ::testing::Values(TypedCase{0, "3", "3", 3}, TypedCase{0, "30", "25", 25},
                                           TypedCase{1, "256", "25", 25}, TypedCase{2, "007", "7", 7},
                                           TypedCase{3, "99999999999", "25", 25}, TypedCase{4, "0", "0", 0},
                                           TypedCase{4, "8", "8", 8},
                                           // Only digits get into the box.
                                           TypedCase{2, "1a-5", "15", 15}));

// A disabled widget drops key events, so the box keeps the "8" from the load and no change check
// runs.
TEST_F(MulticlickRowsTest, LockedRowsTakeNoTyping) {
    LoadBoth(g_workSettings); // acknowledgement not given
    QTest::keyClicks(page.Edit(2), QStringLiteral("3"));
    EXPECT_EQ(page.Edit(2)->text(), QStringLiteral("8"));
    EXPECT_EQ(Filter(2), 8);
    EXPECT_EQ(window.calls, 0);
}

TEST_F(MulticlickRowsTest, SliderMovesWriteTheRowAndItsBoxOnly) {
    LoadBoth(Acknowledged());

    QTest::keyClick(page.Slider(3), Qt::Key_End);
    EXPECT_EQ(Filter(3), 25);
    EXPECT_EQ(page.Value(3), 25);
    EXPECT_EQ(page.Edit(3)->text(), QStringLiteral("25"));
    EXPECT_TRUE(window.applyEnabled);
    // One change check: the box the slider wrote did not come back as a typed edit.
    EXPECT_EQ(window.calls, 1);

    QTest::keyClick(page.Slider(0), Qt::Key_Home);
    EXPECT_EQ(Filter(0), 0);
    EXPECT_EQ(page.Edit(0)->text(), QStringLiteral("0"));

    // Back to what the mouse holds, one step at a time.
    QTest::keyClick(page.Slider(3), Qt::Key_Home);
    // Home puts the handle at 0, so eight single steps give 8. Row 0 comes down from the other
    // end: 25 - 17 = 8. Apply goes off only once both rows match the device again.
    for (int step = 0; step < 8; ++step)
        QTest::keyClick(page.Slider(3), Qt::Key_Right);
    QTest::keyClick(page.Slider(0), Qt::Key_End);
    for (int step = 0; step < 17; ++step)
        QTest::keyClick(page.Slider(0), Qt::Key_Left);
    EXPECT_EQ(Filter(3), 8);
    EXPECT_EQ(page.Edit(3)->text(), QStringLiteral("8"));
    EXPECT_EQ(Filter(0), 8);
    EXPECT_FALSE(window.applyEnabled);
}

// A byte the row cannot show (above the scale, or a switch mode on a row without a list) gives way to the
// shown position as soon as the user works the slider, even when the handle ends where it was.
TEST_F(MulticlickRowsTest, SliderTouchedWithoutMovingStoresWhatItShows) {
    MouseSettings record = Acknowledged();
    record.button[2].multiclickFilter = 40;
    record.button[3].multiclickFilter = 0xF1;
    LoadBoth(record);
    ASSERT_EQ(page.Slider(2)->value(), 25);
    ASSERT_EQ(page.Slider(3)->value(), 25);

    // The handle already stands at 25, so the slider's valueChanged signal stays silent. The store
    // has to come from the user's action itself, or the 40 would remain in the record.
    QTest::keyClick(page.Slider(2), Qt::Key_End);
    EXPECT_EQ(Filter(2), 25);
    EXPECT_TRUE(window.applyEnabled);

    // The click must hit the handle, because one on the groove would move the slider and hide the
    // case under test: press and release with no change of position.
    QTest::mouseClick(page.Slider(3), Qt::LeftButton, {}, SliderHandleCentre(page.Slider(3)));
    EXPECT_EQ(page.Slider(3)->value(), 25);
    EXPECT_EQ(Filter(3), 25);
    EXPECT_EQ(page.Edit(3)->text(), QStringLiteral("25"));
    EXPECT_EQ(Filter(4), 8);
}

TEST_F(MulticlickRowsTest, DraggingAHandleStoresWhereItGoes) {
    LoadBoth(Acknowledged());
    QSlider* slider = page.Slider(4);
    const QPoint grab = SliderHandleCentre(slider);

    QTest::mousePress(slider, Qt::LeftButton, {}, grab);
    QTest::mouseMove(slider, grab + QPoint(40, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, grab + QPoint(40, 0));

    const int dragged = slider->value();
    // How far 40 pixels reach depends on the slider's width and the style, so no exact position is
    // expected, just one above the starting 8 that all the places agree on.
    ASSERT_GT(dragged, 8);
    EXPECT_EQ(Filter(4), dragged);
    EXPECT_EQ(page.Value(4), dragged);
    EXPECT_EQ(page.Edit(4)->text(), QString::number(dragged));
    EXPECT_TRUE(window.applyEnabled);
}

TEST_F(MulticlickRowsTest, SwitchModeReplacesTheRowValueAndLocksItsSlider) {
    LoadBoth(Acknowledged());
    QTest::keyClick(page.Slider(1), Qt::Key_End); // 25, to see the mode reset it
    window.calls = 0;

    QTest::keyClick(page.SpdtList(1), Qt::Key_Down); // "Fenn Speed Mode"
    ASSERT_EQ(page.SpdtList(1)->currentIndex(), 1);
    // The mode byte takes the place of the filter number in the record, while slider and box fall
    // back from 25 to 8. That position is shown but not stored as long as the mode is on.
    EXPECT_EQ(Filter(1), 0xF1);
    EXPECT_EQ(page.Slider(1)->value(), 8);
    EXPECT_EQ(page.Edit(1)->text(), QStringLiteral("8"));
    EXPECT_EQ(page.Value(1), 8);
    EXPECT_FALSE(page.Slider(1)->isEnabled());
    EXPECT_FALSE(page.Edit(1)->isEnabled());
    EXPECT_TRUE(page.SpdtList(1)->isEnabled());
    EXPECT_TRUE(page.Slider(0)->isEnabled()); // the other row keeps its own state
    // Choosing a mode rewrites list, slider and box, yet counts as one edit: the slider and box
    // must not report their new contents as edits of their own.
    EXPECT_EQ(window.calls, 1);

    QTest::keyClick(page.SpdtList(1), Qt::Key_Down); // "Fenn Safe Mode"
    EXPECT_EQ(Filter(1), 0xF0);

    QTest::keyClick(page.SpdtList(1), Qt::Key_Up);
    QTest::keyClick(page.SpdtList(1), Qt::Key_Up); // "OFF"
    ASSERT_EQ(page.SpdtList(1)->currentIndex(), 0);
    // Leaving the mode stores the slider's present position. That is 8 because choosing the mode
    // reset it; the earlier 25 is not brought back.
    EXPECT_EQ(Filter(1), 8);
    EXPECT_TRUE(page.Slider(1)->isEnabled());
    EXPECT_TRUE(page.Edit(1)->isEnabled());
    EXPECT_FALSE(window.applyEnabled); // 8 is what the mouse holds
    EXPECT_EQ(g_workSettings.button[0].multiclickFilter, 8);
}

TEST_F(MulticlickRowsTest, AcknowledgementUnlocksAndLocksTheRowsAtOnce) {
    MouseSettings record = g_workSettings;
    record.button[0].multiclickFilter = 0xF1;
    LoadBoth(record);
    EXPECT_EQ(Enabled(), std::vector<bool>(12, false));

    Click(page.AcknowledgeBox());
    // Row 0 runs in a switch mode: only its list opens up.
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, true, true, true, true, true, true, true, true, true}));

    Click(page.AcknowledgeBox());
    EXPECT_EQ(Enabled(), std::vector<bool>(12, false));
    EXPECT_EQ(page.Value(2), 8); // locking keeps the values
}

struct EnableCase {
    bool flag;
    int leftIndex;
    int rightIndex;
    std::vector<bool> enabled; // slider, edit, list of rows 0 and 1; slider, edit of rows 2-4
};

// With the flag set, a list is always usable, but its row's slider and box are enabled at index 0
// only. Index -1 locks them just as a mode does, although a store treats -1 like "OFF". A cleared
// flag disables all 12 controls whatever the lists say.
TEST_F(MulticlickRowsTest, EnableRuleFollowsTheFlagAndTheSwitchModes) {
    const EnableCase cases[] = {
        {true, 0, 0, std::vector<bool>(12, true)},
        {true, 1, 0, {false, false, true, true, true, true, true, true, true, true, true, true}},
        {true, 0, 2, {true, true, true, false, false, true, true, true, true, true, true, true}},
        {true, -1, 1, {false, false, true, false, false, true, true, true, true, true, true, true}},
        {false, 0, 0, std::vector<bool>(12, false)},
        {false, 2, 1, std::vector<bool>(12, false)},
    };
    // The two boxes get opposite states, so a rule that wrongly enabled or disabled either of them
    // would show under one of the flag values.
    page.SlamclickBox()->setEnabled(false);
    page.AcknowledgeBox()->setEnabled(true);
    for (const EnableCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.flag << " " << c.leftIndex << " " << c.rightIndex);
        page.SpdtList(0)->setCurrentIndex(c.leftIndex);
        page.SpdtList(1)->setCurrentIndex(c.rightIndex);
        page.EnableControls(c.flag);
        EXPECT_EQ(Enabled(), c.enabled);
        EXPECT_EQ(page.MulticlickUnlocked(), c.flag);
        // The two tick boxes are the main window's.
        EXPECT_FALSE(page.SlamclickBox()->isEnabled());
        EXPECT_TRUE(page.AcknowledgeBox()->isEnabled());
    }
}

TEST_F(MulticlickRowsTest, StoreWritesTheControlsNotWhatTheRecordHeld) {
    LoadBoth(Acknowledged());
    page.Slider(0)->setValue(4);
    page.Slider(1)->setValue(20);
    page.Slider(4)->setValue(0);
    // Selecting by code does not reset the slider as a user's choice does: row 1 stays at 20,
    // which the second store below relies on.
    page.SpdtList(1)->setCurrentIndex(2);
    MouseSettings target;
    target.button[0].multiclickFilter = 0xF1;
    target.button[7].multiclickFilter = 0x77;

    page.StoreToSettings(target);
    EXPECT_EQ(target.button[0].multiclickFilter, 4);
    EXPECT_EQ(target.button[1].multiclickFilter, 0xF0);
    EXPECT_EQ(target.button[2].multiclickFilter, 8);
    EXPECT_EQ(target.button[4].multiclickFilter, 0);
    EXPECT_EQ(target.button[7].multiclickFilter, 0x77);

    // No selection in a list counts as "OFF": the slider's value goes.
    page.SpdtList(1)->setCurrentIndex(-1);
    page.StoreToSettings(target);
    EXPECT_EQ(target.button[1].multiclickFilter, 20);
}

// Hiding must not touch the tick or the lock, otherwise the rows would close as soon as the
// acknowledgement is out of sight.
TEST_F(MulticlickRowsTest, HideAcknowledgeBoxOnlyHidesIt) {
    Click(page.AcknowledgeBox());
    page.HideAcknowledgeBox();
    EXPECT_TRUE(page.AcknowledgeBox()->isHidden());
    EXPECT_TRUE(page.AcknowledgeBox()->isChecked());
    EXPECT_TRUE(page.MulticlickUnlocked());
}

TEST_F(MulticlickRowsTest, EnterAndEscapeStopAtThePage) {
    KeyRecordingParent parent;
    page.setParent(&parent);
    LoadBoth(Acknowledged());
    // Keys pressed in a child travel up to the page when the child ignores them, so boxes, a
    // slider and the page itself are tried. None of the twelve presses may reach the parent.
    for (QWidget* target : std::vector<QWidget*>{page.Edit(0), page.Edit(4), page.Slider(2), &page}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
    }
    EXPECT_TRUE(parent.keys.empty());
    QTest::keyClick(page.Edit(0), Qt::Key_F5); // any other key still goes on
    EXPECT_EQ(parent.keys, (std::vector<int>{Qt::Key_F5}));
    // Typed text and Enter never grow a switch-mode list.
    QTest::keyClicks(page.SpdtList(0)->lineEdit(), QStringLiteral("Fenn Safe Mode"));
    // By default an editable QComboBox appends entered text as a new item on Return. The modes go
    // by list index, so a fourth entry would have no byte to stand for.
    QTest::keyClick(page.SpdtList(0)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(page.SpdtList(0)->count(), 3);
    // Needed before the local parent goes out of scope: a QWidget deletes its children, and the
    // page is a member of the fixture, not a heap object.
    page.setParent(nullptr);
}

} // namespace
