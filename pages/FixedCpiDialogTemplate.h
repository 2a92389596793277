#pragma once

#include "controls/DialogTemplate.h"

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
    Dlg::CheckBox(FixedCpiDialogIds::kSeparateXY, "X/Y Settings", {10, 17, 54, 10}),
    Dlg::StaticText(FixedCpiDialogIds::kXLabel, "X:", {11, 55, 12, 8}),
    Dlg::Trackbar(FixedCpiDialogIds::kXSlider, {27, 51, 300, 15}),
    Dlg::EditBox(FixedCpiDialogIds::kXEdit, {344, 50, 41, 14}, DlgStyle::DigitsOnly),
    Dlg::StaticText(FixedCpiDialogIds::kYLabel, "Y:", {11, 74, 12, 8}),
    Dlg::Trackbar(FixedCpiDialogIds::kYSlider, {27, 70, 300, 15}),
    Dlg::EditBox(FixedCpiDialogIds::kYEdit, {344, 69, 41, 14}, DlgStyle::DigitsOnly),
    Dlg::PushButton(FixedCpiDialogIds::kOk, "OK", {336, 108, 50, 14}),
}};

// What a screen reader says for the sliders and boxes, which show no text of their own.
inline constexpr std::array<AccessibleText, 4> kFixedCpiDialogAccessibleTexts{{
    {.id = FixedCpiDialogIds::kXSlider, .name = "CPI X"},
    {.id = FixedCpiDialogIds::kXEdit, .name = "CPI X value"},
    {.id = FixedCpiDialogIds::kYSlider, .name = "CPI Y"},
    {.id = FixedCpiDialogIds::kYEdit, .name = "CPI Y value"},
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kFixedCpiDialogTemplate{
    .id = FixedCpiDialogIds::kTemplate, .width = 397, .height = 137, .caption = "FIXED CPI",
    .controls = kFixedCpiDialogControls, .accessibleTexts = kFixedCpiDialogAccessibleTexts};
// clang-format on
