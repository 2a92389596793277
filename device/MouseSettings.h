#pragma once

#include "device/ImageLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What the read command returns and what the write command sends: one shared layout.
using ConfigImage = std::array<uint8_t, kConfigSize>;
using ConfigBlock = std::array<uint8_t, kConfigSize>;

struct CpiStage {
    uint8_t separateXY = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    bool operator==(const CpiStage&) const = default;
};

struct ButtonEntry {
    uint8_t actionType = 0;
    uint8_t actionCode = 0;
    uint16_t param1 = 0;
    uint16_t param2 = 0;
    uint8_t multiclickFilter = 0;
    bool operator==(const ButtonEntry&) const = default;
};

// featureFlags bits
constexpr uint8_t kSlamclickFilterBit = 0x01;
constexpr uint8_t kMotionJitterFilterBit = 0x10;

struct MouseSettings {
    uint8_t opaque0 = 0;
    uint8_t pollingRateCode = 0;
    uint8_t featureFlags = 0;
    uint8_t multiclickAcknowledged = 0;
    uint8_t activeCpiStage = 0;
    uint8_t cpiStageCount = 0;
    uint8_t opaque7 = 0;
    std::array<CpiStage, kCpiStageCount> cpiStage{};
    uint8_t ledOnLiftOff = 0;
    uint8_t lodCode = 0;
    uint8_t angleSnapping = 0;
    uint8_t sensorTuning = 0;
    uint8_t motionSync = 0;
    uint8_t limitedMode = 0;
    int8_t sensorAngleTuning = 0;
    uint8_t forceMaxSensorFps = 0;
    std::array<ButtonEntry, kButtonCount> button{};
    std::array<uint8_t, kOpaqueBlockSize> opaqueBlock{};

    bool operator==(const MouseSettings&) const = default;
};

// What the pages show and edit, and what the mouse is believed to hold.
extern MouseSettings g_workSettings;
extern MouseSettings g_deviceSettings;

// Overwrites every field from the image; nothing is validated or clamped.
void DecodeConfigImage(const ConfigImage& image, MouseSettings& settings);
// Writes bytes 0 and 5-114 of a block the caller has zero-filled, and nothing else.
void EncodeConfigBlock(const MouseSettings& settings, ConfigBlock& block);
// The factory values; opaqueBlock keeps what it held.
void ApplyDefaults(MouseSettings& settings);
void CopyWorkingToDevice();
// The compare behind the change check: do the encoded settings bytes 0-114 differ?
bool SettingsDiffer(const MouseSettings& a, const MouseSettings& b);
// The rate the mouse reports at with these settings: 8000 / polling code a second; 125 in limited mode
// whatever the code says; 1000 for a code of 0, as the Basic page shows such a code.
uint32_t PollingRateHz(const MouseSettings& settings);
