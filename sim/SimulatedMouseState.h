#pragma once

#include "sim/FaultInjection.h"
#include "sim/FirmwareModel.h"
#include "sim/HidNodes.h"
#include "sim/MotionFeed.h"
#include "sim/SimulatedMouse.h"

#include <cstdint>
#include <mutex>
#include <vector>

// Everything the simulated mouse is, in its parts, shared by SimulatedMouse and by every device and reader
// opened on it (which may outlive it: to them the mouse is then simply gone).
//
// One lock, `mutex`, guards all of it. SimulatedMouse, SimulatedHidDevice and SimulatedInputReader take it at
// the start of a call and hold it until the call has done all it does across the parts, so that a request,
// the fault it meets, its outcome, its log entry and the reports it queues change together; the parts never
// lock and never wait. It is let go only while a reader sleeps for a report and before the plug observer is
// called; the change observer is called with it held.
struct SimulatedMouseState {
    explicit SimulatedMouseState(uint16_t vendorId)
        : nodes(vendorId), firmware(faults, [this] { Changed(); }), motion(faults, nodes) {}
    SimulatedMouseState(const SimulatedMouseState&) = delete;
    SimulatedMouseState& operator=(const SimulatedMouseState&) = delete;

    // Called with the lock held; see SimulatedMouse::SetChangeObserver.
    void Changed() const {
        if (changeObserver)
            changeObserver();
    }

    std::mutex mutex;
    FaultInjection faults;
    HidNodes nodes;
    FirmwareModel firmware;
    MotionFeed motion;
    // Every feature transfer on the configuration collection, in order.
    std::vector<SimulatedMouse::Exchange> log;
    SimulatedMouse::PlugObserver plugObserver;
    SimulatedMouse::ChangeObserver changeObserver;
};
