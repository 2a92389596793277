#include "motion/PollingRateStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint64_t kMs = 1'000'000;

// Made-up stamps: what a reader would have recorded in each situation.
class Stamps {
public:
    // `count` reports `intervalNs` apart, starting one interval after the last stamp (or at `startNs`).
    Stamps& Steady(uint64_t intervalNs, size_t count) {
        for (size_t i = 0; i < count; ++i)
            Add(Last() + intervalNs);
        return *this;
    }
    // The same with a small repeating jitter of +-jitterNs around each report's time.
    Stamps& Jittered(uint64_t intervalNs, size_t count, int64_t jitterNs) {
        const uint64_t base = Last();
        static constexpr int kPattern[] = {0, 1, -1, 1, 0, -1, 1, -1};
        for (size_t i = 1; i <= count; ++i)
            Add(base + i * intervalNs + static_cast<uint64_t>(kPattern[i % 8] * jitterNs));
        return *this;
    }
    Stamps& Pause(uint64_t ns) {
        Add(Last() + ns);
        return *this;
    }
    // Every `nth` report of a steady run never arrives.
    Stamps& Losing(uint64_t intervalNs, size_t count, size_t nth) {
        uint64_t due = Last();
        for (size_t i = 1; i <= count; ++i) {
            due += intervalNs;
            if (i % nth != 0)
                Add(due);
        }
        return *this;
    }
    // A steady run held up once for `stallNs` (the sender or the reader), then drained one report per
    // `drainNs` until the backlog is gone and the reports are on time again.
    Stamps& Stalled(uint64_t intervalNs, size_t count, uint64_t stallNs, uint64_t drainNs) {
        const uint64_t base = Last();
        uint64_t previous = 0;
        for (size_t i = 1; i <= count; ++i) {
            const uint64_t read = std::max({base + i * intervalNs, base + stallNs, previous + drainNs});
            Add(read);
            previous = read;
        }
        return *this;
    }
    // A reader away for `intervals` report intervals: hidraw kept the first 64 for it and dropped the rest;
    // it reads those 64 at once and goes on on time.
    Stamps& ReaderAway(uint64_t intervalNs, size_t intervals) {
        const uint64_t base = Last();
        const uint64_t wake = base + intervals * intervalNs + 10'000;
        for (size_t i = 0; i < kReaderQueueReports; ++i)
            Add(wake + i * 500);
        return *this;
    }
    // A reader that wakes only every `batch` reports and then reads them all, 1 us apart.
    Stamps& Bunched(uint64_t intervalNs, size_t count, size_t batch) {
        const uint64_t base = Last();
        for (size_t done = 0; done < count; done += batch) {
            const uint64_t wake = base + (done + batch) * intervalNs + 20'000;
            for (size_t i = 0; i < batch && done + i < count; ++i)
                Add(wake + i * 1000);
        }
        return *this;
    }
    const std::vector<uint64_t>& Get() const { return m_stamps; }

private:
    uint64_t Last() const { return m_stamps.empty() ? 5'000 * kMs : m_stamps.back(); }
    void Add(uint64_t stamp) { m_stamps.push_back(stamp); }
    std::vector<uint64_t> m_stamps;
};

constexpr uint64_t k8000 = 125'000; // ns
constexpr uint64_t k1000 = 1'000'000;

struct Case {
    std::string name;
    uint32_t configuredHz;
    std::function<Stamps()> stamps;
    double measuredHz; // expected, within 0.5%
    uint64_t bursts;
    double shareMin, shareMax; // of the time in motion at the configured rate
    uint64_t lostGaps;
    double p50Us; // within 4%
    bool reached;
};

TEST(PollingRateStats, Situations) {
    const std::vector<Case> cases{
        {"steady 8000 Hz", 8000, [] { return Stamps().Steady(k8000, 8000); }, 8000, 1, 0.999, 1.0, 0, 125, true},
        {"8000 Hz with jitter", 8000, [] { return Stamps().Jittered(k8000, 8000, 3'000); }, 8000, 1, 0.999, 1.0, 0, 125,
         true},
        {"hub capped at 1000 Hz, 8000 configured", 8000, [] { return Stamps().Steady(k1000, 1500); }, 1000, 1, 0, 0, 0,
         1000, false},
        {"bursts and pauses", 8000,
         [] {
             return Stamps()
                 .Steady(k8000, 4000)
                 .Pause(300 * kMs)
                 .Steady(k8000, 4000)
                 .Pause(2000 * kMs)
                 .Steady(k8000, 4000);
         },
         8000, 3, 0.999, 1.0, 0, 125, true},
        {"a 5 ms stall drained at 70 us a report", 8000,
         [] { return Stamps().Steady(k8000, 4000).Stalled(k8000, 4000, 5 * kMs, 70'000); }, 8000, 1, 0.99, 1.0, 0, 125,
         true},
        {"a 5 ms pause", 8000, [] { return Stamps().Steady(k8000, 4000).Pause(5 * kMs).Steady(k8000, 4000); }, 8000, 2,
         0.999, 1.0, 0, 125, true},
        {"every 10th report lost", 8000, [] { return Stamps().Losing(k8000, 8000, 10); }, 7200, 1, 0, 0, 799, 125,
         false},
        {"a reader waking every 30 reports", 8000, [] { return Stamps().Bunched(k8000, 8100, 30); }, 8000, 1, 1.0, 1.0,
         0, 125, true},
        {"125 Hz", 125, [] { return Stamps().Steady(8 * k1000, 250); }, 125, 1, 0.999, 1.0, 0, 8000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint64_t> stamps = c.stamps().Get();
        const PollingRateStats stats = MeasurePollingRate(stamps, c.configuredHz);
        EXPECT_EQ(stats.configuredHz, c.configuredHz);
        EXPECT_EQ(stats.reports, stamps.size());
        EXPECT_NEAR(stats.measuredHz, c.measuredHz, c.measuredHz * 0.005);
        EXPECT_EQ(stats.bursts, c.bursts);
        EXPECT_GE(stats.onRateShare, c.shareMin);
        EXPECT_LE(stats.onRateShare, c.shareMax);
        EXPECT_EQ(stats.lostGaps, c.lostGaps);
        EXPECT_NEAR(stats.p50Us, c.p50Us, c.p50Us * 0.04);
        EXPECT_LE(stats.p50Us, stats.p99Us);
        EXPECT_LE(stats.p99Us, stats.maxUs);
        EXPECT_EQ(stats.ReachedConfigured(), c.reached);
    }
}

// Motion time is the time inside bursts: the pauses between them count for nothing, whatever their length.
TEST(PollingRateStats, PausesDoNotCountAsMotion) {
    const auto stamps = Stamps().Steady(k8000, 801).Pause(500 * kMs).Steady(k8000, 800).Get();
    const PollingRateStats stats = MeasurePollingRate(stamps, 8000);
    EXPECT_EQ(stats.bursts, 2u);
    // Each burst is timed from its first report: 800 intervals each.
    EXPECT_EQ(stats.motionNs, 1600 * k8000);
    EXPECT_EQ(stats.reportsInMotion, 1600u);
}

// Reports hidraw dropped because this reader's queue was full were received by the machine: they count into
// the rate, and apart from the lost ones.
TEST(PollingRateStats, AReaderThatFellBehind) {
    const auto stamps = Stamps().Steady(k8000, 4000).ReaderAway(k8000, 160).Steady(k8000, 4000).Get();
    const PollingRateStats stats = MeasurePollingRate(stamps, 8000);
    EXPECT_EQ(stats.readerFellBehind, 1u);
    EXPECT_EQ(stats.readerDropped, 96u);
    EXPECT_EQ(stats.lostGaps, 0u);
    EXPECT_EQ(stats.bursts, 1u);
    EXPECT_NEAR(stats.measuredHz, 8000, 8);
    EXPECT_TRUE(stats.ReachedConfigured());

    // Away long enough for the silence to look like a pause: the full queue says the mouse was moving.
    const auto longer = Stamps().Steady(k8000, 4000).ReaderAway(k8000, 1000).Steady(k8000, 4000).Get();
    const PollingRateStats away = MeasurePollingRate(longer, 8000);
    EXPECT_EQ(away.bursts, 1u);
    EXPECT_EQ(away.readerDropped, 936u);
    EXPECT_NEAR(away.measuredHz, 8000, 8);
}

// Lost reports are counted as gaps and as the reports they would have held; a late report whose followers
// arrive at once is a delay, not a loss.
TEST(PollingRateStats, LostReportsAgainstALateOne) {
    Stamps lost;
    lost.Steady(k8000, 1000).Pause(3 * k8000).Steady(k8000, 1000).Pause(2 * k8000).Steady(k8000, 1000);
    const PollingRateStats lossy = MeasurePollingRate(lost.Get(), 8000);
    EXPECT_EQ(lossy.lostGaps, 2u);
    EXPECT_EQ(lossy.lostReports, 3u);
    EXPECT_NEAR(lossy.maxUs, 375, 1);

    Stamps late;
    late.Steady(k8000, 1000).Pause(3 * k8000);
    const uint64_t wake = late.Get().back();
    std::vector<uint64_t> stamps = late.Get();
    stamps.push_back(wake + 1000);
    stamps.push_back(wake + 2000); // the two held back behind it, read at once
    for (int i = 1; i <= 1000; ++i)
        stamps.push_back(wake + 2000 + i * k8000);
    const PollingRateStats delayed = MeasurePollingRate(stamps, 8000);
    EXPECT_EQ(delayed.lostGaps, 0u);
    EXPECT_EQ(delayed.bursts, 1u);
    EXPECT_NEAR(delayed.measuredHz, 8000, 40);
}

TEST(PollingRateStats, NothingToMeasure) {
    for (const std::vector<uint64_t>& stamps : {std::vector<uint64_t>{}, std::vector<uint64_t>{42 * kMs}}) {
        const PollingRateStats stats = MeasurePollingRate(stamps, 8000);
        EXPECT_EQ(stats.reports, stamps.size());
        EXPECT_FALSE(stats.Measured());
        EXPECT_FALSE(stats.ReachedConfigured());
        EXPECT_EQ(stats.measuredHz, 0);
        EXPECT_EQ(stats.bursts, 0u);
        EXPECT_EQ(stats.maxUs, 0);
    }
    // Reports seconds apart are single-report bursts: a mouse touched now and then, no motion to time.
    const auto sparse = Stamps().Steady(1000 * kMs, 5).Get();
    EXPECT_FALSE(MeasurePollingRate(sparse, 8000).Measured());
    // Without a configured rate there is nothing to compare with.
    EXPECT_FALSE(MeasurePollingRate(Stamps().Steady(k8000, 100).Get(), 0).Measured());
}

// The histogram the check window draws holds the intervals p50, p99 and max come from: the same measurement,
// the same figures, and the marked percentiles fall in the bins where its counts cross 50% and 99%.
TEST(IntervalHistogram, HoldsTheIntervalsThePercentilesComeFrom) {
    const struct {
        const char* what;
        std::vector<uint64_t> stamps;
        uint32_t configuredHz;
    } cases[] = {
        {"jittered 8000", Stamps().Jittered(k8000, 4000, 20'000).Get(), 8000},
        {"a late reader's bunches", Stamps().Steady(k8000, 800).Bunched(k8000, 800, 8).Steady(k8000, 800).Get(), 8000},
        {"lost reports at 1000", Stamps().Losing(k1000, 2000, 50).Get(), 1000},
        {"a pause between bursts", Stamps().Steady(k8000, 1000).Pause(300 * kMs).Steady(k8000, 1000).Get(), 8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Bins of a twentieth of the configured interval, up to five intervals; counts left over from before.
        IntervalHistogram histogram{
            .binUs = 1e6 / c.configuredHz / 20, .counts = std::vector<uint64_t>(100, 7), .beyond = 3};
        const PollingRateStats stats = MeasurePollingRate(c.stamps, c.configuredHz, histogram);
        const PollingRateStats plain = MeasurePollingRate(c.stamps, c.configuredHz);
        ASSERT_TRUE(stats.Measured());
        EXPECT_EQ(stats.measuredHz, plain.measuredHz);
        EXPECT_EQ(stats.p50Us, plain.p50Us);
        EXPECT_EQ(stats.p99Us, plain.p99Us);
        EXPECT_EQ(stats.reportsInMotion, plain.reportsInMotion);

        uint64_t total = histogram.beyond;
        for (uint64_t count : histogram.counts)
            total += count;
        EXPECT_EQ(total, stats.reportsInMotion);
        const auto binOf = [&](double us) {
            return static_cast<size_t>(us / histogram.binUs);
        };
        const auto crossing = [&](double share) {
            uint64_t sum = 0;
            for (size_t i = 0; i < histogram.counts.size(); ++i) {
                sum += histogram.counts[i];
                if (static_cast<double>(sum) >= share * static_cast<double>(total))
                    return i;
            }
            return histogram.counts.size();
        };
        EXPECT_EQ(crossing(0.50), binOf(stats.p50Us));
        if (stats.p99Us < histogram.binUs * static_cast<double>(histogram.counts.size())) {
            EXPECT_EQ(crossing(0.99), binOf(stats.p99Us));
        }
        if (stats.maxUs >= histogram.binUs * static_cast<double>(histogram.counts.size())) {
            EXPECT_GT(histogram.beyond, 0u);
        }
    }
}

} // namespace
