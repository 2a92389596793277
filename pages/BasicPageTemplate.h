#pragma once

#include "controls/DialogTemplate.h"

#include <QtGlobal>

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
// Beyond the original layout, in the free space beside the polling rate list: opens the rate check window.
constexpr int kCheckPollingRate = 2400;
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
    // The rows were laid out by hand: the first row's edit boxes and Y slider are a unit off the others, so
    // only that row gives these three.
    int editLeft = 375;
    int editWidth = 36;
    int ySliderHeight = 15;
};

// Each row: two lines of ids and the colour, then its positions. clang-format would pack the fields across
// that split.
// clang-format off
inline constexpr std::array<StageRow, 4> kStageRows{{
    {.radio = 1062, .label = 1033, .swatch = 1039, .xLabel = 1044, .xSlider = 1029, .xEdit = 1020,
     .yLabel = 1045, .ySlider = 1037, .yEdit = 1025, .colour = 0xFF0000u,
     .radioTop = 80, .labelTop = 72, .swatchTop = 84, .xLabelTop = 70, .xSliderTop = 66, .xEditTop = 65,
     .yLabelTop = 93, .ySliderTop = 89, .yEditTop = 86,
     .editLeft = 376, .editWidth = 35, .ySliderHeight = 17},
    {.radio = 1067, .label = 1034, .swatch = 1043, .xLabel = 1046, .xSlider = 1030, .xEdit = 1021,
     .yLabel = 1047, .ySlider = 1038, .yEdit = 1026, .colour = 0x00FF00u,
     .radioTop = 132, .labelTop = 124, .swatchTop = 137, .xLabelTop = 122, .xSliderTop = 119, .xEditTop = 119,
     .yLabelTop = 146, .ySliderTop = 143, .yEditTop = 144},
    {.radio = 1068, .label = 1035, .swatch = 1052, .xLabel = 1048, .xSlider = 1031, .xEdit = 1022,
     .yLabel = 1049, .ySlider = 1040, .yEdit = 1027, .colour = 0x00FFFFu,
     .radioTop = 186, .labelTop = 179, .swatchTop = 190, .xLabelTop = 177, .xSliderTop = 172, .xEditTop = 172,
     .yLabelTop = 199, .ySliderTop = 196, .yEditTop = 197},
    {.radio = 1069, .label = 1036, .swatch = 1053, .xLabel = 1050, .xSlider = 1032, .xEdit = 1023,
     .yLabel = 1051, .ySlider = 1041, .yEdit = 1042, .colour = 0x0000FFu,
     .radioTop = 241, .labelTop = 234, .swatchTop = 245, .xLabelTop = 232, .xSliderTop = 226, .xEditTop = 226,
     .yLabelTop = 253, .ySliderTop = 250, .yEditTop = 251},
}};
// clang-format on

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
constexpr size_t kControlsPerRow = 9; // what MakeControls writes for one stage row

inline constexpr std::array<DialogControl, 13> kOptionControls{{
    //: Label before the polling rate list; fits 58 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("BasicPage", "Polling Rate"), {29, 18, 39, 11}),
    Dlg::DropDownList(BasicPageIds::kPollingRate, {73, 16, 57, 57}),
    //: Button that opens the polling rate check window; fits a 63 px wide button
    Dlg::PushButton(BasicPageIds::kCheckPollingRate, QT_TRANSLATE_NOOP("BasicPage", "Check..."), {134, 15, 42, 14}),
    //: Check box; fits 97 px including the box
    Dlg::CheckBox(BasicPageIds::kAngleSnapping, QT_TRANSLATE_NOOP("BasicPage", "Angle Snapping"), {186, 15, 65, 10}),
    //: Check box: the mouse's light goes off while it is lifted; fits 130 px including the box
    Dlg::CheckBox(BasicPageIds::kDisableLedOnLiftOff, QT_TRANSLATE_NOOP("BasicPage", "Disable LED on Lift-Off"),
                  {271, 16, 87, 10}),
    //: Label before the lift-off distance list (Lift-Off Distance, the height at which the sensor stops
    //: tracking); fits 27 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("BasicPage", "LOD"), {29, 40, 18, 8}),
    Dlg::DropDownList(BasicPageIds::kLiftOff, {73, 39, 56, 66}),
    //: Label before the list of how many CPI stages the mouse steps through (CPI: counts per inch); fits 63 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("BasicPage", "CPI Levels"), {144, 41, 42, 8}),
    Dlg::DropDownList(BasicPageIds::kCpiLevels, {186, 39, 66, 66}, "1\n2\n3\n4"),
    //: Check box: set X and Y CPI separately; fits 81 px including the box
    Dlg::CheckBox(BasicPageIds::kSeparateXY, QT_TRANSLATE_NOOP("BasicPage", "X/Y Settings"), {271, 39, 54, 10}),
    //: Check box (never shown); fits 90 px including the box
    Dlg::CheckBox(BasicPageIds::kRippleControl, QT_TRANSLATE_NOOP("BasicPage", "Ripple Control"), {337, 39, 60, 10}),
    // Kept as the mouse's own tool does: two buttons in the layout that nothing ever shows.
    //: Button (never shown); fits a 126 px wide button
    Dlg::PushButton(BasicPageIds::kSurfaceCalibration, QT_TRANSLATE_NOOP("BasicPage", "Surface Calibration"),
                    {129, 294, 84, 15}, DlgStyle::Hidden),
    //: Button (never shown); fits a 135 px wide button
    Dlg::PushButton(BasicPageIds::kApplyCpiSettings, QT_TRANSLATE_NOOP("BasicPage", "Apply CPI settings"),
                    {322, 294, 90, 18}, DlgStyle::Hidden),
}};

// The stage labels, also the names of their radio buttons.
inline constexpr std::array<const char*, 4> kStageLabels{
    //: Label of the first CPI stage row; fits 36 px
    QT_TRANSLATE_NOOP("BasicPage", "CPI 1"),
    //: Label of the second CPI stage row; fits 36 px
    QT_TRANSLATE_NOOP("BasicPage", "CPI 2"),
    //: Label of the third CPI stage row; fits 36 px
    QT_TRANSLATE_NOOP("BasicPage", "CPI 3"),
    //: Label of the fourth CPI stage row; fits 36 px
    QT_TRANSLATE_NOOP("BasicPage", "CPI 4"),
};

constexpr std::array<DialogControl, kOptionControls.size() + kStageRows.size() * kControlsPerRow> MakeControls() {
    std::array<DialogControl, kOptionControls.size() + kStageRows.size() * kControlsPerRow> all{};
    size_t n = 0;
    for (const DialogControl& option : kOptionControls)
        all[n++] = option;
    for (size_t i = 0; i < kStageRows.size(); ++i) {
        const StageRow& r = kStageRows[i];
        // One radio group over the four stages; the page checks and unchecks them itself.
        const uint32_t radioStyle = i == 0 ? DlgStyle::Group : DlgStyle::None;
        all[n++] = Dlg::RadioButton(r.radio, "", {kRadioLeft, r.radioTop, kRadioWidth, kRadioHeight}, radioStyle);
        all[n++] = Dlg::StaticText(r.label, kStageLabels[i], {kLabelLeft, r.labelTop, kLabelWidth, kLabelHeight});
        all[n++] = Dlg::OwnerDrawLabel(r.swatch, {kLabelLeft, r.swatchTop, kSwatchWidth, kSwatchHeight});
        //: Axis letter before a stage's X slider; fits 18 px
        all[n++] = Dlg::StaticText(r.xLabel, QT_TRANSLATE_NOOP("BasicPage", "X:"),
                                   {kAxisLabelLeft, r.xLabelTop, kAxisLabelWidth, kAxisLabelHeight});
        all[n++] = Dlg::Trackbar(r.xSlider, {kSliderLeft, r.xSliderTop, kSliderWidth, kSliderHeight});
        all[n++] = Dlg::EditBox(r.xEdit, {r.editLeft, r.xEditTop, r.editWidth, kEditHeight}, DlgStyle::DigitsOnly);
        //: Axis letter before a stage's Y slider; fits 18 px
        all[n++] = Dlg::StaticText(r.yLabel, QT_TRANSLATE_NOOP("BasicPage", "Y:"),
                                   {kAxisLabelLeft, r.yLabelTop, kAxisLabelWidth, kAxisLabelHeight});
        all[n++] = Dlg::Trackbar(r.ySlider, {kSliderLeft, r.ySliderTop, kSliderWidth, r.ySliderHeight});
        all[n++] = Dlg::EditBox(r.yEdit, {r.editLeft, r.yEditTop, r.editWidth, kEditHeight}, DlgStyle::DigitsOnly);
    }
    return all;
}
} // namespace BasicPageLayout

inline constexpr auto kBasicPageControls = BasicPageLayout::MakeControls();

// What a screen reader says for the controls that show no text of their own: the lists by the labels before
// them, each stage row by its "CPI n" label and the axis letters.
// clang-format off
inline constexpr std::array<AccessibleText, 4 + kStageRows.size() * 6> kBasicPageAccessibleTexts{{
    {.id = BasicPageIds::kPollingRate, .labels = {"Polling Rate"}},
    //: What a screen reader says for the "Check..." button
    {.id = BasicPageIds::kCheckPollingRate, .name = QT_TRANSLATE_NOOP("BasicPage", "Check the polling rate")},
    {.id = BasicPageIds::kLiftOff, .labels = {"LOD"}},
    {.id = BasicPageIds::kCpiLevels, .labels = {"CPI Levels"}},
    {.id = kStageRows[0].radio, .name = BasicPageLayout::kStageLabels[0]},
    //: Screen reader name of the colour swatch of CPI stage 1
    {.id = kStageRows[0].swatch, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 1 colour")},
    //: Screen reader name of the X slider of CPI stage 1
    {.id = kStageRows[0].xSlider, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 1 X")},
    //: Screen reader name of the X value box of CPI stage 1
    {.id = kStageRows[0].xEdit, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 1 X value")},
    //: Screen reader name of the Y slider of CPI stage 1
    {.id = kStageRows[0].ySlider, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 1 Y")},
    //: Screen reader name of the Y value box of CPI stage 1
    {.id = kStageRows[0].yEdit, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 1 Y value")},
    {.id = kStageRows[1].radio, .name = BasicPageLayout::kStageLabels[1]},
    //: Screen reader name of the colour swatch of CPI stage 2
    {.id = kStageRows[1].swatch, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 2 colour")},
    //: Screen reader name of the X slider of CPI stage 2
    {.id = kStageRows[1].xSlider, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 2 X")},
    //: Screen reader name of the X value box of CPI stage 2
    {.id = kStageRows[1].xEdit, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 2 X value")},
    //: Screen reader name of the Y slider of CPI stage 2
    {.id = kStageRows[1].ySlider, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 2 Y")},
    //: Screen reader name of the Y value box of CPI stage 2
    {.id = kStageRows[1].yEdit, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 2 Y value")},
    {.id = kStageRows[2].radio, .name = BasicPageLayout::kStageLabels[2]},
    //: Screen reader name of the colour swatch of CPI stage 3
    {.id = kStageRows[2].swatch, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 3 colour")},
    //: Screen reader name of the X slider of CPI stage 3
    {.id = kStageRows[2].xSlider, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 3 X")},
    //: Screen reader name of the X value box of CPI stage 3
    {.id = kStageRows[2].xEdit, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 3 X value")},
    //: Screen reader name of the Y slider of CPI stage 3
    {.id = kStageRows[2].ySlider, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 3 Y")},
    //: Screen reader name of the Y value box of CPI stage 3
    {.id = kStageRows[2].yEdit, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 3 Y value")},
    {.id = kStageRows[3].radio, .name = BasicPageLayout::kStageLabels[3]},
    //: Screen reader name of the colour swatch of CPI stage 4
    {.id = kStageRows[3].swatch, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 4 colour")},
    //: Screen reader name of the X slider of CPI stage 4
    {.id = kStageRows[3].xSlider, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 4 X")},
    //: Screen reader name of the X value box of CPI stage 4
    {.id = kStageRows[3].xEdit, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 4 X value")},
    //: Screen reader name of the Y slider of CPI stage 4
    {.id = kStageRows[3].ySlider, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 4 Y")},
    //: Screen reader name of the Y value box of CPI stage 4
    {.id = kStageRows[3].yEdit, .name = QT_TRANSLATE_NOOP("BasicPage", "CPI 4 Y value")},
}};
// clang-format on

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kBasicPageTemplate{
    .id = BasicPageIds::kTemplate, .width = 418, .height = 334,
    .controls = kBasicPageControls, .accessibleTexts = kBasicPageAccessibleTexts, .textContext = "BasicPage"};
// clang-format on
