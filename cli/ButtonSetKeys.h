#pragma once

#include "cli/SetKeys.h"

// The keys of the "Button Mapping" page: left-handed mode and the action of each button.
namespace ButtonSetKeys {

// on/off (ParseOnOff).
SetKeyApplier ApplyLeftHanded;

// action: the entry's four action members; index: the button entry.
SetKeyValues ActionValues;
SetKeyParser ParseAction;
SetKeyApplier ApplyAction;

} // namespace ButtonSetKeys
