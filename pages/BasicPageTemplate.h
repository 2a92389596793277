#pragma once

#include "controls/DialogTemplate.h"

#include <array>
#include <cstddef>
#include <cstdint>

// "Basic" page (template 135): sensor options and the four CPI stage rows.
namespace BasicPageIds {
constexpr int kTemplate = 135;
constexpr int kPollingRate = 1085;
constexpr int kAngleSnapping = 1064;
constexpr int kDisableLedOnLiftOff = 1066;
constexpr int kLiftOff = 1024;
constexpr int kCpiLevels = 1019;
constexpr int kSeparateXY = 1063;
constexpr int kRippleControl = 1065;
constexpr int kSurfaceCalibration = 1061;
constexpr int kApplyCpiSettings = 1059;
} // namespace BasicPageIds

// One CPI stage row: the ids of its controls, its swatch colour (0x00BBGGRR) and where its pieces sit.
// Columns that every row shares are constants below; only the vertical positions and the edit boxes'
// horizontal placement differ between rows.
struct StageRow {
    int radio;
    int label;
    int swatch;
    int xLabel;
    int xSlider;
    int xEdit;
    int yLabel;
    int ySlider;
    int yEdit;
    uint32_t colour;
    // Vertical positions, dialog units.
    int radioTop;
    int labelTop;
    int swatchTop;
    int xLabelTop;
    int xSliderTop;
    int xEditTop;
    int yLabelTop;
    int ySliderTop;
    int yEditTop;
    // The rows were laid out by hand: the first row's edit boxes and Y slider are a unit off the others.
    int editLeft;
    int editWidth;
    int ySliderHeight;
};

inline constexpr std::array<StageRow, 4> kStageRows{{
    {1062, 1033, 1039, 1044, 1029, 1020, 1045, 1037, 1025, 0xFF0000u, 80, 72, 84, 70, 66, 65, 93, 89, 86, 376, 35, 17},
    {1067, 1034, 1043, 1046, 1030, 1021, 1047, 1038, 1026, 0x00FF00u, 132,
     124,  137,  122,  119,  119,  146,  143,  144,  375,  36,        15},
    {1068, 1035, 1052, 1048, 1031, 1022, 1049, 1040, 1027, 0x00FFFFu, 186,
     179,  190,  177,  172,  172,  199,  196,  197,  375,  36,        15},
    {1069, 1036, 1053, 1050, 1032, 1023, 1051, 1041, 1042, 0x0000FFu, 241,
     234,  245,  232,  226,  226,  253,  250,  251,  375,  36,        15},
}};

namespace BasicPageLayout {
constexpr int kRadioLeft = 8;
constexpr int kRadioWidth = 16;
constexpr int kRadioHeight = 10;
constexpr int kLabelLeft = 29;
constexpr int kLabelWidth = 24;
constexpr int kLabelHeight = 8;
constexpr int kSwatchWidth = 15;
constexpr int kSwatchHeight = 8;
constexpr int kAxisLabelLeft = 56;
constexpr int kAxisLabelWidth = 12;
constexpr int kAxisLabelHeight = 8;
constexpr int kSliderLeft = 69;
constexpr int kSliderWidth = 300;
constexpr int kSliderHeight = 15;
constexpr int kEditHeight = 14;
constexpr size_t kControlsPerRow = 9;

inline constexpr std::array<DialogControl, 12> kOptionControls{{
    {kNoControlId, ControlKind::StaticText, "Polling Rate", 29, 18, 39, 11},
    {BasicPageIds::kPollingRate, ControlKind::DropDownList, "", 73, 16, 57, 57},
    {BasicPageIds::kAngleSnapping, ControlKind::CheckBox, "Angle Snapping", 186, 15, 65, 10},
    {BasicPageIds::kDisableLedOnLiftOff, ControlKind::CheckBox, "Disable LED on Lift-Off", 271, 16, 87, 10},
    {kNoControlId, ControlKind::StaticText, "LOD", 29, 40, 18, 8},
    {BasicPageIds::kLiftOff, ControlKind::DropDownList, "", 73, 39, 56, 66},
    {kNoControlId, ControlKind::StaticText, "CPI Levels", 144, 41, 42, 8},
    {BasicPageIds::kCpiLevels, ControlKind::DropDownList, "1\n2\n3\n4", 186, 39, 66, 66},
    {BasicPageIds::kSeparateXY, ControlKind::CheckBox, "X/Y Settings", 271, 39, 54, 10},
    {BasicPageIds::kRippleControl, ControlKind::CheckBox, "Ripple Control", 337, 39, 60, 10},
    {BasicPageIds::kSurfaceCalibration, ControlKind::PushButton, "Surface Calibration", 129, 294, 84, 15,
     DlgStyle::Hidden},
    {BasicPageIds::kApplyCpiSettings, ControlKind::PushButton, "Apply CPI settings", 322, 294, 90, 18,
     DlgStyle::Hidden},
}};

inline constexpr std::array<const char*, 4> kStageLabels{"CPI 1", "CPI 2", "CPI 3", "CPI 4"};

constexpr std::array<DialogControl, kOptionControls.size() + kStageRows.size() * kControlsPerRow> MakeControls() {
    std::array<DialogControl, kOptionControls.size() + kStageRows.size() * kControlsPerRow> all{};
    size_t n = 0;
    for (const DialogControl& option : kOptionControls)
        all[n++] = option;
    for (size_t i = 0; i < kStageRows.size(); ++i) {
        const StageRow& r = kStageRows[i];
        // One radio group over the four stages; the page checks and unchecks them itself.
        const uint32_t radioStyle = i == 0 ? DlgStyle::Group : DlgStyle::None;
        all[n++] = {r.radio,   ControlKind::RadioButton, "", kRadioLeft, r.radioTop, kRadioWidth, kRadioHeight,
                    radioStyle};
        all[n++] = {r.label,     ControlKind::StaticText, kStageLabels[i], kLabelLeft, r.labelTop, kLabelWidth,
                    kLabelHeight};
        all[n++] = {r.swatch, ControlKind::OwnerDrawLabel, "", kLabelLeft, r.swatchTop, kSwatchWidth, kSwatchHeight};
        all[n++] = {r.xLabel,        ControlKind::StaticText, "X:", kAxisLabelLeft, r.xLabelTop,
                    kAxisLabelWidth, kAxisLabelHeight};
        all[n++] = {r.xSlider, ControlKind::Trackbar, "", kSliderLeft, r.xSliderTop, kSliderWidth, kSliderHeight};
        all[n++] = {r.xEdit,    ControlKind::EditBox, "",          r.editLeft,
                    r.xEditTop, r.editWidth,          kEditHeight, DlgStyle::DigitsOnly};
        all[n++] = {r.yLabel,        ControlKind::StaticText, "Y:", kAxisLabelLeft, r.yLabelTop,
                    kAxisLabelWidth, kAxisLabelHeight};
        all[n++] = {r.ySlider, ControlKind::Trackbar, "", kSliderLeft, r.ySliderTop, kSliderWidth, r.ySliderHeight};
        all[n++] = {r.yEdit,    ControlKind::EditBox, "",          r.editLeft,
                    r.yEditTop, r.editWidth,          kEditHeight, DlgStyle::DigitsOnly};
    }
    return all;
}
} // namespace BasicPageLayout

inline constexpr auto kBasicPageControls = BasicPageLayout::MakeControls();

// What a screen reader says for the controls that show no text of their own: the lists by the labels before
// them, each stage row by its "CPI n" label and the axis letters.
// clang-format off
inline constexpr std::array<AccessibleText, 3 + kStageRows.size() * 6> kBasicPageAccessibleTexts{{
    {BasicPageIds::kPollingRate, "", "", {"Polling Rate"}},
    {BasicPageIds::kLiftOff, "", "", {"LOD"}},
    {BasicPageIds::kCpiLevels, "", "", {"CPI Levels"}},
    {kStageRows[0].radio, "CPI 1", "", {}},
    {kStageRows[0].swatch, "CPI 1 colour", "", {}},
    {kStageRows[0].xSlider, "CPI 1 X", "", {}},
    {kStageRows[0].xEdit, "CPI 1 X value", "", {}},
    {kStageRows[0].ySlider, "CPI 1 Y", "", {}},
    {kStageRows[0].yEdit, "CPI 1 Y value", "", {}},
    {kStageRows[1].radio, "CPI 2", "", {}},
    {kStageRows[1].swatch, "CPI 2 colour", "", {}},
    {kStageRows[1].xSlider, "CPI 2 X", "", {}},
    {kStageRows[1].xEdit, "CPI 2 X value", "", {}},
    {kStageRows[1].ySlider, "CPI 2 Y", "", {}},
    {kStageRows[1].yEdit, "CPI 2 Y value", "", {}},
    {kStageRows[2].radio, "CPI 3", "", {}},
    {kStageRows[2].swatch, "CPI 3 colour", "", {}},
    {kStageRows[2].xSlider, "CPI 3 X", "", {}},
    {kStageRows[2].xEdit, "CPI 3 X value", "", {}},
    {kStageRows[2].ySlider, "CPI 3 Y", "", {}},
    {kStageRows[2].yEdit, "CPI 3 Y value", "", {}},
    {kStageRows[3].radio, "CPI 4", "", {}},
    {kStageRows[3].swatch, "CPI 4 colour", "", {}},
    {kStageRows[3].xSlider, "CPI 4 X", "", {}},
    {kStageRows[3].xEdit, "CPI 4 X value", "", {}},
    {kStageRows[3].ySlider, "CPI 4 Y", "", {}},
    {kStageRows[3].yEdit, "CPI 4 Y value", "", {}},
}};
// clang-format on

inline constexpr DialogTemplate kBasicPageTemplate{BasicPageIds::kTemplate,  418, 334, "", kBasicPageControls,
                                                   kBasicPageAccessibleTexts};
