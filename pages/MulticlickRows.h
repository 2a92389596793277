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
    {.sliderId = ButtonsPageIds::kLeftSlider,
     .editId = ButtonsPageIds::kLeftEdit,
     .spdtId = ButtonsPageIds::kLeftSpdt,
     .buttonIndex = kSlotLeft},
    {.sliderId = ButtonsPageIds::kRightSlider,
     .editId = ButtonsPageIds::kRightEdit,
     .spdtId = ButtonsPageIds::kRightSpdt,
     .buttonIndex = kSlotRight},
    {.sliderId = ButtonsPageIds::kMiddleSlider,
     .editId = ButtonsPageIds::kMiddleEdit,
     .spdtId = kNoSpdtList,
     .buttonIndex = kSlotMiddle},
    {.sliderId = ButtonsPageIds::kForwardSlider,
     .editId = ButtonsPageIds::kForwardEdit,
     .spdtId = kNoSpdtList,
     .buttonIndex = kSlotForward},
    {.sliderId = ButtonsPageIds::kBackSlider,
     .editId = ButtonsPageIds::kBackEdit,
     .spdtId = kNoSpdtList,
     .buttonIndex = kSlotBack},
}};

} // namespace MulticlickRows
