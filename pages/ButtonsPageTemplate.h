#pragma once

#include "controls/DialogTemplate.h"

#include <array>

// "Buttons" page (template 153): the click filters.
namespace ButtonsPageIds {
constexpr int kTemplate = 153;
constexpr int kSlamclickFilter = 1029;
constexpr int kLeftLabel = 1044;
constexpr int kLeftSlider = 1066;
constexpr int kLeftEdit = 1068;
constexpr int kLeftSpdt = 1062;
constexpr int kRightLabel = 1045;
constexpr int kRightSlider = 1067;
constexpr int kRightEdit = 1069;
constexpr int kRightSpdt = 1063;
constexpr int kMiddleLabel = 1046;
constexpr int kMiddleSlider = 1033;
constexpr int kMiddleEdit = 1070;
constexpr int kForwardLabel = 1047;
constexpr int kForwardSlider = 1035;
constexpr int kForwardEdit = 1071;
constexpr int kBackLabel = 1048;
constexpr int kBackSlider = 1037;
constexpr int kBackEdit = 1024;
constexpr int kAcknowledge = 1064;
} // namespace ButtonsPageIds

inline constexpr std::array<DialogControl, 21> kButtonsPageControls{{
    {ButtonsPageIds::kSlamclickFilter, ControlKind::CheckBox, "Slamclick Filter", 21, 23, 63, 10},
    {ButtonsPageIds::kLeftLabel, ControlKind::StaticText, "Left Button Multiclick Filter", 21, 62, 87, 8},
    {ButtonsPageIds::kLeftSlider, ControlKind::Trackbar, "", 122, 58, 138, 15},
    {ButtonsPageIds::kLeftEdit, ControlKind::EditBox, "", 268, 58, 41, 14, DlgStyle::DigitsOnly},
    {kNoControlId, ControlKind::StaticText, "SPDT:", 318, 62, 20, 8},
    {ButtonsPageIds::kLeftSpdt, ControlKind::DropDownCombo, "", 342, 60, 66, 57},
    {ButtonsPageIds::kRightLabel, ControlKind::StaticText, "Right Button Multiclick Filter", 21, 94, 93, 8},
    {ButtonsPageIds::kRightSlider, ControlKind::Trackbar, "", 122, 89, 138, 15},
    {ButtonsPageIds::kRightEdit, ControlKind::EditBox, "", 268, 89, 41, 14, DlgStyle::DigitsOnly},
    {kNoControlId, ControlKind::StaticText, "SPDT:", 318, 93, 20, 8},
    {ButtonsPageIds::kRightSpdt, ControlKind::DropDownCombo, "", 342, 91, 66, 57},
    {ButtonsPageIds::kMiddleLabel, ControlKind::StaticText, "Middle Button Multiclick Filter", 21, 125, 99, 8},
    {ButtonsPageIds::kMiddleSlider, ControlKind::Trackbar, "", 122, 120, 138, 15},
    {ButtonsPageIds::kMiddleEdit, ControlKind::EditBox, "", 268, 120, 41, 14, DlgStyle::DigitsOnly},
    {ButtonsPageIds::kForwardLabel, ControlKind::StaticText, "Forward Button Multiclick Filter", 21, 156, 99, 8},
    {ButtonsPageIds::kForwardSlider, ControlKind::Trackbar, "", 122, 151, 138, 15},
    {ButtonsPageIds::kForwardEdit, ControlKind::EditBox, "", 268, 151, 41, 14, DlgStyle::DigitsOnly},
    {ButtonsPageIds::kBackLabel, ControlKind::StaticText, "Back Button Multiclick Filter", 21, 187, 93, 8},
    {ButtonsPageIds::kBackSlider, ControlKind::Trackbar, "", 122, 182, 138, 15},
    {ButtonsPageIds::kBackEdit, ControlKind::EditBox, "", 268, 182, 41, 14, DlgStyle::DigitsOnly},
    {ButtonsPageIds::kAcknowledge, ControlKind::CheckBox,
     "I understand that the Multiclick Filter is not a traditional debounce slider, lower values don't affect "
     "click latency.",
     21, 230, 368, 18, DlgStyle::WordWrap},
}};

// What a screen reader says for the controls that show no text of their own, from the row labels; the
// switch-mode lists are labelled by their row and their "SPDT:". The notice is too long for a name: its
// opening words name the box and the whole sentence describes it.
inline constexpr std::array<AccessibleText, 13> kButtonsPageAccessibleTexts{{
    {ButtonsPageIds::kLeftSlider, "Left button multiclick filter", "", {}},
    {ButtonsPageIds::kLeftEdit, "Left button multiclick filter value", "", {}},
    {ButtonsPageIds::kLeftSpdt, "", "", {"Left Button Multiclick Filter", "SPDT:"}},
    {ButtonsPageIds::kRightSlider, "Right button multiclick filter", "", {}},
    {ButtonsPageIds::kRightEdit, "Right button multiclick filter value", "", {}},
    {ButtonsPageIds::kRightSpdt, "", "", {"Right Button Multiclick Filter", "SPDT:"}},
    {ButtonsPageIds::kMiddleSlider, "Middle button multiclick filter", "", {}},
    {ButtonsPageIds::kMiddleEdit, "Middle button multiclick filter value", "", {}},
    {ButtonsPageIds::kForwardSlider, "Forward button multiclick filter", "", {}},
    {ButtonsPageIds::kForwardEdit, "Forward button multiclick filter value", "", {}},
    {ButtonsPageIds::kBackSlider, "Back button multiclick filter", "", {}},
    {ButtonsPageIds::kBackEdit, "Back button multiclick filter value", "", {}},
    {ButtonsPageIds::kAcknowledge,
     "I understand that the Multiclick Filter is not a traditional debounce slider",
     kButtonsPageControls.back().text,
     {}},
}};

inline constexpr DialogTemplate kButtonsPageTemplate{ButtonsPageIds::kTemplate,  424, 316, "", kButtonsPageControls,
                                                     kButtonsPageAccessibleTexts};
