#pragma once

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
    {ButtonsPageIds::kLeftSlider, ButtonsPageIds::kLeftEdit, ButtonsPageIds::kLeftSpdt, 0},
    {ButtonsPageIds::kRightSlider, ButtonsPageIds::kRightEdit, ButtonsPageIds::kRightSpdt, 1},
    {ButtonsPageIds::kMiddleSlider, ButtonsPageIds::kMiddleEdit, kNoSpdtList, 2},
    {ButtonsPageIds::kForwardSlider, ButtonsPageIds::kForwardEdit, kNoSpdtList, 3},
    {ButtonsPageIds::kBackSlider, ButtonsPageIds::kBackEdit, kNoSpdtList, 4},
}};

} // namespace MulticlickRows
