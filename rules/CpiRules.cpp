/*
 * Clamps CPI values before rounding them to a step, and maps slider positions to CPI and back in
 * two linear pieces that meet at position 1000, 10000 CPI.
 */
#include "rules/CpiRules.h"

namespace {

constexpr uint32_t kFineRangeEnd = 10000;
constexpr uint32_t kFineSliderEnd = 1000;

// Half a step or more rounds up.
uint32_t RoundToStep(uint32_t v, uint32_t step) {
    const uint32_t rest = v % step;
    return rest * 2 >= step ? v - rest + step : v - rest;
}

} // namespace

uint32_t RoundStageCpi(uint32_t v) {
    if (v < kMinCpi)
        return kMinCpi;
    if (v > kMaxCpi)
        return kMaxCpi;
    return RoundToStep(v, v > kFineRangeEnd ? 50 : 10);
}

uint32_t RoundFixedCpi(uint32_t v) {
    if (v < kMinCpi)
        return kMinCpi;
    if (v > kMaxCpi)
        return kMaxCpi;
    return RoundToStep(v, 10);
}

// Position 1001 gives (1001 - 800) * 50 = 10050, and 1400 gives 30000.
uint32_t CpiFromSliderPos(uint32_t pos) {
    return pos <= kFineSliderEnd ? pos * 10 : (pos - 800) * 50;
}

uint32_t SliderPosFromCpi(uint32_t v) {
    return v <= kFineRangeEnd ? v / 10 : (v - kFineRangeEnd) / 50 + kFineSliderEnd;
}
