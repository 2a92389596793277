#pragma once

#include "controls/DialogTemplate.h"

#include <QtGlobal>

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
    //: Caption of the box with the version numbers
    Dlg::GroupBox(QT_TRANSLATE_NOOP("MainWindow", "Info"), {13, 7, 419, 69}),
    //: Before the mouse's firmware version; the blank before the colon is the window's own style; fits 93 px
    Dlg::StaticText(MainDialogIds::kFirmwareCaption, QT_TRANSLATE_NOOP("MainWindow", "Firmware Version :"),
                    {22, 25, 62, 12}),
    Dlg::StaticText(MainDialogIds::kFirmwareVersion, "", {87, 26, 42, 12}),
    //: Before this tool's version; the blank before the colon is the window's own style; fits 93 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("MainWindow", "Software Version :"), {22, 46, 62, 12}),
    Dlg::StaticText(MainDialogIds::kSoftwareVersion, "", {87, 47, 42, 12}),
    Dlg::StaticText(MainDialogIds::kAccessProblem, "", {135, 20, 225, 30}, DlgStyle::WordWrap),
    //: Button that brings back the mouse's factory settings; fits an 81 px wide button
    Dlg::PushButton(MainDialogIds::kFactoryReset, QT_TRANSLATE_NOOP("MainWindow", "Factory Reset"), {368, 53, 54, 14}),
    Dlg::TabControl(MainDialogIds::kTabs, {12, 88, 420, 308}),
    //: Button that writes the pages' settings to the mouse; fits a 75 px wide button
    Dlg::PushButton(MainDialogIds::kApply, QT_TRANSLATE_NOOP("MainWindow", "APPLY"), {372, 410, 50, 14}),
    // Beyond the mouse's own tool: the named setups kept on this computer, in the free strip left of "APPLY".
    //: Button opening the menu of the named setups kept on this computer; fits a 90 px wide button beside its
    //: menu arrow
    Dlg::PushButton(MainDialogIds::kProfiles, QT_TRANSLATE_NOOP("MainWindow", "Profiles"), {13, 410, 60, 14}),
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kMainDialogTemplate{
    .id = MainDialogIds::kTemplate, .width = 445, .height = 437,
    //: Window title; "Morvane Vexil 8k v2" is the mouse's name: keep it as it stands
    .caption = QT_TRANSLATE_NOOP("MainWindow", "Morvane Vexil 8k v2 Configuration Tool"),
    .controls = kMainDialogControls, .textContext = "MainWindow"};
// clang-format on
