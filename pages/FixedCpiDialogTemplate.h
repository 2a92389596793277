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
    {FixedCpiDialogIds::kSeparateXY, ControlKind::CheckBox, "X/Y Settings", 10, 17, 54, 10},
    {FixedCpiDialogIds::kXLabel, ControlKind::StaticText, "X:", 11, 55, 12, 8},
    {FixedCpiDialogIds::kXSlider, ControlKind::Trackbar, "", 27, 51, 300, 15},
    {FixedCpiDialogIds::kXEdit, ControlKind::EditBox, "", 344, 50, 41, 14, DlgStyle::DigitsOnly},
    {FixedCpiDialogIds::kYLabel, ControlKind::StaticText, "Y:", 11, 74, 12, 8},
    {FixedCpiDialogIds::kYSlider, ControlKind::Trackbar, "", 27, 70, 300, 15},
    {FixedCpiDialogIds::kYEdit, ControlKind::EditBox, "", 344, 69, 41, 14, DlgStyle::DigitsOnly},
    {FixedCpiDialogIds::kOk, ControlKind::PushButton, "OK", 336, 108, 50, 14},
}};

// What a screen reader says for the sliders and boxes, which show no text of their own.
inline constexpr std::array<AccessibleText, 4> kFixedCpiDialogAccessibleTexts{{
    {FixedCpiDialogIds::kXSlider, "CPI X", "", {}},
    {FixedCpiDialogIds::kXEdit, "CPI X value", "", {}},
    {FixedCpiDialogIds::kYSlider, "CPI Y", "", {}},
    {FixedCpiDialogIds::kYEdit, "CPI Y value", "", {}},
}};

inline constexpr DialogTemplate kFixedCpiDialogTemplate{
    FixedCpiDialogIds::kTemplate, 397, 137, "FIXED CPI", kFixedCpiDialogControls, kFixedCpiDialogAccessibleTexts};
