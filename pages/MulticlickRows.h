#pragma once

#include "ButtonsPageTemplate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The five multiclick filter rows of the "Buttons" page: which controls make up a row and which button entry
// it edits. One description serves every row, so the page has one set of handlers for all of them.
struct MulticlickRow {
    int sliderId;
    int editId;
    int spdtId; // kNoSpdtList for the rows without a switch-mode list
    size_t buttonIndex;
};

namespace MulticlickRows {

constexpr int kNoSpdtList = -1;
constexpr int kRowCount = 5;
constexpr int kMinValue = 0;
constexpr int kMaxValue = 25;
// What the sliders start at, and what a row falls back to while a switch mode replaces its value.
constexpr int kDefaultValue = 8;

// Left and right buttons can run their switch in a mode of its own instead of the multiclick filter; the
// mode then takes the place of the filter value in the button's byte.
constexpr uint8_t kSpdtSpeedModeCode = 0xF1;
constexpr uint8_t kSpdtSafeModeCode = 0xF0;
constexpr int kSpdtOffIndex = 0;
inline constexpr std::array<const char*, 3> kSpdtItems{"OFF", "Fenn Speed Mode", "Fenn Safe Mode"};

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

// In the order of the page's value array.
inline constexpr std::array<MulticlickRow, kRowCount> kRows{{
    {ButtonsPageIds::kLeftSlider, ButtonsPageIds::kLeftEdit, ButtonsPageIds::kLeftSpdt, 0},
    {ButtonsPageIds::kRightSlider, ButtonsPageIds::kRightEdit, ButtonsPageIds::kRightSpdt, 1},
    {ButtonsPageIds::kMiddleSlider, ButtonsPageIds::kMiddleEdit, kNoSpdtList, 2},
    {ButtonsPageIds::kForwardSlider, ButtonsPageIds::kForwardEdit, kNoSpdtList, 3},
    {ButtonsPageIds::kBackSlider, ButtonsPageIds::kBackEdit, kNoSpdtList, 4},
}};

} // namespace MulticlickRows
