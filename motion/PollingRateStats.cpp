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

} // namespace

PollingRateStats MeasurePollingRate(std::span<const uint64_t> given, uint32_t configuredHz) {
    PollingRateStats stats;
    stats.configuredHz = configuredHz;
    stats.reports = given.size();
    if (configuredHz == 0 || given.size() < 2)
        return stats;
    // One reader thread on a monotonic clock never goes back; should a caller's stamps do, they are taken in
    // time order, as the look-ahead below needs.
    std::vector<uint64_t> sorted;
    if (!std::is_sorted(given.begin(), given.end())) {
        sorted.assign(given.begin(), given.end());
        std::sort(sorted.begin(), sorted.end());
    }
    const std::span<const uint64_t> stamps = sorted.empty() ? given : std::span<const uint64_t>(sorted);

    const double configuredNs = 1e9 / configuredHz;
    const std::vector<ReadGroup> groups = GroupReads(stamps, configuredNs * kBunchedFraction);
    // Never slower than the slowest polling a USB mouse gets: a mouse touched now and then must not turn
    // its silences into one long burst.
    const double referenceNs =
        std::clamp(TypicalSpacingNs(groups), configuredNs, std::max(configuredNs, kSlowestPollNs));
    const double burstGapNs = kBurstGapIntervals * referenceNs;
    const double windowNs = std::max(static_cast<double>(kOnRateWindowNs), kOnRateWindowIntervals * configuredNs);

    std::vector<std::pair<double, size_t>> spacings; // (spacing, reports) of every timed wake
    double onRateNs = 0;
    auto onRate = [&](double reports, double ns) {
        return ns > 0 && std::abs(reports * 1e9 / ns - configuredHz) <= kOnRateTolerance * configuredHz;
    };

    // One burst: groups [begin, end). Its first group came after a silence that says nothing about when its
    // reports arrived, so the burst is timed from that group's last stamp on.
    auto measureBurst = [&](size_t begin, size_t end) {
        if (end - begin < 2)
            return;
        const uint64_t start = stamps[groups[begin].Last()];
        const uint64_t stop = stamps[groups[end - 1].Last()];
        if (stop <= start)
            return;
        ++stats.bursts;
        stats.motionNs += stop - start;

        // Stretches of at least windowNs, cut between wakes; a short rest joins the stretch before it.
        uint64_t windowStart = start;
        uint64_t windowReports = 0;
        double closedNs = 0, closedReports = 0; // the last closed stretch of this burst, not judged yet
        auto closeWindow = [&](uint64_t now) {
            if (static_cast<double>(now - windowStart) < windowNs)
                return;
            if (closedNs > 0 && onRate(closedReports, closedNs))
                onRateNs += closedNs;
            closedNs = static_cast<double>(now - windowStart);
            closedReports = static_cast<double>(windowReports);
            windowStart = now;
            windowReports = 0;
        };
        for (size_t g = begin + 1; g < end; ++g) {
            const ReadGroup& group = groups[g];
            // A silence of k intervals brings k reports. Fewer, and not made up for by the reports that follow
            // (a backlog drained after a stall was only late), were lost. The look-ahead grows with the silence:
            // a longer backlog takes longer to drain.
            const double intervals = std::round(group.silenceNs / referenceNs);
            const double missing = intervals - static_cast<double>(group.count);
            double deficit = 0;
            if (missing >= 1) {
                const double from = static_cast<double>(stamps[groups[g - 1].Last()]);
                const double beyond =
                    std::min(std::max(kLossLookAheadIntervals, 2 * intervals),
                             std::floor(static_cast<double>(stop - stamps[group.Last()]) / referenceNs));
                const double window = from + (intervals + beyond + 0.5) * referenceNs;
                deficit = std::min(missing, intervals + beyond - static_cast<double>(CountIn(stamps, from, window)));
            }
            // A full queue: the reports beyond it were delivered and dropped for this reader alone. They count
            // as received, each at its interval.
            if (group.count >= kReaderQueueReports && deficit >= 1) {
                const auto dropped = static_cast<uint64_t>(deficit);
                ++stats.readerFellBehind;
                stats.readerDropped += dropped;
                stats.reportsInMotion += group.count + dropped;
                spacings.emplace_back(group.silenceNs / static_cast<double>(group.count + dropped),
                                      group.count + dropped);
                windowReports += group.count + dropped;
                closeWindow(stamps[group.Last()]);
                continue;
            }
            stats.reportsInMotion += group.count;
            spacings.emplace_back(group.SpacingNs(), group.count);
            // Lost on the way: the silence close to a whole number of intervals, as a poll that brought nothing.
            if (deficit >= 1 && std::abs(group.silenceNs - intervals * referenceNs) <= referenceNs / 4) {
                ++stats.lostGaps;
                stats.lostReports += static_cast<uint64_t>(deficit);
            }

            windowReports += group.count;
            closeWindow(stamps[group.Last()]);
        }
        // The rest: its own stretch in a burst too short for one, else part of the last one.
        closedNs += static_cast<double>(stop - windowStart);
        closedReports += static_cast<double>(windowReports);
        if (onRate(closedReports, closedNs))
            onRateNs += closedNs;
    };

    // A silence ends a burst when the reports after it do not catch up: after a pause the mouse goes on at
    // its rate, while after a stall (the sender or the reader held up) the backlog follows as fast as it can
    // be read. So the reports of twice the silence are counted: about 2k after a stall of k intervals, about
    // k + 1 after a pause; the line between them lies halfway.
    auto pauses = [&](size_t g) {
        const ReadGroup& group = groups[g];
        // A full queue was filling all along: whatever the silence, the mouse was moving.
        if (group.SpacingNs() <= burstGapNs || group.count >= kReaderQueueReports)
            return false;
        const double from = static_cast<double>(stamps[groups[g - 1].Last()]);
        const double arrived = static_cast<double>(CountIn(stamps, from, from + 2 * group.silenceNs));
        const double intervals = group.silenceNs / referenceNs;
        return arrived < (2 * intervals + intervals + 1) / 2;
    };
    size_t burstBegin = 0;
    for (size_t g = 1; g < groups.size(); ++g) {
        if (pauses(g)) {
            measureBurst(burstBegin, g);
            burstBegin = g;
        }
    }
    measureBurst(burstBegin, groups.size());

    if (!stats.Measured())
        return PollingRateStats{configuredHz, stats.reports};
    const double motionNs = static_cast<double>(stats.motionNs);
    stats.measuredHz = static_cast<double>(stats.reportsInMotion) * 1e9 / motionNs;
    stats.onRateShare = std::min(1.0, onRateNs / motionNs);
    std::sort(spacings.begin(), spacings.end());
    stats.p50Us = Percentile(spacings, stats.reportsInMotion, 0.50) / 1000.0;
    stats.p99Us = Percentile(spacings, stats.reportsInMotion, 0.99) / 1000.0;
    stats.maxUs = spacings.back().first / 1000.0;
    return stats;
}
