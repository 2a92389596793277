/*
 * Turns control states into record bytes and back, and decides what a stage write may carry.
 * AsStoredByPages runs the load rule and the store rule of a field back to back, which gives the
 * byte an untouched page would write. HoldBackForStageWrite and LearnStageWrite belong on either
 * side of one transfer: the first prepares the record to send, the second updates the device copy
 * once the mouse took it.
 */
#include "rules/StoreRules.h"

#include "rules/ButtonActions.h"
#include "rules/CpiRules.h"
#include "rules/MulticlickRules.h"
#include "rules/SensorOptions.h"
#include "rules/SensorTuningCodes.h"

#include <algorithm>

namespace StoreRules {

namespace {

constexpr int kLevels = static_cast<int>(kCpiStageCount);

} // namespace

void SetFeatureBit(uint8_t& flags, uint8_t bit, bool on) {
    flags = static_cast<uint8_t>(on ? (flags | bit) : (flags & ~bit));
}

int CpiLevelsIndex(uint8_t cpiStageCount) {
    // Count 2 gives position 1, while 0, 4 and 9 all give position 3.
    return cpiStageCount >= 1 && cpiStageCount < kLevels ? cpiStageCount - 1 : kLevels - 1;
}

uint8_t CpiStageCountFromIndex(int index, uint8_t previous) {
    return index >= 0 && index < kLevels ? static_cast<uint8_t>(index + 1) : previous;
}

bool LiftOffLedDisabled(uint8_t ledOnLiftOff) {
    return ledOnLiftOff != 1;
}

uint8_t LedOnLiftOffFromDisabled(bool disabled) {
    return disabled ? 0 : 1;
}

void StoreStage(CpiStage& stage, uint32_t x, uint32_t y) {
    stage.x = static_cast<uint16_t>(x);
    stage.y = static_cast<uint16_t>(y);
    // The mark is worked out anew from the two values, so equal axes clear an earlier one.
    stage.separateXY = FlagByte(x != y);
}

int CheckedStageAfterLoad(uint8_t cpiStageCount, uint8_t activeCpiStage) {
    if (cpiStageCount < 1 || cpiStageCount > kLevels)
        return 1;
    if (activeCpiStage < kLevels)
        return activeCpiStage;
    // With three levels and an active stage of 7 the result is -1, which AsStoredByPages takes as
    // "keep the stored stage".
    return cpiStageCount == 1 ? 0 : -1;
}

uint8_t MulticlickByteAsStored(uint8_t stored, bool hasSpdtList) {
    using namespace MulticlickRows;
    // With a list, 0xF1 selects position 1 and comes back as 0xF1, and 40 selects "OFF" and
    // becomes 25. Without a list, 0xF1 becomes 25 too.
    return ByteFromSpdt(hasSpdtList ? SpdtIndexFromByte(stored) : kSpdtOffIndex, ValueFromByte(stored, hasSpdtList));
}

void StoreLeftHanded(MouseSettings& settings, bool on) {
    if (IsLeftHanded(settings) == on)
        return;
    // Both filters are copied first because SetLeftHanded moves them along with the entries.
    const uint8_t leftFilter = settings.button[kSlotLeft].multiclickFilter;
    const uint8_t rightFilter = settings.button[kSlotRight].multiclickFilter;
    SetLeftHanded(settings, on);
    settings.button[kSlotLeft].multiclickFilter = leftFilter;
    settings.button[kSlotRight].multiclickFilter = rightFilter;
}

void HoldBackForStageWrite(MouseSettings& work, const MouseSettings& device, uint8_t chosenStage) {
    work.ledOnLiftOff = device.ledOnLiftOff;
    work.lodCode = device.lodCode;
    work.angleSnapping = device.angleSnapping;
    work.sensorTuning = device.sensorTuning;
    // A stage off the list names no stage to send, so none is held back either.
    if (chosenStage >= kLevels)
        return;
    for (size_t i = 0; i < kCpiStageCount; ++i) {
        // With stage 2 chosen, stages 0, 1 and 3 go out with the mouse's own values.
        if (i != chosenStage)
            work.cpiStage[i] = device.cpiStage[i];
    }
}

void LearnStageWrite(MouseSettings& device, const MouseSettings& sent, uint8_t chosenStage) {
    device.activeCpiStage = sent.activeCpiStage;
    device.cpiStageCount = sent.cpiStageCount;
    // The next HoldBackForStageWrite copies the stages not chosen from device, so without this
    // line it would send this stage's old values back to the mouse.
    if (chosenStage < kLevels)
        device.cpiStage[chosenStage] = sent.cpiStage[chosenStage];
}

MouseSettings AsStoredByPages(const MouseSettings& loaded) {
    using namespace SensorTuningCodes;
    // Starting from a full copy carries over the fields that no page stores.
    MouseSettings s = loaded;

    // "Advanced Sensor"; the hidden jitter box stores the bit it loaded.
    s.motionSync = FlagByte(loaded.motionSync == 1);
    s.forceMaxSensorFps = FlagByte(loaded.forceMaxSensorFps == 1);
    s.sensorAngleTuning = static_cast<int8_t>(AngleFromSetting(loaded.sensorAngleTuning));
    s.sensorTuning = ComposeSensorTuning(loaded.sensorTuning, DownshiftIndexOf(loaded.sensorTuning),
                                         SmoothingIndexOf(loaded.sensorTuning));

    // "Basic": the stage values are loaded rounded, and stored as loaded.
    const bool limited = SensorOptions::IsLimited(loaded);
    s.lodCode =
        SensorOptions::LiftOffCodeFromIndex(SensorOptions::LiftOffIndexFromCode(loaded.lodCode, limited), limited);
    s.angleSnapping = FlagByte(loaded.angleSnapping == 1);
    s.ledOnLiftOff = LedOnLiftOffFromDisabled(LiftOffLedDisabled(loaded.ledOnLiftOff));
    // The position is within 0 to 3 here, so the previous count is never used; a count of 0 or 9
    // becomes 4.
    s.cpiStageCount = CpiStageCountFromIndex(CpiLevelsIndex(loaded.cpiStageCount), loaded.cpiStageCount);
    // Each stage's separate mark follows the rounded values, so two axes that round to the same
    // number are stored as not separate.
    for (size_t i = 0; i < kCpiStageCount; ++i)
        StoreStage(s.cpiStage[i], RoundStageCpi(loaded.cpiStage[i].x), RoundStageCpi(loaded.cpiStage[i].y));
    // This needs the loaded count, not the corrected one: count 0 with stage 9 gives stage 1, but
    // the corrected count of 4 would give -1.
    if (const int checked = CheckedStageAfterLoad(loaded.cpiStageCount, loaded.activeCpiStage); checked >= 0)
        s.activeCpiStage = static_cast<uint8_t>(checked);

    // "Buttons"; the slamclick box stores the bit it loaded.
    s.multiclickAcknowledged = FlagByte(loaded.multiclickAcknowledged == 1);
    for (size_t i = 0; i < MulticlickRows::kFilterButtonCount; ++i)
        s.button[i].multiclickFilter =
            MulticlickByteAsStored(loaded.button[i].multiclickFilter, MulticlickRows::HasSpdtList(i));
    return s;
}

} // namespace StoreRules
