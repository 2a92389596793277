/*
 * Drives a dialog that sets a CPI value for X and Y through a text box and a slider per axis.
 * Typed text is provisional until the edit is committed by Tab, Enter, a press on the background
 * or OK; it is then rounded to tens, limited to 10 to 30000 and copied to the other axis unless
 * the axes are separated. Values live in the dialog until OK writes them to g_fixedCpiX and
 * g_fixedCpiY. The fixture shows and activates a real window because much of this hangs on
 * keyboard focus.
 */
#include "pages/CFixedCPI.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FixedCpiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Neither 7 nor 9 is a multiple of ten, so the dialog cannot produce them. Finding them
        // later proves that nothing was written.
        g_fixedCpiX = 7;
        g_fixedCpiY = 9;
        dialog.show();
        dialog.activateWindow();
        // Focus changes reach the widgets only in an active window; without the wait, leaving a
        // box might not commit it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Types into a box the way a user does: focus it, replace its text.
    void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Tab moves the focus on, which is what ends the edit and triggers rounding and copying.
    void Leave(QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Tab); }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4)); }

    // The position is passed separately because it is not always a tenth of the value: the slider
    // ends at 1400, so 18000 is shown there as well.
    void ExpectAxis(int axis, uint32_t value, int position) {
        const uint32_t actual = axis == 0 ? dialog.XValue() : dialog.YValue();
        QLineEdit* edit = axis == 0 ? dialog.XEdit() : dialog.YEdit();
        QSlider* slider = axis == 0 ? dialog.XSlider() : dialog.YSlider();
        EXPECT_EQ(actual, value) << "axis " << axis;
        EXPECT_EQ(edit->text(), QString::number(value)) << "axis " << axis;
        EXPECT_EQ(slider->value(), position) << "axis " << axis;
    }

    CFixedCPI dialog;
};

TEST_F(FixedCpiTest, StartsLinkedAt400WithLinearSliders) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("FIXED CPI"));
    EXPECT_FALSE(dialog.SeparateBox()->isChecked());
    EXPECT_EQ(dialog.SeparateBox()->text(), QStringLiteral("X/Y Settings"));
    for (QSlider* slider : {dialog.XSlider(), dialog.YSlider()}) {
        EXPECT_EQ(slider->minimum(), 1);
        EXPECT_EQ(slider->maximum(), 1400);
        EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks);
    }
    ExpectAxis(0, 400, 40);
    ExpectAxis(1, 400, 40);
}

struct TypedCase {
    std::string typed;
    uint32_t value;
    int position;
};

class FixedCpiTyped : public FixedCpiTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(FixedCpiTyped, LeavingTheBoxRoundsAndCopiesToTheLinkedAxis) {
    const TypedCase& c = GetParam();
    Type(dialog.XEdit(), QString::fromStdString(c.typed));
    Leave(dialog.XEdit());
    ExpectAxis(0, c.value, c.position);
    ExpectAxis(1, c.value, c.position);
}

// Halves round up: 12345 gives 12350 and 805 gives 810. "4" and an empty box end at the minimum of
// 10. For 18000 the slider stops at 1400, and that must not pull the value back to 14000. Eleven
// nines exceed 32 bits and still end at 30000.
INSTANTIATE_TEST_SUITE_P(Table, FixedCpiTyped,
                         ::testing::Values(TypedCase{"12345", 12350, 1235}, TypedCase{"18000", 18000, 1400},
                                           TypedCase{"31000", 30000, 1400}, TypedCase{"4", 10, 1}, TypedCase{"", 10, 1},
                                           TypedCase{"805", 810, 81}, TypedCase{"99999999999", 30000, 1400}));

TEST_F(FixedCpiTest, SeparateAxesGiveTwoValuesAndOkHandsThemOver) {
    Click(dialog.SeparateBox());
    ASSERT_TRUE(dialog.SeparateBox()->isChecked());
    Type(dialog.XEdit(), QStringLiteral("800"));
    Leave(dialog.XEdit());
    Type(dialog.YEdit(), QStringLiteral("1600"));
    Leave(dialog.YEdit());
    ExpectAxis(0, 800, 80);
    ExpectAxis(1, 1600, 160);

    Click(dialog.OkButton());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(g_fixedCpiX, 800u);
    EXPECT_EQ(g_fixedCpiY, 1600u);
}

TEST_F(FixedCpiTest, UntickingXYSettingsMakesYFollowX) {
    Click(dialog.SeparateBox());
    Type(dialog.XEdit(), QStringLiteral("800"));
    Leave(dialog.XEdit());
    Type(dialog.YEdit(), QStringLiteral("1600"));
    Leave(dialog.YEdit());

    // Linking again copies X over Y at once, without a further edit; Y's own 1600 is dropped.
    Click(dialog.SeparateBox());
    EXPECT_FALSE(dialog.SeparateBox()->isChecked());
    ExpectAxis(0, 800, 80);
    ExpectAxis(1, 800, 80);
}

TEST_F(FixedCpiTest, SlidersSetTenTimesTheirPositionLinkedOrAlone) {
    // The slider's top is 1400 * 10 = 14000, so larger values can come from typing only.
    dialog.XSlider()->triggerAction(QAbstractSlider::SliderToMaximum);
    ExpectAxis(0, 14000, 1400);
    ExpectAxis(1, 14000, 1400);

    Click(dialog.SeparateBox());
    dialog.YSlider()->setSliderPosition(55);
    ExpectAxis(0, 14000, 1400);
    ExpectAxis(1, 550, 55);
}

// QDialog by itself presses a default button on Enter and rejects on Escape; here neither may
// close the window unless OK has the focus. The link also works from Y to X: 1234 typed into Y
// becomes 1230 on both.
TEST_F(FixedCpiTest, EnterCommitsTheFocusedBoxButClosesOnlyFromAFocusedOk) {
    Type(dialog.YEdit(), QStringLiteral("1234"));
    QTest::keyClick(dialog.YEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.YEdit()->hasFocus());
    ExpectAxis(1, 1230, 123);
    ExpectAxis(0, 1230, 123);

    dialog.SeparateBox()->setFocus();
    QTest::keyClick(dialog.SeparateBox(), Qt::Key_Enter);
    QTest::keyClick(dialog.SeparateBox(), Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    // The commit above changed the dialog's values alone; the global stays at 7 until OK.
    EXPECT_EQ(g_fixedCpiX, 7u);

    dialog.OkButton()->setFocus();
    QTest::keyClick(dialog.OkButton(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(g_fixedCpiX, 1230u);
    EXPECT_EQ(g_fixedCpiY, 1230u);
}

TEST_F(FixedCpiTest, PressOnTheBackgroundCommitsTheFocusedBox) {
    Type(dialog.XEdit(), QStringLiteral("777"));
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(3, dialog.height() - 3));
    // The press commits 777 as 780 although the focus does not move, so the commit cannot depend
    // on a loss of focus alone.
    EXPECT_TRUE(dialog.XEdit()->hasFocus());
    ExpectAxis(0, 780, 78);
    ExpectAxis(1, 780, 78);
}

TEST_F(FixedCpiTest, APopupOverTheBoxDoesNotEndTheEdit) {
    // The box's context menu borrows the focus for a moment; the user is still typing (or about to paste).
    Type(dialog.XEdit(), QStringLiteral("12"));
    QMenu popup(dialog.XEdit());
    popup.addAction(QStringLiteral("Paste"));
    popup.popup(dialog.XEdit()->mapToGlobal(QPoint(4, 4)));
    ASSERT_TRUE(popup.isVisible());
    // Committing here would turn the unfinished "12" into "10". The text has to survive the
    // popup's opening and closing, so that "345" still completes it to 12345, rounded to 12350.
    EXPECT_EQ(dialog.XEdit()->text(), QStringLiteral("12"));
    popup.hide();
    EXPECT_EQ(dialog.XEdit()->text(), QStringLiteral("12"));
    ExpectAxis(1, 400, 40);

    QTest::keyClicks(dialog.XEdit(), QStringLiteral("345"));
    Leave(dialog.XEdit());
    ExpectAxis(0, 12350, 1235);
    ExpectAxis(1, 12350, 1235);
}

// There is no Leave before the click: the pending text must be committed before OK copies the
// values, or the old 400 would be handed over.
TEST_F(FixedCpiTest, OkClickedWhileTypingTakesTheCommittedValue) {
    Type(dialog.XEdit(), QStringLiteral("1234"));
    Click(dialog.OkButton());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(g_fixedCpiX, 1230u);
    EXPECT_EQ(g_fixedCpiY, 1230u);
}

// The 5000 is already committed inside the dialog, yet closing the window discards it and leaves
// both globals at their starting values.
TEST_F(FixedCpiTest, CloseBoxCancelsAndWritesNothing) {
    Type(dialog.XEdit(), QStringLiteral("5000"));
    Leave(dialog.XEdit());
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(g_fixedCpiX, 7u);
    EXPECT_EQ(g_fixedCpiY, 9u);
}

} // namespace
