#include "rules/KeyTables.h"

#include "device/UiText.h"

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

// Single codes; the digit, letter and function-key ranges are worked out in VirtualKeyName. The names are
// English here (vexilctl reads and writes them); the key dialog and the mapping page show them translated,
// in the context "KeyTables".
constexpr NamedKey kNamedKeys[] = {
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the mouse's own button); fits 93 px
    {VirtualKey::LeftButton, TextToTranslate("KeyTables", "Left Button")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the mouse's own button); fits 93 px
    {VirtualKey::RightButton, TextToTranslate("KeyTables", "Right Button")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the mouse's own button); fits 93 px
    {VirtualKey::MiddleButton, TextToTranslate("KeyTables", "Middle Button")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the Backspace key); fits 93 px
    {0x08, TextToTranslate("KeyTables", "Back")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x09, TextToTranslate("KeyTables", "Tab")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x0C, TextToTranslate("KeyTables", "Clear")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x0D, TextToTranslate("KeyTables", "Enter")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x13, TextToTranslate("KeyTables", "Pause")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x14, TextToTranslate("KeyTables", "Caps Lock")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x1B, TextToTranslate("KeyTables", "Esc")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x20, TextToTranslate("KeyTables", "Space")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x21, TextToTranslate("KeyTables", "Page Up")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x22, TextToTranslate("KeyTables", "Page Down")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x23, TextToTranslate("KeyTables", "End")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x24, TextToTranslate("KeyTables", "Home")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x25, TextToTranslate("KeyTables", "Left Arrow")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); keep the blank at the end; fits 93 px
    {0x26, TextToTranslate("KeyTables", "Up Arrow ")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x27, TextToTranslate("KeyTables", "Right Arrow")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x28, TextToTranslate("KeyTables", "Down Arrow")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x29, TextToTranslate("KeyTables", "Select")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x2A, TextToTranslate("KeyTables", "Print")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x2B, TextToTranslate("KeyTables", "Execute")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x2C, TextToTranslate("KeyTables", "Print Screen")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (Insert); fits 93 px
    {0x2D, TextToTranslate("KeyTables", "Ins")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (Delete); fits 93 px
    {0x2E, TextToTranslate("KeyTables", "Del")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x2F, TextToTranslate("KeyTables", "Help")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the Windows or Super key); fits 93 px
    {0x5B, TextToTranslate("KeyTables", "Left Window")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the Windows or Super key); fits 93 px
    {0x5C, TextToTranslate("KeyTables", "Right Window")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the context menu key); fits 93 px
    {0x5D, TextToTranslate("KeyTables", "Application")},
    {0x6A, "*"},
    {0x6B, "+"},
    {0x6D, "-"},
    {0x6E, "."},
    {0x6F, "/"},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x90, TextToTranslate("KeyTables", "Num Lock")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0x91, TextToTranslate("KeyTables", "Scroll Lock")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xA0, TextToTranslate("KeyTables", "Left Shift")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xA1, TextToTranslate("KeyTables", "Right Shift")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xA2, TextToTranslate("KeyTables", "Left Control")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xA3, TextToTranslate("KeyTables", "Right Control")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xA4, TextToTranslate("KeyTables", "Left Alt")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xA5, TextToTranslate("KeyTables", "Right Alt")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xA6, TextToTranslate("KeyTables", "Browser Back")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xA7, TextToTranslate("KeyTables", "Browser Forward")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xA8, TextToTranslate("KeyTables", "Browser Refresh")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {0xAE, TextToTranslate("KeyTables", "Volume Down")},
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); keep the blank at the end; fits 93 px
    {0xAF, TextToTranslate("KeyTables", "Volume Up ")},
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
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    {VirtualKey::Fn, TextToTranslate("KeyTables", "Fn")},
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
