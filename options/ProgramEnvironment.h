#pragma once

#include "options/ProgramOptions.h"

#include <QString>

#include <cstdint>
#include <memory>

class HidBackend;
class HotplugSource;
class SimulatedHotplugSource;
class SimulatedMouse;

// The world both programs run in, made from their shared options: the vendor id, the simulated mouse
// (with its memory file) or the real one, the hotplug source that goes with it, and the report trace.
// Going away, it puts back what it found and lets go of the mouse, so a test can run program after
// program in one process.
class ProgramEnvironment {
public:
    // Sets everything up, or sets nothing and returns nullptr with *problem saying why in words for the
    // user (the simulated mouse's memory file cannot be used).
    static std::unique_ptr<ProgramEnvironment> Create(const ProgramOptions& options, QString* problem);

    ~ProgramEnvironment();
    ProgramEnvironment(const ProgramEnvironment&) = delete;
    ProgramEnvironment& operator=(const ProgramEnvironment&) = delete;

    // The mouse behind --simulate, for the window that lets the user play with it; nullptr without.
    SimulatedMouse* Simulator() const { return m_simulator.get(); }

private:
    ProgramEnvironment() = default;

    uint16_t m_previousVendorId = 0;
    HidBackend* m_previousBackend = nullptr;
    HotplugSource* m_previousHotplug = nullptr;
    bool m_previousTrace = false;
    std::unique_ptr<SimulatedMouse> m_simulator;
    std::unique_ptr<SimulatedHotplugSource> m_simulatedHotplug;
};
