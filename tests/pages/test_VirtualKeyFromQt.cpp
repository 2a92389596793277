/*
 * Feeds VirtualKeyFromQt tables of Qt key, scan code, keysym and modifiers, and checks the Windows
 * virtual-key code that comes back. Together the tables pin down which input wins: the scan code
 * settles modifiers and keypad keys, a Latin letter from Qt beats the position, and the keysym and
 * then the Qt key step in when no scan code is given. A final sweep runs wide ranges of each input
 * and accepts only 0 or a code that IsCapturableKey allows.
 */
#include "pages/VirtualKeyFromQt.h"
#include "rules/KeyTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Case {
    const char* what;
    int qtKey;
    // X11 keycode of the physical key; 0 stands for an event that carries none.
    uint32_t scanCode;
    uint32_t keysym;
    Qt::KeyboardModifiers modifiers;
    // Expected Windows virtual-key code, or 0 when the event names no key.
    uint16_t vk;
};

// EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's text tells
// which one failed.
void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromQt(c.qtKey, c.scanCode, c.keysym, c.modifiers), c.vk) << c.what;
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
// Qt sets this flag on keypad keys. It is the last means of telling keypad 4 (0x64) from top-row 4
// when scan code and keysym are both 0.
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

// Qt reports the same Key_Shift for both sides, so only the other inputs can separate them: scan
// code 50 gives 0xA0 and 62 gives 0xA1.
TEST(VirtualKeyFromQt, ScanCodeTellsTheSidesOfEveryModifier) {
    ExpectAll({
        {"left shift", Qt::Key_Shift, 50, 0xFFE1, Qt::ShiftModifier, 0xA0},
        {"right shift", Qt::Key_Shift, 62, 0xFFE2, Qt::ShiftModifier, 0xA1},
        {"left ctrl", Qt::Key_Control, 37, 0xFFE3, Qt::ControlModifier, 0xA2},
        {"right ctrl", Qt::Key_Control, 105, 0xFFE4, Qt::ControlModifier, 0xA3},
        {"left alt", Qt::Key_Alt, 64, 0xFFE9, Qt::AltModifier, 0xA4},
        {"right alt as AltGr", Qt::Key_AltGr, 108, 0xFE03, kNone, 0xA5},
        {"left windows", Qt::Key_Super_L, 133, 0xFFEB, kNone, 0x5B},
        {"right windows", Qt::Key_Super_R, 134, 0xFFEC, kNone, 0x5C},
        // A remapped keysym on the physical key still counts as that key.
        {"right shift whatever its keysym", Qt::Key_Shift, 62, 0xFFE1, kNone, 0xA1},
    });
}

// With NumLock off Qt calls keypad 7 Key_Home, yet scan code 79 must still give 0x67, while the
// real Home key at 118 gives 0x24. The top row works by position too: Key_Exclam at scan code 10
// stays 0x31.
TEST(VirtualKeyFromQt, KeypadDigitsAreNotTopRowDigitsWithOrWithoutNumLock) {
    ExpectAll({
        {"keypad 0", Qt::Key_0, 90, 0xFFB0, kKeypad, 0x60},
        {"keypad 1", Qt::Key_1, 87, 0xFFB1, kKeypad, 0x61},
        {"keypad 5", Qt::Key_5, 84, 0xFFB5, kKeypad, 0x65},
        {"keypad 9", Qt::Key_9, 81, 0xFFB9, kKeypad, 0x69},
        {"keypad 7, NumLock off", Qt::Key_Home, 79, 0xFF95, kKeypad, 0x67},
        {"keypad 0, NumLock off", Qt::Key_Insert, 90, 0xFF9E, kKeypad, 0x60},
        {"keypad 5, NumLock off", Qt::Key_Clear, 84, 0xFF9D, kKeypad, 0x65},
        {"keypad point, NumLock off", Qt::Key_Delete, 91, 0xFF9F, kKeypad, 0x6E},
        {"keypad point", Qt::Key_Period, 91, 0xFFAE, kKeypad, 0x6E},
        {"keypad plus", Qt::Key_Plus, 86, 0xFFAB, kKeypad, 0x6B},
        {"keypad minus", Qt::Key_Minus, 82, 0xFFAD, kKeypad, 0x6D},
        {"keypad star", Qt::Key_Asterisk, 63, 0xFFAA, kKeypad, 0x6A},
        {"keypad slash", Qt::Key_Slash, 106, 0xFFAF, kKeypad, 0x6F},
        {"keypad enter", Qt::Key_Enter, 104, 0xFF8D, kKeypad, 0x0D},
        {"top-row 1", Qt::Key_1, 10, 0x31, kNone, 0x31},
        {"top-row 0", Qt::Key_0, 19, 0x30, kNone, 0x30},
        {"shifted top-row 1", Qt::Key_Exclam, 10, 0x21, Qt::ShiftModifier, 0x31},
        {"AZERTY top-row 2", Qt::Key_Eacute, 11, 0xE9, kNone, 0x32},
        {"home, not on the keypad", Qt::Key_Home, 118, 0xFF50, kNone, 0x24},
        {"plus on the main keyboard", Qt::Key_Plus, 21, 0x2B, Qt::ShiftModifier, 0xBB},
    });
}

// A lone modifier with neither scan code nor keysym counts as the left one, for example
// Key_Control becomes 0xA2. Held modifiers don't alter the result, so Ctrl with A is still 0x41,
// and Backtab shares Tab's 0x09.
TEST(VirtualKeyFromQt, WithoutAScanCodeTheKeysymThenTheQtKeyDecide) {
    ExpectAll({
        {"right ctrl by keysym", Qt::Key_Control, 0, 0xFFE4, kNone, 0xA3},
        {"keypad 3 by keysym", Qt::Key_3, 0, 0xFFB3, kNone, 0x63},
        {"lone shift", Qt::Key_Shift, 0, 0, kNone, 0xA0},
        {"lone ctrl", Qt::Key_Control, 0, 0, kNone, 0xA2},
        {"lone alt", Qt::Key_Alt, 0, 0, kNone, 0xA4},
        {"lone meta", Qt::Key_Meta, 0, 0, kNone, 0x5B},
        {"keypad 4 by modifier", Qt::Key_4, 0, 0, kKeypad, 0x64},
        {"keypad minus by modifier", Qt::Key_Minus, 0, 0, kKeypad, 0x6D},
        {"digit", Qt::Key_7, 0, 0, kNone, 0x37},
        {"letter", Qt::Key_A, 0, 0, Qt::ControlModifier, 0x41},
        {"Z", Qt::Key_Z, 0, 0, kNone, 0x5A},
        {"F1", Qt::Key_F1, 0, 0, kNone, 0x70},
        {"F24", Qt::Key_F24, 0, 0, kNone, 0x87},
        {"space", Qt::Key_Space, 0, 0, kNone, 0x20},
        {"esc", Qt::Key_Escape, 0, 0, kNone, 0x1B},
        {"return", Qt::Key_Return, 0, 0, kNone, 0x0D},
        {"backspace", Qt::Key_Backspace, 0, 0, kNone, 0x08},
        {"tab", Qt::Key_Tab, 0, 0, kNone, 0x09},
        {"backtab", Qt::Key_Backtab, 0, 0, Qt::ShiftModifier, 0x09},
        {"up", Qt::Key_Up, 0, 0, kNone, 0x26},
        {"print", Qt::Key_Print, 0, 0, kNone, 0x2C},
        {"menu", Qt::Key_Menu, 0, 0, kNone, 0x5D},
        {"volume mute", Qt::Key_VolumeMute, 0, 0, kNone, 0xAD},
        {"volume up", Qt::Key_VolumeUp, 0, 0, kNone, 0xAF},
        {"semicolon", Qt::Key_Semicolon, 0, 0, kNone, 0xBA},
        {"grave", Qt::Key_QuoteLeft, 0, 0, kNone, 0xC0},
        {"backslash", Qt::Key_Backslash, 0, 0, kNone, 0xDC},
        {"apostrophe", Qt::Key_Apostrophe, 0, 0, kNone, 0xDE},
        {"no code", Qt::Key_unknown, 0, 0, kNone, 0},
        {"nothing", 0, 0, 0, kNone, 0},
    });
}

// Position decides only when Qt gives no Latin letter: scan code 24 yields 0x51 (Q) for a Cyrillic
// letter but 0x41 for an AZERTY A.
TEST(VirtualKeyFromQt, LayoutsWithoutLatinLettersFallBackToThePosition) {
    // Qt names a non-Latin letter by its upper-case code point.
    ExpectAll({
        {"Cyrillic on the Q key", 0x419, 24, 0x6CA, kNone, 0x51},
        {"Cyrillic on the L key", 0x414, 46, 0x6C4, kNone, 0x4C},
        {"Cyrillic on the M key", 0x42C, 58, 0x6D8, kNone, 0x4D},
        {"Cyrillic on the semicolon key", 0x416, 47, 0x6D6, kNone, 0xBA},
        {"Latin letter wins over the position (AZERTY A on the Q key)", Qt::Key_A, 24, 0x61, kNone, 0x41},
    });
}

// Whatever arrives, the dialog never captures a mouse button or Fn: stored as a key, those would be other keys.
TEST(VirtualKeyFromQt, NoKeyEventGivesACodeTheDialogCannotCapture) {
    const auto expectCapturable = [](int qtKey, uint32_t scanCode, uint32_t keysym, Qt::KeyboardModifiers modifiers) {
        const uint16_t vk = VirtualKeyFromQt(qtKey, scanCode, keysym, modifiers);
        // Stream bases stick once set, so the message has to switch back to decimal for the scan
        // code and to hex again for the keysym.
        EXPECT_TRUE(vk == 0 || IsCapturableKey(vk))
            << "vk 0x" << std::hex << vk << " from key 0x" << qtKey << ", scan code " << std::dec << scanCode
            << ", keysym 0x" << std::hex << keysym;
    };
    // Each loop varies one input and leaves the other two at 0, so that input's own mapping is
    // what gets checked.
    for (const Qt::KeyboardModifiers modifiers : {kNone, kKeypad}) {
        for (uint32_t scanCode = 0; scanCode < 256; ++scanCode)
            expectCapturable(0, scanCode, 0, modifiers);
        // This range takes in the keypad and modifier keysyms as well as AltGr's 0xFE03. The
        // 32-bit counter lets the loop end; a 16-bit one would wrap after 0xFFFF.
        for (uint32_t keysym = 0xFE00; keysym <= 0xFFFF; ++keysym)
            expectCapturable(0, 0, keysym, modifiers);
        // Qt keys here equal Latin-1 character codes. Small values matter because 1 and 2, passed
        // through unchanged, would be the mouse buttons' virtual keys.
        for (int qtKey = 0; qtKey < 0x100; ++qtKey)
            expectCapturable(qtKey, 0, 0, modifiers);
        // Qt numbers its non-character keys from Key_Escape upwards, so this stretch includes the
        // function, modifier and media keys.
        for (int qtKey = Qt::Key_Escape; qtKey <= Qt::Key_Escape + 0x200; ++qtKey)
            expectCapturable(qtKey, 0, 0, modifiers);
    }
}

} // namespace
