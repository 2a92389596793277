#pragma once

#include <QtCore/qnamespace.h>

#include <cstdint>

// The Windows virtual-key code of a key event, the code the key names and the mouse's key table are
// built on. The physical key (the native scan code: an XKB keycode, evdev + 8, on X11 and Wayland)
// decides where the symbol cannot: left or right modifier, keypad or top row, also with NumLock off.
// Without a scan code (the offscreen platform has none) the keysym, then the Qt key decide; a lone
// modifier is then taken as the left one. 0 when the key has no code the dialog can capture (IsCapturableKey).
uint16_t VirtualKeyFromQt(int qtKey, uint32_t nativeScanCode, uint32_t nativeKeysym, Qt::KeyboardModifiers modifiers);
