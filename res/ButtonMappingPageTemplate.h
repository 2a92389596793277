/*
 * Describes template 139 as a 413 by 262 constant, with an empty span in place of a control table.
 */
#pragma once

#include "DialogTemplate.h"

#include <span>

// "Button Mapping" page (template 139).
namespace ButtonMappingPageIds {
constexpr int kTemplate = 139;
} // namespace ButtonMappingPageIds

inline constexpr DialogTemplate kButtonMappingPageTemplate{ButtonMappingPageIds::kTemplate, 413, 262, "",
                                                           std::span<const DialogControl>{}};
