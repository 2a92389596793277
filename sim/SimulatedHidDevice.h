#pragma once

#include "device/HidBackend.h"
#include "sim/HidNodes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct SimulatedMouseState;

// A handle on one of the simulated mouse's collections for feature reports. Only the configuration collection
// carries them: each transfer meets the injected faults, then the firmware, and goes into the log. The handle
// dies with the plug-in it was opened under.
class SimulatedHidDevice final : public HidDevice {
public:
    // The caller holds the state's lock.
    SimulatedHidDevice(std::shared_ptr<SimulatedMouseState> state, HidNodes::Kind kind, const std::string& path);
    ~SimulatedHidDevice() override;
    SimulatedHidDevice(const SimulatedHidDevice&) = delete;
    SimulatedHidDevice& operator=(const SimulatedHidDevice&) = delete;

    HidTransfer SendFeatureReport(const uint8_t* data, size_t length) override;
    HidTransfer GetFeatureReport(uint8_t* data, size_t length) override;

private:
    // A transfer on any other collection stalls, or finds the node gone.
    HidTransfer NoFeatureReports() const;
    // Called with the state's lock held.
    void Record(bool send, const uint8_t* data, size_t length, uint8_t byte1, const HidTransfer& result);

    std::shared_ptr<SimulatedMouseState> m_state;
    HidNodes::Kind m_kind;
    uint64_t m_generation = 0;
};
