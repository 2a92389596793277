#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Where each setting sits in the mouse's 1024-byte configuration image. The codec, the simulator, vexilctl's
// backups and the tests all place bytes through these names.

constexpr size_t kConfigSize = 1024;
// The settings occupy image bytes 0-114; the change check compares exactly these.
constexpr size_t kSettingsBytes = 115;
constexpr size_t kCpiStageCount = 4;
constexpr size_t kButtonCount = 8;
constexpr size_t kOpaqueBlockSize = 20;

constexpr size_t kOffsetOpaque0 = 0;
constexpr size_t kOffsetPollingRate = 5;
constexpr size_t kOffsetFeatureFlags = 6;
constexpr size_t kOffsetOpaque7 = 7;
constexpr size_t kOffsetLedOnLiftOff = 8;
constexpr size_t kOffsetLod = 9;
constexpr size_t kOffsetAngleSnapping = 10;
constexpr size_t kOffsetSensorTuning = 11;
constexpr size_t kOffsetMotionSync = 12;
constexpr size_t kOffsetActiveCpiStage = 13;
constexpr size_t kOffsetCpiStageCount = 14;
constexpr size_t kOffsetOpaqueBlock = 15;
// Four stages of 5 bytes: separate X/Y flag, X (16-bit little-endian), Y (likewise).
constexpr size_t kOffsetCpiStages = 35;
constexpr size_t kCpiStageEntrySize = 5;
// Eight buttons of 7 bytes: action type, action code, param1 and param2 (16-bit little-endian), multiclick
// filter.
constexpr size_t kOffsetButtons = 55;
constexpr size_t kButtonEntrySize = 7;
constexpr size_t kOffsetLimitedMode = 111;
constexpr size_t kOffsetSensorAngleTuning = 112;
constexpr size_t kOffsetForceMaxSensorFps = 113;
constexpr size_t kOffsetMulticlickAcknowledged = 114;

static_assert(kOffsetCpiStages == kOffsetOpaqueBlock + kOpaqueBlockSize);
static_assert(kOffsetButtons == kOffsetCpiStages + kCpiStageCount * kCpiStageEntrySize);
static_assert(kOffsetLimitedMode == kOffsetButtons + kButtonCount * kButtonEntrySize);
static_assert(kOffsetMulticlickAcknowledged + 1 == kSettingsBytes);

// The image bytes the record is made of: 0 and 5-114. Bytes 1-4 and 115 on are never read, and encoding
// leaves them zero.
constexpr bool IsSettingsByte(size_t offset) {
    return offset == kOffsetOpaque0 || (offset >= kOffsetPollingRate && offset < kSettingsBytes);
}

// The eight button entries, by what they stand for on the mouse.
enum ButtonSlot : size_t {
    kSlotLeft = 0,
    kSlotRight = 1,
    kSlotMiddle = 2,
    kSlotForward = 3,
    kSlotBack = 4,
    // On no page: carried as the mouse holds it (its default is the CPI loop action).
    kSlotCpiLoop = 5,
    kSlotWheelUp = 6,
    kSlotWheelDown = 7,
};
static_assert(kSlotWheelDown + 1 == kButtonCount);
// Slots 0-4 carry a multiclick filter the Buttons page edits; the others carry theirs through unchanged.
constexpr size_t kMulticlickSlotCount = kSlotBack + 1;
