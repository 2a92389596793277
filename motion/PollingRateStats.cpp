#include "motion/PollingRateStats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// Reports taken at one wake of the reader: stamps [first, first + count), and the silence before them
// (from the previous group's last stamp to this group's first), during which they arrived.
struct ReadGroup {
    size_t first = 0;
    size_t count = 0;
    double silenceNs = 0;

    size_t Last() const { return first + count - 1; }
    double SpacingNs() const { return silenceNs / static_cast<double>(count); }
};

std::vector<ReadGroup> GroupReads(std::span<const uint64_t> stamps, double bunchedNs) {
    std::vector<ReadGroup> groups{{0, 1, 0}};
    for (size_t i = 1; i < stamps.size(); ++i) {
        const double interval = stamps[i] > stamps[i - 1] ? static_cast<double>(stamps[i] - stamps[i - 1]) : 0.0;
        if (interval < bunchedNs)
            ++groups.back().count;
        else
            groups.push_back({i, 1, interval});
    }
    return groups;
}

// The spacing the machine typically delivers: the median over every wake but the first.
double TypicalSpacingNs(const std::vector<ReadGroup>& groups) {
    std::vector<double> spacings;
    spacings.reserve(groups.size());
    for (size_t g = 1; g < groups.size(); ++g)
        spacings.push_back(groups[g].SpacingNs());
    if (spacings.empty())
        return 0;
    const auto middle = spacings.begin() + static_cast<std::ptrdiff_t>(spacings.size() / 2);
    std::nth_element(spacings.begin(), middle, spacings.end());
    return *middle;
}

// Stamps in (from, to].
size_t CountIn(std::span<const uint64_t> stamps, double from, double to) {
    const auto after = [&](double t) {
        return std::upper_bound(stamps.begin(), stamps.end(), t,
                                [](double value, uint64_t stamp) { return value < static_cast<double>(stamp); });
    };
    return static_cast<size_t>(after(to) - after(from));
}

// The smallest spacing that at least `share` of the reports do not exceed; `weighted` sorted by spacing.
double Percentile(const std::vector<std::pair<double, size_t>>& weighted, uint64_t total, double share) {
    const double needed = std::ceil(share * static_cast<double>(total));
    uint64_t seen = 0;
    for (const auto& [spacing, count] : weighted) {
        seen += count;
        if (static_cast<double>(seen) >= needed)
            return spacing;
    }
    return weighted.empty() ? 0 : weighted.back().first;
}

// How far past a silence the reports are counted, at least, to tell a loss from a late report.
constexpr double kLossLookAheadIntervals = 32;

// 125 reports a second, the slowest rate of the mouse and of USB mouse polling.
constexpr double kSlowestPollNs = 8'000'000;

// The stamps in time order: the look-ahead counts need them so. One reader thread on a monotonic clock never
// goes back; should a caller's stamps do, they are sorted into `storage`.
std::span<const uint64_t> InTimeOrder(std::span<const uint64_t> given, std::vector<uint64_t>& storage) {
    if (std::is_sorted(given.begin(), given.end()))
        return given;
    storage.assign(given.begin(), given.end());
    std::sort(storage.begin(), storage.end());
    return storage;
}

// Judges one burst's stretches of motion against the configured rate: stretches of at least windowNs, cut
// between wakes, a short rest joining the stretch before it. Each closed stretch is judged only once the next
// one closes, because the rest may still join it.
class OnRateStretches {
public:
    OnRateStretches(uint64_t start, double windowNs, uint32_t configuredHz, double& onRateNs)
        : m_windowNs(windowNs), m_configuredHz(configuredHz), m_onRateNs(onRateNs), m_windowStart(start) {}

    // Reports read at one wake, the last of them at `now`.
    void Add(uint64_t reports, uint64_t now) {
        m_windowReports += reports;
        if (static_cast<double>(now - m_windowStart) < m_windowNs)
            return;
        if (m_closedNs > 0)
            Judge(m_closedReports, m_closedNs);
        m_closedNs = static_cast<double>(now - m_windowStart);
        m_closedReports = static_cast<double>(m_windowReports);
        m_windowStart = now;
        m_windowReports = 0;
    }

    // The rest: its own stretch in a burst too short for one, else part of the last one.
    void Finish(uint64_t stop) {
        m_closedNs += static_cast<double>(stop - m_windowStart);
        m_closedReports += static_cast<double>(m_windowReports);
        Judge(m_closedReports, m_closedNs);
    }

private:
    void Judge(double reports, double ns) {
        if (ns > 0 && std::abs(reports * 1e9 / ns - m_configuredHz) <= kOnRateTolerance * m_configuredHz)
            m_onRateNs += ns;
    }

    const double m_windowNs;
    const uint32_t m_configuredHz;
    double& m_onRateNs; // one running sum over every burst, in the order the stretches close
    uint64_t m_windowStart;
    uint64_t m_windowReports = 0;
    double m_closedNs = 0, m_closedReports = 0; // the last closed stretch of this burst, not judged yet
};

// One measurement: the stamps grouped into wakes, the interval they are judged against, and the figures the
// bursts add up to, in `stats`.
class RateMeasurement {
public:
    RateMeasurement(std::span<const uint64_t> stamps, uint32_t configuredHz, PollingRateStats& stats)
        : m_stamps(stamps), m_configuredHz(configuredHz), m_configuredNs(1e9 / configuredHz), m_stats(stats),
          m_groups(GroupReads(stamps, m_configuredNs * kBunchedFraction)),
          // Never slower than the slowest polling a USB mouse gets: a mouse touched now and then must not turn
          // its silences into one long burst.
          m_referenceNs(
              std::clamp(TypicalSpacingNs(m_groups), m_configuredNs, std::max(m_configuredNs, kSlowestPollNs))),
          m_burstGapNs(kBurstGapIntervals * m_referenceNs),
          m_windowNs(std::max(static_cast<double>(kOnRateWindowNs), kOnRateWindowIntervals * m_configuredNs)) {}

    // Cuts the wakes into bursts at every pause and measures each.
    void MeasureBursts() {
        size_t burstBegin = 0;
        for (size_t g = 1; g < m_groups.size(); ++g) {
            if (Pauses(g)) {
                MeasureBurst(burstBegin, g);
                burstBegin = g;
            }
        }
        MeasureBurst(burstBegin, m_groups.size());
    }

    // The rate, the share on it and the spacings' percentiles, from what the bursts added up.
    void Summarise() {
        const double motionNs = static_cast<double>(m_stats.motionNs);
        m_stats.measuredHz = static_cast<double>(m_stats.reportsInMotion) * 1e9 / motionNs;
        m_stats.onRateShare = std::min(1.0, m_onRateNs / motionNs);
        std::sort(m_spacings.begin(), m_spacings.end());
        m_stats.p50Us = Percentile(m_spacings, m_stats.reportsInMotion, 0.50) / 1000.0;
        m_stats.p99Us = Percentile(m_spacings, m_stats.reportsInMotion, 0.99) / 1000.0;
        m_stats.maxUs = m_spacings.back().first / 1000.0;
    }

    // The spacings the percentiles came from, binned.
    void Bin(IntervalHistogram& histogram) const {
        for (const auto& [spacingNs, count] : m_spacings) {
            const double bin = histogram.binUs > 0 ? spacingNs / 1000.0 / histogram.binUs : -1;
            if (bin >= 0 && bin < static_cast<double>(histogram.counts.size()))
                histogram.counts[static_cast<size_t>(bin)] += count;
            else
                histogram.beyond += count;
        }
    }

private:
    // A silence ends a burst when the reports after it do not catch up: after a pause the mouse goes on at
    // its rate, while after a stall (the sender or the reader held up) the backlog follows as fast as it can
    // be read. So the reports of twice the silence are counted: about 2k after a stall of k intervals, about
    // k + 1 after a pause; the line between them lies halfway.
    bool Pauses(size_t g) const {
        const ReadGroup& group = m_groups[g];
        // A full queue was filling all along: whatever the silence, the mouse was moving.
        if (group.SpacingNs() <= m_burstGapNs || group.count >= kReaderQueueReports)
            return false;
        const double from = static_cast<double>(m_stamps[m_groups[g - 1].Last()]);
        const double arrived = static_cast<double>(CountIn(m_stamps, from, from + 2 * group.silenceNs));
        const double intervals = group.silenceNs / m_referenceNs;
        return arrived < (2 * intervals + intervals + 1) / 2;
    }

    // One burst: groups [begin, end). Its first group came after a silence that says nothing about when its
    // reports arrived, so the burst is timed from that group's last stamp on.
    void MeasureBurst(size_t begin, size_t end) {
        if (end - begin < 2)
            return;
        const uint64_t start = m_stamps[m_groups[begin].Last()];
        const uint64_t stop = m_stamps[m_groups[end - 1].Last()];
        if (stop <= start)
            return;
        ++m_stats.bursts;
        m_stats.motionNs += stop - start;

        OnRateStretches stretches(start, m_windowNs, m_configuredHz, m_onRateNs);
        for (size_t g = begin + 1; g < end; ++g) {
            const ReadGroup& group = m_groups[g];
            const uint64_t received = CountWake(g, Deficit(g, stop));
            stretches.Add(received, m_stamps[group.Last()]);
        }
        stretches.Finish(stop);
    }

    // A silence of k intervals brings k reports. Fewer, and not made up for by the reports that follow (a
    // backlog drained after a stall was only late), were lost. The look-ahead grows with the silence: a
    // longer backlog takes longer to drain. Returns how many the wake is short of (below 1: none).
    double Deficit(size_t g, uint64_t stop) const {
        const ReadGroup& group = m_groups[g];
        const double intervals = std::round(group.silenceNs / m_referenceNs);
        const double missing = intervals - static_cast<double>(group.count);
        if (missing < 1)
            return 0;
        const double from = static_cast<double>(m_stamps[m_groups[g - 1].Last()]);
        const double beyond = std::min(std::max(kLossLookAheadIntervals, 2 * intervals),
                                       std::floor(static_cast<double>(stop - m_stamps[group.Last()]) / m_referenceNs));
        const double window = from + (intervals + beyond + 0.5) * m_referenceNs;
        return std::min(missing, intervals + beyond - static_cast<double>(CountIn(m_stamps, from, window)));
    }

    // Counts one wake of a burst, `deficit` reports short; returns the reports it counts as received.
    uint64_t CountWake(size_t g, double deficit) {
        const ReadGroup& group = m_groups[g];
        // A full queue: the reports beyond it were delivered and dropped for this reader alone. They count as
        // received, each at its interval.
        if (group.count >= kReaderQueueReports && deficit >= 1) {
            const auto dropped = static_cast<uint64_t>(deficit);
            ++m_stats.readerFellBehind;
            m_stats.readerDropped += dropped;
            m_stats.reportsInMotion += group.count + dropped;
            m_spacings.emplace_back(group.silenceNs / static_cast<double>(group.count + dropped),
                                    group.count + dropped);
            return group.count + dropped;
        }
        m_stats.reportsInMotion += group.count;
        m_spacings.emplace_back(group.SpacingNs(), group.count);
        // Lost on the way: the silence close to a whole number of intervals, as a poll that brought nothing.
        const double intervals = std::round(group.silenceNs / m_referenceNs);
        if (deficit >= 1 && std::abs(group.silenceNs - intervals * m_referenceNs) <= m_referenceNs / 4) {
            ++m_stats.lostGaps;
            m_stats.lostReports += static_cast<uint64_t>(deficit);
        }
        return group.count;
    }

    const std::span<const uint64_t> m_stamps;
    const uint32_t m_configuredHz;
    const double m_configuredNs;
    PollingRateStats& m_stats;
    const std::vector<ReadGroup> m_groups;
    const double m_referenceNs;
    const double m_burstGapNs;
    const double m_windowNs;
    std::vector<std::pair<double, size_t>> m_spacings; // (spacing, reports) of every timed wake
    double m_onRateNs = 0;
};

} // namespace

namespace {

PollingRateStats Measure(std::span<const uint64_t> given, uint32_t configuredHz, IntervalHistogram* histogram) {
    PollingRateStats stats;
    stats.configuredHz = configuredHz;
    stats.reports = given.size();
    if (histogram) {
        std::fill(histogram->counts.begin(), histogram->counts.end(), 0);
        histogram->beyond = 0;
    }
    if (configuredHz == 0 || given.size() < 2)
        return stats;
    std::vector<uint64_t> storage;
    RateMeasurement measurement(InTimeOrder(given, storage), configuredHz, stats);
    measurement.MeasureBursts();
    // Nothing timed: none of the partial figures is worth showing.
    if (!stats.Measured())
        return PollingRateStats{configuredHz, stats.reports};
    measurement.Summarise();
    if (histogram)
        measurement.Bin(*histogram);
    return stats;
}

} // namespace

PollingRateStats MeasurePollingRate(std::span<const uint64_t> given, uint32_t configuredHz) {
    return Measure(given, configuredHz, nullptr);
}

PollingRateStats MeasurePollingRate(std::span<const uint64_t> given, uint32_t configuredHz,
                                    IntervalHistogram& histogram) {
    return Measure(given, configuredHz, &histogram);
}
