/*
 * Translates between the mouse's raw configuration bytes and MouseSettings, and supplies the
 * defaults and checks built on that. DecodeConfigImage and EncodeConfigBlock use the same offsets
 * in opposite directions, so a field added to one must be added to the other or its value is lost
 * on the way through. SettingsDiffer relies on the encoder, so it sees just what would be sent.
 * The two global copies have no lock here.
 */
#include "device/MouseSettings.h"

MouseSettings g_workSettings;
MouseSettings g_deviceSettings;

namespace {

// Low byte first, whatever the host's byte order: bytes 0x20, 0x03 give 0x0320, which is 800. The
// offset is not checked, so offset + 1 must lie inside the image.
uint16_t Read16(const ConfigImage& image, size_t offset) {
    return static_cast<uint16_t>(image[offset] | (image[offset + 1] << 8));
}

void Write16(ConfigBlock& block, size_t offset, uint16_t value) {
    block[offset] = static_cast<uint8_t>(value & 0xFF);
    block[offset + 1] = static_cast<uint8_t>(value >> 8);
}

} // namespace

void DecodeConfigImage(const ConfigImage& image, MouseSettings& s) {
    s.opaque0 = image[kOffsetOpaque0];
    s.pollingRateCode = image[kOffsetPollingRate];
    s.featureFlags = image[kOffsetFeatureFlags];
    s.opaque7 = image[kOffsetOpaque7];
    s.ledOnLiftOff = image[kOffsetLedOnLiftOff];
    s.lodCode = image[kOffsetLod];
    s.angleSnapping = image[kOffsetAngleSnapping];
    s.sensorTuning = image[kOffsetSensorTuning];
    s.motionSync = image[kOffsetMotionSync];
    s.activeCpiStage = image[kOffsetActiveCpiStage];
    s.cpiStageCount = image[kOffsetCpiStageCount];
    for (size_t i = 0; i < kOpaqueBlockSize; ++i)
        s.opaqueBlock[i] = image[kOffsetOpaqueBlock + i];
    // Each entry is a flag byte followed by two 16-bit values at odd distances from its start. It
    // is read piece by piece because CpiStage may hold padding that the wire layout lacks, so a
    // plain memory copy would not line up.
    for (size_t i = 0; i < kCpiStageCount; ++i) {
        const size_t at = kOffsetCpiStages + kCpiStageEntrySize * i;
        s.cpiStage[i].separateXY = image[at];
        s.cpiStage[i].x = Read16(image, at + 1);
        s.cpiStage[i].y = Read16(image, at + 3);
    }
    for (size_t i = 0; i < kButtonCount; ++i) {
        const size_t at = kOffsetButtons + kButtonEntrySize * i;
        ButtonEntry& b = s.button[i];
        b.actionType = image[at];
        b.actionCode = image[at + 1];
        b.param1 = Read16(image, at + 2);
        b.param2 = Read16(image, at + 4);
        b.multiclickFilter = image[at + 6];
    }
    s.limitedMode = image[kOffsetLimitedMode];
    // The byte is a signed value in two's complement: 0xFB becomes -5. Without the cast the intent
    // to go negative would be hidden.
    s.sensorAngleTuning = static_cast<int8_t>(image[kOffsetSensorAngleTuning]);
    s.forceMaxSensorFps = image[kOffsetForceMaxSensorFps];
    s.multiclickAcknowledged = image[kOffsetMulticlickAcknowledged];
}

// Mirrors DecodeConfigImage field by field. Bytes without a field are left as the caller had them,
// which is why the block must start out zeroed.
void EncodeConfigBlock(const MouseSettings& s, ConfigBlock& block) {
    block[kOffsetOpaque0] = s.opaque0;
    block[kOffsetPollingRate] = s.pollingRateCode;
    block[kOffsetFeatureFlags] = s.featureFlags;
    block[kOffsetOpaque7] = s.opaque7;
    block[kOffsetLedOnLiftOff] = s.ledOnLiftOff;
    block[kOffsetLod] = s.lodCode;
    block[kOffsetAngleSnapping] = s.angleSnapping;
    block[kOffsetSensorTuning] = s.sensorTuning;
    block[kOffsetMotionSync] = s.motionSync;
    block[kOffsetActiveCpiStage] = s.activeCpiStage;
    block[kOffsetCpiStageCount] = s.cpiStageCount;
    for (size_t i = 0; i < kOpaqueBlockSize; ++i)
        block[kOffsetOpaqueBlock + i] = s.opaqueBlock[i];
    for (size_t i = 0; i < kCpiStageCount; ++i) {
        const size_t at = kOffsetCpiStages + kCpiStageEntrySize * i;
        block[at] = s.cpiStage[i].separateXY;
        Write16(block, at + 1, s.cpiStage[i].x);
        Write16(block, at + 3, s.cpiStage[i].y);
    }
    for (size_t i = 0; i < kButtonCount; ++i) {
        const size_t at = kOffsetButtons + kButtonEntrySize * i;
        const ButtonEntry& b = s.button[i];
        block[at] = b.actionType;
        block[at + 1] = b.actionCode;
        Write16(block, at + 2, b.param1);
        Write16(block, at + 4, b.param2);
        block[at + 6] = b.multiclickFilter;
    }
    block[kOffsetLimitedMode] = s.limitedMode;
    // Keeps the bit pattern, so -5 goes out as 0xFB and decodes to -5 again.
    block[kOffsetSensorAngleTuning] = static_cast<uint8_t>(s.sensorAngleTuning);
    block[kOffsetForceMaxSensorFps] = s.forceMaxSensorFps;
    block[kOffsetMulticlickAcknowledged] = s.multiclickAcknowledged;
}

void ApplyDefaults(MouseSettings& s) {
    s.opaque0 = 0;
    s.opaque7 = 0;
    s.pollingRateCode = 1;
    // Assigns the whole byte, so the motion jitter bit and any other flag are cleared.
    s.featureFlags = kSlamclickFilterBit;
    s.multiclickAcknowledged = 0;
    s.activeCpiStage = 1;
    s.cpiStageCount = 4;
    const uint16_t cpi[kCpiStageCount] = {400, 800, 1600, 3200};
    for (size_t i = 0; i < kCpiStageCount; ++i)
        s.cpiStage[i] = {0, cpi[i], cpi[i]};
    s.ledOnLiftOff = 1;
    s.lodCode = 3;
    s.angleSnapping = 0;
    s.sensorTuning = 0;
    s.motionSync = 0;
    s.limitedMode = 0;
    s.sensorAngleTuning = 0;
    s.forceMaxSensorFps = 0;
    // left, right, middle, forward, back, CPI loop, scroll up, scroll down
    const uint8_t types[kButtonCount] = {0, 0, 0, 0, 0, 9, 1, 1};
    // Read with the same index as types, so the order of both tables must match: entry 5 becomes
    // action type 9 with code 0xF1.
    const uint8_t codes[kButtonCount] = {1, 2, 4, 0x10, 8, 0xF1, 1, 0xFF};
    for (size_t i = 0; i < kButtonCount; ++i)
        s.button[i] = {types[i], codes[i], 0, 0, 8};
    // opaqueBlock belongs to the mouse: defaults never touch it.
}

// Copies the whole struct, opaqueBlock included, so SettingsDiffer on the two globals returns
// false straight afterwards.
void CopyWorkingToDevice() {
    g_deviceSettings = g_workSettings;
}

bool SettingsDiffer(const MouseSettings& a, const MouseSettings& b) {
    // Zeroed because the encoder skips some bytes; left uninitialised, those would make equal
    // settings look different.
    ConfigBlock ea{};
    ConfigBlock eb{};
    EncodeConfigBlock(a, ea);
    EncodeConfigBlock(b, eb);
    for (size_t i = 0; i < kSettingsBytes; ++i) {
        if (ea[i] != eb[i])
            return true;
    }
    return false;
}

uint32_t PollingRateHz(const MouseSettings& settings) {
    // Tested before the polling code, and just the value 1 counts as limited.
    if (settings.limitedMode == 1)
        return 125;
    // The zero test also prevents a division by zero. The division drops the remainder: code 1
    // gives 8000, code 3 gives 2666.
    return settings.pollingRateCode == 0 ? 1000 : 8000u / settings.pollingRateCode;
}
