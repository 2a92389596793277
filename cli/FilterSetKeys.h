#pragma once

#include "cli/SetKeys.h"

// The keys of the "Buttons" page: the slamclick filter and the multiclick filter of each main button.
namespace FilterSetKeys {

// on/off (ParseOnOff).
SetKeyApplier ApplySlamclick;

// number: the switch-mode list's position, or -1 for a filter value (in x); index: the button.
SetKeyValues MulticlickValues;
SetKeyParser ParseMulticlick;
SetKeyApplier ApplyMulticlick;

} // namespace FilterSetKeys
