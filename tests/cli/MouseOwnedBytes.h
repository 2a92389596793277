#pragma once

#include "device/MouseSettings.h"

#include <cstddef>

// The settings bytes that restore leaves as the mouse has them, because only the mouse gives them meaning
// (or no page edits them): bytes 0 and 7, button entry 5, the multiclick filters of entries 6 and 7, and
// limitedMode. A backup's other bytes come back exactly.
inline bool MouseOwnedByte(size_t offset) {
    const size_t entry5 = kOffsetButtons + 5 * kButtonEntrySize;
    const size_t filterOfEntry = kButtonEntrySize - 1;
    return offset == 0 || offset == 7 || offset == kOffsetLimitedMode ||
           (offset >= entry5 && offset < entry5 + kButtonEntrySize) ||
           offset == kOffsetButtons + 6 * kButtonEntrySize + filterOfEntry ||
           offset == kOffsetButtons + 7 * kButtonEntrySize + filterOfEntry;
}
