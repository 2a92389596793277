/*
 * Drives the angle, smoothing, downshift and check box controls of CSupportDlg with simulated
 * mouse and key input, and checks what reaches the settings record. Two global records carry the
 * state: the page loads from and writes user edits to g_workSettings, while g_deviceSettings is
 * the copy that decides whether "APPLY" lights up. The code tables and the text rule are tested
 * first without a page, then loading and storing, then typing, slider, list and box edits.
 * RecordingWindow supplies the count of change checks and the last "APPLY" state. Tests usually
 * load both records alike first, so that a later difference comes from the edit under test.
 */
#include "controls/MessageBox.h"
#include "device/MouseSettings.h"
#include "pages/CSupportDlg.h"
#include "pages/MainWindowLink.h"
#include "rules/SensorTuningCodes.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/SliderHandle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace SensorTuningCodes;

// Catches whatever keys the page lets through to its parent.
class KeyRecordingParent final : public QWidget {
public:
    // Holds key codes in order of arrival, so a test can check both that nothing came through and
    // exactly what did.
    std::vector<int> keys;

protected:
    // Qt hands a key event to the parent widget when the child leaves it ignored, so an entry here
    // means the page did not consume the key. The base handler is not called, which ends the
    // event's journey at this widget.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// Each test gets a fresh page and window, but the two settings records are globals that outlive
// the test.
class AdvancedSensorPageTest : public ::testing::Test {
protected:
    // Resets both globals, since an earlier test in the same process may have changed them. The
    // page is a member and is therefore constructed before this runs, so a test that wants the
    // record on screen has to load it itself.
    void SetUp() override {
        ApplyDefaults(g_workSettings);
        ApplyDefaults(g_deviceSettings);
    }

    // Both copies hold the record, the page shows it and the change check starts from "nothing to apply".
    void LoadBoth(const MouseSettings& settings) {
        g_workSettings = settings;
        g_deviceSettings = settings;
        page.LoadFromSettings();
        // Only the counter is reset. applyEnabled keeps its earlier value, which matters when a
        // test loads a second time.
        window.calls = 0;
    }

    // A check box reacts only on its indicator and text, so the click goes near the left top
    // corner. The centre of a wide box could miss both.
    void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4)); }
    // Clears the box the way a user does: select everything, then delete it.
    void ClearAngleBox() {
        page.AngleEdit()->selectAll();
        // A real key press counts as a user edit in QLineEdit, whereas setText() or clear() would
        // not emit textEdited.
        QTest::keyClick(page.AngleEdit(), Qt::Key_Backspace);
    }

    // Declared before the page, so it exists when the page is constructed and is destroyed after
    // it.
    RecordingWindow window;
    CSupportDlg page;
};

// Returns the texts in list order, so one comparison covers number, wording and position of the
// items.
std::vector<QString> Items(const QComboBox* list) {
    std::vector<QString> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->itemText(i));
    return items;
}

// Nothing is loaded here, so these are the choices the page has straight after construction.
TEST_F(AdvancedSensorPageTest, SetUpShowsTheTemplateWithItsStartingChoices) {
    EXPECT_EQ(Items(page.DownshiftList()),
              (std::vector<QString>{"Force Off", "Light Timer Only", "Medium Timer Only", "Default"}));
    EXPECT_EQ(page.DownshiftList()->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(Items(page.SmoothingList()),
              (std::vector<QString>{"Force Off", "Ripple Control Off", "Ripple Control On"}));
    EXPECT_EQ(page.SmoothingList()->currentIndex(), 0);
    // The page is never shown in this test, so isVisible() would be false for every child.
    // isHidden() tells an explicitly hidden control from one that merely waits for its parent.
    EXPECT_TRUE(page.MotionJitterFilterBox()->isHidden());
    EXPECT_FALSE(page.ForceMaxSensorFpsBox()->isHidden());
    EXPECT_FALSE(page.MotionSyncBox()->isChecked());
    EXPECT_EQ(page.MotionSyncBox()->text(), QStringLiteral("Motion Sync"));
    EXPECT_EQ(page.ForceMaxSensorFpsBox()->text(), QStringLiteral("Force max Sensor fps"));
    EXPECT_EQ(page.AngleSlider()->minimum(), -127);
    EXPECT_EQ(page.AngleSlider()->maximum(), 127);
    EXPECT_EQ(page.AngleSlider()->value(), 0);
    EXPECT_EQ(page.AngleEdit()->text(), QStringLiteral("0"));
    EXPECT_EQ(window.calls, 0);
}

// ---- the code tables and the text rule, on their own ----

TEST(SensorTuningCodes, ListPositionsAndCodesMapBothWays) {
    // List position and stored code are different numbers: downshift position 1 is code 3, while
    // smoothing position 1 is code 0. Position 3 is a real downshift item but already outside the
    // smoothing list.
    struct Case {
        int index;
        uint8_t downshift;
        uint8_t smoothing;
    };
    // Position -1 is "nothing selected"; 4 and 3 lie past the ends of the lists.
    for (const Case& c : {Case{-1, 0, 2}, Case{0, 2, 2}, Case{1, 3, 0}, Case{2, 1, 1}, Case{3, 0, 2}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(DownshiftCodeFromIndex(c.index), c.downshift);
        EXPECT_EQ(SmoothingCodeFromIndex(c.index), c.smoothing);
    }
    // Positions outside a list fall back to a fixed code: 0, "Default", for downshift and 2,
    // "Force Off", for smoothing.
    EXPECT_EQ(DownshiftCodeFromIndex(4), 0);
    EXPECT_EQ(SmoothingCodeFromIndex(3), 2);

    EXPECT_EQ((std::vector<int>{DownshiftIndexFromCode(0), DownshiftIndexFromCode(1), DownshiftIndexFromCode(2),
                                DownshiftIndexFromCode(3)}),
              (std::vector<int>{3, 2, 0, 1}));
    // Smoothing code 3 has no item of its own and lands on "Force Off".
    EXPECT_EQ((std::vector<int>{SmoothingIndexFromCode(0), SmoothingIndexFromCode(1), SmoothingIndexFromCode(2),
                                SmoothingIndexFromCode(3)}),
              (std::vector<int>{1, 2, 0, 0}));
}

// The low four bits are rebuilt from the two list positions, with smoothing in bits 0-1 and
// downshift in bits 2-3. The old low bits must not shine through.
TEST(SensorTuningCodes, ComposingKeepsTheUpperFourBits) {
    // Position 1 gives downshift code 3 and position 2 gives smoothing code 1, so the result is
    // 0xA0 + 0x0C + 0x01 = 0xAD.
    EXPECT_EQ(ComposeSensorTuning(0xA0, 1, 2), 0xA0 | (3 << 2) | 1);
    // The F in 0x5F is dropped: downshift position 3 is code 0 and smoothing position 0 is code 2,
    // which makes 0x52.
    EXPECT_EQ(ComposeSensorTuning(0x5F, 3, 0), 0x50 | 2);
    EXPECT_EQ(ComposeSensorTuning(0xFF, -1, -1), 0xF0 | 2);
}

// No value is returned only for text that may still become a number, empty or a lone minus. Other
// text without leading digits counts as 0.
TEST(SensorTuningCodes, AngleTextReadsLikeAnIntegerAndIsClamped) {
    struct Case {
        const char* text;
        std::optional<int> angle;
    };
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // no digit, so "12x4" is 12. Numbers too large for a 32-bit int must end at the limit of their
    // own sign: "2147483648" is one past the int maximum and has to give 127, not wrap round to a
    // negative angle.
    const Case cases[] = {
        {"", std::nullopt},
        {"-", std::nullopt},
        {"007", 7},
        {"300", 127},
        {"abc", 0},
        {"-5", -5},
        {"-200", -127},
        {"127", 127},
        {"-127", -127},
        {"-128", -127},
        {"  42", 42},
        {"+9", 9},
        {"12x4", 12},
        {"--3", 0},
        {"- 3", 0},
        {"99999999999", 127},
        {"-99999999999", -127},
        {"2147483648", 127},
        {" ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing optionals keeps "no value" apart from a parsed 0, which is the difference
        // between "" and " ".
        EXPECT_EQ(AngleFromText(c.text), c.angle);
    }
}

// ---- load and store ----

struct LoadStoreCase {
    // Becomes part of the test name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    uint8_t motionSync;
    // Only bit 0x10 drives the jitter box: 0x11 shows it ticked, 0xEE, with every other bit set,
    // does not.
    uint8_t featureFlags;
    uint8_t forceMaxSensorFps;
    int8_t sensorAngleTuning;
    // Bits 0-1 are the smoothing code, bits 2-3 the downshift code, and the upper four bits are
    // carried along unseen.
    uint8_t sensorTuning;
    // What the page shows
    bool motionSyncTicked;
    bool jitterTicked;
    bool forceMaxTicked;
    int angleShown;
    const char* downshiftShown;
    const char* smoothingShown;
    // What the next store writes
    uint8_t storedMotionSync;
    // Like motion sync, only the value 1 shows as ticked, and a store writes 0 or 1, so a loaded 2
    // comes back as 0.
    uint8_t storedForceMax;
    // Differs from the loaded angle for -128, which the slider range of -127 to 127 leaves out: it
    // is shown and stored as 0, not clamped to -127.
    int8_t storedAngle;
    uint8_t storedSensorTuning;
};

class AdvancedSensorLoadStore : public AdvancedSensorPageTest, public ::testing::WithParamInterface<LoadStoreCase> {};

TEST_P(AdvancedSensorLoadStore, ShowsTheRecordAndStoresItBack) {
    const LoadStoreCase& c = GetParam();
    MouseSettings record = g_workSettings;
    record.motionSync = c.motionSync;
    record.featureFlags = c.featureFlags;
    record.forceMaxSensorFps = c.forceMaxSensorFps;
    record.sensorAngleTuning = c.sensorAngleTuning;
    record.sensorTuning = c.sensorTuning;
    // Start the controls from the opposite of what the load should show.
    page.MotionSyncBox()->setChecked(!c.motionSyncTicked);
    // Without this a load that forgot a control could pass because the control happened to be in
    // the right state already.
    page.MotionJitterFilterBox()->setChecked(!c.jitterTicked);
    page.ForceMaxSensorFpsBox()->setChecked(!c.forceMaxTicked);
    // Assigned after the controls were preset, so nothing the presetting may have written to the
    // work record reaches the load.
    g_workSettings = record;

    page.LoadFromSettings();

    EXPECT_EQ(page.MotionSyncBox()->isChecked(), c.motionSyncTicked);
    EXPECT_EQ(page.MotionSyncValue(), c.motionSyncTicked ? 1 : 0);
    EXPECT_EQ(page.MotionJitterFilterBox()->isChecked(), c.jitterTicked);
    EXPECT_TRUE(page.MotionJitterFilterBox()->isHidden());
    EXPECT_EQ(page.ForceMaxSensorFpsBox()->isChecked(), c.forceMaxTicked);
    EXPECT_EQ(page.AngleSlider()->value(), c.angleShown);
    EXPECT_EQ(page.AngleEdit()->text(), QString::number(c.angleShown));
    EXPECT_EQ(page.AngleValue(), c.angleShown);
    EXPECT_EQ(page.DownshiftList()->currentText(), QString::fromUtf8(c.downshiftShown));
    EXPECT_EQ(page.SmoothingList()->currentText(), QString::fromUtf8(c.smoothingShown));
    // A load only shows: the record keeps even what the page cannot show, and nothing asks for "APPLY".
    EXPECT_EQ(g_workSettings, record);
    EXPECT_EQ(window.calls, 0);

    // Starting from the loaded record lets the whole-struct comparison below catch a change to any
    // field the page has no business with.
    MouseSettings target = record;
    page.StoreToSettings(target);
    MouseSettings expected = record;
    expected.motionSync = c.storedMotionSync;
    expected.forceMaxSensorFps = c.storedForceMax;
    expected.sensorAngleTuning = c.storedAngle;
    expected.sensorTuning = c.storedSensorTuning;
    EXPECT_EQ(target, expected); // featureFlags, the jitter bit included, go back exactly as loaded
}

// The tuning bytes read as upper bits, downshift, smoothing: 0x05 is 1 and 1, 0xAE is 0xA0 with 3
// and 2, 0x58 is 0x50 with 2 and 0. 0xF3 has downshift 0 and the unlisted smoothing code 3, which
// is shown as "Force Off" and therefore stored as code 2, giving 0xF2.
INSTANTIATE_TEST_SUITE_P(
    Table, AdvancedSensorLoadStore,
    ::testing::Values(LoadStoreCase{"AllOnAndAngleMinus128", 1, 0x11, 1, -128, 0x05, true, true, true, 0,
                                    "Medium Timer Only", "Ripple Control On", 1, 1, 0, 0x05},
                      LoadStoreCase{"ValuesAboveOneShowUnticked", 2, 0xEE, 2, 127, 0x00, false, false, false, 127,
                                    "Default", "Ripple Control Off", 0, 0, 127, 0x00},
                      LoadStoreCase{"SmoothingThreeComesBackAsForceOff", 0, 0x10, 0, -127, 0xF3, false, true, false,
                                    -127, "Default", "Force Off", 0, 0, -127, 0xF2},
                      LoadStoreCase{"LightTimerAndUpperBitsKept", 0, 0x00, 0, -1, 0xAE, false, false, false, -1,
                                    "Light Timer Only", "Force Off", 0, 0, -1, 0xAE},
                      LoadStoreCase{"ForcedOffDownshift", 1, 0xFF, 0, 55, 0x58, true, true, false, 55, "Force Off",
                                    "Ripple Control Off", 1, 0, 55, 0x58}),
    [](const auto& info) { return std::string(info.param.name); });

// The target is a separate record with bits of its own, which shows that the store takes the
// controls' values but keeps the foreign bits of the record it writes into.
TEST_F(AdvancedSensorPageTest, StoreWritesTheControlsNotTheRecordItWasLoadedFrom) {
    page.LoadFromSettings();
    page.MotionSyncBox()->setChecked(true);
    page.MotionJitterFilterBox()->setChecked(true);
    page.ForceMaxSensorFpsBox()->setChecked(true);
    page.AngleSlider()->setValue(-40);
    page.DownshiftList()->setCurrentIndex(0);  // Force Off, code 2
    page.SmoothingList()->setCurrentIndex(-1); // nothing chosen stores "forced off", code 2
    MouseSettings target;
    target.featureFlags = 0x81;
    target.sensorTuning = 0x30;

    page.StoreToSettings(target);

    EXPECT_EQ(target.motionSync, 1);
    EXPECT_EQ(target.featureFlags, 0x91);
    EXPECT_EQ(target.forceMaxSensorFps, 1);
    EXPECT_EQ(target.sensorAngleTuning, -40);
    // 0x30 + 0x08 + 0x02 = 0x3A; the 0x30 comes from the target, not from the loaded record.
    EXPECT_EQ(target.sensorTuning, 0x30 | (2 << 2) | 2);

    // The same target is stored into again, so the jitter bit and the old downshift code now have
    // to be cleared: 0x91 goes back to 0x81 and 0x3A becomes 0x32.
    page.MotionJitterFilterBox()->setChecked(false);
    page.DownshiftList()->setCurrentIndex(-1); // nothing chosen stores the default, code 0
    page.StoreToSettings(target);
    EXPECT_EQ(target.featureFlags, 0x81);
    EXPECT_EQ(target.sensorTuning, 0x30 | 2);
}

// ---- typing into the angle box ----

struct TypingCase {
    // Typed one key at a time, so the angle can pass through intermediate values: "300" reads as 3
    // and 30 before the last digit takes it past the limit.
    const char* typed;
    const char* textAfter;
    int8_t stored; // what sensorAngleTuning holds afterwards
    // Both records start at 33, so the button stays dark when the text ends at 33 again or, as
    // with "-", never yields a number.
    bool applyLit;
};

class AdvancedSensorTyping : public AdvancedSensorPageTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(AdvancedSensorTyping, TextBecomesTheAngleByTheRules) {
    const TypingCase& c = GetParam();
    MouseSettings record = g_workSettings;
    record.sensorAngleTuning = 33;
    LoadBoth(record);
    ClearAngleBox();
    ASSERT_EQ(g_workSettings.sensorAngleTuning, 33); // an empty box stores nothing
    // An emptied box does not even run the change check, so whatever the window reports afterwards
    // comes from the typed keys.
    ASSERT_EQ(window.calls, 0);

    QTest::keyClicks(page.AngleEdit(), QString::fromUtf8(c.typed));

    EXPECT_EQ(page.AngleEdit()->text(), QString::fromUtf8(c.textAfter));
    EXPECT_EQ(g_workSettings.sensorAngleTuning, c.stored);
    EXPECT_EQ(page.AngleSlider()->value(), c.stored == 33 ? 33 : c.stored);
    EXPECT_EQ(page.AngleValue(), c.stored);
    EXPECT_EQ(window.applyEnabled, c.applyLit);
}

INSTANTIATE_TEST_SUITE_P(Table, AdvancedSensorTyping,
                         ::testing::Values(TypingCase{"007", "7", 7, true}, TypingCase{"300", "127", 127, true},
                                           TypingCase{"abc", "0", 0, true}, TypingCase{"-", "-", 33, false},
                                           TypingCase{"-5", "-5", -5, true}, TypingCase{"200", "127", 127, true},
                                           TypingCase{"-200", "-127", -127, true}, TypingCase{"33", "33", 33, false},
                                           TypingCase{" 12", "12", 12, true}));

// Loading -128 puts "0" into the box. If that write were taken for typing, the record would change
// to 0 merely by being shown.
TEST_F(AdvancedSensorPageTest, PageWritesIntoTheBoxAreNoEdits) {
    MouseSettings record = g_workSettings;
    record.sensorAngleTuning = -128;
    g_workSettings = record;
    page.LoadFromSettings();
    ASSERT_EQ(page.AngleEdit()->text(), QStringLiteral("0"));
    EXPECT_EQ(g_workSettings.sensorAngleTuning, -128);
    EXPECT_EQ(window.calls, 0);
}

// A record value the slider cannot show is replaced by the shown position as soon as the user works the
// slider, even when the handle ends where it was.
TEST_F(AdvancedSensorPageTest, SliderTouchedWithoutMovingStoresWhatItShows) {
    MouseSettings record = g_workSettings;
    record.sensorAngleTuning = -128;
    LoadBoth(record);
    ASSERT_EQ(page.AngleSlider()->value(), 0);

    // Press and release on the handle leave the value at 0, and QSlider emits valueChanged only
    // for a real change. The page therefore has to react to the touch itself, or -128 would stay
    // in the record.
    QTest::mouseClick(page.AngleSlider(), Qt::LeftButton, {}, SliderHandleCentre(page.AngleSlider()));

    EXPECT_EQ(page.AngleSlider()->value(), 0);
    EXPECT_EQ(g_workSettings.sensorAngleTuning, 0);
    EXPECT_EQ(page.AngleEdit()->text(), QStringLiteral("0"));
    // The device copy still holds -128 while the work record now holds 0.
    EXPECT_TRUE(window.applyEnabled);

    // The same for a key that finds the handle already at its end.
    record.sensorAngleTuning = 127;
    LoadBoth(record);
    g_workSettings.sensorAngleTuning = -128; // changed behind the page's back, as the stage write may
    QTest::keyClick(page.AngleSlider(), Qt::Key_End);
    EXPECT_EQ(g_workSettings.sensorAngleTuning, 127);
    // applyEnabled was still true from the first half, so false shows that the change check ran
    // again and found both records at 127.
    EXPECT_FALSE(window.applyEnabled);
}

TEST_F(AdvancedSensorPageTest, DraggingTheHandleStoresWhereItGoes) {
    LoadBoth(g_workSettings);
    const QPoint grab = SliderHandleCentre(page.AngleSlider());

    QTest::mousePress(page.AngleSlider(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(page.AngleSlider(), grab + QPoint(40, 0));
    // The angle reached by 40 pixels depends on the slider's width and style, so it is read back
    // instead of being written down as a number.
    const int dragged = page.AngleSlider()->sliderPosition();
    ASSERT_GT(dragged, 0);
    EXPECT_EQ(g_workSettings.sensorAngleTuning, dragged); // stored while the handle moves
    EXPECT_EQ(page.AngleEdit()->text(), QString::number(dragged));
    // Released at the spot it was dragged to, so letting go should leave the angle as it is.
    QTest::mouseRelease(page.AngleSlider(), Qt::LeftButton, {}, grab + QPoint(40, 0));

    EXPECT_EQ(page.AngleSlider()->value(), dragged);
    EXPECT_EQ(g_workSettings.sensorAngleTuning, dragged);
    EXPECT_EQ(page.AngleValue(), dragged);
    EXPECT_TRUE(window.applyEnabled);
}

TEST_F(AdvancedSensorPageTest, SliderMovesWriteTheAngleAndTheBox) {
    LoadBoth(g_workSettings);

    QTest::keyClick(page.AngleSlider(), Qt::Key_End);
    EXPECT_EQ(g_workSettings.sensorAngleTuning, 127);
    EXPECT_EQ(page.AngleEdit()->text(), QStringLiteral("127"));
    EXPECT_TRUE(window.applyEnabled);
    // One change check: the box the slider wrote did not come back as a typed edit.
    EXPECT_EQ(window.calls, 1);

    QTest::keyClick(page.AngleSlider(), Qt::Key_Home);
    EXPECT_EQ(g_workSettings.sensorAngleTuning, -127);
    EXPECT_EQ(page.AngleEdit()->text(), QStringLiteral("-127"));

    page.AngleSlider()->setValue(0); // back to what the mouse holds
    // One step out and one back end on a key press, so the last write and change check come from
    // user input and not from the setValue() above.
    QTest::keyClick(page.AngleSlider(), Qt::Key_Right);
    QTest::keyClick(page.AngleSlider(), Qt::Key_Left);
    EXPECT_EQ(g_workSettings.sensorAngleTuning, 0);
    EXPECT_EQ(page.AngleEdit()->text(), QStringLiteral("0"));
    EXPECT_FALSE(window.applyEnabled);
}

// ---- the lists and the boxes ----

TEST_F(AdvancedSensorPageTest, ListChoiceRewritesBothModesAndKeepsTheRest) {
    MouseSettings record = g_workSettings;
    // 0xA5. Moving up one item goes from list position 2 to 1, but the code goes from 1 to 3, so
    // the byte becomes 0xAD; moving down restores 0xA5.
    record.sensorTuning = 0xA0 | (1 << 2) | 1; // medium timer, ripple control on
    LoadBoth(record);
    ASSERT_EQ(page.DownshiftList()->currentText(), QStringLiteral("Medium Timer Only"));

    QTest::keyClick(page.DownshiftList(), Qt::Key_Up); // "Light Timer Only"
    ASSERT_EQ(page.DownshiftList()->currentText(), QStringLiteral("Light Timer Only"));
    EXPECT_EQ(g_workSettings.sensorTuning, 0xA0 | (3 << 2) | 1);
    EXPECT_TRUE(window.applyEnabled);

    QTest::keyClick(page.DownshiftList(), Qt::Key_Down);
    EXPECT_EQ(g_workSettings.sensorTuning, record.sensorTuning);
    EXPECT_FALSE(window.applyEnabled);
}

TEST_F(AdvancedSensorPageTest, ListChoiceTurnsAnUnlistedSmoothingCodeIntoForceOff) {
    MouseSettings record = g_workSettings;
    record.sensorTuning = 0x03; // smoothing 3 has no item
    LoadBoth(record);
    ASSERT_EQ(page.SmoothingList()->currentText(), QStringLiteral("Force Off"));

    QTest::keyClick(page.DownshiftList(), Qt::Key_Up); // "Medium Timer Only"
    // Both codes are rebuilt from what the lists show, even though only one list was used.
    // Downshift moves from position 3 to 2, which is code 1, and the displayed "Force Off"
    // replaces smoothing code 3 by 2, so 0x03 becomes 0x06.
    EXPECT_EQ(g_workSettings.sensorTuning, (1 << 2) | 2);
}

TEST_F(AdvancedSensorPageTest, CheckBoxClicksWriteTheirOwnFieldOnly) {
    MouseSettings record = g_workSettings;
    record.featureFlags = 0x81;
    LoadBoth(record);

    Click(page.ForceMaxSensorFpsBox());
    EXPECT_EQ(g_workSettings.forceMaxSensorFps, 1);
    EXPECT_TRUE(window.applyEnabled);
    Click(page.ForceMaxSensorFpsBox());
    EXPECT_EQ(g_workSettings.forceMaxSensorFps, 0);
    EXPECT_FALSE(window.applyEnabled);

    // The jitter box is hidden, so no user reaches it; a click still keeps to its bit.
    page.MotionJitterFilterBox()->click();
    // 0x81 with bit 0x10 added; the neighbouring flags must survive both the set and the clear.
    EXPECT_EQ(g_workSettings.featureFlags, 0x91);
    page.MotionJitterFilterBox()->click();
    EXPECT_EQ(g_workSettings.featureFlags, 0x81);

    Click(page.MotionSyncBox());
    EXPECT_EQ(g_workSettings.motionSync, 1);
    EXPECT_EQ(page.MotionSyncValue(), 1);
    Click(page.MotionSyncBox());
    EXPECT_EQ(g_workSettings.motionSync, 0);
    // Six clicks on three boxes, one change check each, the hidden box included.
    EXPECT_EQ(window.calls, 6);

    // Every box was clicked twice, so the complete record has to match the loaded one again.
    MouseSettings expected = record;
    EXPECT_EQ(g_workSettings, expected);
}

TEST_F(AdvancedSensorPageTest, MotionSyncWithoutAnIntegerInTheBoxAsksForOneAndStillStores) {
    MessageRecorder messages;
    MouseSettings record = g_workSettings;
    record.sensorAngleTuning = 20;
    LoadBoth(record);
    page.show();
    // QApplication::focusWidget() reports a widget only for the active window, so the page has to
    // be shown and activated for the focus check below.
    QApplication::setActiveWindow(&page);
    for (const char* unfinished : {"", "-"}) {
        SCOPED_TRACE(unfinished);
        messages.texts.clear();
        ClearAngleBox();
        QTest::keyClicks(page.AngleEdit(), QString::fromUtf8(unfinished));
        // Moves the focus out of the angle box first, so finding it there afterwards is the page's
        // doing.
        page.MotionSyncBox()->setFocus();
        const uint8_t motionSyncBefore = g_workSettings.motionSync;

        Click(page.MotionSyncBox());

        EXPECT_EQ(messages.texts, (std::vector<QString>{QStringLiteral("Enter an integer.")}));
        EXPECT_EQ(messages.lastButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(QApplication::focusWidget(), page.AngleEdit());
        // The text is selected so that the next key replaces it. The "-" pass carries this check,
        // since for an empty box both sides are empty anyway.
        EXPECT_EQ(page.AngleEdit()->selectedText(), page.AngleEdit()->text());
        EXPECT_EQ(page.AngleEdit()->text(), QString::fromUtf8(unfinished));
        // The last complete angle stays in force while the box holds unfinished text.
        EXPECT_EQ(page.AngleValue(), 20);
        EXPECT_EQ(g_workSettings.sensorAngleTuning, 20);
        // The message does not cancel the click: the value flips in each pass, whatever the
        // previous pass left behind.
        EXPECT_EQ(g_workSettings.motionSync, motionSyncBefore == 1 ? 0 : 1);
    }

    // Counter-case: a finished negative number passes without a message, although it started with
    // the same lone minus.
    messages.texts.clear();
    ClearAngleBox();
    QTest::keyClicks(page.AngleEdit(), QStringLiteral("-9"));
    Click(page.MotionSyncBox());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(page.AngleValue(), -9);
}

TEST_F(AdvancedSensorPageTest, EnableControlsSwitchesEveryInputIncludingTheHiddenBox) {
    const std::vector<QWidget*> inputs{
        page.MotionSyncBox(), page.MotionJitterFilterBox(), page.ForceMaxSensorFpsBox(), page.AngleSlider(),
        page.AngleEdit(),     page.DownshiftList(),         page.SmoothingList()};
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    // Makes sure the label loop below has something to check; an empty list would pass unnoticed.
    ASSERT_EQ(labels.size(), 3);
    // Going off, on and off again covers both directions, not just the change from the starting
    // state.
    for (bool enabled : {false, true, false}) {
        page.EnableControls(enabled);
        for (QWidget* input : inputs)
            EXPECT_EQ(input->isEnabled(), enabled) << input->property("controlId").toInt();
        // A child of a disabled widget reports itself disabled too, so enabled labels also show
        // that the inputs were switched one by one and not through the page.
        for (QLabel* label : labels)
            EXPECT_TRUE(label->isEnabled());
    }
    EXPECT_TRUE(page.MotionJitterFilterBox()->isHidden());
}

TEST_F(AdvancedSensorPageTest, EnterAndEscapeStopAtThePage) {
    KeyRecordingParent parent;
    page.setParent(&parent);
    // The keys go to two child controls and to the page itself, since each can be the widget that
    // has the focus.
    for (QWidget* target : std::vector<QWidget*>{page.AngleEdit(), page.AngleSlider(), &page}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(target, key);
    }
    EXPECT_TRUE(parent.keys.empty());
    QTest::keyClick(page.AngleEdit(), Qt::Key_F5); // any other key still goes on
    EXPECT_EQ(parent.keys, (std::vector<int>{Qt::Key_F5}));
    // A QWidget deletes its children, and the parent is destroyed at the end of this test while
    // the page belongs to the fixture. Without detaching, the page would be destroyed twice. The
    // checks above are EXPECTs, so a failure does not skip this line.
    page.setParent(nullptr);
}

} // namespace
