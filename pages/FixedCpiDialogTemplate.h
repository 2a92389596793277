#pragma once

#include "controls/DialogTemplate.h"

#include <QtGlobal>

#include <array>

// "FIXED CPI" dialog (template 150).
namespace FixedCpiDialogIds {
constexpr int kTemplate = 150;
constexpr int kSeparateXY = 1063;
constexpr int kXLabel = 1044;
constexpr int kXSlider = 1077;
constexpr int kXEdit = 1078;
constexpr int kYLabel = 1045;
constexpr int kYSlider = 1080;
constexpr int kYEdit = 1079;
constexpr int kOk = 1039;
} // namespace FixedCpiDialogIds

inline constexpr std::array<DialogControl, 8> kFixedCpiDialogControls{{
    //: Check box: set X and Y CPI separately; fits 81 px including the box
    Dlg::CheckBox(FixedCpiDialogIds::kSeparateXY, QT_TRANSLATE_NOOP("FixedCpiDialog", "X/Y Settings"),
                  {10, 17, 54, 10}),
    //: Axis letter before the X slider; fits 18 px
    Dlg::StaticText(FixedCpiDialogIds::kXLabel, QT_TRANSLATE_NOOP("FixedCpiDialog", "X:"), {11, 55, 12, 8}),
    Dlg::Trackbar(FixedCpiDialogIds::kXSlider, {27, 51, 300, 15}),
    Dlg::EditBox(FixedCpiDialogIds::kXEdit, {344, 50, 41, 14}, DlgStyle::DigitsOnly),
    //: Axis letter before the Y slider; fits 18 px
    Dlg::StaticText(FixedCpiDialogIds::kYLabel, QT_TRANSLATE_NOOP("FixedCpiDialog", "Y:"), {11, 74, 12, 8}),
    Dlg::Trackbar(FixedCpiDialogIds::kYSlider, {27, 70, 300, 15}),
    Dlg::EditBox(FixedCpiDialogIds::kYEdit, {344, 69, 41, 14}, DlgStyle::DigitsOnly),
    //: Fits a 75 px wide button
    Dlg::PushButton(FixedCpiDialogIds::kOk, QT_TRANSLATE_NOOP("FixedCpiDialog", "OK"), {336, 108, 50, 14}),
}};

// What a screen reader says for the sliders and boxes, which show no text of their own.
inline constexpr std::array<AccessibleText, 4> kFixedCpiDialogAccessibleTexts{{
    //: Screen reader name of the X slider
    {.id = FixedCpiDialogIds::kXSlider, .name = QT_TRANSLATE_NOOP("FixedCpiDialog", "CPI X")},
    //: Screen reader name of the X value box
    {.id = FixedCpiDialogIds::kXEdit, .name = QT_TRANSLATE_NOOP("FixedCpiDialog", "CPI X value")},
    //: Screen reader name of the Y slider
    {.id = FixedCpiDialogIds::kYSlider, .name = QT_TRANSLATE_NOOP("FixedCpiDialog", "CPI Y")},
    //: Screen reader name of the Y value box
    {.id = FixedCpiDialogIds::kYEdit, .name = QT_TRANSLATE_NOOP("FixedCpiDialog", "CPI Y value")},
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kFixedCpiDialogTemplate{
    .id = FixedCpiDialogIds::kTemplate, .width = 397, .height = 137,
    //: Title of the dialog that sets the CPI a button switches to (the action "FIXED CPI")
    .caption = QT_TRANSLATE_NOOP("FixedCpiDialog", "FIXED CPI"),
    .controls = kFixedCpiDialogControls, .accessibleTexts = kFixedCpiDialogAccessibleTexts,
    .textContext = "FixedCpiDialog"};
// clang-format on
