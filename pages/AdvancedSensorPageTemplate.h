#pragma once

#include "controls/DialogTemplate.h"

#include <array>

// "Advanced Sensor" page (template 140): the sensor fine tuning.
namespace AdvancedSensorPageIds {
constexpr int kTemplate = 140;
constexpr int kDownshiftLabel = 1081;
constexpr int kDownshiftList = 1082;
constexpr int kSmoothingLabel = 1083;
constexpr int kSmoothingList = 1084;
constexpr int kMotionJitterFilter = 1030;
constexpr int kMotionSync = 1028;
constexpr int kForceMaxSensorFps = 1032;
constexpr int kAngleLabel = 1049;
constexpr int kAngleSlider = 1038;
constexpr int kAngleEdit = 1025;
} // namespace AdvancedSensorPageIds

// The downshift list is filled at set-up, in the page's own order; the smoothing list keeps its items.
inline constexpr std::array<DialogControl, 10> kAdvancedSensorPageControls{{
    {AdvancedSensorPageIds::kDownshiftLabel, ControlKind::StaticText, "CPI Downshift Tuning", 21, 25, 84, 8},
    {AdvancedSensorPageIds::kDownshiftList, ControlKind::DropDownList, "", 106, 23, 80, 66},
    {AdvancedSensorPageIds::kSmoothingLabel, ControlKind::StaticText, "Smoothing Tuning", 21, 46, 84, 8},
    {AdvancedSensorPageIds::kSmoothingList, ControlKind::DropDownList,
     "Force Off\nRipple Control Off\nRipple Control On", 106, 44, 81, 66},
    {AdvancedSensorPageIds::kMotionJitterFilter, ControlKind::CheckBox, "Motion Jitter Filter", 203, 45, 73, 10,
     DlgStyle::Hidden},
    {AdvancedSensorPageIds::kMotionSync, ControlKind::CheckBox, "Motion Sync", 21, 70, 54, 10},
    {AdvancedSensorPageIds::kForceMaxSensorFps, ControlKind::CheckBox, "Force max Sensor fps", 106, 70, 84, 10},
    {AdvancedSensorPageIds::kAngleLabel, ControlKind::StaticText, "Sensor Angle Tuning", 21, 106, 76, 8},
    {AdvancedSensorPageIds::kAngleSlider, ControlKind::Trackbar, "", 101, 101, 138, 15},
    {AdvancedSensorPageIds::kAngleEdit, ControlKind::EditBox, "", 267, 101, 41, 14},
}};

// What a screen reader says for the controls that show no text of their own, from the labels before them.
inline constexpr std::array<AccessibleText, 4> kAdvancedSensorPageAccessibleTexts{{
    {AdvancedSensorPageIds::kDownshiftList, "", "", {"CPI Downshift Tuning"}},
    {AdvancedSensorPageIds::kSmoothingList, "", "", {"Smoothing Tuning"}},
    {AdvancedSensorPageIds::kAngleSlider, "Sensor Angle Tuning", "", {}},
    {AdvancedSensorPageIds::kAngleEdit, "Sensor Angle Tuning value", "", {}},
}};

inline constexpr DialogTemplate kAdvancedSensorPageTemplate{
    AdvancedSensorPageIds::kTemplate, 424, 316, "", kAdvancedSensorPageControls, kAdvancedSensorPageAccessibleTexts};
