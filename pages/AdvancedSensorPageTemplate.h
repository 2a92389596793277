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
    Dlg::StaticText(AdvancedSensorPageIds::kDownshiftLabel, "CPI Downshift Tuning", {21, 25, 84, 8}),
    Dlg::DropDownList(AdvancedSensorPageIds::kDownshiftList, {106, 23, 80, 66}),
    Dlg::StaticText(AdvancedSensorPageIds::kSmoothingLabel, "Smoothing Tuning", {21, 46, 84, 8}),
    Dlg::DropDownList(AdvancedSensorPageIds::kSmoothingList, {106, 44, 81, 66},
                      "Force Off\nRipple Control Off\nRipple Control On"),
    // Never shown; the page still reads the mouse's bit into it and writes it back from it.
    Dlg::CheckBox(AdvancedSensorPageIds::kMotionJitterFilter, "Motion Jitter Filter", {203, 45, 73, 10},
                  DlgStyle::Hidden),
    Dlg::CheckBox(AdvancedSensorPageIds::kMotionSync, "Motion Sync", {21, 70, 54, 10}),
    Dlg::CheckBox(AdvancedSensorPageIds::kForceMaxSensorFps, "Force max Sensor fps", {106, 70, 84, 10}),
    Dlg::StaticText(AdvancedSensorPageIds::kAngleLabel, "Sensor Angle Tuning", {21, 106, 76, 8}),
    Dlg::Trackbar(AdvancedSensorPageIds::kAngleSlider, {101, 101, 138, 15}),
    Dlg::EditBox(AdvancedSensorPageIds::kAngleEdit, {267, 101, 41, 14}),
}};

// What a screen reader says for the controls that show no text of their own, from the labels before them.
inline constexpr std::array<AccessibleText, 4> kAdvancedSensorPageAccessibleTexts{{
    {.id = AdvancedSensorPageIds::kDownshiftList, .labels = {"CPI Downshift Tuning"}},
    {.id = AdvancedSensorPageIds::kSmoothingList, .labels = {"Smoothing Tuning"}},
    {.id = AdvancedSensorPageIds::kAngleSlider, .name = "Sensor Angle Tuning"},
    {.id = AdvancedSensorPageIds::kAngleEdit, .name = "Sensor Angle Tuning value"},
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kAdvancedSensorPageTemplate{
    .id = AdvancedSensorPageIds::kTemplate, .width = 424, .height = 316,
    .controls = kAdvancedSensorPageControls, .accessibleTexts = kAdvancedSensorPageAccessibleTexts};
// clang-format on
