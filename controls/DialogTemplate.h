#pragma once

#include <array>
#include <cstdint>
#include <span>

// A window layout as a table: every control with its id, kind, text and rectangle in dialog units. The
// tables live in res/ (one header per template) and DialogBuilder turns them into widgets.

enum class ControlKind : uint8_t {
    GroupBox,
    StaticText,
    PushButton,
    TabControl,
    CheckBox,
    RadioButton,
    DropDownList,  // a list without an edit field
    DropDownCombo, // a list whose text field can be typed into
    EditBox,
    Trackbar,
    OwnerDrawLabel,
};

// Style flags of a template entry.
namespace DlgStyle {
constexpr uint32_t None = 0;
constexpr uint32_t Hidden = 1u << 0;
constexpr uint32_t Disabled = 1u << 1;
// Starts a new radio-button group; radio buttons that follow without it join the current group.
constexpr uint32_t Group = 1u << 2;
constexpr uint32_t DigitsOnly = 1u << 3; // edit box accepts digits only
constexpr uint32_t WordWrap = 1u << 4;   // text wraps inside the control (static text, check box)
constexpr uint32_t Center = 1u << 5;
constexpr uint32_t Right = 1u << 6;
constexpr uint32_t Sunken = 1u << 7; // static text with a sunken frame
constexpr uint32_t Vertical = 1u << 8;
constexpr uint32_t ReadOnly = 1u << 9;
constexpr uint32_t Ticks = 1u << 10; // trackbar draws tick marks
} // namespace DlgStyle

constexpr int kNoControlId = -1;

struct DialogControl {
    int id = kNoControlId;
    ControlKind kind = ControlKind::StaticText;
    // UTF-8. For the two list kinds: the template's items, separated by '\n' (empty: no items).
    const char* text = "";
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    uint32_t style = DlgStyle::None;
};

// What a screen reader says for a control, in the words a sighted user reads beside it. A control whose own
// text says what it is for (a check box, a push button) needs no name here.
struct AccessibleText {
    int id = kNoControlId;
    // The accessible name; "" keeps the one the control has (its own text).
    const char* name = "";
    // Read after the name, for a control whose text is too long to be its name; "" for none.
    const char* description = "";
    // The static texts beside the control that label it (the Label relation), each the nearest one before
    // it in the layout with that text. On Linux a drop-down list is named this way only: Qt reports its
    // selected item as its name.
    std::array<const char*, 2> labels{};
};

struct DialogTemplate {
    int id = 0;
    int width = 0; // client area, dialog units
    int height = 0;
    const char* caption = "";
    std::span<const DialogControl> controls;
    std::span<const AccessibleText> accessibleTexts = {};
};
