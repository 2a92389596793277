/*
 * Supplies the time behind SleepMs and CurrentClock: the real clock by default, or one installed
 * with SetClock. The virtual clock returns from a wait at once and adds it to its own time, with
 * one mutex guarding both that time and the list of waits.
 */
#include "device/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

void RealClock::Sleep(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint64_t RealClock::NowMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void VirtualClock::Sleep(uint32_t ms) {
    std::lock_guard lock(m_mutex);
    m_waits.push_back(ms);
    // Sleep(50) followed by Advance(20) moves the time on by 70 but records only the wait of 50.
    m_now += ms;
}

uint64_t VirtualClock::NowMs() {
    std::lock_guard lock(m_mutex);
    return m_now;
}

void VirtualClock::Advance(uint32_t ms) {
    std::lock_guard lock(m_mutex);
    m_now += ms;
}

std::vector<uint32_t> VirtualClock::Waits() {
    std::lock_guard lock(m_mutex);
    return m_waits;
}

uint64_t VirtualClock::TotalWaitMs() {
    std::lock_guard lock(m_mutex);
    uint64_t total = 0;
    for (uint32_t w : m_waits)
        total += w;
    return total;
}

void VirtualClock::ClearWaits() {
    std::lock_guard lock(m_mutex);
    m_waits.clear();
}

namespace {
RealClock g_realClock;
// Swapping the pointer is atomic, but an installed clock must outlive every call still using it.
std::atomic<Clock*> g_clock{&g_realClock};
} // namespace

Clock& CurrentClock() {
    return *g_clock.load();
}

void SetClock(Clock* clock) {
    g_clock.store(clock ? clock : &g_realClock);
}

void SleepMs(uint32_t ms) {
    CurrentClock().Sleep(ms);
}
