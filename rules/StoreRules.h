#pragma once

#include "device/MouseSettings.h"

#include <cstdint>

// How the pages write their controls back into a record: the small rules behind "APPLY" that turn what a
// control shows into the byte stored. The pages, the command line's `set` and `restore` all use these, so a
// value stored from the command line is the value the window would store for the same choice.
namespace StoreRules {

// A check box stores 1 when ticked and 0 when not.
constexpr uint8_t FlagByte(bool on) {
    return on ? 1 : 0;
}
// Sets or clears one bit of featureFlags; the other bits belong to other controls and stay.
void SetFeatureBit(uint8_t& flags, uint8_t bit, bool on);

// The CPI Levels list shows counts 1 to 3 as themselves and any other count as "4".
int CpiLevelsIndex(uint8_t cpiStageCount);
// The count a list position stores; with nothing selected (or a position off the list) the count stays.
uint8_t CpiStageCountFromIndex(int index, uint8_t previous);

// "Disable LED on Lift-Off" is ticked whenever the LED is not plainly on (1), and stores 0 ticked, 1 not.
bool LiftOffLedDisabled(uint8_t ledOnLiftOff);
uint8_t LedOnLiftOffFromDisabled(bool disabled);

// One stage's values as stored: each axis in 16 bits, and the stage marked separate when they differ.
void StoreStage(CpiStage& stage, uint32_t x, uint32_t y);

// Which stage radio a freshly loaded Basic page has checked for a level count and active stage: the stage
// itself when it is 0 to 3, else the only row for one level, stage 2's radio for a count off the list, and
// none (-1) otherwise, in which case a store leaves activeCpiStage as it is.
int CheckedStageAfterLoad(uint8_t cpiStageCount, uint8_t activeCpiStage);

// What the "Buttons" page writes back for a multiclick byte it loaded and the user did not touch: a switch
// mode stays (rows with a mode list only), any other value is held to the top of the scale.
uint8_t MulticlickByteAsStored(uint8_t stored, bool hasSpdtList);

// The handedness box as "APPLY" stores it: the Button Mapping page exchanges the main buttons' entries
// (SetLeftHanded), their multiclick filters moving along, and the Buttons page then stores its rows, which
// stayed where they were, over them. So in what the mouse receives each filter stays with its physical
// button. A record already in that mode stays as it is.
void StoreLeftHanded(MouseSettings& settings, bool on);

// A stage chosen on the Basic page goes to the mouse at once as the whole working record, but edits that are
// not applied yet must not slip out with it: the lift-off options, the sensor tuning and, when the chosen
// stage is one of the four, the other stages go out as the mouse holds them (device). Changes work to what
// is sent.
void HoldBackForStageWrite(MouseSettings& work, const MouseSettings& device, uint8_t chosenStage);
// What the device copy learns once the mouse took that write: the active stage, the level count and, for
// one of the four stages, the chosen stage's values. The rest of what was sent is the mouse's already.
void LearnStageWrite(MouseSettings& device, const MouseSettings& sent, uint8_t chosenStage);

// The record as the window writes it after loading it and pressing "APPLY" with no edit in between: every
// value a page shows differently from how it is stored (an odd level count, a lift-off code off the list,
// an LED byte of 7, an unrounded CPI value, a smoothing code of 3, a multiclick value above 25...) comes
// back as the page shows it. Fields no page stores (polling rate, button actions) are left as they are.
MouseSettings AsStoredByPages(const MouseSettings& loaded);

} // namespace StoreRules
