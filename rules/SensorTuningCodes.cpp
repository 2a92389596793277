/*
 * Converts the two tuning lists' selections to and from the bit fields of one sensorTuning byte,
 * and brings the angle box's text and stored byte onto the angle scale. One table per list serves
 * both directions, so a shown selection stores its own code again; only smoothing code 3 changes,
 * to 2.
 */
#include "rules/SensorTuningCodes.h"

#include "rules/LeadingInteger.h"

#include <algorithm>
#include <climits>

namespace SensorTuningCodes {

namespace {

// Position in the list -> code, for both directions of the mapping.
constexpr std::array<uint8_t, 4> kDownshiftCodes{2, 3, 1, 0};
constexpr std::array<uint8_t, 3> kSmoothingCodes{2, 0, 1};
// Code 0 is the last entry of the table, so no selection stores "Default".
constexpr uint8_t kDownshiftFallbackCode = 0;
constexpr uint8_t kSmoothingFallbackCode = 2;
// A smoothing code the list has no entry for (3) shows as "Force Off".
constexpr int kSmoothingFallbackIndex = 0;

template <size_t N> uint8_t CodeAt(const std::array<uint8_t, N>& codes, int index, uint8_t fallback) {
    // N is cast to int so that -1 is compared as a signed number.
    if (index < 0 || index >= static_cast<int>(N))
        return fallback;
    return codes[static_cast<size_t>(index)];
}

template <size_t N> int IndexOf(const std::array<uint8_t, N>& codes, uint8_t code, int fallback) {
    const auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? fallback : static_cast<int>(it - codes.begin());
}

} // namespace

uint8_t DownshiftCodeFromIndex(int index) {
    return CodeAt(kDownshiftCodes, index, kDownshiftFallbackCode);
}

int DownshiftIndexFromCode(uint8_t code) {
    // Two bits hold every code the table knows, so there is no fallback to show.
    return IndexOf(kDownshiftCodes, static_cast<uint8_t>(code & 0x03), 0);
}

uint8_t SmoothingCodeFromIndex(int index) {
    return CodeAt(kSmoothingCodes, index, kSmoothingFallbackCode);
}

int SmoothingIndexFromCode(uint8_t code) {
    return IndexOf(kSmoothingCodes, static_cast<uint8_t>(code & 0x03), kSmoothingFallbackIndex);
}

int DownshiftIndexOf(uint8_t sensorTuning) {
    // For 0x0E the masked bits are 0x0C, code 3 after the shift, which is position 1, "Light Timer
    // Only".
    return DownshiftIndexFromCode(static_cast<uint8_t>((sensorTuning & kDownshiftMask) >> kDownshiftShift));
}

int SmoothingIndexOf(uint8_t sensorTuning) {
    return SmoothingIndexFromCode(static_cast<uint8_t>(sensorTuning & kSmoothingMask));
}

uint8_t WithDownshift(uint8_t sensorTuning, int downshiftIndex) {
    const auto code = static_cast<uint8_t>(DownshiftCodeFromIndex(downshiftIndex) << kDownshiftShift);
    // The field is cleared before the new code goes in: 0xA5 with position 0 becomes 0xA1, then
    // 0xA9 with code 2 in bits 2-3.
    return static_cast<uint8_t>((sensorTuning & ~kDownshiftMask) | code);
}

uint8_t WithSmoothing(uint8_t sensorTuning, int smoothingIndex) {
    return static_cast<uint8_t>((sensorTuning & ~kSmoothingMask) | SmoothingCodeFromIndex(smoothingIndex));
}

uint8_t ComposeSensorTuning(uint8_t previous, int downshiftIndex, int smoothingIndex) {
    // The two fields do not overlap, so neither call disturbs what the other one wrote.
    return WithSmoothing(WithDownshift(previous, downshiftIndex), smoothingIndex);
}

std::optional<int> AngleFromText(std::string_view text) {
    if (text.empty() || text == "-")
        return std::nullopt;
    const LeadingInteger n = ScanLeadingInteger(text);
    const long long magnitude = static_cast<long long>(n.magnitude);
    // The magnitude is at most 2^40, so negating it cannot overflow, and this first clamp makes
    // the cast to int exact. "-200" passes through as -200 and ends as -127.
    const long long value = std::clamp<long long>(n.negative ? -magnitude : magnitude, INT_MIN, INT_MAX);
    return std::clamp(static_cast<int>(value), kAngleMin, kAngleMax);
}

int AngleFromSetting(int8_t stored) {
    return stored < kAngleMin ? 0 : stored;
}

} // namespace SensorTuningCodes
