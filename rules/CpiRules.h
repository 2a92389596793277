#pragma once

#include <cstdint>

// The stage editor's rule: steps of 10 up to 10000, steps of 50 above, clamped to 10..30000.
uint32_t RoundStageCpi(uint32_t v);
// The "FIXED CPI" rule: steps of 10 over the whole range, clamped to 10..30000.
uint32_t RoundFixedCpi(uint32_t v);
// The stage sliders run 1..1400: steps of 10 CPI up to position 1000, steps of 50 CPI above it.
uint32_t CpiFromSliderPos(uint32_t pos);
uint32_t SliderPosFromCpi(uint32_t v);
