#pragma once

#include "controls/DialogTemplate.h"

#include <array>

// "KEYBOARD KEY" dialog (template 152).
namespace KeyboardKeyDialogIds {
constexpr int kTemplate = 152;
constexpr int kKeyName = 1074;
constexpr int kShift = 1075;
constexpr int kCtrl = 1076;
constexpr int kWin = 1077;
constexpr int kAlt = 1078;
constexpr int kOk = 1039;
} // namespace KeyboardKeyDialogIds

inline constexpr std::array<DialogControl, 7> kKeyboardKeyDialogControls{{
    Dlg::StaticText("Enter a key:", {31, 30, 39, 8}),
    Dlg::StaticText(KeyboardKeyDialogIds::kKeyName, "", {76, 29, 62, 12}, DlgStyle::Center),
    Dlg::CheckBox(KeyboardKeyDialogIds::kShift, "SHIFT", {32, 68, 35, 10}),
    Dlg::CheckBox(KeyboardKeyDialogIds::kCtrl, "CTRL", {78, 68, 32, 10}),
    Dlg::CheckBox(KeyboardKeyDialogIds::kWin, "WIN", {125, 68, 30, 10}),
    Dlg::CheckBox(KeyboardKeyDialogIds::kAlt, "ALT", {174, 68, 28, 10}),
    Dlg::PushButton(KeyboardKeyDialogIds::kOk, "OK", {147, 102, 50, 14}),
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kKeyboardKeyDialogTemplate{
    .id = KeyboardKeyDialogIds::kTemplate, .width = 241, .height = 143, .caption = "KEYBOARD KEY",
    .controls = kKeyboardKeyDialogControls};
// clang-format on
