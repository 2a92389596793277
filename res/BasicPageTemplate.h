/*
 * Describes template 135 as a 424 by 316 constant with an empty span for its controls.
 */
#pragma once

#include "DialogTemplate.h"

#include <span>

// "Basic" page (template 135).
namespace BasicPageIds {
constexpr int kTemplate = 135;
} // namespace BasicPageIds

inline constexpr DialogTemplate kBasicPageTemplate{BasicPageIds::kTemplate, 424, 316, "",
                                                   std::span<const DialogControl>{}};
