/*
 * Describes the page as a constant table of two check boxes and a 424 by 316 template that takes
 * that table, which is why the table comes first. The long acknowledgement text wraps inside its
 * 368 by 18 box.
 */
#pragma once

#include "DialogTemplate.h"

#include <array>

// "Buttons" page (template 153): the click filters.
namespace ButtonsPageIds {
constexpr int kTemplate = 153;
constexpr int kSlamclickFilter = 1029;
constexpr int kAcknowledge = 1064;
} // namespace ButtonsPageIds

inline constexpr std::array<DialogControl, 2> kButtonsPageControls{{
    {ButtonsPageIds::kSlamclickFilter, ControlKind::CheckBox, "Slamclick Filter", 21, 23, 63, 10},
    {ButtonsPageIds::kAcknowledge, ControlKind::CheckBox,
     "I understand that the Multiclick Filter is not a traditional debounce slider, lower values don't affect "
     "click latency.",
     21, 230, 368, 18, DlgStyle::WordWrap},
}};

inline constexpr DialogTemplate kButtonsPageTemplate{ButtonsPageIds::kTemplate, 424, 316, "", kButtonsPageControls};
