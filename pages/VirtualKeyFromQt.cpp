#include "pages/VirtualKeyFromQt.h"

#include "rules/KeyTables.h"

#include <array>

namespace {

struct CodePair {
    uint32_t from;
    uint16_t vk;
};

// Physical keys whose code does not depend on the layout, by XKB keycode.
constexpr CodePair kByScanCode[] = {
    // Modifiers, each side on its own.
    {50, 0xA0},
    {62, 0xA1},
    {37, 0xA2},
    {105, 0xA3},
    {64, 0xA4},
    {108, 0xA5},
    {133, 0x5B},
    {134, 0x5C},
    // Keypad: digits and decimal point whatever NumLock says, then the operators and Enter.
    {90, 0x60},
    {87, 0x61},
    {88, 0x62},
    {89, 0x63},
    {83, 0x64},
    {84, 0x65},
    {85, 0x66},
    {79, 0x67},
    {80, 0x68},
    {81, 0x69},
    {91, 0x6E},
    {63, 0x6A},
    {86, 0x6B},
    {82, 0x6D},
    {106, 0x6F},
    {104, 0x0D},
    {77, 0x90},
    // The top row's digits, which a shifted or national layout turns into other symbols.
    {10, 0x31},
    {11, 0x32},
    {12, 0x33},
    {13, 0x34},
    {14, 0x35},
    {15, 0x36},
    {16, 0x37},
    {17, 0x38},
    {18, 0x39},
    {19, 0x30},
};

// A keypad or right-hand key that sits elsewhere on an unusual keyboard, or a platform without scan codes:
// the keysym still tells the sides and the keypad.
constexpr CodePair kByKeysym[] = {
    {0xFFE1, 0xA0}, {0xFFE2, 0xA1}, {0xFFE3, 0xA2}, {0xFFE4, 0xA3}, {0xFFE9, 0xA4}, {0xFFEA, 0xA5},
    {0xFE03, 0xA5}, {0xFFEB, 0x5B}, {0xFFEC, 0x5C}, {0xFFE7, 0x5B}, {0xFFE8, 0x5C}, {0xFFAA, 0x6A},
    {0xFFAB, 0x6B}, {0xFFAD, 0x6D}, {0xFFAE, 0x6E}, {0xFFAC, 0x6E}, {0xFFAF, 0x6F}, {0xFF8D, 0x0D},
    {0xFF9E, 0x60}, {0xFF9C, 0x61}, {0xFF99, 0x62}, {0xFF9B, 0x63}, {0xFF96, 0x64}, {0xFF9D, 0x65},
    {0xFF98, 0x66}, {0xFF95, 0x67}, {0xFF97, 0x68}, {0xFF9A, 0x69}, {0xFF9F, 0x6E},
};

constexpr uint32_t kKeysymKeypad0 = 0xFFB0;

constexpr CodePair kByQtKey[] = {
    {Qt::Key_Backspace, 0x08},
    {Qt::Key_Tab, 0x09},
    {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0xA0},
    {Qt::Key_Control, 0xA2},
    {Qt::Key_Alt, 0xA4},
    {Qt::Key_AltGr, 0xA5},
    {Qt::Key_Meta, 0x5B},
    {Qt::Key_Super_L, 0x5B},
    {Qt::Key_Super_R, 0x5C},
    {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},
    {Qt::Key_Select, 0x29},
    {Qt::Key_Printer, 0x2A},
    {Qt::Key_Execute, 0x2B},
    {Qt::Key_Print, 0x2C},
    {Qt::Key_SysReq, 0x2C},
    {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},
    {Qt::Key_Help, 0x2F},
    {Qt::Key_Menu, 0x5D},
    {Qt::Key_Sleep, 0x5F},
    {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Back, 0xA6},
    {Qt::Key_Forward, 0xA7},
    {Qt::Key_Refresh, 0xA8},
    {Qt::Key_Stop, 0xA9},
    {Qt::Key_Search, 0xAA},
    {Qt::Key_Favorites, 0xAB},
    {Qt::Key_HomePage, 0xAC},
    {Qt::Key_VolumeMute, 0xAD},
    {Qt::Key_VolumeDown, 0xAE},
    {Qt::Key_VolumeUp, 0xAF},
    {Qt::Key_MediaNext, 0xB0},
    {Qt::Key_MediaPrevious, 0xB1},
    {Qt::Key_MediaStop, 0xB2},
    {Qt::Key_MediaPlay, 0xB3},
    {Qt::Key_MediaTogglePlayPause, 0xB3},
    {Qt::Key_LaunchMail, 0xB4},
    // The punctuation keys of a US keyboard, unshifted and shifted.
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_QuoteDbl, 0xDE},
    // Shifted top-row symbols of a US keyboard name their digit key.
    {Qt::Key_Exclam, 0x31},
    {Qt::Key_At, 0x32},
    {Qt::Key_NumberSign, 0x33},
    {Qt::Key_Dollar, 0x34},
    {Qt::Key_Percent, 0x35},
    {Qt::Key_AsciiCircum, 0x36},
    {Qt::Key_Ampersand, 0x37},
    {Qt::Key_Asterisk, 0x38},
    {Qt::Key_ParenLeft, 0x39},
    {Qt::Key_ParenRight, 0x30},
};

// The keypad's operators arrive with the keypad modifier and a symbol that the main keyboard has too.
constexpr CodePair kKeypadByQtKey[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Comma, 0x6E}, {Qt::Key_Slash, 0x6F},
};

// Letters and punctuation by their US position, for layouts whose symbols have no code of their own
// (Cyrillic, Greek, ...).
constexpr std::array<char, 10> kTopLetterRow{'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P'};
constexpr std::array<char, 9> kMiddleLetterRow{'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L'};
constexpr std::array<char, 7> kBottomLetterRow{'Z', 'X', 'C', 'V', 'B', 'N', 'M'};
constexpr CodePair kPunctuationByScanCode[] = {
    {20, 0xBD}, {21, 0xBB}, {34, 0xDB}, {35, 0xDD}, {47, 0xBA}, {48, 0xDE},
    {49, 0xC0}, {51, 0xDC}, {59, 0xBC}, {60, 0xBE}, {61, 0xBF}, {94, 0xE2},
};

template <size_t N> uint16_t Lookup(const CodePair (&table)[N], uint32_t from) {
    for (const CodePair& pair : table) {
        if (pair.from == from)
            return pair.vk;
    }
    return 0;
}

uint16_t LetterByScanCode(uint32_t scanCode) {
    if (scanCode >= 24 && scanCode < 24 + kTopLetterRow.size())
        return static_cast<uint16_t>(kTopLetterRow[scanCode - 24]);
    if (scanCode >= 38 && scanCode < 38 + kMiddleLetterRow.size())
        return static_cast<uint16_t>(kMiddleLetterRow[scanCode - 38]);
    if (scanCode >= 52 && scanCode < 52 + kBottomLetterRow.size())
        return static_cast<uint16_t>(kBottomLetterRow[scanCode - 52]);
    return 0;
}

uint16_t ByQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Digits and letters are virtual keys by their ASCII codes, as Qt's keys are.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<uint16_t>((keypad ? VirtualKey::Keypad0 : '0') + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<uint16_t>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<uint16_t>(0x70 + (qtKey - Qt::Key_F1));
    if (keypad) {
        if (const uint16_t vk = Lookup(kKeypadByQtKey, static_cast<uint32_t>(qtKey)))
            return vk;
    }
    return Lookup(kByQtKey, static_cast<uint32_t>(qtKey));
}

uint16_t AnyVirtualKey(int qtKey, uint32_t nativeScanCode, uint32_t nativeKeysym, Qt::KeyboardModifiers modifiers) {
    if (const uint16_t vk = Lookup(kByScanCode, nativeScanCode))
        return vk;
    if (nativeKeysym >= kKeysymKeypad0 && nativeKeysym <= kKeysymKeypad0 + 9)
        return static_cast<uint16_t>(VirtualKey::Keypad0 + (nativeKeysym - kKeysymKeypad0));
    if (const uint16_t vk = Lookup(kByKeysym, nativeKeysym))
        return vk;
    if (const uint16_t vk = ByQtKey(qtKey, modifiers))
        return vk;
    if (const uint16_t vk = LetterByScanCode(nativeScanCode))
        return vk;
    return Lookup(kPunctuationByScanCode, nativeScanCode);
}

} // namespace

uint16_t VirtualKeyFromQt(int qtKey, uint32_t nativeScanCode, uint32_t nativeKeysym, Qt::KeyboardModifiers modifiers) {
    // The tables above hold no such code; the rule keeps a new row from turning a key into a mouse button.
    const uint16_t vk = AnyVirtualKey(qtKey, nativeScanCode, nativeKeysym, modifiers);
    return IsCapturableKey(vk) ? vk : 0;
}
