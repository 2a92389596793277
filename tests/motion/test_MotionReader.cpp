#include "motion/MotionReader.h"

#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/ImageLayout.h"
#include "motion/PollingRateStats.h"
#include "sim/MotionGenerator.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/PostedMotion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Lists the mouse but opens nothing, or lists it without its motion collection.
class NarrowBackend final : public HidBackend {
public:
    NarrowBackend(HidBackend& real, bool listMotion, int openError)
        : m_real(real), m_listMotion(listMotion), m_openError(openError) {}
    std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) override {
        std::vector<HidCollection> all = m_real.Enumerate(vendorId, productId);
        if (!m_listMotion)
            std::erase_if(all, [](const HidCollection& c) { return c.usagePage == kMotionUsagePage; });
        return all;
    }
    std::unique_ptr<HidDevice> Open(const std::string& path, int* error) override { return m_real.Open(path, error); }
    std::unique_ptr<HidInputReader> OpenInputReader(const std::string& path, int* error) override {
        if (m_openError == 0)
            return m_real.OpenInputReader(path, error);
        if (error)
            *error = m_openError;
        return nullptr;
    }

private:
    HidBackend& m_real;
    bool m_listMotion;
    int m_openError;
};

// The reader against the simulated mouse moved by the simulated hand, in real time: the rate measurement
// is real-time by nature. Judged by what the hand really posted (tests/support/PostedMotion.h), so that a
// busy machine, which wakes the hand late now and then, cannot fail it.
class MotionReaderTest : public ::testing::Test {
protected:
    void SetRate(uint8_t code) {
        ConfigImage image = mouse.Memory();
        image[kOffsetPollingRate] = code;
        mouse.SetMemory(image);
    }

    struct Run {
        std::vector<uint64_t> posted; // when the hand posted each report
        std::vector<uint64_t> read;   // the reader's stamps
        uint64_t lost = 0;            // dropped on the way by the mouse's faults
        uint64_t overflowed = 0;      // dropped at the reader's full queue
        // Reports were dropped at the reader while it went without reading for longer than its queue lasts:
        // a machine busy enough to keep the reader's thread off the processor that long makes any reader
        // drop reports, and the measurement is then of what the machine let through, not of the reader.
        bool readerHeldUp = false;
    };

    // Reads while the hand moves the mouse without pause for `duration`, and until the reader has caught up.
    Run Measure(std::chrono::milliseconds duration) {
        const SimulatedMouse::MotionCounts before = mouse.GetMotionCounts();
        MotionReader reader;
        EXPECT_EQ(reader.Start(g_vendorId, kVexilProductId), MotionReader::Status::Reading);
        EXPECT_EQ(reader.Path(), mouse.MotionPath());
        MotionGenerator hand(mouse, MotionPattern{10'000, 0, 4, true});
        EXPECT_TRUE(hand.Start());
        std::this_thread::sleep_for(duration);
        hand.Stop();
        Run run;
        run.posted = hand.PostTimes();
        const auto dropped = [&] {
            const SimulatedMouse::MotionCounts now = mouse.GetMotionCounts();
            run.lost = now.lost - before.lost;
            run.overflowed = now.overflowed - before.overflowed;
            return run.lost + run.overflowed;
        };
        run.read = PostedMotion::TakeUntil(reader, [&] { return run.posted.size() - dropped(); });
        reader.Stop();
        EXPECT_EQ(reader.ReadError(), 0);
        EXPECT_GT(reader.ReaderCpuNs(), 0u);
        dropped();
        // Dropped at the reader, and the reader went without reading for longer than its queue lasts.
        const uint64_t queueNs = kReaderQueueReports * 1'000'000'000ull / mouse.MotionRateHz();
        for (size_t i = 1; i < run.read.size() && run.overflowed > 0; ++i)
            run.readerHeldUp = run.readerHeldUp || run.read[i] - run.read[i - 1] >= queueNs;
        if (run.readerHeldUp) {
            // Also in the XML report, where a passing test's output is not kept.
            ::testing::Test::RecordProperty("readerHeldUp", "yes");
            std::cout << "The machine held the reader up for longer than its queue lasts: the " << run.overflowed
                      << " reports dropped at the reader are not held against it.\n";
        }
        return run;
    }

    VirtualClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
};

TEST_F(MotionReaderTest, KeepsUpWithTheMouseAtItsRate) {
    for (const auto& [code, hz] : {std::pair<uint8_t, uint32_t>{1, 8000}, {8, 1000}}) {
        SCOPED_TRACE(hz);
        SetRate(code);
        const Run run = Measure(800ms);
        // Every report posted was read, bar the few a reader far behind could lose at a full queue.
        EXPECT_EQ(run.read.size() + run.overflowed, run.posted.size());
        if (run.overflowed == 0) {
            EXPECT_TRUE(PostedMotion::ReadAsPosted(run.posted, run.read));
        }
        EXPECT_TRUE(std::is_sorted(run.read.begin(), run.read.end()));
        const PollingRateStats stats = MeasurePollingRate(run.read, hz);
        EXPECT_GT(stats.motionNs, 500'000'000u);
        if (run.readerHeldUp)
            continue;
        EXPECT_LE(static_cast<double>(run.overflowed), 0.05 * static_cast<double>(run.posted.size()));
        // The rate read is the rate the reports were posted at: the configured one, where the hand kept time.
        const PollingRateStats posted = MeasurePollingRate(run.posted, hz);
        EXPECT_NEAR(stats.measuredHz, posted.measuredHz, posted.measuredHz * 0.10);
        if (PostedMotion::KeptTime(run.posted, hz)) {
            EXPECT_NEAR(stats.measuredHz, hz, hz * 0.10);
        }
    }
}

// Faults on the way show in the statistics as they should: lost reports as gaps, late ones not.
TEST_F(MotionReaderTest, LostAndLateReportsFromTheMouse) {
    SetRate(8); // 1000 Hz: a millisecond interval leaves room for the scheduling of a loaded machine
    // Judged against what the mouse really dropped: on a busy machine the hand itself runs late now and then.
    mouse.SetMotionFaults({10, 0, 0});
    const Run lossyRun = Measure(800ms);
    PollingRateStats lossy = MeasurePollingRate(lossyRun.read, 1000);
    const uint64_t lost = lossyRun.lost;
    ASSERT_GT(lost, 40u); // one in ten of some 800
    EXPECT_EQ(lossyRun.read.size() + lost + lossyRun.overflowed, lossyRun.posted.size());
    if (!lossyRun.readerHeldUp) {
        EXPECT_GE(lossy.lostGaps, lost / 2);
        EXPECT_LE(lossy.lostGaps, lost + 5);
        EXPECT_FALSE(lossy.ReachedConfigured());
    }

    // Every 50th report held back 3 ms, with the ones due meanwhile right behind it: each leaves a silence
    // of 4 intervals in what the reader reads, followed by a bunch of 3. That is neither a loss nor the end
    // of a burst: taken for losses or pauses, the 16 held-back reports would show as some 16 gaps or 17
    // bursts.
    mouse.SetMotionFaults({0, 50, 3000});
    const Run lateRun = Measure(800ms);
    EXPECT_EQ(lateRun.read.size() + lateRun.overflowed, lateRun.posted.size());
    if (lateRun.readerHeldUp)
        return;
    EXPECT_TRUE(PostedMotion::ReadAsPosted(lateRun.posted, lateRun.read));
    // The reports really were held back: the reader met a silence before most of them (the hand late with
    // the report before anyway, or the reader late with it, may hide one). Reports are numbered from 1, so
    // the held-back ones are the 50th, the 100th, ...
    const uint64_t heldBack = lateRun.posted.size() / 50;
    ASSERT_GE(heldBack, 10u);
    uint64_t seenLate = 0;
    for (size_t i = 49; i < lateRun.read.size(); i += 50)
        seenLate += lateRun.read[i] - lateRun.read[i - 1] >= 2'000'000 ? 1 : 0;
    EXPECT_GE(seenLate, heldBack / 2) << "of " << heldBack << " reports held back";
    // A busy machine may hold the reader up a few times on top: a stall with its backlog behind it, too.
    PollingRateStats late = MeasurePollingRate(lateRun.read, 1000);
    const PollingRateStats posted = MeasurePollingRate(lateRun.posted, 1000);
    EXPECT_NEAR(late.measuredHz, posted.measuredHz, posted.measuredHz * 0.10);
    if (PostedMotion::KeptTime(lateRun.posted, 1000)) {
        EXPECT_NEAR(late.measuredHz, 1000, 100);
    }
    EXPECT_LE(late.lostGaps, 5u);
    EXPECT_LE(late.bursts, 5u);
    EXPECT_TRUE(late.ReachedConfigured());
}

TEST_F(MotionReaderTest, StartFailuresSayWhy) {
    const struct {
        const char* name;
        bool plugged;
        bool listMotion;
        int openError;
        MotionReader::Status status;
        int error;
    } cases[] = {
        {"no mouse", false, true, 0, MotionReader::Status::NoMouse, ENODEV},
        {"no motion collection", true, false, 0, MotionReader::Status::NoMotionInterface, ENOENT},
        {"no access", true, true, EACCES, MotionReader::Status::CannotOpen, EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.plugged ? mouse.PlugIn() : mouse.Unplug();
        NarrowBackend backend(mouse, c.listMotion, c.openError);
        SetHidBackend(&backend);
        MotionReader reader;
        int error = 0;
        EXPECT_EQ(reader.Start(g_vendorId, kVexilProductId, &error), c.status);
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(reader.Reading());
        SetHidBackend(&mouse);
    }
}

TEST_F(MotionReaderTest, AnUnpluggedMouseEndsTheReading) {
    MotionReader reader;
    ASSERT_EQ(reader.Start(g_vendorId, kVexilProductId), MotionReader::Status::Reading);
    EXPECT_TRUE(reader.Reading());
    mouse.Unplug();
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (reader.Reading() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(reader.Reading());
    EXPECT_EQ(reader.ReadError(), ENODEV);
    reader.Stop();
    EXPECT_EQ(MotionReaderThreadsAlive(), 0);
}

} // namespace
