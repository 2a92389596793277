#pragma once

#include "device/MouseSettings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What a button entry's actionType says the mouse does.
enum class ActionKind : uint8_t {
    MouseButton = 0,
    Wheel = 1,
    KeyboardKey = 2,
    CpiLoop = 9,
    FixedCpi = 0x0C,
    LaunchKey = 0x18,
    MediaKey = 0x20,
    Disabled = 0xFF,
};

constexpr uint8_t TypeCode(ActionKind kind) {
    return static_cast<uint8_t>(kind);
}

// Command ids of the page's popup menu.
namespace ActionCommand {
constexpr int LeftClick = 8001;
constexpr int RightClick = 8002;
constexpr int MiddleClick = 8003;
constexpr int Forward = 8004;
constexpr int Back = 8005;
constexpr int ScrollUp = 8006;
constexpr int ScrollDown = 8007;
constexpr int PlayPause = 8021;
constexpr int Next = 8022;
constexpr int Previous = 8023;
constexpr int Mute = 8024;
constexpr int VolumeUp = 8025;
constexpr int VolumeDown = 8026;
constexpr int Browser = 8027;
constexpr int Explorer = 8028;
constexpr int KeyboardKey = 8040;
constexpr int CpiLoop = 8051;
constexpr int FixedCpi = 8052;
constexpr int Disable = 8060;
} // namespace ActionCommand

// Where the popup menu lists an action: in one of its submenus or on the root menu itself.
enum class ActionMenu : uint8_t { Mouse, Root, Cpi, Media };

// One assignable action. The codes of "KEYBOARD KEY" and "FIXED CPI" come from their dialogs, so those
// two rows carry no fixed codes and no fixed caption (caption nullptr).
struct AssignableAction {
    const char* menuText;
    int commandId;
    ActionMenu menu;
    ActionKind kind;
    uint8_t actionCode;
    uint16_t param1;
    uint16_t param2;
    const char* caption;

    bool HasFixedCodes() const { return caption != nullptr; }
};

// Every action the tool can assign, in the order each submenu lists them. The menu, the assignment and
// the captions all read this one table.
std::span<const AssignableAction> AssignableActions();
// nullptr for an id the table does not hold.
const AssignableAction* FindAssignableAction(int commandId);

// Writes the row's four action members; the entry's multiclick filter is not the action's to change.
void AssignAction(ButtonEntry& entry, const AssignableAction& action);
// Each value is stored in 16 bits.
void AssignFixedCpi(ButtonEntry& entry, uint32_t x, uint32_t y);
// "CPI: 800" when both axes agree, else "X: 800, Y: 1600".
std::string FixedCpiCaption(uint32_t x, uint32_t y);
// A modifier key adds its own bit to the mask, so "Left Shift" alone still reads as a shift.
void EncodeKeyAssignment(ButtonEntry& entry, uint16_t vk, uint8_t modifiers);

// The text the page shows for an entry, or nothing for a combination the tool never assigns (the page
// then keeps what it showed). A keyboard-key caption also leaves its key in g_lastVirtualKey.
std::optional<std::string> ActionCaption(const ButtonEntry& entry);

// Left-handed mode is not stored as such: it is the right button clicking as the left one.
bool IsLeftHanded(const MouseSettings& settings);
// Moves the main buttons' entries between button[0] and button[1]; the side that takes LEFT CLICK
// keeps the other side's multiclick filter. Nothing else changes.
void SetLeftHanded(MouseSettings& settings, bool on);
