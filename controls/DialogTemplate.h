#pragma once

#include <array>
#include <cstdint>
#include <span>

// A window layout as a table: every control with its id, kind, text and rectangle in dialog units. The
// tables live next to their page or dialog (one header per template) and DialogBuilder turns them into
// widgets.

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
    // UTF-8, in English. For the two list kinds: the template's items, separated by '\n' (empty: no items).
    // The builder shows it translated under the template's textContext.
    const char* text = "";
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    uint32_t style = DlgStyle::None;
};

// Where a control sits, in dialog units: left, top, width, height.
struct DluRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// One maker per control kind, so that a layout row reads as what it is, Dlg::CheckBox(id, "text", {x, y, w, h}),
// instead of eight bare fields. The kinds without a text of their own take none; a list's text is its items.
namespace Dlg {
constexpr DialogControl Make(int id, ControlKind kind, const char* text, DluRect r, uint32_t style) {
    return {.id = id, .kind = kind, .text = text, .x = r.x, .y = r.y, .w = r.w, .h = r.h, .style = style};
}
// A frame with a caption; it has no id, nothing reads or changes it.
constexpr DialogControl GroupBox(const char* text, DluRect r) {
    return Make(kNoControlId, ControlKind::GroupBox, text, r, DlgStyle::None);
}
// A label nothing reads or changes.
constexpr DialogControl StaticText(const char* text, DluRect r, uint32_t style = DlgStyle::None) {
    return Make(kNoControlId, ControlKind::StaticText, text, r, style);
}
// A label the code reads or changes.
constexpr DialogControl StaticText(int id, const char* text, DluRect r, uint32_t style = DlgStyle::None) {
    return Make(id, ControlKind::StaticText, text, r, style);
}
constexpr DialogControl PushButton(int id, const char* text, DluRect r, uint32_t style = DlgStyle::None) {
    return Make(id, ControlKind::PushButton, text, r, style);
}
constexpr DialogControl CheckBox(int id, const char* text, DluRect r, uint32_t style = DlgStyle::None) {
    return Make(id, ControlKind::CheckBox, text, r, style);
}
constexpr DialogControl RadioButton(int id, const char* text, DluRect r, uint32_t style = DlgStyle::None) {
    return Make(id, ControlKind::RadioButton, text, r, style);
}
constexpr DialogControl TabControl(int id, DluRect r) {
    return Make(id, ControlKind::TabControl, "", r, DlgStyle::None);
}
// items: separated by '\n'; none when the page fills the list itself. r.h includes the dropped-down part.
constexpr DialogControl DropDownList(int id, DluRect r, const char* items = "") {
    return Make(id, ControlKind::DropDownList, items, r, DlgStyle::None);
}
constexpr DialogControl DropDownCombo(int id, DluRect r, const char* items = "") {
    return Make(id, ControlKind::DropDownCombo, items, r, DlgStyle::None);
}
constexpr DialogControl EditBox(int id, DluRect r, uint32_t style = DlgStyle::None) {
    return Make(id, ControlKind::EditBox, "", r, style);
}
constexpr DialogControl Trackbar(int id, DluRect r, uint32_t style = DlgStyle::None) {
    return Make(id, ControlKind::Trackbar, "", r, style);
}
// A label the page paints itself (a colour swatch).
constexpr DialogControl OwnerDrawLabel(int id, DluRect r) {
    return Make(id, ControlKind::OwnerDrawLabel, "", r, DlgStyle::None);
}
} // namespace Dlg

// What a screen reader says for a control, in the words a sighted user reads beside it. A control whose own
// text says what it is for (a check box, a push button) needs no name here.
struct AccessibleText {
    int id = kNoControlId;
    // The accessible name; "" keeps the one the control has (its own text).
    const char* name = "";
    // Read after the name, for a control whose text is too long to be its name; "" for none.
    const char* description = "";
    // The static texts beside the control that label it (the Label relation), each the nearest one before
    // it in the layout with that text. They match the template's English text, so the label is found in
    // every language. On Linux a drop-down list is named this way only: Qt reports its selected item as
    // its name.
    std::array<const char*, 2> labels{};
};

struct DialogTemplate {
    int id = 0;
    int width = 0; // client area, dialog units
    int height = 0;
    const char* caption = "";
    std::span<const DialogControl> controls;
    std::span<const AccessibleText> accessibleTexts = {};
    // The translation context of the template's texts (its caption, control texts, list items, accessible
    // names and descriptions), the one its QT_TRANSLATE_NOOP marks name. "" shows them as written.
    const char* textContext = "";
};
