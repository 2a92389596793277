#pragma once

#include "device/HidBackend.h"
#include "sim/HidNodes.h"
#include "sim/InputQueue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct SimulatedMouseState;

// An input-report stream of one of the simulated mouse's collections, as a hidraw node's: it takes its
// reports from its own InputQueue and sleeps, without the state's lock, until a report, the mouse going away
// or the stop wakes it.
class SimulatedInputReader final : public HidInputReader {
public:
    // The caller holds the state's lock.
    SimulatedInputReader(std::shared_ptr<SimulatedMouseState> state, HidNodes::Kind kind,
                         std::shared_ptr<InputQueue> queue, const std::string& path);
    ~SimulatedInputReader() override;
    SimulatedInputReader(const SimulatedInputReader&) = delete;
    SimulatedInputReader& operator=(const SimulatedInputReader&) = delete;

    HidTransfer Read(uint8_t* data, size_t length, const StopSignal& stop) override;

private:
    // Called with the state's lock held and a report waiting.
    HidTransfer Take(uint8_t* data, size_t length);

    std::shared_ptr<SimulatedMouseState> m_state;
    HidNodes::Kind m_kind;
    uint64_t m_generation = 0;
    std::shared_ptr<InputQueue> m_queue;
};
