/*
 * Translates between Windows virtual-key codes, the HID keyboard usages stored in a button entry,
 * and the key names shown to the user. Both translation directions scan the same table of runs, so
 * a key added there works for encoding and for captions alike. Names are looked up by virtual-key
 * code, which means a stored usage has to go through HidUsageToVirtualKey first. The globals carry
 * key state between callers; the functions here neither read nor write them.
 */
#include "rules/KeyTables.h"

#include <array>

// Set by the caption code in rules/ButtonActions.cpp each time it names a keyboard-key entry.
uint16_t g_lastVirtualKey = 0;
uint8_t g_keyModifiers = 0;
std::string g_keyText;

namespace {

struct NamedKey {
    uint16_t vk;
    std::string_view name;
};

// Single codes; the digit, letter and function-key ranges are worked out in VirtualKeyName.
constexpr NamedKey kNamedKeys[] = {
    {VirtualKey::LeftButton, "Left Button"},
    {VirtualKey::RightButton, "Right Button"},
    {VirtualKey::MiddleButton, "Middle Button"},
    {0x08, "Back"},
    {0x09, "Tab"},
    {0x0C, "Clear"},
    {0x0D, "Enter"},
    {0x13, "Pause"},
    {0x14, "Caps Lock"},
    {0x1B, "Esc"},
    {0x20, "Space"},
    {0x21, "Page Up"},
    {0x22, "Page Down"},
    {0x23, "End"},
    {0x24, "Home"},
    {0x25, "Left Arrow"},
    {0x26, "Up Arrow "},
    {0x27, "Right Arrow"},
    {0x28, "Down Arrow"},
    {0x29, "Select"},
    {0x2A, "Print"},
    {0x2B, "Execute"},
    {0x2C, "Print Screen"},
    {0x2D, "Ins"},
    {0x2E, "Del"},
    {0x2F, "Help"},
    {0x5B, "Left Window"},
    {0x5C, "Right Window"},
    {0x5D, "Application"},
    {0x6A, "*"},
    {0x6B, "+"},
    {0x6D, "-"},
    {0x6E, "."},
    {0x6F, "/"},
    {0x90, "Num Lock"},
    {0x91, "Scroll Lock"},
    {0xA0, "Left Shift"},
    {0xA1, "Right Shift"},
    {0xA2, "Left Control"},
    {0xA3, "Right Control"},
    {0xA4, "Left Alt"},
    {0xA5, "Right Alt"},
    {0xA6, "Browser Back"},
    {0xA7, "Browser Forward"},
    {0xA8, "Browser Refresh"},
    {0xAE, "Volume Down"},
    {0xAF, "Volume Up "},
    {0xBA, ";"},
    {0xBB, "+"},
    {0xBC, ","},
    {0xBD, "-"},
    {0xBE, "."},
    {0xBF, "/"},
    {0xC0, "`"},
    {0xDB, "["},
    {0xDC, "\\"},
    {0xDD, "]"},
    {0xDE, "'"},
    {VirtualKey::Fn, "Fn"},
};

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::array<std::string_view, 24> kFunctionKeys{"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",
                                                         "F9",  "F10", "F11", "F12", "F13", "F14", "F15", "F16",
                                                         "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};

// count consecutive virtual-key codes from vk pair up with as many usages from usage.
struct UsageRun {
    uint16_t vk;
    uint16_t usage;
    uint16_t count;
};

// Runs must not overlap in either column, since both directions take the first hit. Digit 0 has
// its own row because its usage follows that of 9, while its virtual-key code precedes that of 1.
constexpr UsageRun kUsageRuns[] = {
    {0x41, 0x04, 26}, // A-Z
    {0x31, 0x1E, 9},  // 1-9
    {0x30, 0x27, 1},  {0x0D, 0x28, 1}, {0x1B, 0x29, 1}, {0x08, 0x2A, 1},  {0x09, 0x2B, 1},
    {0x20, 0x2C, 1},  {0xBD, 0x2D, 1}, {0xBB, 0x2E, 1}, {0xDB, 0x2F, 1},  {0xDD, 0x30, 1},
    {0xDC, 0x31, 1},  {0xBA, 0x33, 1}, {0xDE, 0x34, 1}, {0xC0, 0x35, 1},  {0xBC, 0x36, 1},
    {0xBE, 0x37, 1},  {0xBF, 0x38, 1}, {0x14, 0x39, 1}, {0x70, 0x3A, 12}, // F1-F12
    {0x2C, 0x46, 1},  {0x91, 0x47, 1}, {0x13, 0x48, 1}, {0x2D, 0x49, 1},  {0x24, 0x4A, 1},
    {0x21, 0x4B, 1},  {0x2E, 0x4C, 1}, {0x23, 0x4D, 1}, {0x22, 0x4E, 1},  {0x27, 0x4F, 1},
    {0x25, 0x50, 1},  {0x28, 0x51, 1}, {0x26, 0x52, 1}, {0x90, 0x53, 1},  {0x6F, 0x54, 1},
    {0x6A, 0x55, 1},  {0x6D, 0x56, 1}, {0x6B, 0x57, 1}, {0x61, 0x59, 9}, // keypad 1-9
    {0x60, 0x62, 1},  {0x6E, 0x63, 1}, {0x5D, 0x65, 1}, {0xAF, 0x80, 1},  {0xAE, 0x81, 1},
    {0xA2, 0xE0, 1},  {0xA0, 0xE1, 1}, {0xA4, 0xE2, 1}, {0x5B, 0xE3, 1},  {0xA3, 0xE4, 1},
    {0xA1, 0xE5, 1},  {0xA5, 0xE6, 1}, {0x5C, 0xE7, 1},
};

// Ctrl+Pause arrives as the Cancel code; the mouse only knows the Pause usage.
constexpr uint16_t kVkCancel = 0x03;
constexpr uint16_t kUsagePause = 0x48;

} // namespace

// Top-row and keypad digits get the same name, so 0x35 and 0x65 both read "5". The views point
// into string literals and stay valid, but a one-character view is cut from a longer literal and
// is not null-terminated. An unknown code gives an empty view.
std::string_view VirtualKeyName(uint16_t vk) {
    if (vk >= 0x30 && vk <= 0x39)
        return kDigits.substr(vk - 0x30, 1);
    if (vk >= VirtualKey::Keypad0 && vk <= VirtualKey::Keypad0 + 9)
        return kDigits.substr(vk - VirtualKey::Keypad0, 1);
    if (vk >= 0x41 && vk <= 0x5A)
        return kLetters.substr(vk - 0x41, 1);
    if (vk >= 0x70 && vk <= 0x87)
        return kFunctionKeys[vk - 0x70];
    for (const NamedKey& key : kNamedKeys) {
        if (key.vk == vk)
            return key.name;
    }
    return {};
}

// C is 0x43, two past the start of the A-Z run, so its usage is 0x04 + 2 = 0x06. A code outside
// every run is returned unchanged.
uint16_t VirtualKeyToHidUsage(uint16_t vk) {
    if (vk == kVkCancel)
        return kUsagePause;
    for (const UsageRun& run : kUsageRuns) {
        if (vk >= run.vk && vk < run.vk + run.count)
            return static_cast<uint16_t>(run.usage + (vk - run.vk));
    }
    return vk;
}

// Usage 0x5D lies four into the keypad run, giving 0x61 + 4 = 0x65, keypad 5. Cancel does not
// survive the round trip: its usage 0x48 comes back as Pause, 0x13.
uint16_t HidUsageToVirtualKey(uint16_t usage) {
    for (const UsageRun& run : kUsageRuns) {
        if (usage >= run.usage && usage < run.usage + run.count)
            return static_cast<uint16_t>(run.vk + (usage - run.usage));
    }
    return usage;
}

// Only rules out the three mouse buttons and Fn; it does not check that the code has a name or a
// usage.
bool IsCapturableKey(uint16_t vk) {
    return vk != VirtualKey::LeftButton && vk != VirtualKey::RightButton && vk != VirtualKey::MiddleButton &&
           vk != VirtualKey::Fn;
}
