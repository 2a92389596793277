/*
 * Exercises the rate command's output without a mouse or a real clock: timestamps made up in
 * nanoseconds go through MeasurePollingRate, and the resulting PollingRateStats are rendered as
 * text and as JSON. Where only wording or link data matters, the tests fill PollingRateStats or
 * UsbLink by hand instead of measuring. Text is matched by fragments, so spacing and punctuation
 * inside a fragment are part of what is checked. The tests share no state and can run in any
 * order.
 */
#include "cli/PollingRateMeter.h"

#include "motion/PollingRateStats.h"
#include "motion/UsbLink.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Count stamps enclose count - 1 intervals. The first lies one interval after the 1 s base: with
// 125'000 ns the stamps are 1'000'125'000, 1'000'250'000 and so on, which is 8000 reports a
// second.
std::vector<uint64_t> SteadyStamps(uint64_t intervalNs, size_t count) {
    std::vector<uint64_t> stamps;
    for (size_t i = 1; i <= count; ++i)
        stamps.push_back(1'000'000'000 + i * intervalNs);
    return stamps;
}

// Both ends of the range are accepted, 1 and 3600, and their neighbours 0 and 3601 are refused.
// "0x10" must fail as a whole, neither read as 16 nor cut short to 0.
TEST(RateSeconds, WholeSecondsInRange) {
    EXPECT_EQ(ParseRateSeconds("1"), 1);
    EXPECT_EQ(ParseRateSeconds("10"), 10);
    EXPECT_EQ(ParseRateSeconds("3600"), 3600);
    for (const char* bad : {"0", "-3", "3601", "1.5", "ten", "", "0x10"})
        EXPECT_FALSE(ParseRateSeconds(QLatin1String(bad)).has_value()) << bad;
}

// The live line always fits the terminal's line (one column left for the cursor), and its bar is full at
// the configured rate.
TEST(RateLiveLine, FitsTheLineAndFillsAtTheConfiguredRate) {
    // At 12 columns just 11 characters may be used, fewer than the 24 that the seconds and rate
    // take in the line expected below, so the text itself has to give way, not only the bar.
    // 123456 reports, over 15 times the configured 8000, must not push the line past the edge
    // either.
    for (int columns : {12, 30, 50, 80, 200}) {
        SCOPED_TRACE(columns);
        for (uint64_t reports : {0ull, 4000ull, 8000ull, 123456ull}) {
            const QString line = RateLiveLine(12, reports, 8000, columns);
            EXPECT_LE(line.size(), columns - 1) << line.toStdString();
        }
    }
    const QString full = RateLiveLine(3, 8000, 8000, 80);
    EXPECT_TRUE(full.startsWith("   3 s    8000 reports/s")) << full.toStdString();
    EXPECT_EQ(full.count('#'), 40);
    // The bar is proportional: 4000 of 8000 reports fill half of the 40 cells that 80 columns
    // leave for it.
    EXPECT_EQ(RateLiveLine(3, 4000, 8000, 80).count('#'), 20);
    // Twice the configured rate would need 80 cells; a closing '+' marks the excess instead.
    EXPECT_TRUE(RateLiveLine(3, 16000, 8000, 80).endsWith('+'));
}

TEST(RateSummary, SaysWhetherTheConfiguredRateArrived) {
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
    // 160 intervals of 125 us make the 20 ms pause. As 64 of the reports due in it are delivered
    // on waking, 160 - 64 = 96 are left as dropped.
    const uint64_t wake = away.back() + 160 * 125'000;
    // The kept reports are read back to back, 500 ns apart, far closer than the mouse sends them.
    // This cluster after a long gap is what sets a late reader apart from reports lost on the way.
    for (uint64_t i = 0; i < 64; ++i)
        away.push_back(wake + i * 500);
    // Steady reports resume from the last stamp of the cluster, wake + 63 * 500, which keeps the
    // stamps in ascending order.
    for (uint64_t i = 1; i <= 4000; ++i)
        away.push_back(wake + 63 * 500 + i * 125'000);
    const QString behind = RateSummaryText(MeasurePollingRate(away, 8000));
    EXPECT_TRUE(behind.contains("This tool fell behind 1 time (the computer was busy) and missed about 96 reports"))
        << behind.toStdString();
    // The 96 dropped reports are the reader's loss, so they must not turn the verdict against the
    // machine.
    EXPECT_TRUE(behind.contains("This machine receives the configured 8000 Hz.")) << behind.toStdString();
    const QJsonObject behindJson = RateSummaryJson(MeasurePollingRate(away, 8000), "/dev/hidraw7");
    EXPECT_EQ(behindJson.value("readerFellBehind"), QJsonValue(true));
    EXPECT_EQ(behindJson.value("readerFullQueueWakes"), QJsonValue(1));

    // A hub that passes 1000 reports a second of a mouse set to 8000.
    const PollingRateStats capped = MeasurePollingRate(SteadyStamps(1'000'000, 2000), 8000);
    // One report per 1'000'000 ns is 1000 Hz, an eighth of the configured rate, with perfectly
    // even intervals: regularity alone must not pass as reaching the rate.
    const QString no = RateSummaryText(capped);
    EXPECT_TRUE(no.contains("This machine did NOT receive the configured 8000 Hz: 1000 Hz measured."))
        << no.toStdString();
    for (const char* cause : {"hub", "USB controller", "kernel's polling", "cannot tell which"})
        EXPECT_TRUE(no.contains(QLatin1String(cause))) << cause;

    const QJsonObject json = RateSummaryJson(capped, "/dev/hidraw7");
    EXPECT_TRUE(json.value("measuredRateHz").isDouble());
    EXPECT_NEAR(json.value("measuredRateHz").toDouble(), 1000, 1);
    EXPECT_EQ(json.value("configuredRateHz").toInt(), 8000);
    EXPECT_FALSE(json.value("reachedConfiguredRate").toBool());
    EXPECT_EQ(json.value("node").toString(), "/dev/hidraw7");
    EXPECT_EQ(json.value("readerFellBehind"), QJsonValue(false));
    EXPECT_EQ(json.value("formatVersion"), QJsonValue(kRateJsonFormatVersion));
    EXPECT_NEAR(json.value("intervalsUs").toObject().value("p50").toDouble(), 1000, 1);
}

// The link in rate's JSON claims what the verdict claims: a figure where every part was read, a bound only
// below what the fastest link allows, null for the rest; and whether the configured rate gets through only
// when that can be told.
// Each count in the form English gives it: one of a thing, or several.
TEST(RateSummary, EachCountInItsSingularOrPluralForm) {
    // The first five fields are filled by position from the rows below, so their order matters.
    // Each row's texts include the line end where the wording must stop there: with no gaps, "0\n"
    // rules out a bracketed report count.
    struct Case {
        uint64_t bursts, lostGaps, lostReports, fellBehind, dropped;
        std::vector<const char*> said;
    };
    const std::vector<Case> cases{
        {1,
         1,
         1,
         1,
         1,
         {"s of motion, 1 burst)\n", "Gaps like lost reports:   1 (about 1 report)\n",
          "This tool fell behind 1 time (the computer was busy) and missed about 1 report it had received; they "
          "count as received.\n"}},
        {2,
         3,
         5,
         2,
         7,
         {"s of motion, 2 bursts)\n", "Gaps like lost reports:   3 (about 5 reports)\n",
          "This tool fell behind 2 times (the computer was busy) and missed about 7 reports it had received"}},
        {0, 0, 0, 0, 0, {"s of motion, 0 bursts)\n", "Gaps like lost reports:   0\n"}},
    };
    for (const Case& c : cases) {
        // Only the counts under test are set; everything else keeps the defaults of
        // PollingRateStats.
        PollingRateStats stats;
        stats.configuredHz = 1000;
        stats.bursts = c.bursts;
        stats.lostGaps = c.lostGaps;
        stats.lostReports = c.lostReports;
        stats.readerFellBehind = c.fellBehind;
        stats.readerDropped = c.dropped;
        const QString text = RateSummaryText(stats);
        for (const char* said : c.said)
            EXPECT_TRUE(text.contains(QLatin1String(said))) << said << "\n" << text.toStdString();
        // Checked in both directions: the row with zero must leave the sentence out altogether,
        // not print "0 times".
        EXPECT_EQ(text.contains(QLatin1String("fell behind")), c.fellBehind > 0) << text.toStdString();
    }
}

// The full link is a 12 Mb/s mouse polled every 1000 us, hence 1'000'000 / 1000 = 1000 Hz at most.
// The partial one is a copy with the speed, interval and hubs taken out; its 8000 is merely an
// upper bound, as complete is false.
TEST(RateLink, JsonFiguresAndTheLineAfterTheSummary) {
    UsbLink full;
    full.found = true;
    full.devicePath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.3";
    full.mouse = {"1-2.3", 12.0};
    full.hubs = {{"1-2", 12.0}};
    full.rootHub = UsbHop{"usb1", 480.0};
    full.bInterval = 1;
    full.intervalUs = 1000;
    full.maxRateHz = 1000;
    full.complete = true;
    UsbLink partial = full;
    partial.mouse.speedMbps.reset();
    partial.hubs = {};
    partial.intervalUs.reset();
    partial.maxRateHz = 8000;
    partial.complete = false;
    partial.unknown = {"the mouse's speed"};

    // The expectations are QJsonValue so that one column can hold a number, a bool or null.
    // Comparing them directly also tells null from a missing key, which QJsonObject::value returns
    // as undefined.
    struct LinkJsonCase {
        const char* what;
        UsbLink link;
        uint32_t configuredHz;
        QJsonValue maxRateHz;
        QJsonValue allows;
        QJsonValue speed;
        bool throughHub;
    };
    const LinkJsonCase cases[] = {
        {"full speed through a hub, set to 8000", full, 8000, 1000, false, 12, true},
        {"full speed through a hub, set to 1000", full, 1000, 1000, true, 12, true},
        {"speed unknown", partial, 1000, QJsonValue::Null, QJsonValue::Null, QJsonValue::Null, false},
        {"simulated", SimulatedUsbLink(), 8000, QJsonValue::Null, QJsonValue::Null, QJsonValue::Null, false},
    };
    for (const LinkJsonCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject json = UsbLinkJson(c.link, c.configuredHz);
        EXPECT_EQ(json.value("maxRateHz"), c.maxRateHz);
        EXPECT_EQ(json.value("allowsConfiguredRate"), c.allows);
        EXPECT_EQ(json.value("speedMbps"), c.speed);
        EXPECT_EQ(json.value("throughHub"), QJsonValue(c.throughHub));
        // The root hub is not counted here: the full link has one entry in hubs although rootHub
        // is set too.
        EXPECT_EQ(json.value("hubs").toArray().size(), static_cast<qsizetype>(c.link.hubs.size()));
        EXPECT_EQ(json.value("simulated"), QJsonValue(IsSimulatedUsbLink(c.link)));
        // The JSON repeats the wording of UsbLinkVerdict, so a change to that text reaches both
        // outputs together.
        EXPECT_EQ(json.value("verdict").toString().toStdString(), UsbLinkVerdict(c.link));
    }
    EXPECT_EQ(UsbLinkJson(full, 8000).value("rootHub").toObject().value("speedMbps"), QJsonValue(480));

    // Only a link that keeps the rate below the configured one is said to limit it.
    EXPECT_TRUE(RateLinkText(full, 8000)
                    .contains("The USB link allows at most 1000 Hz, less than the configured "
                              "8000 Hz: that limits it here."));
    // A limit equal to the configured rate does not hold it back: 1000 is not below 1000.
    EXPECT_FALSE(RateLinkText(full, 1000).contains("limits it"));
    // The bound of 8000 is not below the configured 8000, so a link read only in part is not
    // blamed.
    EXPECT_FALSE(RateLinkText(partial, 8000).contains("limits it"));
    EXPECT_TRUE(
        RateLinkText(full, 1000)
            .startsWith(QStringLiteral("USB link:                 12 Mb/s through a hub: allows at most 1000Hz")));
}

} // namespace
