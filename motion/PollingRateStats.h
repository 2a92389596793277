#pragma once

#include "device/HidBackend.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// What the time stamps of the mouse's motion reports say about the polling rate this machine really
// receives. A pure function of the stamps (CLOCK_MONOTONIC, nanoseconds, in the order they were read) and
// of the configured rate, so that `vexilctl rate`, the benchmark and the tests all judge the same way.
//
// How the stamps are read:
// - A still mouse sends nothing, so only bursts of motion count. A silence longer than kBurstGapIntervals
//   report intervals ends a burst, unless the reports after it catch up with it: then it was a stall (the
//   mouse's side or the reader held up) and its backlog follows. The interval is the configured one, or
//   the one the machine typically delivers when that is longer (up to 8 ms, the slowest polling of a USB
//   mouse): a hub that passes 1000 reports a second of a mouse set to 8000 must show as 1000 a second,
//   not as a thousand one-report bursts.
// - Reports read back to back (closer than half the configured interval) were queued by hidraw while the
//   reader was late, or sent late and caught up at once; they arrived during the silence before them.
//   That silence is shared out over them, so a reader that woke late neither looks like a pause nor like
//   a jittery mouse.
// - A silence near a whole number of intervals, longer than the reports read after it account for, and
//   not made up for by the reports that follow, looks like lost reports.
// - A wake that read a full hidraw queue (kReaderQueueReports) after a longer silence is the reader having
//   fallen behind: the machine did deliver the reports hidraw had to drop, so they count into the measured
//   rate, and apart from the lost ones (they are this reader's loss, not the mouse's or the machine's).
constexpr double kBurstGapIntervals = 4.0;
// Reports read closer together than this share of the configured interval were read at one wake. USB
// delivers on a grid of the interval, so anything well inside one interval is a backlog, not a new poll.
constexpr double kBunchedFraction = 0.5;
// A stretch of motion runs "at the configured rate" when its rate is within this share of it.
constexpr double kOnRateTolerance = 0.05;
// The stretches whose rate is judged: at least this long, and at least kOnRateWindowIntervals intervals.
constexpr uint64_t kOnRateWindowNs = 100'000'000;
constexpr double kOnRateWindowIntervals = 40.0;

struct PollingRateStats {
    uint32_t configuredHz = 0;
    uint64_t reports = 0;         // every stamp given
    uint64_t reportsInMotion = 0; // reports counted into the measured rate (readerDropped among them)
    uint64_t bursts = 0;          // bursts of motion that could be timed
    uint64_t motionNs = 0;        // time in motion
    double measuredHz = 0;        // reportsInMotion per second of motion; 0 without motion
    double onRateShare = 0;       // share of motionNs within kOnRateTolerance of the configured rate, 0..1
    // Report intervals inside bursts, in microseconds.
    double p50Us = 0;
    double p99Us = 0;
    double maxUs = 0;
    uint64_t lostGaps = 0;         // silences that look like lost reports
    uint64_t lostReports = 0;      // how many reports they would have held
    uint64_t readerFellBehind = 0; // wakes that found the reader's queue full
    uint64_t readerDropped = 0;    // reports hidraw dropped for it meanwhile

    bool Measured() const { return motionNs > 0 && reportsInMotion > 0; }
    bool ReachedConfigured() const {
        return Measured() && measuredHz >= static_cast<double>(configuredHz) * (1.0 - kOnRateTolerance);
    }
};

// Stamps that go backwards count as read at once. A configured rate of 0 measures nothing.
PollingRateStats MeasurePollingRate(std::span<const uint64_t> stampsNs, uint32_t configuredHz);

// The report intervals inside bursts, the ones p50, p99 and max are taken from, counted into bins of binUs:
// bin i holds the intervals from i * binUs up to (i + 1) * binUs, beyond those past the last bin.
struct IntervalHistogram {
    double binUs = 0;
    std::vector<uint64_t> counts;
    uint64_t beyond = 0;
};

// The same measurement, with the histogram filled in as well (its binUs and number of bins as given; both
// counts start again from 0).
PollingRateStats MeasurePollingRate(std::span<const uint64_t> stampsNs, uint32_t configuredHz,
                                    IntervalHistogram& histogram);
