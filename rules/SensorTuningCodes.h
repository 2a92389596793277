#pragma once

#include "device/UiText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The two tuning lists of the "Advanced Sensor" page store device codes, not list positions: the mouse's
// firmware numbered the modes in the order they were added, the lists show them from weakest to strongest.
namespace SensorTuningCodes {

// sensorTuning bits 0-1 and 2-3; bits 4-7 belong to the firmware and go back as read.
constexpr uint8_t kSmoothingMask = 0x03;
constexpr uint8_t kDownshiftMask = 0x0C;
constexpr int kDownshiftShift = 2;

// English here (vexilctl reads and writes them); the Advanced Sensor page's downshift list shows them
// translated.
inline constexpr std::array<const char*, 4> kDownshiftItems{
    //: Item of the "CPI Downshift Tuning" list: no downshift at all; fits a 120 px wide list
    TextToTranslate("SensorTuningCodes", "Force Off"),
    //: Item of the "CPI Downshift Tuning" list; fits a 120 px wide list
    TextToTranslate("SensorTuningCodes", "Light Timer Only"),
    //: Item of the "CPI Downshift Tuning" list; fits a 120 px wide list
    TextToTranslate("SensorTuningCodes", "Medium Timer Only"),
    //: Item of the "CPI Downshift Tuning" list: the mouse's own setting; fits a 120 px wide list
    TextToTranslate("SensorTuningCodes", "Default"),
};
inline constexpr std::array<const char*, 3> kSmoothingItems{"Force Off", "Ripple Control Off", "Ripple Control On"};

// index -1 (nothing selected) stands for the list's fallback code.
uint8_t DownshiftCodeFromIndex(int index);
int DownshiftIndexFromCode(uint8_t code);
uint8_t SmoothingCodeFromIndex(int index);
int SmoothingIndexFromCode(uint8_t code);

// The list positions a sensorTuning byte selects, each from its own two bits.
int DownshiftIndexOf(uint8_t sensorTuning);
int SmoothingIndexOf(uint8_t sensorTuning);
// sensorTuning with one mode taken from its list's selection; the other mode's bits and bits 4-7 are kept.
uint8_t WithDownshift(uint8_t sensorTuning, int downshiftIndex);
uint8_t WithSmoothing(uint8_t sensorTuning, int smoothingIndex);
// sensorTuning with both modes taken from the two lists' selections and bits 4-7 kept.
uint8_t ComposeSensorTuning(uint8_t previous, int downshiftIndex, int smoothingIndex);

constexpr int kAngleMin = -127;
constexpr int kAngleMax = 127;

// What the angle box's text stands for. Nothing for "" and "-": the user is clearing the box or starting a
// negative number. Otherwise leading blanks, a sign and digits are read (no digits reads as 0, overflow as
// the nearest end of the int range) and clamped to the angle range.
std::optional<int> AngleFromText(std::string_view text);
// The stored byte as the page shows it: -128 has no place on the -127..127 scale and shows as 0.
int AngleFromSetting(int8_t stored);

} // namespace SensorTuningCodes
