#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

// Every wait of the device layer goes through SleepMs, so tests can run the protocol's fixed waits on a
// virtual clock and check exactly which waits happened.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Sleep(uint32_t ms) = 0;
    // Monotonic milliseconds; the simulated firmware measures its processing time with it.
    virtual uint64_t NowMs() = 0;
};

class RealClock final : public Clock {
public:
    void Sleep(uint32_t ms) override;
    uint64_t NowMs() override;
};

// Time moves only when someone sleeps. Records every wait in order. Safe to use from several threads.
class VirtualClock final : public Clock {
public:
    void Sleep(uint32_t ms) override;
    uint64_t NowMs() override;

    void Advance(uint32_t ms); // moves time without recording a wait
    std::vector<uint32_t> Waits();
    uint64_t TotalWaitMs();
    void ClearWaits();

private:
    std::mutex m_mutex;
    uint64_t m_now = 0;
    std::vector<uint32_t> m_waits;
};

Clock& CurrentClock();
// Not owned; nullptr goes back to the real clock.
void SetClock(Clock* clock);
void SleepMs(uint32_t ms);
