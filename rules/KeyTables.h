#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Keys are captured and named as Windows virtual-key codes, because that is how the mouse's key
// assignments were always presented; the mouse itself stores HID Keyboard/Keypad usages.

// Modifier mask of a keyboard-key action: the HID modifier bits of the left-hand keys.
namespace KeyModifier {
constexpr uint8_t Ctrl = 0x01;
constexpr uint8_t Shift = 0x02;
constexpr uint8_t Alt = 0x04;
constexpr uint8_t Win = 0x08;
} // namespace KeyModifier

// Codes the tables name for what they are rather than for a key.
namespace VirtualKey {
// The mouse's own buttons and Fn: the key table names them, but no keyboard sends them.
constexpr uint16_t LeftButton = 0x01;
constexpr uint16_t RightButton = 0x02;
constexpr uint16_t MiddleButton = 0x04;
constexpr uint16_t Fn = 0xFF;
// The keypad's block: its digits, then its operators and point, up to the keypad slash.
constexpr uint16_t Keypad0 = 0x60;
constexpr uint16_t KeypadLast = 0x6F;
} // namespace VirtualKey

// Whether the key dialog can capture a code: every code except the mouse buttons and Fn, which reach no
// window as a key press. Stored as a key they would be usages of other keys (the middle button's code is
// the usage of A), so vexilctl refuses them by the same rule.
bool IsCapturableKey(uint16_t vk);

// The display name of a virtual-key code; empty for a code without one. Two names end with a blank
// ("Up Arrow ", "Volume Up "): it is part of the name.
std::string_view VirtualKeyName(uint16_t vk);
// Both conversions pass a code they do not list through unchanged.
uint16_t VirtualKeyToHidUsage(uint16_t vk);
uint16_t HidUsageToVirtualKey(uint16_t usage);

// Shared between the key dialog, the captions and the page for the whole run.
// The last key captured by the key dialog or named by a keyboard-key caption; 0 at start.
extern uint16_t g_lastVirtualKey;
// The modifier mask chosen in the key dialog.
extern uint8_t g_keyModifiers;
// The key dialog's result text (UTF-8); empty means "nothing to assign".
extern std::string g_keyText;
