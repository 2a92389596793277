/*
 * Checks that dialog templates, measured in dialog units, become Qt widgets with the right places,
 * ids, texts and click areas. The tables pin the arithmetic first, and the widget tests then use
 * the same MapDialogRect to work out what they expect from the window's own font, so they hold for
 * whatever font is installed. BuildDialog and BuildControls return the widgets in template order,
 * so entry i belongs to controls[i], while FindControl goes by id and widget type. Widgets need a
 * QApplication; no test here creates one, so it must exist before they run.
 */
#include "app/MainDialogTemplate.h"
#include "controls/DialogBuilder.h"
#include "tests/support/TaggingTranslator.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct MapCase {
    const char* name;
    QRect dialogUnits;
    DialogBaseUnits units;
    QRect pixels;
};

class MapDialogRectTable : public ::testing::TestWithParam<MapCase> {};

TEST_P(MapDialogRectTable, ScalesEachCoordinateOnItsOwn) {
    const MapCase& c = GetParam();
    // x and width scale by the character width over 4, y and height by the character height over
    // 8, each rounded to the nearest pixel. For applyButton at 6 by 13, y is 410 * 13 / 8 =
    // 666.25, so 666, and the height 14 * 13 / 8 = 22.75, so 23.
    EXPECT_EQ(MapDialogRect(c.dialogUnits, c.units), c.pixels);
}

// tabControl has an exact half in its height: 308 * 13 / 8 = 500.5 gives 501. The function at the
// end takes each test's name from its row.
INSTANTIATE_TEST_SUITE_P(Table, MapDialogRectTable,
                         ::testing::Values(
                             // 445 * 6 / 4 = 667.5 rounds up; 437 * 13 / 8 = 710.125 rounds down.
                             MapCase{"mainWindow", {0, 0, 445, 437}, {6, 13}, {0, 0, 668, 710}},
                             MapCase{"applyButton", {372, 410, 50, 14}, {6, 13}, {558, 666, 75, 23}},
                             MapCase{"tabControl", {12, 88, 420, 308}, {6, 13}, {18, 143, 630, 501}},
                             MapCase{"largerFont", {13, 7, 419, 69}, {7, 16}, {23, 14, 733, 138}},
                             MapCase{"zero", {0, 0, 0, 0}, {6, 13}, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AverageCase {
    int extent;
    int average;
};

class AverageCharWidthTable : public ::testing::TestWithParam<AverageCase> {};

TEST_P(AverageCharWidthTable, HalvesTheWidthOfLetterPairsRoundingUp) {
    // The rows fit (extent / 26 + 1) / 2 in whole numbers. They sit on both sides of a step: 337
    // gives 12 and then 6, while 338 gives 13 and then 7.
    EXPECT_EQ(AverageCharWidth(GetParam().extent), GetParam().average);
}

INSTANTIATE_TEST_SUITE_P(Table, AverageCharWidthTable,
                         ::testing::Values(AverageCase{0, 0}, AverageCase{311, 6}, AverageCase{312, 6},
                                           AverageCase{337, 6}, AverageCase{338, 7}, AverageCase{364, 7}));

TEST(MulDiv, RoundsHalfAwayFromZeroAndRefusesZeroDivisor) {
    EXPECT_EQ(MulDiv(445, 6, 4), 668);
    // -667.5 goes to -668, away from zero, so a negative value mirrors the positive one. Plain
    // integer division would cut it to -667.
    EXPECT_EQ(MulDiv(-445, 6, 4), -668);
    EXPECT_EQ(MulDiv(445, 6, -4), -668);
    EXPECT_EQ(MulDiv(5, 1, 4), 1);
    // -1 marks a zero divisor, and a caller can't tell it from a true quotient of -1.
    EXPECT_EQ(MulDiv(1, 2, 0), -1);
    // 2^30 * 4 is 2^32, which overflows 32 bits before the division brings it back to 2^29.
    EXPECT_EQ(MulDiv(1 << 30, 4, 8), 1 << 29); // the product needs more than 32 bits
}

TEST(BuildDialog, MainWindowTemplateGivesItsControlsAtTheirPlaces) {
    QDialog window;
    const std::vector<QWidget*> controls = BuildDialog(&window, kMainDialogTemplate);
    const DialogBaseUnits units = BaseUnitsOf(window.font());
    // With units of zero every expected rectangle would be empty at the origin, and the
    // comparisons below would say little.
    ASSERT_GT(units.avgCharWidth, 0);
    ASSERT_GT(units.charHeight, 0);

    EXPECT_EQ(window.size(), MapDialogRect(QRect(0, 0, 445, 437), units).size());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Morvane Vexil 8k v2 Configuration Tool"));
    // Asserted, because the loop uses one index for both lists.
    ASSERT_EQ(controls.size(), kMainDialogTemplate.controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& entry = kMainDialogTemplate.controls[i];
        // Adds the control's text to any failure inside the loop, which would otherwise show only
        // numbers.
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(ControlIdOf(controls[i]), entry.id);
        const QRect expected = MapDialogRect(QRect(entry.x, entry.y, entry.w, entry.h), units);
        // pos() is relative to the parent, so this also demands that controls sit directly in the
        // dialog's coordinates. A control made a child of the group box that frames it would be
        // off by the box's own corner.
        EXPECT_EQ(controls[i]->pos(), expected.topLeft());
        EXPECT_EQ(controls[i]->height(), expected.height());
        // Labels may grow to the right when the substitute font runs wider; nothing shrinks.
        EXPECT_GE(controls[i]->width(), expected.width());
    }

    EXPECT_EQ(FindControl<QPushButton>(&window, 1043)->text(), QStringLiteral("APPLY"));
    EXPECT_EQ(FindControl<QPushButton>(&window, 1039)->text(), QStringLiteral("Factory Reset"));
    EXPECT_EQ(FindControl<QLabel>(&window, 1065)->text(), QStringLiteral("Firmware Version :"));
    EXPECT_TRUE(FindControl<QLabel>(&window, 1027)->text().isEmpty());
    EXPECT_TRUE(FindControl<QLabel>(&window, 1029)->text().isEmpty());
    EXPECT_NE(FindControl<QTabWidget>(&window, 1060), nullptr);
    EXPECT_EQ(qobject_cast<QGroupBox*>(controls[0])->title(), QStringLiteral("Info"));
    EXPECT_EQ(FindControl<QPushButton>(&window, 1060), nullptr); // the id is there, the kind is not
}

TEST(FindControl, PrefersTheWindowsOwnControlOverADeeperOneWithTheSameId) {
    QWidget window;
    auto* page = new QWidget(&window);
    // The deeper button is created first, so a search that simply took the first match in order of
    // creation would return it instead of the window's own.
    auto* deep = new QPushButton(page);
    SetControlId(deep, 1039);
    auto* own = new QPushButton(&window);
    SetControlId(own, 1039);
    EXPECT_EQ(FindControl<QPushButton>(&window, 1039), own);
    // The same id gives another control when the search starts at the page, so the starting widget
    // decides which one is meant.
    EXPECT_EQ(FindControl<QPushButton>(page, 1039), deep);
    EXPECT_EQ(FindControl<QPushButton>(&window, 1040), nullptr);
    EXPECT_EQ(ControlIdOf(page), kNoControlId);
}

// As laid out, a check box or radio button owns its whole rectangle: a radio with no text would otherwise
// answer only on its indicator, and a click beside a short text would fall through to the page.
TEST(BuildControls, CheckBoxesAndRadioButtonsAnswerAClickAnywhereInTheirRectangle) {
    QWidget page;
    // Two hard cases: a radio button with no text at all, and a check box whose two letters fill
    // only a small part of its 120 units.
    const std::vector<DialogControl> entries{
        {1001, ControlKind::RadioButton, "", 10, 10, 16, 10, DlgStyle::None},
        {1002, ControlKind::CheckBox, "On", 10, 30, 120, 10, DlgStyle::None},
    };
    const std::vector<QWidget*> controls = BuildControls(&page, entries);
    page.show();
    auto* radio = qobject_cast<QRadioButton*>(controls[0]);
    auto* check = qobject_cast<QCheckBox*>(controls[1]);
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(check, nullptr);

    // Two pixels inside the right edge at half height, far from the indicator on the left. The
    // check box below is clicked at the same spot.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->width() - 2, radio->height() / 2));
    EXPECT_TRUE(radio->isChecked());
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(check->width() - 2, check->height() / 2));
    EXPECT_TRUE(check->isChecked());
}

// Every text of a template reaches the user through the translation under the template's context: the
// caption, the control texts, each of a list's items on its own (a translation cannot change how many
// there are) and the accessible texts. A label is still found by the template's English words.
TEST(BuildDialog, TranslatesEveryTextUnderTheTemplatesContextAndFindsLabelsByTheirEnglish) {
    // Static, because the constexpr template below refers to these arrays, and a constant
    // expression may only point to objects with static storage.
    static constexpr std::array<DialogControl, 6> kControls{{
        Dlg::GroupBox("Frame", {0, 0, 200, 100}),
        Dlg::StaticText("Speed", {5, 10, 40, 8}),
        Dlg::DropDownList(10, {50, 10, 60, 40}, "Slow\nFast"),
        Dlg::CheckBox(11, "I understand the long notice", {5, 30, 150, 10}),
        Dlg::Trackbar(12, {5, 50, 100, 15}),
        Dlg::PushButton(13, "Go", {150, 80, 40, 14}),
    }};
    // The first entry names its label by the English word "Speed", which ties the list to the
    // label in front of it. The other two give their accessible texts directly.
    static constexpr std::array<AccessibleText, 3> kTexts{{
        {.id = 10, .labels = {"Speed"}},
        {.id = 11, .name = "I understand", .description = "I understand the long notice"},
        {.id = 12, .name = "Speed slider"},
    }};
    static constexpr DialogTemplate kTemplate{.id = 1,
                                              .width = 200,
                                              .height = 100,
                                              .caption = "Window",
                                              .controls = kControls,
                                              .accessibleTexts = kTexts,
                                              .textContext = "BuilderTest"};
    const auto tagged = [](const char* text) {
        return TaggingTranslator::Tag("BuilderTest", QString::fromUtf8(text));
    };

    // Has to exist before BuildDialog runs, because the texts are looked up while the controls are
    // built.
    TaggingTranslator translator;
    QDialog window;
    const std::vector<QWidget*> controls = BuildDialog(&window, kTemplate);
    ASSERT_EQ(controls.size(), kControls.size());
    EXPECT_EQ(window.windowTitle(), tagged("Window"));
    // The group box and the label are declared without an id, so they are taken by their place in
    // the list. The others are found by id.
    EXPECT_EQ(qobject_cast<QGroupBox*>(controls[0])->title(), tagged("Frame"));
    auto* label = qobject_cast<QLabel*>(controls[1]);
    EXPECT_EQ(label->text(), tagged("Speed"));
    auto* list = FindControl<QComboBox>(&window, 10);
    // The newline in "Slow\nFast" separates the items, and the text is split before translation,
    // so each item carries a tag of its own.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), tagged("Slow"));
    EXPECT_EQ(list->itemText(1), tagged("Fast"));
    // The label already shows its translated text here, so the match on "Speed" can't have been
    // made against what is on screen.
    EXPECT_EQ(label->buddy(), list);
    // The list that drops down is a widget of its own and needs the name as well.
    EXPECT_EQ(list->view()->accessibleName(), tagged("Speed"));
    auto* box = FindControl<QCheckBox>(&window, 11);
    EXPECT_EQ(box->text(), tagged("I understand the long notice"));
    EXPECT_EQ(box->accessibleName(), tagged("I understand"));
    EXPECT_EQ(box->accessibleDescription(), tagged("I understand the long notice"));
    EXPECT_EQ(FindControl<QSlider>(&window, 12)->accessibleName(), tagged("Speed slider"));
    EXPECT_EQ(FindControl<QPushButton>(&window, 13)->text(), tagged("Go"));
}

} // namespace
