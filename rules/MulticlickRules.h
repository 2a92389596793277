#pragma once

#include "device/ImageLayout.h"
#include "device/UiText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The values of the multiclick filters of the five main buttons (button entries 0-4) and the switch modes
// that the left and right buttons can run instead.
namespace MulticlickRows {

constexpr size_t kFilterButtonCount = kMulticlickSlotCount;
// Only the left and right buttons (entries 0 and 1) have a switch that can run in a mode of its own.
constexpr bool HasSpdtList(size_t buttonIndex) {
    return buttonIndex <= kSlotRight;
}

constexpr int kMinValue = 0;
constexpr int kMaxValue = 25;
// What the sliders start at, and what a row falls back to while a switch mode replaces its value.
constexpr int kDefaultValue = 8;

// Left and right buttons can run their switch in a mode of its own instead of the multiclick filter; the
// mode then takes the place of the filter value in the button's byte.
constexpr uint8_t kSpdtSpeedModeCode = 0xF1;
constexpr uint8_t kSpdtSafeModeCode = 0xF0;
constexpr int kSpdtOffIndex = 0;
// English here (vexilctl reads and writes them); the Buttons page's lists show them translated.
inline constexpr std::array<const char*, 3> kSpdtItems{
    //: Item of a button's "SPDT:" list: no switch mode, the multiclick filter applies; fits a 99 px wide list
    TextToTranslate("MulticlickRules", "OFF"),
    //: Item of a button's "SPDT:" list; "Fenn" is a name: keep it; the list is 99 px wide and shows the start of the
    //: text
    TextToTranslate("MulticlickRules", "Fenn Speed Mode"),
    //: Item of a button's "SPDT:" list; "Fenn" is a name: keep it; the list is 99 px wide and shows the start of the
    //: text
    TextToTranslate("MulticlickRules", "Fenn Safe Mode"),
};

// The list position a stored byte selects: its mode, or "OFF" for a plain filter value.
int SpdtIndexFromByte(uint8_t stored);
// The byte a list selection stores: the mode's code, or the row's filter value for "OFF" or no selection.
uint8_t ByteFromSpdt(int index, int rowValue);
// What a row shows for its stored byte: a mode shows the default value (rows with a list only), and
// anything above the scale shows as its top.
int ValueFromByte(uint8_t stored, bool hasSpdtList);
// What an edit box's text stands for: nothing for an empty box, else its leading digits (none read as 0,
// beyond the int range as its largest value), at most the top of the scale.
std::optional<int> ValueFromText(std::string_view text);

} // namespace MulticlickRows
