/*
 * Drives the main window over the simulated mouse and checks what one press of "APPLY" leaves in
 * the mouse, on the button and on the pages, and which inputs the enable step leaves usable. Each
 * test puts a settings image into the mouse, opens the window so that it loads that image, edits
 * controls by click or key, then acts. The results are read back from the mouse's memory as a
 * decoded record, so they show what was really written. Two tables cover the combinations of edit,
 * write result, connection and switch mode.
 */
#include "app/CUpdaterDlg.h"
#include "controls/DialogBuilder.h"
#include "device/DeviceLink.h"
#include "device/MouseSettings.h"
#include "pages/CDlgDeb.h"
#include "pages/CSupportDlg.h"
#include "sim/SimulatedMouse.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/SettingsImages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The main window over the simulated mouse, for what "APPLY" and the enable step do to the two pages.
class ApplyAcknowledgeTest : public WindowFixture<> {
protected:
    // Opens the window on a mouse that holds `stored`.
    void OpenWith(const MouseSettings& stored) {
        // The image has to be in place before the window starts, because the start is what reads
        // the mouse into the pages.
        mouse.SetMemory(ImageOf(stored));
        ASSERT_TRUE(StartWindow());
    }
    static MouseSettings Factory() { return Decoded(SimulatedMouse::FactoryImage()); }

    CDlgDeb* Buttons() const { return dialog->ButtonsPage(); }
    CSupportDlg* Sensor() const { return dialog->AdvancedSensorPage(); }
    // Clicks near the corner: a check box reacts only over its indicator and text, and the centre
    // of a wide box can lie outside both.
    void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4)); }
};

// One row per pairing of edit and write result. Only a ticked box together with an accepted write
// ends with the box hidden.
struct ApplyCase {
    bool tickFirst;
    bool writesFail;
    bool hiddenAfter;
};

class ApplyHidesAcknowledgement : public ApplyAcknowledgeTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyHidesAcknowledgement, OnlyAfterAnAcceptedWriteOfTheAcknowledgement) {
    const ApplyCase& c = GetParam();
    OpenWith(Factory());
    ASSERT_FALSE(Buttons()->AcknowledgeBox()->isHidden());
    if (c.tickFirst)
        Click(Buttons()->AcknowledgeBox());
    else
        Click(Buttons()->SlamclickBox()); // some other edit, so there is something to apply
    ASSERT_TRUE(Apply()->isEnabled());
    // Status 2 answers the next three commands, which is as many writes as one "APPLY" attempts,
    // so no retry gets through.
    if (c.writesFail)
        mouse.ForceStatus(2, 3);

    QTest::mouseClick(Apply(), Qt::LeftButton);

    EXPECT_EQ(Buttons()->AcknowledgeBox()->isHidden(), c.hiddenAfter);
    EXPECT_EQ(Buttons()->AcknowledgeBox()->isChecked(), c.tickFirst);
    // After a failed write the edit is still missing from the mouse, so the button must stay
    // available.
    EXPECT_EQ(Apply()->isEnabled(), c.writesFail);
    // The conditional binds last: 1 is expected only when the box was ticked and the write went
    // through, otherwise the factory 0.
    EXPECT_EQ(Decoded(mouse.Memory()).multiclickAcknowledged, c.tickFirst && !c.writesFail ? 1 : 0);
    // Hidden or not, the multiclick controls stay as the acknowledgement left them.
    EXPECT_EQ(Buttons()->MulticlickUnlocked(), c.tickFirst);
}

INSTANTIATE_TEST_SUITE_P(Table, ApplyHidesAcknowledgement,
                         ::testing::Values(ApplyCase{true, false, true}, ApplyCase{true, true, false},
                                           ApplyCase{false, false, false}, ApplyCase{false, true, false}));

TEST_F(ApplyAcknowledgeTest, ApplySendsWhatBothPagesHold) {
    MouseSettings stored = Factory();
    stored.featureFlags = kSlamclickFilterBit | kMotionJitterFilterBit | 0x40;
    // The list edit below may change only the low part: 0x90 with code 1 must come back as 0x91.
    stored.sensorTuning = 0x90;
    // Unlocks the multiclick rows, so the typing and the list key further down reach enabled
    // controls.
    stored.multiclickAcknowledged = 1;
    stored.button[2].multiclickFilter = 40; // shown as 25, sent as 25
    OpenWith(stored);

    Click(Sensor()->MotionSyncBox());
    Sensor()->AngleEdit()->selectAll();
    QTest::keyClicks(Sensor()->AngleEdit(), QStringLiteral("-45"));
    // One Down key moves one entry, so the expected result holds only from this starting entry.
    ASSERT_EQ(Sensor()->SmoothingList()->currentText(), QStringLiteral("Ripple Control Off"));
    QTest::keyClick(Sensor()->SmoothingList(), Qt::Key_Down); // "Ripple Control On", code 1
    Buttons()->Edit(4)->selectAll();
    QTest::keyClicks(Buttons()->Edit(4), QStringLiteral("13"));
    QTest::keyClick(Buttons()->SpdtList(0), Qt::Key_Down); // "Fenn Speed Mode"
    Click(Buttons()->SlamclickBox());

    QTest::mouseClick(Apply(), Qt::LeftButton);

    const MouseSettings inMouse = Decoded(mouse.Memory());
    EXPECT_EQ(inMouse.motionSync, 1);
    EXPECT_EQ(inMouse.sensorAngleTuning, -45);
    EXPECT_EQ(inMouse.sensorTuning, 0x90 | 1);
    // The click clears the slamclick bit; 0x40, which no edit here touches, has to survive the
    // round trip.
    EXPECT_EQ(inMouse.featureFlags, kMotionJitterFilterBit | 0x40); // jitter bit went back as read
    EXPECT_EQ(inMouse.button[0].multiclickFilter, 0xF1);
    EXPECT_EQ(inMouse.button[1].multiclickFilter, stored.button[1].multiclickFilter);
    // This row was not edited, yet its byte changes from 40 to 25, because "APPLY" stores what the
    // page shows.
    EXPECT_EQ(inMouse.button[2].multiclickFilter, 25);
    EXPECT_EQ(inMouse.button[4].multiclickFilter, 13);
    EXPECT_EQ(inMouse.button[5], stored.button[5]);
    EXPECT_FALSE(Apply()->isEnabled());
}

struct EnableCase {
    bool connected;
    bool acknowledged; // ticked on the page
    bool leftSwitchMode;
};

class EnableDeviceControlsRule : public ApplyAcknowledgeTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnableDeviceControlsRule, ButtonsPageFollowsConnectionAcknowledgementAndSwitchMode) {
    const EnableCase& c = GetParam();
    MouseSettings stored = Factory();
    // The same byte holds either a filter number, such as 5, or a switch mode code, such as 0xF0.
    stored.button[0].multiclickFilter = c.leftSwitchMode ? 0xF0 : 5;
    OpenWith(stored);
    if (c.acknowledged)
        Click(Buttons()->AcknowledgeBox());

    // The argument decides, not the link: the simulated mouse stays plugged in for the
    // disconnected rows too.
    dialog->EnableDeviceControls(c.connected);

    // Enabled as far as the page's own rule goes; the tab control greys everything out on top of it.
    const auto on = [this](QWidget* w) {
        return w->isEnabledTo(Buttons());
    };
    const bool unlocked = c.connected && c.acknowledged;
    EXPECT_EQ(on(Buttons()->SlamclickBox()), c.connected);
    EXPECT_EQ(on(Buttons()->AcknowledgeBox()), c.connected);
    EXPECT_EQ(on(Buttons()->SpdtList(0)), unlocked);
    EXPECT_EQ(on(Buttons()->SpdtList(1)), unlocked);
    // Switch mode locks the slider and edit of the left row only; its list stays enabled, as
    // checked above.
    EXPECT_EQ(on(Buttons()->Slider(0)), unlocked && !c.leftSwitchMode);
    EXPECT_EQ(on(Buttons()->Edit(0)), unlocked && !c.leftSwitchMode);
    // Starts at 1 because row 0 has the extra switch mode condition.
    for (int row = 1; row < MulticlickRows::kRowCount; ++row) {
        EXPECT_EQ(on(Buttons()->Slider(row)), unlocked) << row;
        EXPECT_EQ(on(Buttons()->Edit(row)), unlocked) << row;
    }
    // The sensor page ignores the acknowledgement and the switch mode; the connection alone
    // decides.
    for (QWidget* input : std::vector<QWidget*>{
             Sensor()->MotionSyncBox(), Sensor()->MotionJitterFilterBox(), Sensor()->ForceMaxSensorFpsBox(),
             Sensor()->AngleSlider(), Sensor()->AngleEdit(), Sensor()->DownshiftList(), Sensor()->SmoothingList()})
        EXPECT_EQ(input->isEnabledTo(Sensor()), c.connected);
}

INSTANTIATE_TEST_SUITE_P(Table, EnableDeviceControlsRule,
                         ::testing::Values(EnableCase{true, true, false}, EnableCase{true, true, true},
                                           EnableCase{true, false, false}, EnableCase{true, false, true},
                                           EnableCase{false, true, false}, EnableCase{false, true, true},
                                           EnableCase{false, false, false}));

} // namespace
