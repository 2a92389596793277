#include "sim/MotionGenerator.h"

#include "device/MotionCollection.h"
#include "sim/SimulatedMouse.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <pthread.h>
#include <random>
#include <sys/prctl.h>
#include <system_error>
#include <vector>

namespace {

constexpr uint64_t kNsPerSecond = 1'000'000'000;

uint64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * kNsPerSecond + static_cast<uint64_t>(now.tv_nsec);
}

void SleepUntil(uint64_t deadlineNs) {
    const timespec deadline{static_cast<time_t>(deadlineNs / kNsPerSecond),
                            static_cast<long>(deadlineNs % kNsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

// A boot-mouse report: no buttons, the move, no wheel.
std::vector<uint8_t> MotionReport(int16_t dx, int16_t dy) {
    std::vector<uint8_t> report(kMotionReportSize, 0);
    report[1] = static_cast<uint8_t>(static_cast<uint16_t>(dx) & 0xFF);
    report[2] = static_cast<uint8_t>(static_cast<uint16_t>(dx) >> 8);
    report[3] = static_cast<uint8_t>(static_cast<uint16_t>(dy) & 0xFF);
    report[4] = static_cast<uint8_t>(static_cast<uint16_t>(dy) >> 8);
    return report;
}

} // namespace

MotionGenerator::MotionGenerator(SimulatedMouse& mouse, MotionPattern pattern) : m_mouse(mouse), m_pattern(pattern) {}

MotionGenerator::~MotionGenerator() {
    Stop();
}

bool MotionGenerator::Start() {
    if (m_thread.joinable() || !m_stop.Valid() || m_stop.Raised())
        return false;
    try {
        m_thread = std::thread(&MotionGenerator::Run, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void MotionGenerator::Stop() {
    m_stop.Raise();
    if (m_thread.joinable())
        m_thread.join();
}

void MotionGenerator::Run() {
    pthread_setname_np(pthread_self(), "vexil-sim-hand");
    // The default timer slack (50 us) would blur a 125 us interval; the deadlines keep the average either way.
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    std::minstd_rand random(12345);
    double angle = 0;
    uint64_t count = 0;

    while (!m_stop.Raised()) {
        const uint32_t hz = std::max<uint32_t>(m_mouse.MotionRateHz(), 1);
        const SimulatedMouse::MotionFaults faults = m_mouse.GetMotionFaults();
        const uint64_t intervalNs = kNsPerSecond / hz;
        const int64_t jitterNs = std::min<int64_t>(int64_t{m_pattern.jitterMicros} * 1000, intervalNs / 4);
        std::uniform_int_distribution<int64_t> jitter(-jitterNs, jitterNs);

        // Without pauses the hand never stops, and the bursts only mark where the rate is read again.
        const bool pausing = m_pattern.pauseMs > 0;
        auto vary = [&](uint32_t ms) {
            return pausing ? std::uniform_int_distribution<uint32_t>(ms / 2, ms + ms / 2)(random) : ms;
        };
        const uint64_t start = MonotonicNs();
        const uint64_t end = start + uint64_t{std::max<uint32_t>(vary(m_pattern.burstMs), 1)} * 1'000'000;
        for (uint64_t due = start + intervalNs; due < end && !m_stop.Raised(); due += intervalNs) {
            uint64_t at = static_cast<uint64_t>(static_cast<int64_t>(due) + jitter(random));
            ++count;
            if (faults.delayEveryNth > 0 && count % static_cast<uint64_t>(faults.delayEveryNth) == 0)
                at += uint64_t{faults.delayMicros} * 1000;
            SleepUntil(at);
            // Circles, one turn a second, a few counts per report as a quick hand at 8000 Hz gives.
            angle += 2 * M_PI / hz;
            // Taken before the report goes: a reader may have it the moment it is queued.
            if (m_pattern.recordPosts)
                m_postTimes.push_back(MonotonicNs());
            m_mouse.QueueMotionReport(MotionReport(static_cast<int16_t>(std::lround(6 * std::cos(angle))),
                                                   static_cast<int16_t>(std::lround(6 * std::sin(angle)))));
            m_posted.fetch_add(1);
        }
        if (pausing && m_stop.WaitFor(std::chrono::milliseconds(vary(m_pattern.pauseMs))))
            break;
    }
}
