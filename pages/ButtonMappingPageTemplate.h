#pragma once

#include "controls/DialogTemplate.h"

#include <array>

// "Button Mapping" page (template 139).
namespace ButtonMappingPageIds {
constexpr int kTemplate = 139;
constexpr int kLeftHanded = 1028;
constexpr int kRow1Label = 1076;
constexpr int kRow1Button = 1039;
constexpr int kMiddleButton = 1040;
constexpr int kForwardButton = 1041;
constexpr int kBackButton = 1042;
constexpr int kWheelUpButton = 1043;
constexpr int kWheelDownButton = 1044;
} // namespace ButtonMappingPageIds

inline constexpr std::array<DialogControl, 13> kButtonMappingPageControls{{
    {ButtonMappingPageIds::kLeftHanded, ControlKind::CheckBox, "Left-handed Mode", 24, 18, 73, 10},
    {ButtonMappingPageIds::kRow1Label, ControlKind::StaticText, "Right Button", 25, 49, 42, 8},
    {ButtonMappingPageIds::kRow1Button, ControlKind::PushButton, "RIGHT CLICK", 90, 46, 132, 14},
    {kNoControlId, ControlKind::StaticText, "Middle Button", 24, 72, 51, 8},
    {ButtonMappingPageIds::kMiddleButton, ControlKind::PushButton, "MIDDLE CLICK", 90, 69, 132, 14},
    {kNoControlId, ControlKind::StaticText, "Forward Button", 24, 93, 51, 8},
    {ButtonMappingPageIds::kForwardButton, ControlKind::PushButton, "FORWARD", 90, 91, 132, 14},
    {kNoControlId, ControlKind::StaticText, "Back Button", 24, 115, 55, 8},
    {ButtonMappingPageIds::kBackButton, ControlKind::PushButton, "BACK", 90, 113, 132, 14},
    {kNoControlId, ControlKind::StaticText, "Wheel Up", 24, 136, 55, 8},
    {ButtonMappingPageIds::kWheelUpButton, ControlKind::PushButton, "SCROLL UP", 90, 134, 132, 14},
    {kNoControlId, ControlKind::StaticText, "Wheel Down", 24, 158, 55, 8},
    {ButtonMappingPageIds::kWheelDownButton, ControlKind::PushButton, "SCROLL DOWN", 90, 156, 132, 14},
}};

// Each button shows the action it does; the label before it says which of the mouse's buttons that is.
inline constexpr std::array<AccessibleText, 6> kButtonMappingPageAccessibleTexts{{
    {ButtonMappingPageIds::kRow1Button, "", "", {"Right Button"}},
    {ButtonMappingPageIds::kMiddleButton, "", "", {"Middle Button"}},
    {ButtonMappingPageIds::kForwardButton, "", "", {"Forward Button"}},
    {ButtonMappingPageIds::kBackButton, "", "", {"Back Button"}},
    {ButtonMappingPageIds::kWheelUpButton, "", "", {"Wheel Up"}},
    {ButtonMappingPageIds::kWheelDownButton, "", "", {"Wheel Down"}},
}};

inline constexpr DialogTemplate kButtonMappingPageTemplate{
    ButtonMappingPageIds::kTemplate, 413, 262, "", kButtonMappingPageControls, kButtonMappingPageAccessibleTexts};
