/*
 * Checks the page for polling rate, lift-off, CPI stages and related options, at first against the
 * settings records alone and then against a simulated mouse. LoadFromSettings shows g_workSettings
 * without changing it, user edits write into that record and have the window compare it with
 * g_deviceSettings, and StoreToSettings reads the controls back into a record it is given.
 * Choosing a CPI stage is different: it writes to the mouse straight away. Tests with many similar
 * cases are driven by tables. Both records are global, so every test starts by resetting them, and
 * helpers that change the starting state copy it to the device record as well.
 */
#include "controls/CDhsStatic.h"
#include "controls/DialogBuilder.h"
#include "controls/MessageBox.h"
#include "device/Clock.h"
#include "device/Commands.h"
#include "device/ConfigWriter.h"
#include "device/DeviceLink.h"
#include "device/MouseSettings.h"
#include "pages/BasicPageTemplate.h"
#include "pages/CSensorDlg.h"
#include "pages/MainWindowLink.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordingWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Axis = CSensorDlg::Axis;
constexpr Axis X = CSensorDlg::AxisX;
constexpr Axis Y = CSensorDlg::AxisY;

class BasicPageTest : public ::testing::Test {
protected:
    // The page is built before this runs and is not loaded here, so it shows its start values
    // until a test loads it.
    void SetUp() override {
        ApplyDefaults(g_workSettings);
        ApplyDefaults(g_deviceSettings);
    }

    // Focus and wheel need the page to be a shown, active window.
    void ShowActive() {
        page.show();
        QApplication::setActiveWindow(&page);
        // A failure ends this helper only; the calling test continues.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    }

    // Controls are found by their dialog id, so the tests do not depend on how the page keeps
    // them.
    QComboBox* Combo(int id) { return FindControl<QComboBox>(&page, id); }
    QCheckBox* Check(int id) { return FindControl<QCheckBox>(&page, id); }
    QLineEdit* Edit(int stage, Axis axis) {
        const StageRow& r = kStageRows[stage];
        return FindControl<QLineEdit>(&page, axis == X ? r.xEdit : r.yEdit);
    }
    QSlider* Slider(int stage, Axis axis) {
        const StageRow& r = kStageRows[stage];
        return FindControl<QSlider>(&page, axis == X ? r.xSlider : r.ySlider);
    }
    QRadioButton* Radio(int stage) { return FindControl<QRadioButton>(&page, kStageRows[stage].radio); }
    // Returns -1 when no radio is checked. Radios in hidden rows count too, which the level-count
    // tests rely on.
    int CheckedRadio() {
        int checked = -1;
        for (int i = 0; i < 4; ++i) {
            if (Radio(i)->isChecked()) {
                EXPECT_EQ(checked, -1) << "two radios checked";
                checked = i;
            }
        }
        return checked;
    }
    // A row's nine controls have to be shown or hidden together; a mixture is reported as a
    // failure.
    bool RowShown(int stage) {
        const StageRow& r = kStageRows[stage];
        bool all = true, none = true;
        for (int id : {r.radio, r.label, r.swatch, r.xLabel, r.xSlider, r.xEdit, r.yLabel, r.ySlider, r.yEdit}) {
            QWidget* control = FindControlWidget(&page, id);
            // isHidden() gives the control's own state. isVisible() would be false for every
            // control while the page itself is not on screen, as in many of these tests.
            all = all && !control->isHidden();
            none = none && control->isHidden();
        }
        EXPECT_TRUE(all || none) << "row " << stage + 1 << " partly shown";
        return all;
    }
    void LoadStage(int stage, uint16_t x, uint16_t y) {
        // The stage's flag follows from the values: different axes are marked separate, equal ones
        // are not.
        g_workSettings.cpiStage[stage] = {static_cast<uint8_t>(x != y), x, y};
        // Equal records mean nothing is waiting to be applied, so a later change shows clearly in
        // applyEnabled.
        g_deviceSettings = g_workSettings;
        page.LoadFromSettings();
    }
    void SetSeparate(bool separate) {
        // The page has one box for all stages, and the first stage's flag decides how it loads.
        g_workSettings.cpiStage[0].separateXY = separate ? 1 : 0;
        g_deviceSettings = g_workSettings;
        page.LoadFromSettings();
        ASSERT_EQ(Check(BasicPageIds::kSeparateXY)->isChecked(), separate);
    }
    void ReplaceText(QLineEdit* edit, const QString& text) {
        // The first key replaces the selected text, so the box is not empty in between and no
        // message appears.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    MessageRecorder recorder;
    // These references bind to members of the recorder, so they have to be declared after it.
    std::vector<QString>& messages = recorder.texts;
    std::function<void()>& onMessage = recorder.onMessage;
    RecordingWindow window;
    CSensorDlg page;
};

TEST_F(BasicPageTest, SetUpShowsTheTemplateAndTheStartValues) {
    QComboBox* polling = Combo(BasicPageIds::kPollingRate);
    ASSERT_EQ(polling->count(), 7);
    EXPECT_EQ(polling->itemText(0), QStringLiteral("125Hz"));
    EXPECT_EQ(polling->currentText(), QStringLiteral("8000Hz"));
    QComboBox* liftOff = Combo(BasicPageIds::kLiftOff);
    ASSERT_EQ(liftOff->count(), 11);
    EXPECT_EQ(liftOff->itemText(10), QStringLiteral("1.7mm"));
    EXPECT_EQ(liftOff->currentText(), QStringLiteral("1.0mm"));
    EXPECT_EQ(Combo(BasicPageIds::kCpiLevels)->currentText(), QStringLiteral("4"));
    EXPECT_TRUE(Check(BasicPageIds::kRippleControl)->isHidden());
    EXPECT_TRUE(FindControlWidget(&page, BasicPageIds::kSurfaceCalibration)->isHidden());
    EXPECT_TRUE(FindControlWidget(&page, BasicPageIds::kApplyCpiSettings)->isHidden());
    EXPECT_FALSE(Check(BasicPageIds::kSeparateXY)->isChecked());
    const uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF};
    const int cpi[4] = {400, 800, 1600, 3200};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(RowShown(i));
        EXPECT_EQ(FindControl<CDhsStatic>(&page, kStageRows[i].swatch)->m_backColor, colours[i]);
        EXPECT_EQ(FindControl<QLabel>(&page, kStageRows[i].label)->text(), QStringLiteral("CPI %1").arg(i + 1));
        for (Axis axis : {X, Y}) {
            EXPECT_EQ(Edit(i, axis)->text(), QString::number(cpi[i]));
            // Up to 10000 a slider position is worth 10, so 400 sits at position 40.
            EXPECT_EQ(Slider(i, axis)->value(), cpi[i] / 10);
            EXPECT_EQ(Slider(i, axis)->minimum(), 1);
            // The scale has two parts: positions 1 to 1000 step by 10 up to 10000, and the 400
            // above them step by 50, so position 1400 is 10000 + 400 * 50 = 30000.
            EXPECT_EQ(Slider(i, axis)->maximum(), 1400);
        }
    }
    // The boxes take digits only.
    ReplaceText(Edit(0, X), QStringLiteral("-1a2"));
    // The minus sign and the letter are dropped as they are typed, and the digits around them join
    // up.
    EXPECT_EQ(Edit(0, X)->text(), QStringLiteral("12"));
}

// One row of the table: the codes loaded, what the page shows for them, and what a store makes of
// it. Shown and stored values can differ from the loaded ones because unknown codes fall back to a
// listed choice.
struct OptionCase {
    const char* name;
    uint8_t pollingRateCode, limitedMode, lodCode, ledOnLiftOff, angleSnapping, cpiStageCount;
    // shown
    const char* polling;
    bool pollingEnabled;
    int liftOffItems;
    const char* liftOff;
    bool ledBoxChecked, angleChecked;
    const char* levels;
    // stored
    uint8_t storedLod, storedLed, storedCount;
};

class BasicPageOptions : public BasicPageTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(BasicPageOptions, LoadShowsAndStoreWritesBack) {
    const OptionCase& c = GetParam();
    g_workSettings.pollingRateCode = c.pollingRateCode;
    g_workSettings.limitedMode = c.limitedMode;
    g_workSettings.lodCode = c.lodCode;
    g_workSettings.ledOnLiftOff = c.ledOnLiftOff;
    g_workSettings.angleSnapping = c.angleSnapping;
    g_workSettings.cpiStageCount = c.cpiStageCount;
    // Taken before the load, so the comparison below would reveal a fallback value written back
    // into the record.
    const MouseSettings loaded = g_workSettings;

    page.LoadFromSettings();

    EXPECT_EQ(g_workSettings, loaded) << "a load writes nothing";
    EXPECT_EQ(window.calls, 0);
    EXPECT_EQ(Combo(BasicPageIds::kPollingRate)->currentText(), QString::fromLatin1(c.polling));
    EXPECT_EQ(Combo(BasicPageIds::kPollingRate)->isEnabled(), c.pollingEnabled);
    EXPECT_EQ(Combo(BasicPageIds::kLiftOff)->count(), c.liftOffItems);
    EXPECT_EQ(Combo(BasicPageIds::kLiftOff)->currentText(), QString::fromLatin1(c.liftOff));
    // The box is the reverse of the stored flag: it is clear for 1 and ticked for 0, 7 and 255. A
    // store then writes plain 1 or 0.
    EXPECT_EQ(Check(BasicPageIds::kDisableLedOnLiftOff)->isChecked(), c.ledBoxChecked);
    // Only the value 1 ticks this box; the 2 in the table loads as off and is stored as 0.
    EXPECT_EQ(Check(BasicPageIds::kAngleSnapping)->isChecked(), c.angleChecked);
    EXPECT_EQ(Combo(BasicPageIds::kCpiLevels)->currentText(), QString::fromLatin1(c.levels));

    MouseSettings stored = g_workSettings;
    page.StoreToSettings(stored);
    // In the full list the code is the position, so code 3 is 0.7 mm + 3 * 0.1 mm = 1.0 mm, and
    // the unknown code 11 falls back to 3. The limited list has two entries, stored as 1 and 2, so
    // a loaded 5 shows 2.0 mm and comes back as 2.
    EXPECT_EQ(stored.lodCode, c.storedLod);
    EXPECT_EQ(stored.ledOnLiftOff, c.storedLed);
    EXPECT_EQ(stored.angleSnapping, c.angleChecked ? 1 : 0);
    EXPECT_EQ(stored.cpiStageCount, c.storedCount);
    EXPECT_EQ(stored.pollingRateCode, c.pollingRateCode) << "the store never writes the polling code";
    EXPECT_TRUE(messages.empty());
}

// Polling codes divide 8000 Hz: 1 is 8000 and 64 is 125, while 0 and 3 are not in the list and
// show 1000Hz. With limitedMode at 1 the list shows 125Hz and is locked, here for codes 8 and 16;
// the value 2 does not count as limited. Level counts outside 1 to 4, here 0 and 9, show as 4.
INSTANTIATE_TEST_SUITE_P(
    Table, BasicPageOptions,
    ::testing::Values(
        OptionCase{"Defaults", 1, 0, 3, 1, 0, 4, "8000Hz", true, 11, "1.0mm", false, false, "4", 3, 1, 4},
        OptionCase{"PollingCode3", 3, 0, 0, 0, 1, 2, "1000Hz", true, 11, "0.7mm", true, true, "2", 0, 0, 2},
        OptionCase{"LimitedLod5", 8, 1, 5, 7, 2, 1, "125Hz", false, 2, "2.0mm", true, false, "1", 2, 0, 1},
        OptionCase{"LimitedLod1", 16, 1, 1, 1, 0, 3, "125Hz", false, 2, "1.0mm", false, false, "3", 1, 1, 3},
        OptionCase{"UnknownCodes", 0, 2, 11, 255, 1, 0, "1000Hz", true, 11, "1.0mm", true, true, "4", 3, 0, 4},
        OptionCase{"TopLodCount9", 64, 0, 10, 1, 0, 9, "125Hz", true, 11, "1.7mm", false, false, "4", 10, 1, 4}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST_F(BasicPageTest, LimitedPollingListStaysLockedUntilANormalLoad) {
    g_workSettings.limitedMode = 1;
    page.LoadFromSettings();
    // Going through disable and enable, as around a device operation, must not unlock the polling
    // list of a limited mouse.
    page.EnableControls(false);
    page.EnableControls(true);
    EXPECT_FALSE(Combo(BasicPageIds::kPollingRate)->isEnabled());
    EXPECT_TRUE(Combo(BasicPageIds::kLiftOff)->isEnabled());

    g_workSettings.limitedMode = 0;
    page.LoadFromSettings();
    EXPECT_TRUE(Combo(BasicPageIds::kPollingRate)->isEnabled());
    EXPECT_EQ(Combo(BasicPageIds::kLiftOff)->count(), 11);
}

TEST_F(BasicPageTest, EnableControlsUnchecksTheRadiosAndLeavesLabelsAlone) {
    page.LoadFromSettings();
    ASSERT_EQ(CheckedRadio(), 1);
    page.EnableControls(false);
    // Disabling also clears the radios, and enabling does not bring the choice back; that takes a
    // load or a call to ShowStageRows.
    EXPECT_EQ(CheckedRadio(), -1);
    for (int id : {BasicPageIds::kPollingRate, BasicPageIds::kLiftOff, BasicPageIds::kCpiLevels,
                   BasicPageIds::kAngleSnapping, BasicPageIds::kDisableLedOnLiftOff, BasicPageIds::kRippleControl,
                   BasicPageIds::kSeparateXY, kStageRows[0].radio, kStageRows[3].xSlider, kStageRows[2].yEdit})
        EXPECT_FALSE(FindControlWidget(&page, id)->isEnabled()) << id;
    EXPECT_TRUE(FindControlWidget(&page, kStageRows[0].label)->isEnabled());
    EXPECT_TRUE(FindControlWidget(&page, kStageRows[0].swatch)->isEnabled());

    page.EnableControls(true);
    EXPECT_EQ(CheckedRadio(), -1);
    EXPECT_TRUE(Edit(2, Y)->isEnabled());
    EXPECT_FALSE(Combo(BasicPageIds::kPollingRate)->isEnabled()) << "only a load enables the polling list";
}

TEST_F(BasicPageTest, OptionChoicesWriteTheWorkingRecordAndRunTheChangeCheck) {
    page.LoadFromSettings();
    QComboBox* polling = Combo(BasicPageIds::kPollingRate);
    // A key press counts as the user's choice. Setting the index from code would not emit the
    // combo box's activated signal.
    QTest::keyClick(polling, Qt::Key_Up); // 8000Hz -> 4000Hz
    EXPECT_EQ(g_workSettings.pollingRateCode, 2);
    EXPECT_TRUE(window.applyEnabled);
    QTest::keyClick(polling, Qt::Key_Down);
    EXPECT_EQ(g_workSettings.pollingRateCode, 1);
    // The working record equals the device record again, so there is nothing left to apply.
    EXPECT_FALSE(window.applyEnabled);

    QComboBox* liftOff = Combo(BasicPageIds::kLiftOff);
    QTest::keyClick(liftOff, Qt::Key_Down); // 1.0mm -> 1.1mm
    EXPECT_EQ(g_workSettings.lodCode, 4);
    EXPECT_TRUE(window.applyEnabled);
    QTest::keyClick(liftOff, Qt::Key_Up); // back to what the mouse holds
    EXPECT_EQ(g_workSettings.lodCode, 3);
    EXPECT_FALSE(window.applyEnabled);

    QTest::mouseClick(Check(BasicPageIds::kAngleSnapping), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(g_workSettings.angleSnapping, 1);
    QTest::mouseClick(Check(BasicPageIds::kDisableLedOnLiftOff), Qt::LeftButton, {}, QPoint(4, 4));
    // Ticking "disable" clears the flag, since the record says whether the LED stays on.
    EXPECT_EQ(g_workSettings.ledOnLiftOff, 0);
    QTest::mouseClick(Check(BasicPageIds::kDisableLedOnLiftOff), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(g_workSettings.ledOnLiftOff, 1);
    EXPECT_TRUE(window.applyEnabled);
    // One check for each change: two polling, two lift-off, one angle snapping and two LED.
    EXPECT_EQ(window.calls, 7);
}

TEST_F(BasicPageTest, LevelCountTwoWithStageFourActiveChecksTheHiddenRadio) {
    g_workSettings.activeCpiStage = 3;
    g_deviceSettings = g_workSettings;
    page.LoadFromSettings();
    QComboBox* levels = Combo(BasicPageIds::kCpiLevels);
    QTest::keyClick(levels, Qt::Key_Up);
    QTest::keyClick(levels, Qt::Key_Up); // "4" -> "2"

    EXPECT_EQ(g_workSettings.cpiStageCount, 2);
    // Lowering the number of levels does not move the active stage, even though its row is now
    // hidden.
    EXPECT_EQ(g_workSettings.activeCpiStage, 3);
    EXPECT_TRUE(RowShown(0));
    EXPECT_TRUE(RowShown(1));
    EXPECT_FALSE(RowShown(2));
    EXPECT_FALSE(RowShown(3));
    // The fourth radio is checked although it cannot be seen, so a later store would still name
    // stage index 3.
    EXPECT_EQ(CheckedRadio(), 3);
    EXPECT_TRUE(window.applyEnabled);
}

struct RowsCase {
    int count, stage;
    int shownRows; // rows 1..shownRows shown, the rest hidden
    int checked;   // -1: radios as they were
};

class BasicPageRows : public BasicPageTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(BasicPageRows, ShowStageRowsShowsAndChecks) {
    const RowsCase& c = GetParam();
    page.LoadFromSettings(); // stage 2 checked
    const MouseSettings before = g_workSettings;
    // This call only arranges the page; the record must come out unchanged, as compared below.
    page.ShowStageRows(c.count, c.stage);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(RowShown(i), i < c.shownRows) << "row " << i + 1;
    // The load checked index 1, which is what "as they were" comes to here.
    EXPECT_EQ(CheckedRadio(), c.checked < 0 ? 1 : c.checked);
    EXPECT_EQ(g_workSettings, before);
}

// A count from 1 to 4 shows that many rows and checks the stage's radio, even in a hidden row as
// with {2, 3}. A stage off the list, such as 7, leaves no new radio to check. Counts of 0, 5 or
// 255 show all four rows and leave the radios alone, however valid the stage is.
INSTANTIATE_TEST_SUITE_P(Table, BasicPageRows,
                         ::testing::Values(RowsCase{2, 3, 2, 3}, RowsCase{1, 0, 1, 0}, RowsCase{3, 2, 3, 2},
                                           RowsCase{4, 7, 4, -1}, RowsCase{0, 0, 4, 1}, RowsCase{0, 3, 4, 1},
                                           RowsCase{5, 0, 4, 1}, RowsCase{255, 2, 4, 1}));

// One level always checks the first stage's radio, even when the stage the mouse reports is off the list.
TEST_F(BasicPageTest, OneLevelChecksTheFirstStageWhateverTheStage) {
    // Enabling clears the radios, so a radio checked afterwards is the work of ShowStageRows.
    page.EnableControls(true); // no radio checked
    ASSERT_EQ(CheckedRadio(), -1);
    page.ShowStageRows(1, 9);
    EXPECT_EQ(CheckedRadio(), 0);
    EXPECT_TRUE(RowShown(0));
    EXPECT_FALSE(RowShown(1));

    g_workSettings.cpiStageCount = 1;
    g_workSettings.activeCpiStage = 200;
    page.EnableControls(true);
    page.LoadFromSettings();
    EXPECT_EQ(CheckedRadio(), 0);
    MouseSettings stored = g_workSettings;
    page.StoreToSettings(stored);
    // A store takes the active stage from the checked radio, which turns the unusable 200 into 0.
    EXPECT_EQ(stored.activeCpiStage, 0);
}

TEST_F(BasicPageTest, RecordOffTheStageScaleLoadsRoundedAndIsNotRewritten) {
    LoadStage(0, 12345, 12345);
    // Above 10000 values go to the nearest multiple of 50: 12345 / 50 is 246.9, so 247 * 50 =
    // 12350. The slider is at 1000 + (12350 - 10000) / 50 = 1047.
    EXPECT_EQ(Edit(0, X)->text(), QStringLiteral("12350"));
    EXPECT_EQ(Slider(0, X)->value(), 1047);
    EXPECT_EQ(page.StageValue(0, X), 12350u);
    // Loading rounds on the page only. The record keeps the mouse's own value until a store, so
    // opening the page does not count as a change.
    EXPECT_EQ(g_workSettings.cpiStage[0].x, 12345);
    EXPECT_EQ(window.calls, 0);

    MouseSettings stored = g_workSettings;
    page.StoreToSettings(stored);
    EXPECT_EQ(stored.cpiStage[0].x, 12350);
}

TEST_F(BasicPageTest, TypingWritesTheRoundedValueKeyByKeyAndLeavesThePartner) {
    page.LoadFromSettings();
    QLineEdit* edit = Edit(1, X);
    edit->clear(); // shows the empty-box message once
    messages.clear();
    std::vector<uint16_t> seen;
    for (QChar key : QStringLiteral("1234")) {
        QTest::keyClick(edit, key.toLatin1());
        seen.push_back(g_workSettings.cpiStage[1].x);
    }
    // Each key writes the rounded value: 1 is raised to the minimum of 10, 12 becomes 10, 123
    // becomes 120 and 1234 becomes 1230.
    EXPECT_EQ(seen, (std::vector<uint16_t>{10, 10, 120, 1230}));
    // The box keeps what was typed, because rewriting it between keys would spoil the typing.
    // Rounding the text is left to the commit.
    EXPECT_EQ(edit->text(), QStringLiteral("1234"));
    // The axes are linked here, yet the partner waits for the commit too.
    EXPECT_EQ(Edit(1, Y)->text(), QStringLiteral("800"));
    EXPECT_EQ(g_workSettings.cpiStage[1].y, 800);
    EXPECT_TRUE(window.applyEnabled);
    EXPECT_TRUE(messages.empty());
}

// The ways in which a typed number becomes final: Enter in the box, a click on the page's empty
// area, or the focus moving to another control.
enum class CommitWay { Enter, Background, FocusAway };

struct CommitCase {
    const char* name;
    CommitWay way;
    bool separate;
    uint16_t partnerRecord; // stage 3's X in the record afterwards
    const char* partnerText;
    int partnerSlider;
};

class BasicPageCommit : public BasicPageTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(BasicPageCommit, TypedValueIsCommitted) {
    const CommitCase& c = GetParam();
    SetSeparate(c.separate);
    ShowActive();
    QLineEdit* edit = Edit(2, Y);
    edit->setFocus();
    // 2503 lies between two steps, so the commit has visible work to do: the text turns into 2500.
    ReplaceText(edit, QStringLiteral("2503"));
    switch (c.way) {
    case CommitWay::Enter:
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(edit->hasFocus());
        break;
    case CommitWay::Background:
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(edit->hasFocus());
        break;
    case CommitWay::FocusAway:
        Combo(BasicPageIds::kPollingRate)->setFocus();
        EXPECT_FALSE(edit->hasFocus());
        break;
    }
    EXPECT_EQ(edit->text(), QStringLiteral("2500"));
    EXPECT_EQ(Slider(2, Y)->value(), 250);
    EXPECT_EQ(g_workSettings.cpiStage[2].y, 2500);
    EXPECT_EQ(Edit(2, X)->text(), QString::fromLatin1(c.partnerText));
    EXPECT_EQ(Slider(2, X)->value(), c.partnerSlider);
    // The record is checked apart from the page because the two can differ: after Enter the linked
    // partner shows 2500 while its record still holds 1600.
    EXPECT_EQ(g_workSettings.cpiStage[2].x, c.partnerRecord);
    EXPECT_EQ(page.StageValue(2, X), std::stoul(c.partnerText));
    EXPECT_TRUE(messages.empty());
}

// With linked axes the partner's box and slider follow in every case, but its record follows only
// on a background click or a change of focus. With separate axes the partner keeps 1600
// throughout.
INSTANTIATE_TEST_SUITE_P(
    Table, BasicPageCommit,
    ::testing::Values(CommitCase{"LinkedEnter", CommitWay::Enter, false, 1600, "2500", 250},
                      CommitCase{"LinkedBackground", CommitWay::Background, false, 2500, "2500", 250},
                      CommitCase{"LinkedFocus", CommitWay::FocusAway, false, 2500, "2500", 250},
                      CommitCase{"SeparateEnter", CommitWay::Enter, true, 1600, "1600", 160},
                      CommitCase{"SeparateBackground", CommitWay::Background, true, 1600, "1600", 160}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

TEST_F(BasicPageTest, EmptyBoxIsReportedAndEndsAtTenWithItsTextSelected) {
    ShowActive();
    page.LoadFromSettings();
    QLineEdit* edit = Edit(0, X);
    edit->setFocus();
    // The real message box takes the focus while it is up and hands it back.
    onMessage = [this] {
        // Moving the focus while the box is empty tries the hard case: leaving the box also
        // commits it and could report the same empty text again.
        Combo(BasicPageIds::kLiftOff)->setFocus();
    };
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);

    // One message in all, so the commit caused by the lost focus stays silent.
    EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral("Enter a positive integer.")}));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), QStringLiteral("10"));
    // The selection lets the next digit replace the 10 instead of being added to it.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("10"));
    EXPECT_EQ(Slider(0, X)->value(), 1);
    EXPECT_EQ(g_workSettings.cpiStage[0].x, 10);
}

// A failed read keeps the box it stopped at and everything after it; the caller carries on.
TEST_F(BasicPageTest, StoreWithAnEmptyBoxKeepsTheValuesFromThereOn) {
    SetSeparate(true);
    Edit(0, Y)->setText(QStringLiteral("5000"));
    // Emptying the box from code is reported just like emptying it by hand.
    Edit(1, Y)->setText(QString());
    ASSERT_EQ(messages.size(), 1u);
    // Editing another box reads the page again, which stops at the same empty box and reports it a
    // second time.
    Edit(2, Y)->setText(QStringLiteral("7000"));
    EXPECT_EQ(messages.size(), 2u);
    Check(BasicPageIds::kSeparateXY)->setChecked(false); // not read either: the flag stays "separate"

    MouseSettings stored = g_workSettings;
    page.StoreToSettings(stored);
    EXPECT_EQ(messages.size(), 3u);
    // The read goes through the boxes in order: 5000 is taken, the empty box keeps 800, and the
    // third stage keeps 1600 although its box says 7000.
    EXPECT_EQ(stored.cpiStage[0].y, 5000);
    EXPECT_EQ(stored.cpiStage[1].y, 800);
    EXPECT_EQ(stored.cpiStage[2].y, 1600);
    EXPECT_EQ(stored.cpiStage[2].separateXY, 0);
    EXPECT_EQ(stored.cpiStage[0].separateXY, 1);
    // This answers from what the page last read successfully, not from the check box, which is
    // clear by now.
    EXPECT_TRUE(page.SeparateXY());
}

struct WheelCase {
    uint16_t start;
    int delta; // Qt's sign: positive is away from the user
    uint16_t expected;
};

class BasicPageWheel : public BasicPageTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(BasicPageWheel, NotchOverABoxStepsItAndItsPartner) {
    const WheelCase& c = GetParam();
    LoadStage(3, c.start, c.start);
    ShowActive();
    // The wheel is handled by the page, which then finds the box under the pointer, so the focus
    // can be on any control of the page.
    Combo(BasicPageIds::kCpiLevels)->setFocus(); // the notch reaches the page, not the box
    QLineEdit* edit = Edit(3, X);
    // The amount is in the angle delta, where one notch is 120; the pixel delta is left empty.
    QWheelEvent wheel(QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, c.delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &wheel);

    EXPECT_TRUE(wheel.isAccepted());
    for (Axis axis : {X, Y}) {
        EXPECT_EQ(Edit(3, axis)->text(), QString::number(c.expected));
        // The slider scale worked backwards: 9990 gives 999, and 30000 gives 20000 / 50 + 1000 =
        // 1400.
        EXPECT_EQ(Slider(3, axis)->value(),
                  static_cast<int>(c.expected <= 10000 ? c.expected / 10 : (c.expected - 10000) / 50 + 1000));
    }
    EXPECT_EQ(g_workSettings.cpiStage[3].x, c.expected);
    EXPECT_EQ(g_workSettings.cpiStage[3].y, c.expected);
    // A notch that ends on the same value leaves the records equal, so it must not offer anything
    // to apply.
    EXPECT_EQ(window.applyEnabled, c.expected != c.start);
}

// Turning towards the user (-120) adds 10 and turning away takes 10 off. From 10000 upwards 10010
// rounds back to 10000 on the 50-step scale, so the notch has no effect there, while 9990 is still
// reached downwards. The ends hold: 10 stays 10 and 30000 stays 30000.
INSTANTIATE_TEST_SUITE_P(Table, BasicPageWheel,
                         ::testing::Values(WheelCase{9990, -120, 10000}, WheelCase{10000, -120, 10000},
                                           WheelCase{10000, 120, 9990}, WheelCase{10, 120, 10},
                                           WheelCase{400, 120, 390}, WheelCase{30000, -120, 30000}));

TEST_F(BasicPageTest, SmoothWheelStepsOncePerWholeNotchAndHorizontalScrollNothing) {
    LoadStage(3, 400, 400);
    ShowActive();
    Combo(BasicPageIds::kCpiLevels)->setFocus();
    auto turn = [&](QLineEdit* edit, QPoint delta) {
        QWheelEvent wheel(QPointF(5, 5), edit->mapToGlobal(QPointF(5, 5)), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit, &wheel);
    };
    // A touchpad's small deltas towards the user: 40 + 40 is not yet a notch, the third completes it.
    turn(Edit(3, X), QPoint(0, -40));
    turn(Edit(3, X), QPoint(0, -40));
    // 80 of the 120 units are collected but nothing moves yet.
    EXPECT_EQ(g_workSettings.cpiStage[3].x, 400);
    turn(Edit(3, X), QPoint(0, -40));
    EXPECT_EQ(g_workSettings.cpiStage[3].x, 410);
    // Sideways scrolling is no notch in either direction.
    turn(Edit(3, X), QPoint(120, 0));
    EXPECT_EQ(g_workSettings.cpiStage[3].x, 410);
    // A part-notch over one box is not carried to another.
    turn(Edit(3, X), QPoint(0, -100));
    turn(Edit(2, X), QPoint(0, -100));
    EXPECT_EQ(g_workSettings.cpiStage[3].x, 410);
    // Taken together the two turns would be 200 units, more than a notch, but each box counts its
    // own.
    EXPECT_EQ(g_workSettings.cpiStage[2].x, 1600);
    // A fast flick delivers several notches at once.
    turn(Edit(2, X), QPoint(0, -360));
    // 360 units are three notches, so 1600 becomes 1630. Even with the 100 units from the turn
    // before, 460 stays short of a fourth notch at 480.
    EXPECT_EQ(g_workSettings.cpiStage[2].x, 1630);
}

TEST_F(BasicPageTest, WheelIsLeftAloneWhenTheFocusIsOutsideThePage) {
    page.LoadFromSettings();
    QWidget other;
    // Another active window takes the focus away from the page, which is what the wheel handling
    // depends on.
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Edit(0, X), &wheel);
    EXPECT_EQ(Edit(0, X)->text(), QStringLiteral("400"));
    EXPECT_EQ(g_workSettings.cpiStage[0].x, 400);
}

TEST_F(BasicPageTest, SliderDragMovesThePairWhenLinkedAndOneWhenSeparate) {
    page.LoadFromSettings();
    Slider(3, X)->setSliderPosition(1001); // what a drag does
    // Position 1001 is one step of 50 past 10000, so both axes show 10050.
    for (Axis axis : {X, Y}) {
        EXPECT_EQ(Edit(3, axis)->text(), QStringLiteral("10050"));
        EXPECT_EQ(Slider(3, axis)->value(), 1001);
    }
    EXPECT_EQ(g_workSettings.cpiStage[3].x, 10050);
    EXPECT_EQ(g_workSettings.cpiStage[3].y, 10050);
    EXPECT_TRUE(window.applyEnabled);

    SetSeparate(true);
    // One key step moves the slider from 40 to 41, which is 410 for this axis alone.
    QTest::keyClick(Slider(0, Y), Qt::Key_Right);
    EXPECT_EQ(Edit(0, Y)->text(), QStringLiteral("410"));
    EXPECT_EQ(g_workSettings.cpiStage[0].y, 410);
    EXPECT_EQ(Edit(0, X)->text(), QStringLiteral("400"));
    EXPECT_EQ(Slider(0, X)->value(), 40);
    EXPECT_EQ(g_workSettings.cpiStage[0].x, 400);
}

TEST_F(BasicPageTest, UncheckingXYSettingsCopiesXToYOnThePageOnly) {
    LoadStage(1, 800, 1600);
    // The second stage's own flag does not tick the box, so the first stage's flag has to be set
    // as well.
    g_workSettings.cpiStage[0].separateXY = 1;
    g_deviceSettings = g_workSettings;
    page.LoadFromSettings();
    ASSERT_TRUE(Check(BasicPageIds::kSeparateXY)->isChecked());
    const int callsBefore = window.calls;

    QTest::mouseClick(Check(BasicPageIds::kSeparateXY), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(page.SeparateXY());
    EXPECT_EQ(Edit(1, Y)->text(), QStringLiteral("800"));
    EXPECT_EQ(Slider(1, Y)->value(), 80);
    // The copy is made on the page only: the record keeps 1600 and no check runs, so unticking the
    // box by itself offers nothing to apply.
    EXPECT_EQ(g_workSettings.cpiStage[1].y, 1600);
    EXPECT_EQ(window.calls, callsBefore);
}

TEST_F(BasicPageTest, StoreWritesEveryStageAndTheCheckedRadio) {
    SetSeparate(true);
    Edit(3, X)->setText(QStringLiteral("800"));
    Edit(3, Y)->setText(QStringLiteral("1600"));
    // Two rows are shown and the radio of the hidden third stage is checked, so the store has to
    // read rows that cannot be seen.
    page.ShowStageRows(2, 2);
    MouseSettings stored;
    stored.cpiStageCount = 9;
    page.StoreToSettings(stored);
    // The flag is worked out for each stage from its values: 800 and 1600 give 1, while equal axes
    // give 0 even though the page's box is ticked.
    EXPECT_EQ(stored.cpiStage[3], (CpiStage{1, 800, 1600}));
    EXPECT_EQ(stored.cpiStage[2], (CpiStage{0, 1600, 1600}));
    EXPECT_EQ(stored.cpiStage[0], (CpiStage{0, 400, 400}));
    EXPECT_EQ(stored.activeCpiStage, 2);
    // The count comes from the levels list, which still says 4, and neither from the two rows
    // shown nor from the 9 already in the record.
    EXPECT_EQ(stored.cpiStageCount, 4);
}

struct DeviceStageCase {
    uint8_t stage;
    int checked;
};

class BasicPageDeviceStage : public BasicPageTest, public ::testing::WithParamInterface<DeviceStageCase> {};

TEST_P(BasicPageDeviceStage, MouseStageChangeMovesTheRadioAndBothRecords) {
    page.LoadFromSettings();
    page.OnDeviceStageChanged(GetParam().stage);
    EXPECT_EQ(CheckedRadio(), GetParam().checked);
    // The mouse has changed already, so both records take the stage and stay equal, and no check
    // is needed. A stage off the list, such as 9, is recorded as well but leaves the radio where
    // it was.
    EXPECT_EQ(g_workSettings.activeCpiStage, GetParam().stage);
    EXPECT_EQ(g_deviceSettings.activeCpiStage, GetParam().stage);
    EXPECT_EQ(window.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BasicPageDeviceStage,
                         ::testing::Values(DeviceStageCase{0, 0}, DeviceStageCase{1, 1}, DeviceStageCase{2, 2},
                                           DeviceStageCase{3, 3}, DeviceStageCase{9, 1}));

// The page against the simulated mouse on the virtual clock.
class BasicPageWriteTest : public BasicPageTest {
protected:
    void SetUp() override {
        BasicPageTest::SetUp();
        // What the mouse holds is what both records hold.
        DecodeConfigImage(mouse.Memory(), g_workSettings);
        // Without equal records at the start, later differences could not be traced to the page.
        g_deviceSettings = g_workSettings;
        page.LoadFromSettings();
        // Waits from setting up are dropped, so the tests can compare the whole list with their
        // own writes.
        clock.ClearWaits();
    }
    // Decodes the mouse's memory, which shows what really arrived and not what the program
    // believes it sent.
    MouseSettings InMouse() {
        MouseSettings settings;
        DecodeConfigImage(mouse.Memory(), settings);
        return settings;
    }

    // The session refers to the clock and the mouse, so both are declared before it and outlive
    // it.
    VirtualClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
};

enum class ChooseBy { Radio, Label, Swatch };

class BasicPageChoose : public BasicPageWriteTest, public ::testing::WithParamInterface<ChooseBy> {};

TEST_P(BasicPageChoose, ChoosingAStageWritesOnceWithTheMouseValuesOfEverythingElse) {
    const MouseSettings mouseBefore = InMouse();
    ASSERT_EQ(mouseBefore.activeCpiStage, 1);
    // Unapplied edits: a lift-off choice, stage 1's X, stage 3's X (the one to be chosen), and another page's
    // polling code.
    QTest::keyClick(Combo(BasicPageIds::kLiftOff), Qt::Key_Down);
    Edit(0, X)->setText(QStringLiteral("700"));
    Edit(2, X)->setText(QStringLiteral("2000"));
    g_workSettings.pollingRateCode = 8;
    // Makes sure the lift-off edit took effect, since otherwise the check that it is held back
    // would prove nothing.
    ASSERT_NE(g_workSettings.lodCode, g_deviceSettings.lodCode);

    const StageRow& row = kStageRows[2];
    switch (GetParam()) {
    case ChooseBy::Radio:
        QTest::mouseClick(Radio(2), Qt::LeftButton, {}, QPoint(4, 4));
        break;
    case ChooseBy::Label:
        QTest::mouseClick(FindControlWidget(&page, row.label), Qt::LeftButton, {}, QPoint(2, 2));
        break;
    case ChooseBy::Swatch:
        QTest::mouseClick(FindControlWidget(&page, row.swatch), Qt::LeftButton, {}, QPoint(2, 2));
        break;
    }

    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    // A single wait of 300 means the first attempt was accepted.
    EXPECT_EQ(clock.Waits(), (std::vector<uint32_t>{300}));
    EXPECT_EQ(CheckedRadio(), 2);
    const MouseSettings sent = InMouse();
    EXPECT_EQ(sent.activeCpiStage, 2);
    // The chosen stage is the exception: its edit is sent along. The X typed as 2000 leaves Y at
    // 1600, so the stage also goes out as separate.
    EXPECT_EQ(sent.cpiStage[2], (CpiStage{1, 2000, 1600}));
    EXPECT_EQ(sent.lodCode, mouseBefore.lodCode) << "unapplied lift-off choice held back";
    EXPECT_EQ(sent.cpiStage[0], mouseBefore.cpiStage[0]) << "unapplied edit of another stage held back";
    EXPECT_EQ(sent.pollingRateCode, 8) << "other fields go out as the working record has them";

    // The held-back edits are gone from the working record too, while the page still shows them. A
    // later store reads them from the controls again.
    EXPECT_EQ(g_workSettings.lodCode, mouseBefore.lodCode);
    EXPECT_EQ(g_workSettings.cpiStage[0], mouseBefore.cpiStage[0]);
    EXPECT_EQ(Combo(BasicPageIds::kLiftOff)->currentText(), QStringLiteral("1.1mm")) << "the page is not reloaded";
    // After an accepted write the device record takes the active stage and the chosen stage's
    // values; its polling code stays as it was.
    EXPECT_EQ(g_deviceSettings.activeCpiStage, 2);
    EXPECT_EQ(g_deviceSettings.cpiStage[2], (CpiStage{1, 2000, 1600}));
    EXPECT_EQ(g_deviceSettings.pollingRateCode, mouseBefore.pollingRateCode);
    EXPECT_FALSE(g_configWriter.Busy());
    EXPECT_EQ(window.acknowledgeHidden, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, BasicPageChoose, ::testing::Values(ChooseBy::Radio, ChooseBy::Label, ChooseBy::Swatch));

TEST_F(BasicPageWriteTest, CheckedStageSendsAgainOnlyFromItsRadio) {
    QTest::mouseClick(FindControlWidget(&page, kStageRows[1].swatch), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(FindControlWidget(&page, kStageRows[1].label), Qt::LeftButton, {}, QPoint(2, 2));
    // A click on the swatch or label of the stage already checked changes nothing, so nothing is
    // sent. The radio sends on each click, even when it is checked.
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
    QTest::mouseClick(Radio(1), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    EXPECT_EQ(CheckedRadio(), 1);
}

TEST_F(BasicPageWriteTest, StageChoiceWhileApplyRunsSendsNothing) {
    // The guard marks the writer as busy for as long as it lives, as a running apply would.
    const ConfigWriter::Hold applyRunning(g_configWriter);
    QTest::mouseClick(Radio(3), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
    EXPECT_TRUE(clock.Waits().empty());
    EXPECT_TRUE(g_configWriter.Busy()) << "the flag belongs to the apply that set it";
    // The choice is kept in the working record though it was not sent, so it differs from the
    // device record and can still go out with a later apply.
    EXPECT_EQ(g_workSettings.activeCpiStage, 3);
    EXPECT_EQ(g_deviceSettings.activeCpiStage, 1);
    EXPECT_EQ(CheckedRadio(), 3);
}

TEST_F(BasicPageWriteTest, EveryAttemptFailingLeavesTheDeviceCopyAsTheMouseHasIt) {
    const MouseSettings deviceBefore = g_deviceSettings;
    Edit(3, X)->setText(QStringLiteral("5000"));
    QTest::keyClick(Combo(BasicPageIds::kCpiLevels), Qt::Key_Up); // "3", stage 4 hidden
    mouse.ForceStatus(2, 3);
    // Brings the fourth row back so that its radio can be clicked, without changing the level
    // count chosen above.
    page.ShowStageRows(4, 1);
    QTest::mouseClick(Radio(3), Qt::LeftButton, {}, QPoint(4, 4));

    EXPECT_EQ(mouse.WriteCommandsReceived(), 3);
    // Three attempts are made, each waiting 50 longer than the one before: 300, 350, 400.
    EXPECT_EQ(clock.Waits(), (std::vector<uint32_t>{300, 350, 400}));
    EXPECT_EQ(g_deviceSettings, deviceBefore);
    EXPECT_EQ(InMouse().activeCpiStage, 1);
    EXPECT_EQ(g_workSettings.activeCpiStage, 3);
    EXPECT_EQ(g_workSettings.cpiStage[3], (CpiStage{1, 5000, 3200})); // typing leaves the partner
    // The user's choice survives the failure as a difference between the records, so it can still
    // be applied.
    EXPECT_TRUE(SettingsDiffer(g_workSettings, g_deviceSettings));
    EXPECT_FALSE(g_configWriter.Busy());
}

TEST_F(BasicPageWriteTest, AcceptedWriteWithTheNoticeConfirmedHidesItsBox) {
    // The notice has to be confirmed in the record for an accepted write to hide its box; the
    // stage tests above leave it alone and see no hiding.
    g_workSettings.multiclickAcknowledged = 1;
    QTest::mouseClick(Radio(0), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    EXPECT_EQ(window.acknowledgeHidden, 1);
    EXPECT_EQ(InMouse().multiclickAcknowledged, 1);
}

TEST_F(BasicPageWriteTest, MouseThatCannotBeOpenedEndsTheWriteQuietly) {
    mouse.Unplug();
    // With the interface forgotten as well, the write has to open the mouse again and fails there,
    // before any command goes out.
    DeviceTestSession::ForgetInterface();
    QTest::mouseClick(Radio(0), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
    // The busy mark must be cleared on this early way out too, or later writes would be refused.
    EXPECT_FALSE(g_configWriter.Busy());
    EXPECT_EQ(g_workSettings.activeCpiStage, 0);
    EXPECT_TRUE(messages.empty());
}

} // namespace
