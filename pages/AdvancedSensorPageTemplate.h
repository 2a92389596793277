#pragma once

#include "controls/DialogTemplate.h"
#include "pages/MarkedTexts.h"

#include <QtGlobal>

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

namespace AdvancedSensorPageTexts {
// The smoothing list's items, marked one by one: the builder translates a list item by item.
inline constexpr std::array<const char*, 3> kSmoothingListItems{
    //: Item of the "Smoothing Tuning" list: no smoothing at all; fits a 100 px wide list
    QT_TRANSLATE_NOOP("AdvancedSensorPage", "Force Off"),
    //: Item of the "Smoothing Tuning" list; fits a 100 px wide list
    QT_TRANSLATE_NOOP("AdvancedSensorPage", "Ripple Control Off"),
    //: Item of the "Smoothing Tuning" list; fits a 100 px wide list
    QT_TRANSLATE_NOOP("AdvancedSensorPage", "Ripple Control On"),
};
inline constexpr auto kSmoothingLines = JoinedLines<kSmoothingListItems>();
} // namespace AdvancedSensorPageTexts

// The downshift list is filled at set-up, in the page's own order; the smoothing list keeps its items.
inline constexpr std::array<DialogControl, 10> kAdvancedSensorPageControls{{
    //: Label before a list of how the sensor lowers its CPI; fits 126 px
    Dlg::StaticText(AdvancedSensorPageIds::kDownshiftLabel,
                    QT_TRANSLATE_NOOP("AdvancedSensorPage", "CPI Downshift Tuning"), {21, 25, 84, 8}),
    Dlg::DropDownList(AdvancedSensorPageIds::kDownshiftList, {106, 23, 80, 66}),
    //: Label before the list of the sensor's smoothing; fits 126 px
    Dlg::StaticText(AdvancedSensorPageIds::kSmoothingLabel, QT_TRANSLATE_NOOP("AdvancedSensorPage", "Smoothing Tuning"),
                    {21, 46, 84, 8}),
    Dlg::DropDownList(AdvancedSensorPageIds::kSmoothingList, {106, 44, 81, 66},
                      AdvancedSensorPageTexts::kSmoothingLines.data()),
    // Never shown; the page still reads the mouse's bit into it and writes it back from it.
    //: Check box (never shown); fits 109 px including the box
    Dlg::CheckBox(AdvancedSensorPageIds::kMotionJitterFilter,
                  QT_TRANSLATE_NOOP("AdvancedSensorPage", "Motion Jitter Filter"), {203, 45, 73, 10}, DlgStyle::Hidden),
    //: Check box: the sensor's frames follow the USB polling; fits 81 px including the box
    Dlg::CheckBox(AdvancedSensorPageIds::kMotionSync, QT_TRANSLATE_NOOP("AdvancedSensorPage", "Motion Sync"),
                  {21, 70, 54, 10}),
    //: Check box: the sensor always runs at its highest frame rate (fps: frames per second); fits 126 px
    //: including the box
    Dlg::CheckBox(AdvancedSensorPageIds::kForceMaxSensorFps,
                  QT_TRANSLATE_NOOP("AdvancedSensorPage", "Force max Sensor fps"), {106, 70, 84, 10}),
    //: Label before the sensor angle slider; fits 114 px
    Dlg::StaticText(AdvancedSensorPageIds::kAngleLabel, QT_TRANSLATE_NOOP("AdvancedSensorPage", "Sensor Angle Tuning"),
                    {21, 106, 76, 8}),
    Dlg::Trackbar(AdvancedSensorPageIds::kAngleSlider, {101, 101, 138, 15}),
    Dlg::EditBox(AdvancedSensorPageIds::kAngleEdit, {267, 101, 41, 14}),
}};

// What a screen reader says for the controls that show no text of their own, from the labels before them.
inline constexpr std::array<AccessibleText, 4> kAdvancedSensorPageAccessibleTexts{{
    {.id = AdvancedSensorPageIds::kDownshiftList, .labels = {"CPI Downshift Tuning"}},
    {.id = AdvancedSensorPageIds::kSmoothingList, .labels = {"Smoothing Tuning"}},
    {.id = AdvancedSensorPageIds::kAngleSlider, .name = QT_TRANSLATE_NOOP("AdvancedSensorPage", "Sensor Angle Tuning")},
    //: Screen reader name of the box beside the sensor angle slider
    {.id = AdvancedSensorPageIds::kAngleEdit,
     .name = QT_TRANSLATE_NOOP("AdvancedSensorPage", "Sensor Angle Tuning value")},
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kAdvancedSensorPageTemplate{
    .id = AdvancedSensorPageIds::kTemplate, .width = 424, .height = 316,
    .controls = kAdvancedSensorPageControls, .accessibleTexts = kAdvancedSensorPageAccessibleTexts,
    .textContext = "AdvancedSensorPage"};
// clang-format on
