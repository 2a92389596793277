#pragma once

#include "device/ImageLayout.h"
#include "pages/ButtonsPageTemplate.h"
#include "rules/MulticlickRules.h"

#include <array>
#include <cstddef>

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
constexpr int kRowCount = static_cast<int>(kFilterButtonCount);

// In the order of the page's value array.
inline constexpr std::array<MulticlickRow, kRowCount> kRows{{
    {ButtonsPageIds::kLeftSlider, ButtonsPageIds::kLeftEdit, ButtonsPageIds::kLeftSpdt, kSlotLeft},
    {ButtonsPageIds::kRightSlider, ButtonsPageIds::kRightEdit, ButtonsPageIds::kRightSpdt, kSlotRight},
    {ButtonsPageIds::kMiddleSlider, ButtonsPageIds::kMiddleEdit, kNoSpdtList, kSlotMiddle},
    {ButtonsPageIds::kForwardSlider, ButtonsPageIds::kForwardEdit, kNoSpdtList, kSlotForward},
    {ButtonsPageIds::kBackSlider, ButtonsPageIds::kBackEdit, kNoSpdtList, kSlotBack},
}};

} // namespace MulticlickRows
