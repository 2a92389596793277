#pragma once

#include "controls/DialogTemplate.h"

#include <QtGlobal>

#include <array>

// "Buttons" page (template 153): the click filters.
namespace ButtonsPageIds {
constexpr int kTemplate = 153;
// Ids need to be distinct only within a page: 1029 is also the first stage's X slider on the
// "Basic" page. This box stays outside the multiclick lock, since EnableControls walks the filter
// rows alone.
constexpr int kSlamclickFilter = 1029;
constexpr int kLeftLabel = 1044;
constexpr int kLeftSlider = 1066;
constexpr int kLeftEdit = 1068;
// The mode chosen here and the row's filter value share one settings byte. Picking a mode other
// than off therefore puts the slider back to its default and disables the slider and edit box.
constexpr int kLeftSpdt = 1062;
constexpr int kRightLabel = 1045;
constexpr int kRightSlider = 1067;
constexpr int kRightEdit = 1069;
constexpr int kRightSpdt = 1063;
constexpr int kMiddleLabel = 1046;
// From this row on there is no mode list, so the slider position is stored as the byte directly.
// The ids follow no fixed step (sliders 1033, 1035, 1037; edits 1070, 1071, 1024), so one cannot
// be computed from another.
constexpr int kMiddleSlider = 1033;
constexpr int kMiddleEdit = 1070;
constexpr int kForwardLabel = 1047;
constexpr int kForwardSlider = 1035;
constexpr int kForwardEdit = 1071;
constexpr int kBackLabel = 1048;
constexpr int kBackSlider = 1037;
constexpr int kBackEdit = 1024;
constexpr int kAcknowledge = 1064;
} // namespace ButtonsPageIds

inline constexpr std::array<DialogControl, 21> kButtonsPageControls{{
    //: Check box: a filter against clicks the mouse registers when it is slammed down; fits 94 px including
    //: the box
    Dlg::CheckBox(ButtonsPageIds::kSlamclickFilter, QT_TRANSLATE_NOOP("ButtonsPage", "Slamclick Filter"),
                  {21, 23, 63, 10}),
    //: Label of a row: the filter against one button's unwanted double clicks; fits 130 px
    Dlg::StaticText(ButtonsPageIds::kLeftLabel, QT_TRANSLATE_NOOP("ButtonsPage", "Left Button Multiclick Filter"),
                    {21, 62, 87, 8}),
    Dlg::Trackbar(ButtonsPageIds::kLeftSlider, {122, 58, 138, 15}),
    Dlg::EditBox(ButtonsPageIds::kLeftEdit, {268, 58, 41, 14}, DlgStyle::DigitsOnly),
    //: Label before the list of the button's switch modes (SPDT: single pole, double throw, a kind of switch);
    //: fits 30 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("ButtonsPage", "SPDT:"), {318, 62, 20, 8}),
    Dlg::DropDownCombo(ButtonsPageIds::kLeftSpdt, {342, 60, 66, 57}),
    //: Label of a row: the filter against one button's unwanted double clicks; fits 139 px
    Dlg::StaticText(ButtonsPageIds::kRightLabel, QT_TRANSLATE_NOOP("ButtonsPage", "Right Button Multiclick Filter"),
                    {21, 94, 93, 8}),
    Dlg::Trackbar(ButtonsPageIds::kRightSlider, {122, 89, 138, 15}),
    Dlg::EditBox(ButtonsPageIds::kRightEdit, {268, 89, 41, 14}, DlgStyle::DigitsOnly),
    //: Label before the list of the button's switch modes (SPDT: single pole, double throw, a kind of switch);
    //: fits 30 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("ButtonsPage", "SPDT:"), {318, 93, 20, 8}),
    Dlg::DropDownCombo(ButtonsPageIds::kRightSpdt, {342, 91, 66, 57}),
    //: Label of a row: the filter against one button's unwanted double clicks; fits 148 px
    Dlg::StaticText(ButtonsPageIds::kMiddleLabel, QT_TRANSLATE_NOOP("ButtonsPage", "Middle Button Multiclick Filter"),
                    {21, 125, 99, 8}),
    Dlg::Trackbar(ButtonsPageIds::kMiddleSlider, {122, 120, 138, 15}),
    Dlg::EditBox(ButtonsPageIds::kMiddleEdit, {268, 120, 41, 14}, DlgStyle::DigitsOnly),
    //: Label of a row: the filter against one button's unwanted double clicks; fits 148 px
    Dlg::StaticText(ButtonsPageIds::kForwardLabel, QT_TRANSLATE_NOOP("ButtonsPage", "Forward Button Multiclick Filter"),
                    {21, 156, 99, 8}),
    Dlg::Trackbar(ButtonsPageIds::kForwardSlider, {122, 151, 138, 15}),
    Dlg::EditBox(ButtonsPageIds::kForwardEdit, {268, 151, 41, 14}, DlgStyle::DigitsOnly),
    //: Label of a row: the filter against one button's unwanted double clicks; fits 139 px
    Dlg::StaticText(ButtonsPageIds::kBackLabel, QT_TRANSLATE_NOOP("ButtonsPage", "Back Button Multiclick Filter"),
                    {21, 187, 93, 8}),
    Dlg::Trackbar(ButtonsPageIds::kBackSlider, {122, 182, 138, 15}),
    Dlg::EditBox(ButtonsPageIds::kBackEdit, {268, 182, 41, 14}, DlgStyle::DigitsOnly),
    Dlg::CheckBox(
        ButtonsPageIds::kAcknowledge,
        //: Check box the user ticks before the multiclick filters unlock; wraps in a box of 552 x 27 px (two lines)
        QT_TRANSLATE_NOOP("ButtonsPage",
                          "I understand that the Multiclick Filter is not a traditional debounce slider, "
                          "lower values don't affect click latency."),
        {21, 230, 368, 18}, DlgStyle::WordWrap),
}};

// What a screen reader says for the controls that show no text of their own, from the row labels; the
// switch-mode lists are labelled by their row and their "SPDT:". The notice is too long for a name: its
// opening words name the box and the whole sentence describes it.
inline constexpr std::array<AccessibleText, 13> kButtonsPageAccessibleTexts{{
    //: Screen reader name of the slider of a multiclick filter row
    {.id = ButtonsPageIds::kLeftSlider, .name = QT_TRANSLATE_NOOP("ButtonsPage", "Left button multiclick filter")},
    //: Screen reader name of the value box of a multiclick filter row
    {.id = ButtonsPageIds::kLeftEdit, .name = QT_TRANSLATE_NOOP("ButtonsPage", "Left button multiclick filter value")},
    {.id = ButtonsPageIds::kLeftSpdt, .labels = {"Left Button Multiclick Filter", "SPDT:"}},
    //: Screen reader name of the slider of a multiclick filter row
    {.id = ButtonsPageIds::kRightSlider, .name = QT_TRANSLATE_NOOP("ButtonsPage", "Right button multiclick filter")},
    //: Screen reader name of the value box of a multiclick filter row
    {.id = ButtonsPageIds::kRightEdit,
     .name = QT_TRANSLATE_NOOP("ButtonsPage", "Right button multiclick filter value")},
    {.id = ButtonsPageIds::kRightSpdt, .labels = {"Right Button Multiclick Filter", "SPDT:"}},
    //: Screen reader name of the slider of a multiclick filter row
    {.id = ButtonsPageIds::kMiddleSlider, .name = QT_TRANSLATE_NOOP("ButtonsPage", "Middle button multiclick filter")},
    //: Screen reader name of the value box of a multiclick filter row
    {.id = ButtonsPageIds::kMiddleEdit,
     .name = QT_TRANSLATE_NOOP("ButtonsPage", "Middle button multiclick filter value")},
    //: Screen reader name of the slider of a multiclick filter row
    {.id = ButtonsPageIds::kForwardSlider,
     .name = QT_TRANSLATE_NOOP("ButtonsPage", "Forward button multiclick filter")},
    //: Screen reader name of the value box of a multiclick filter row
    {.id = ButtonsPageIds::kForwardEdit,
     .name = QT_TRANSLATE_NOOP("ButtonsPage", "Forward button multiclick filter value")},
    //: Screen reader name of the slider of a multiclick filter row
    {.id = ButtonsPageIds::kBackSlider, .name = QT_TRANSLATE_NOOP("ButtonsPage", "Back button multiclick filter")},
    //: Screen reader name of the value box of a multiclick filter row
    {.id = ButtonsPageIds::kBackEdit, .name = QT_TRANSLATE_NOOP("ButtonsPage", "Back button multiclick filter value")},
    {.id = ButtonsPageIds::kAcknowledge,
     //: Screen reader name of the acknowledgement box: the opening words of its text
     .name = QT_TRANSLATE_NOOP("ButtonsPage",
                               "I understand that the Multiclick Filter is not a traditional debounce slider"),
     .description = kButtonsPageControls.back().text},
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kButtonsPageTemplate{
    .id = ButtonsPageIds::kTemplate, .width = 424, .height = 316,
    .controls = kButtonsPageControls, .accessibleTexts = kButtonsPageAccessibleTexts,
    .textContext = "ButtonsPage"};
// clang-format on
