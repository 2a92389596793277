#pragma once

#include <cstddef>
#include <cstdint>

// The mouse's motion collection (Generic Desktop / Mouse, on its interface 0): the reports the pointer moves
// by. hidraw hands every one of them to each reader without taking them from the normal input path.
constexpr uint16_t kMotionUsagePage = 0x01;
constexpr uint16_t kMotionUsage = 0x02;
// The boot-mouse report the descriptor declares: buttons, 16-bit X and Y, wheel; no report id. A read of
// exactly this size takes one report, whatever the node does with larger buffers.
constexpr size_t kMotionReportSize = 6;
