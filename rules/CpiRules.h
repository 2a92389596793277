#pragma once

#include <cstdint>

// What a CPI value may be, for the stage editor, the "FIXED CPI" dialog and vexilctl alike.
constexpr uint32_t kMinCpi = 10;
constexpr uint32_t kMaxCpi = 30000;

// The stage editor's rule: steps of 10 up to 10000, steps of 50 above, clamped to 10..30000.
uint32_t RoundStageCpi(uint32_t v);
// The "FIXED CPI" rule: steps of 10 over the whole range, clamped to 10..30000.
uint32_t RoundFixedCpi(uint32_t v);
// The stage sliders run 1..1400: steps of 10 CPI up to position 1000, steps of 50 CPI above it.
uint32_t CpiFromSliderPos(uint32_t pos);
uint32_t SliderPosFromCpi(uint32_t v);
