#pragma once

#include "controls/DialogTemplate.h"

#include <array>

// Main window (template 102).
namespace MainDialogIds {
constexpr int kTemplate = 102;
constexpr int kFirmwareCaption = 1065;
constexpr int kFirmwareVersion = 1027;
constexpr int kSoftwareVersion = 1029;
constexpr int kFactoryReset = 1039;
constexpr int kTabs = 1060;
constexpr int kApply = 1043;
constexpr int kProfiles = 1200;
// Beyond the original window, in the version box's free space right of the version labels: why the
// window is greyed out when the mouse is there but this user may not open it.
constexpr int kAccessProblem = 1201;
} // namespace MainDialogIds

inline constexpr std::array<DialogControl, 10> kMainDialogControls{{
    Dlg::GroupBox("Info", {13, 7, 419, 69}),
    Dlg::StaticText(MainDialogIds::kFirmwareCaption, "Firmware Version :", {22, 25, 62, 12}),
    Dlg::StaticText(MainDialogIds::kFirmwareVersion, "", {87, 26, 42, 12}),
    Dlg::StaticText("Software Version :", {22, 46, 62, 12}),
    Dlg::StaticText(MainDialogIds::kSoftwareVersion, "", {87, 47, 42, 12}),
    Dlg::StaticText(MainDialogIds::kAccessProblem, "", {135, 20, 225, 30}, DlgStyle::WordWrap),
    Dlg::PushButton(MainDialogIds::kFactoryReset, "Factory Reset", {368, 53, 54, 14}),
    Dlg::TabControl(MainDialogIds::kTabs, {12, 88, 420, 308}),
    Dlg::PushButton(MainDialogIds::kApply, "APPLY", {372, 410, 50, 14}),
    // Beyond the mouse's own tool: the named setups kept on this computer, in the free strip left of "APPLY".
    Dlg::PushButton(MainDialogIds::kProfiles, "Profiles", {13, 410, 60, 14}),
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kMainDialogTemplate{
    .id = MainDialogIds::kTemplate, .width = 445, .height = 437, .caption = "Morvane Vexil 8k v2 Configuration Tool",
    .controls = kMainDialogControls};
// clang-format on
