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
    {kNoControlId, ControlKind::StaticText, "Enter a key:", 31, 30, 39, 8},
    {KeyboardKeyDialogIds::kKeyName, ControlKind::StaticText, "", 76, 29, 62, 12, DlgStyle::Center},
    {KeyboardKeyDialogIds::kShift, ControlKind::CheckBox, "SHIFT", 32, 68, 35, 10},
    {KeyboardKeyDialogIds::kCtrl, ControlKind::CheckBox, "CTRL", 78, 68, 32, 10},
    {KeyboardKeyDialogIds::kWin, ControlKind::CheckBox, "WIN", 125, 68, 30, 10},
    {KeyboardKeyDialogIds::kAlt, ControlKind::CheckBox, "ALT", 174, 68, 28, 10},
    {KeyboardKeyDialogIds::kOk, ControlKind::PushButton, "OK", 147, 102, 50, 14},
}};

inline constexpr DialogTemplate kKeyboardKeyDialogTemplate{KeyboardKeyDialogIds::kTemplate, 241, 143, "KEYBOARD KEY",
                                                           kKeyboardKeyDialogControls};
