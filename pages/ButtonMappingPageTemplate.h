#pragma once

#include "controls/DialogTemplate.h"

#include <QtGlobal>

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
    //: Check box: the mouse's left and right buttons swap; fits 109 px including the box
    Dlg::CheckBox(ButtonMappingPageIds::kLeftHanded, QT_TRANSLATE_NOOP("ButtonMappingPage", "Left-handed Mode"),
                  {24, 18, 73, 10}),
    // The first row is the secondary button: the page renames it "Left Button" in left-handed mode.
    //: Label of the first row: the mouse's right button (left button in left-handed mode); fits 63 px
    Dlg::StaticText(ButtonMappingPageIds::kRow1Label, QT_TRANSLATE_NOOP("ButtonMappingPage", "Right Button"),
                    {25, 49, 42, 8}),
    //: What the mouse button does, on the button that changes it; fits a 198 px wide button
    Dlg::PushButton(ButtonMappingPageIds::kRow1Button, QT_TRANSLATE_NOOP("ButtonMappingPage", "RIGHT CLICK"),
                    {90, 46, 132, 14}),
    //: Label of a row: which of the mouse's buttons the button beside it sets; fits 76 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("ButtonMappingPage", "Middle Button"), {24, 72, 51, 8}),
    //: What the mouse button does, on the button that changes it; fits a 198 px wide button
    Dlg::PushButton(ButtonMappingPageIds::kMiddleButton, QT_TRANSLATE_NOOP("ButtonMappingPage", "MIDDLE CLICK"),
                    {90, 69, 132, 14}),
    //: Label of a row: which of the mouse's buttons the button beside it sets; fits 76 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("ButtonMappingPage", "Forward Button"), {24, 93, 51, 8}),
    //: What the mouse button does, on the button that changes it; fits a 198 px wide button
    Dlg::PushButton(ButtonMappingPageIds::kForwardButton, QT_TRANSLATE_NOOP("ButtonMappingPage", "FORWARD"),
                    {90, 91, 132, 14}),
    //: Label of a row: which of the mouse's buttons the button beside it sets; fits 82 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("ButtonMappingPage", "Back Button"), {24, 115, 55, 8}),
    //: What the mouse button does, on the button that changes it; fits a 198 px wide button
    Dlg::PushButton(ButtonMappingPageIds::kBackButton, QT_TRANSLATE_NOOP("ButtonMappingPage", "BACK"),
                    {90, 113, 132, 14}),
    //: Label of a row: which of the mouse's buttons the button beside it sets; fits 82 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("ButtonMappingPage", "Wheel Up"), {24, 136, 55, 8}),
    //: What the mouse button does, on the button that changes it; fits a 198 px wide button
    Dlg::PushButton(ButtonMappingPageIds::kWheelUpButton, QT_TRANSLATE_NOOP("ButtonMappingPage", "SCROLL UP"),
                    {90, 134, 132, 14}),
    //: Label of a row: which of the mouse's buttons the button beside it sets; fits 82 px
    Dlg::StaticText(QT_TRANSLATE_NOOP("ButtonMappingPage", "Wheel Down"), {24, 158, 55, 8}),
    //: What the mouse button does, on the button that changes it; fits a 198 px wide button
    Dlg::PushButton(ButtonMappingPageIds::kWheelDownButton, QT_TRANSLATE_NOOP("ButtonMappingPage", "SCROLL DOWN"),
                    {90, 156, 132, 14}),
}};

// Each button shows the action it does; the label before it says which of the mouse's buttons that is.
inline constexpr std::array<AccessibleText, 6> kButtonMappingPageAccessibleTexts{{
    {.id = ButtonMappingPageIds::kRow1Button, .labels = {"Right Button"}},
    {.id = ButtonMappingPageIds::kMiddleButton, .labels = {"Middle Button"}},
    {.id = ButtonMappingPageIds::kForwardButton, .labels = {"Forward Button"}},
    {.id = ButtonMappingPageIds::kBackButton, .labels = {"Back Button"}},
    {.id = ButtonMappingPageIds::kWheelUpButton, .labels = {"Wheel Up"}},
    {.id = ButtonMappingPageIds::kWheelDownButton, .labels = {"Wheel Down"}},
}};

// The window on one line, its tables on the next (clang-format would give each field a line of its own).
// clang-format off
inline constexpr DialogTemplate kButtonMappingPageTemplate{
    .id = ButtonMappingPageIds::kTemplate, .width = 413, .height = 262,
    .controls = kButtonMappingPageControls, .accessibleTexts = kButtonMappingPageAccessibleTexts,
    .textContext = "ButtonMappingPage"};
// clang-format on
