/*
 * Describes template 140 as a 424 by 316 constant whose control list is an empty span, so it names
 * no controls.
 */
#pragma once

#include "DialogTemplate.h"

#include <span>

// "Advanced Sensor" page (template 140).
namespace AdvancedSensorPageIds {
constexpr int kTemplate = 140;
} // namespace AdvancedSensorPageIds

inline constexpr DialogTemplate kAdvancedSensorPageTemplate{AdvancedSensorPageIds::kTemplate, 424, 316, "",
                                                            std::span<const DialogControl>{}};
