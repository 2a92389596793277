#pragma once

#include "cli/SetKeys.h"

// The keys of the "Basic" page's CPI part: how many levels, which stage is active, and each stage's value.
namespace CpiSetKeys {

// number: 1 to 4, for both the level count and the active stage.
SetKeyValues LevelValues;
SetKeyValues StageValues;
SetKeyParser ParseOneToFour;
SetKeyApplier ApplyLevels;
SetKeyApplier ApplyActiveStage;

// x, y: the stage's value; index: the stage.
SetKeyValues CpiValues;
SetKeyParser ParseStageCpi;
SetKeyApplier ApplyStageCpi;

} // namespace CpiSetKeys
