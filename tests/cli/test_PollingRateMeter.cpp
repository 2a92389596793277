/*
 * Checks the parsing of the measuring time, the live line with its bar, and the summary of a
 * polling rate measurement as text and as JSON. The summaries are fed with made-up nanosecond
 * timestamps that go through MeasurePollingRate, so no device or real time is involved. Three
 * streams are used: one at the full rate, one with a gap on the reader's side, and one slower than
 * configured.
 */
#include "cli/PollingRateMeter.h"

#include "motion/PollingRateStats.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stamps start one interval after the one-second mark, so count stamps span count - 1 intervals:
// 8000 of them at 125'000 ns cover just under a second.
std::vector<uint64_t> SteadyStamps(uint64_t intervalNs, size_t count) {
    std::vector<uint64_t> stamps;
    for (size_t i = 1; i <= count; ++i)
        stamps.push_back(1'000'000'000 + i * intervalNs);
    return stamps;
}

TEST(RateSeconds, WholeSecondsInRange) {
    EXPECT_EQ(ParseRateSeconds("1"), 1);
    EXPECT_EQ(ParseRateSeconds("10"), 10);
    EXPECT_EQ(ParseRateSeconds("3600"), 3600);
    // Besides values just outside 1 to 3600, this refuses fractions, words, empty text and hex
    // notation.
    for (const char* bad : {"0", "-3", "3601", "1.5", "ten", "", "0x10"})
        EXPECT_FALSE(ParseRateSeconds(QLatin1String(bad)).has_value()) << bad;
}

// The live line always fits the terminal's line (one column left for the cursor), and its bar is full at
// the configured rate.
TEST(RateLiveLine, FitsTheLineAndFillsAtTheConfiguredRate) {
    // The widths go down to 12 columns, where 11 characters must do, and the counts go far beyond
    // the configured 8000.
    for (int columns : {12, 30, 50, 80, 200}) {
        SCOPED_TRACE(columns);
        for (uint64_t reports : {0ull, 4000ull, 8000ull, 123456ull}) {
            const QString line = RateLiveLine(12, reports, 8000, columns);
            EXPECT_LE(line.size(), columns - 1) << line.toStdString();
        }
    }
    const QString full = RateLiveLine(3, 8000, 8000, 80);
    EXPECT_TRUE(full.startsWith("   3 s    8000 reports/s")) << full.toStdString();
    // At 80 columns the full bar is 40 marks, so 4000 of 8000 reports gives 20. Twice the
    // configured rate ends the line with a plus sign.
    EXPECT_EQ(full.count('#'), 40);
    EXPECT_EQ(RateLiveLine(3, 4000, 8000, 80).count('#'), 20);
    EXPECT_TRUE(RateLiveLine(3, 16000, 8000, 80).endsWith('+'));
}

TEST(RateSummary, SaysWhetherTheConfiguredRateArrived) {
    // One report every 125'000 ns is 1'000'000'000 / 125'000 = 8000 a second.
    const PollingRateStats reached = MeasurePollingRate(SteadyStamps(125'000, 8000), 8000);
    const QString yes = RateSummaryText(reached);
    EXPECT_TRUE(yes.contains("Configured polling rate:  8000 Hz\n")) << yes.toStdString();
    EXPECT_TRUE(yes.contains("Measured polling rate:    8000 Hz")) << yes.toStdString();
    EXPECT_TRUE(yes.contains("At the configured rate:   100% of the time in motion")) << yes.toStdString();
    EXPECT_TRUE(yes.contains("p50 125.0 us")) << yes.toStdString();
    EXPECT_TRUE(yes.contains("This machine receives the configured 8000 Hz.")) << yes.toStdString();
    EXPECT_FALSE(yes.contains("NOT"));
    EXPECT_FALSE(yes.contains("fell behind"));

    // The reader away for 20 ms: 64 reports kept for it, 96 dropped; the machine still received them all.
    std::vector<uint64_t> away = SteadyStamps(125'000, 4000);
    // 160 intervals of 125'000 ns make the 20 ms. Of the 160 reports due in that time, 64 arrive
    // in a burst 500 ns apart, which leaves 96 missing.
    const uint64_t wake = away.back() + 160 * 125'000;
    for (uint64_t i = 0; i < 64; ++i)
        away.push_back(wake + i * 500);
    // The steady rhythm resumes from the last report of the burst, at wake + 63 * 500 ns, so the
    // stamps keep rising.
    for (uint64_t i = 1; i <= 4000; ++i)
        away.push_back(wake + 63 * 500 + i * 125'000);
    const QString behind = RateSummaryText(MeasurePollingRate(away, 8000));
    EXPECT_TRUE(behind.contains("This tool fell behind 1 time (the computer was busy) and missed about 96 reports"))
        << behind.toStdString();
    // The reader's own gap must not count against the machine, so the verdict stays the same as
    // for the unbroken stream.
    EXPECT_TRUE(behind.contains("This machine receives the configured 8000 Hz.")) << behind.toStdString();

    // A hub that passes 1000 reports a second of a mouse set to 8000.
    const PollingRateStats capped = MeasurePollingRate(SteadyStamps(1'000'000, 2000), 8000);
    const QString no = RateSummaryText(capped);
    EXPECT_TRUE(no.contains("This machine did NOT receive the configured 8000 Hz: 1000 Hz measured."))
        << no.toStdString();
    for (const char* cause : {"hub", "USB controller", "kernel's polling", "cannot tell which"})
        EXPECT_TRUE(no.contains(QLatin1String(cause))) << cause;

    const QJsonObject json = RateSummaryJson(capped, "/dev/hidraw7");
    // The rate has to be a JSON number, not text. The tolerance of 1 allows for rounding in the
    // measurement.
    EXPECT_TRUE(json.value("measuredRateHz").isDouble());
    EXPECT_NEAR(json.value("measuredRateHz").toDouble(), 1000, 1);
    EXPECT_EQ(json.value("configuredRateHz").toInt(), 8000);
    EXPECT_FALSE(json.value("reachedConfiguredRate").toBool());
    EXPECT_EQ(json.value("node").toString(), "/dev/hidraw7");
    // JSON intervals are in microseconds while the stamps are in nanoseconds: 1'000'000 ns becomes
    // 1000.
    EXPECT_NEAR(json.value("intervalsUs").toObject().value("p50").toDouble(), 1000, 1);
}

} // namespace
