#pragma once

#include "device/MouseSettings.h"
#include "sim/SimulatedMouse.h"

#include <cstdint>
#include <vector>

class FaultInjection;
class HidNodes;

// The mouse's motion: each report the sensor produces, on its way to the motion collection's readers (or lost
// to a fault, or to a reader's full queue), counted; and the rate the stored settings ask the sensor for.
// Not locked: the caller holds SimulatedMouseState's mutex.
class MotionFeed {
public:
    MotionFeed(const FaultInjection& faults, HidNodes& nodes) : m_faults(faults), m_nodes(nodes) {}

    void Queue(const std::vector<uint8_t>& report);
    const SimulatedMouse::MotionCounts& Counts() const { return m_counts; }
    // The rate the stored settings ask for, from the memory as stored: the generator asks from its own thread,
    // which must not settle a command on the tool's clock.
    static uint32_t RateHz(const ConfigImage& memory);

private:
    const FaultInjection& m_faults;
    HidNodes& m_nodes;
    SimulatedMouse::MotionCounts m_counts; // sent: every report, lost ones included
};
