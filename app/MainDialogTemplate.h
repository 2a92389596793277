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
} // namespace MainDialogIds

inline constexpr std::array<DialogControl, 8> kMainDialogControls{{
    {kNoControlId, ControlKind::GroupBox, "Info", 13, 7, 419, 69},
    {MainDialogIds::kFirmwareCaption, ControlKind::StaticText, "Firmware Version :", 22, 25, 62, 12},
    {MainDialogIds::kFirmwareVersion, ControlKind::StaticText, "", 87, 26, 42, 12},
    {kNoControlId, ControlKind::StaticText, "Software Version :", 22, 46, 62, 12},
    {MainDialogIds::kSoftwareVersion, ControlKind::StaticText, "", 87, 47, 42, 12},
    {MainDialogIds::kFactoryReset, ControlKind::PushButton, "Factory Reset", 368, 53, 54, 14},
    {MainDialogIds::kTabs, ControlKind::TabControl, "", 12, 88, 420, 308},
    {MainDialogIds::kApply, ControlKind::PushButton, "APPLY", 372, 410, 50, 14},
}};

inline constexpr DialogTemplate kMainDialogTemplate{MainDialogIds::kTemplate, 445, 437,
                                                    "Morvane Vexil 8k v2 Configuration Tool", kMainDialogControls};
