#pragma once

#include "motion/MotionReader.h"
#include "motion/PollingRateStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// A reader measured in real time is judged by what the simulated hand really did, not by the rate it was
// asked for: on a busy machine the hand wakes late now and then and posts the reports due meanwhile at
// once, and a reader that shows exactly that is right. The hand records when each report left
// (MotionPattern::recordPosts); the reader's stamps are held against those times.
namespace PostedMotion {

// Takes the reader's stamps until `expected` reports (all the hand posted, less those the mouse says it
// dropped on the way) are in, or 5 s have passed: a reader on a busy machine may still be catching up.
inline std::vector<uint64_t> TakeUntil(MotionReader& reader, const std::function<size_t()>& expected) {
    std::vector<uint64_t> stamps;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        const std::vector<uint64_t> taken = reader.TakeStamps();
        stamps.insert(stamps.end(), taken.begin(), taken.end());
        if (stamps.size() >= expected() || std::chrono::steady_clock::now() > deadline || !reader.Reading())
            return stamps;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Every report posted was read once, in order, and none before it was posted.
inline ::testing::AssertionResult ReadAsPosted(const std::vector<uint64_t>& posted, const std::vector<uint64_t>& read) {
    if (posted.empty())
        return ::testing::AssertionFailure() << "the hand posted nothing";
    if (read.size() != posted.size())
        return ::testing::AssertionFailure() << read.size() << " reports read of the " << posted.size() << " posted";
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i] < posted[i])
            return ::testing::AssertionFailure()
                   << "report " << i << " was read " << (posted[i] - read[i]) << " ns before it was posted";
        if (i > 0 && read[i] < read[i - 1])
            return ::testing::AssertionFailure() << "report " << i << " was read before report " << i - 1;
    }
    return ::testing::AssertionSuccess();
}

// How far behind its schedule (one report every 1/hz s) the hand fell at worst. A report never leaves before
// it is due, so the earliest post against the schedule marks the schedule itself.
inline uint64_t MaxLagNs(const std::vector<uint64_t>& posted, uint32_t hz) {
    if (posted.empty() || hz == 0)
        return 0;
    const double interval = 1e9 / hz;
    double earliest = 0;
    double latest = 0;
    for (size_t i = 0; i < posted.size(); ++i) {
        const double offset = static_cast<double>(posted[i] - posted[0]) - static_cast<double>(i) * interval;
        earliest = i == 0 ? offset : std::min(earliest, offset);
        latest = i == 0 ? offset : std::max(latest, offset);
    }
    return static_cast<uint64_t>(latest - earliest);
}

// Whether the hand kept to its schedule closely enough that the rate it posted at is the configured one
// within 2 %: then the reader's rate has to be the configured one as well.
inline bool KeptTime(const std::vector<uint64_t>& posted, uint32_t hz) {
    return posted.size() > 1 &&
           static_cast<double>(MaxLagNs(posted, hz)) <= 0.02 * static_cast<double>(posted.back() - posted.front());
}

// Whether the reader saw the stream much as the hand posted it: a machine busy enough to hold the reports
// up on their way (the mouse's queue, the emulated kernel's pump, the reader's wakes) for several intervals
// adds silences that were not in what the hand posted; taken for pauses between bursts, they cut the time
// in motion short and push the rate measured from it up. Where they took less than a tenth of the time the
// hand was moving, the rate read has to be the rate posted. Every report still has to arrive, in order.
inline bool SeenAsPosted(const PollingRateStats& read, const PollingRateStats& posted) {
    return static_cast<double>(read.motionNs) >= 0.9 * static_cast<double>(posted.motionNs);
}

} // namespace PostedMotion
