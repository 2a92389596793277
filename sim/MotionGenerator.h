#pragma once

#include "device/StopSignal.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

class SimulatedMouse;

// How the simulated hand moves the mouse: in circles, in bursts with pauses between them (each a half to
// one and a half times the length given, as a hand's are), each report a little early or late as a real
// sensor's are.
struct MotionPattern {
    uint32_t burstMs = 700;
    uint32_t pauseMs = 300;    // 0: no pauses, bursts of exactly burstMs back to back
    uint32_t jitterMicros = 4; // each report within this much of its time, never beyond a quarter interval
    bool recordPosts = false;  // keep the time of every report posted (PostTimes): a test judges a reader by it
};

// Moves a SimulatedMouse: one thread posts its motion reports at the mouse's polling rate (read again at the
// start of every burst, so a rate set meanwhile takes effect), each at an absolute deadline on
// CLOCK_MONOTONIC, so a late wake does not shift the reports after it and 8000 a second really are 8000.
// Honours the mouse's MotionFaults delay; the drops happen in the mouse.
class MotionGenerator {
public:
    MotionGenerator(SimulatedMouse& mouse, MotionPattern pattern);
    // Stops the thread.
    ~MotionGenerator();
    MotionGenerator(const MotionGenerator&) = delete;
    MotionGenerator& operator=(const MotionGenerator&) = delete;

    // False when no thread or stop signal could be had.
    bool Start();
    void Stop();
    uint64_t ReportsPosted() const { return m_posted.load(); }
    // With recordPosts, once stopped: when each report was posted (CLOCK_MONOTONIC, ns), in order. A busy
    // machine wakes the hand late now and then; these say when the reports really left.
    const std::vector<uint64_t>& PostTimes() const { return m_postTimes; }

private:
    void Run();

    SimulatedMouse& m_mouse;
    MotionPattern m_pattern;
    StopSignal m_stop;
    std::thread m_thread;
    std::atomic<uint64_t> m_posted{0};
    std::vector<uint64_t> m_postTimes; // written by the thread only, read after Stop
};
