#pragma once

#include "controls/DialogTemplate.h"

#include <QtGlobal>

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
    //: Before the name of the key last pressed; fits 58 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("KeyDialog", "Enter a key:"), {31, 30, 39, 8}),
    Dlg::StaticText(KeyboardKeyDialogIds::kKeyName, "", {76, 29, 62, 12}, DlgStyle::Center),
    //: Check box adding the Shift key; a key name as printed on <language> keyboards (Ctrl -> Strg in German),
    //: in capitals where the language has them; fits 52 px including the box
    Dlg::CheckBox(KeyboardKeyDialogIds::kShift, QT_TRANSLATE_NOOP("KeyDialog", "SHIFT"), {32, 68, 35, 10}),
    //: Check box adding the Ctrl key; a key name as printed on <language> keyboards (Ctrl -> Strg in German),
    //: in capitals where the language has them; fits 48 px including the box
    Dlg::CheckBox(KeyboardKeyDialogIds::kCtrl, QT_TRANSLATE_NOOP("KeyDialog", "CTRL"), {78, 68, 32, 10}),
    //: Check box adding the Windows (Super) key; a key name as printed on <language> keyboards (Ctrl -> Strg
    //: in German), in capitals where the language has them; fits 45 px including the box
    Dlg::CheckBox(KeyboardKeyDialogIds::kWin, QT_TRANSLATE_NOOP("KeyDialog", "WIN"), {125, 68, 30, 10}),
    //: Check box adding the Alt key; a key name as printed on <language> keyboards (Ctrl -> Strg in German),
    //: in capitals where the language has them; fits 42 px including the box
    Dlg::CheckBox(KeyboardKeyDialogIds::kAlt, QT_TRANSLATE_NOOP("KeyDialog", "ALT"), {174, 68, 28, 10}),
    //: Fits a 75 px wide button
    Dlg::PushButton(KeyboardKeyDialogIds::kOk, QT_TRANSLATE_NOOP("KeyDialog", "OK"), {147, 102, 50, 14}),
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kKeyboardKeyDialogTemplate{
    .id = KeyboardKeyDialogIds::kTemplate, .width = 241, .height = 143,
    //: Title of the dialog that captures the key a button presses (the action "KEYBOARD KEY")
    .caption = QT_TRANSLATE_NOOP("KeyDialog", "KEYBOARD KEY"),
    .controls = kKeyboardKeyDialogControls, .textContext = "KeyDialog"};
// clang-format on
