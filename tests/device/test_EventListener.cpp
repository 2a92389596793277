#include "device/EventListener.h"

#include "device/DeviceLink.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/ThreadSleeps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Event = EventRecorder::Event;
constexpr auto kDeliveryTimeout = EventRecorder::kDeliveryTimeout;

constexpr uint16_t kVendor = 0x3A7E;

std::vector<uint8_t> Report(uint8_t id, uint8_t code, uint8_t value) {
    return {id, code, value, 0, 0, 0, 0, 0};
}

// Polls a condition that another thread makes true; real time, bounded.
template <typename Condition> bool Eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kDeliveryTimeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class EventListenerTest : public ::testing::Test {
protected:
    void SetUp() override { g_vendorId = kVendor; }
    void TearDown() override {
        StopEventListener();
        EXPECT_TRUE(Eventually([] { return EventReaderThreadsAlive() == 0; }));
        EXPECT_LE(EventReaderThreadsPeak(), 1);
        // The listener paces itself with real waits: the protocol's clock must not see any of them.
        EXPECT_TRUE(clock.Waits().empty());
    }

    VirtualClock clock;
    SimulatedMouse mouse{kVendor};
    DeviceTestSession session{clock, mouse};
    EventRecorder recorder;
};

TEST_F(EventListenerTest, HandsOnStageAndPollingEventsAndTheNoiseInOrderAtItsOwnPace) {
    struct Case {
        std::vector<uint8_t> report;
        std::optional<Event> delivered;
    };
    const std::vector<Case> cases = {
        {Report(4, 2, 1), std::nullopt},                                     // another report id
        {Report(3, 2, 3), Event{2, 3}},     {Report(3, 5, 1), std::nullopt}, // a code the tool does not know
        {Report(3, 6, 0x10), Event{6, 16}}, {Report(3, 0, 0), std::nullopt}, {Report(3, 0xB4, 0x2A), Event{0xB4, 0x2A}},
    };
    std::vector<Event> expected;
    for (const Case& c : cases) {
        mouse.QueueInputReport(c.report);
        if (c.delivered)
            expected.push_back(*c.delivered);
    }

    const auto start = std::chrono::steady_clock::now();
    StartEventListener(recorder.Sink());
    ASSERT_TRUE(EventListenerRunning());
    // The last report is one to hand on, so every dropped one has been read by then.
    ASSERT_TRUE(recorder.WaitFor(expected.size()));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(recorder.Events(), expected);
    // Every report, dropped or not, is followed by the pause: a chatty mouse cannot flood the window.
    EXPECT_GE(took, (cases.size() - 1) * std::chrono::milliseconds(kEventPauseMs));
    EXPECT_EQ(mouse.LastOpenedPath(), mouse.EventPath());
}

TEST_F(EventListenerTest, OpensTheFirstEventCollectionInTheLibrarysOrder) {
    // A second event collection listed after the mouse's own; the simulator's extras fail every read.
    mouse.SetExtraCollections(
        {{"/sys/devices/virtual/hidraw/hidraw40", kVendor, kVexilProductId, kEventUsagePage, kEventUsage}});
    StartEventListener(recorder.Sink());
    ASSERT_TRUE(EventListenerRunning());
    EXPECT_EQ(mouse.LastOpenedPath(), mouse.EventPath());
    mouse.QueueInputReport(Report(3, 2, 1));
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(recorder.Events(), (std::vector<Event>{{2, 1}}));
}

TEST_F(EventListenerTest, WithoutAnEventCollectionNothingRuns) {
    const uint16_t otherVendor = kVendor + 1;
    // Listed under another vendor id, so that under it they are all there is.
    const std::vector<HidCollection> otherUsages = {
        {"/sys/devices/virtual/hidraw/hidraw41", otherVendor, kVexilProductId, kEventUsagePage, 2},
        {"/sys/devices/virtual/hidraw/hidraw42", otherVendor, kVexilProductId, 0xFF00, kEventUsage},
        {"/sys/devices/virtual/hidraw/hidraw43", otherVendor, kVexilProductId, kConfigUsagePage, kConfigUsage},
    };
    struct Case {
        const char* name;
        uint16_t vendorId;
        uint16_t productId;
        bool unplugged;
        std::vector<HidCollection> extras;
    };
    const std::vector<Case> cases = {
        {"unplugged", kVendor, kVexilProductId, true, {}},
        {"another vendor", otherVendor, kVexilProductId, false, {}},
        {"another product", kVendor, 0x1981, false, {}},
        {"only other usages", otherVendor, kVexilProductId, false, otherUsages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_vendorId = c.vendorId;
        mouse.SetExtraCollections(c.extras);
        if (c.unplugged)
            mouse.Unplug();
        StartEventListener(recorder.Sink(), c.productId);
        EXPECT_FALSE(EventListenerRunning());
        EXPECT_EQ(mouse.OpenDevices(), 0);
        EXPECT_EQ(EventReaderThreadsAlive(), 0);
        mouse.PlugIn();
    }
}

TEST_F(EventListenerTest, ASecondStartReplacesTheFirst) {
    EventRecorder first;
    StartEventListener(first.Sink());
    ASSERT_TRUE(EventListenerRunning());
    ASSERT_TRUE(Eventually([] { return EventReaderThreadsAlive() == 1; }));

    StartEventListener(recorder.Sink());
    ASSERT_TRUE(EventListenerRunning());
    EXPECT_EQ(EventReaderThreadsPeak(), 1);
    // The first listener's device is closed: only the new one is open.
    EXPECT_EQ(mouse.OpenDevices(), 1);

    mouse.QueueInputReport(Report(3, 6, 8));
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(recorder.Events(), (std::vector<Event>{{6, 8}}));
    EXPECT_TRUE(first.Events().empty());
    EXPECT_LE(EventReaderThreadsAlive(), 1);
}

TEST_F(EventListenerTest, NothingIsHandedOnAfterStopReturns) {
    // Reports keep coming while the listener is stopped in the middle of them.
    for (int i = 0; i < 20; ++i)
        mouse.QueueInputReport(Report(3, 2, static_cast<uint8_t>(i % 4)));
    StartEventListener(recorder.Sink());
    ASSERT_TRUE(recorder.WaitFor(1));

    StopEventListener();
    recorder.Close();
    EXPECT_FALSE(EventListenerRunning());
    EXPECT_EQ(EventReaderThreadsAlive(), 0);
    EXPECT_EQ(mouse.OpenDevices(), 0);
    const size_t delivered = recorder.Events().size();
    EXPECT_LT(delivered, 20u);

    for (int i = 0; i < 5; ++i)
        mouse.QueueInputReport(Report(3, 6, 1));
    // Longer than two pauses: a reader left behind would have delivered by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kEventPauseMs));
    EXPECT_EQ(recorder.DeliveredAfterClose(), 0);
    EXPECT_EQ(recorder.Events().size(), delivered);
}

// Wherever the reader is, waiting for the mouse or pausing after a report or a failed read, a stop ends
// it at once instead of after the pause (80 ms): well inside the bound even under sanitizers.
TEST_F(EventListenerTest, StopReturnsAtOnceWhereverTheReaderWaits) {
    const struct {
        const char* name;
        std::function<void(SimulatedMouse&, EventRecorder&)> bringThere;
    } cases[] = {{"waiting on a quiet mouse",
                  [](SimulatedMouse&, EventRecorder&) {
                      std::this_thread::sleep_for(100ms);
                  }},
                 {"pausing after a report",
                  [](SimulatedMouse& m, EventRecorder& r) {
                      // Counted first: the reader may hand the report on before the next line runs.
                      const size_t before = r.Events().size();
                      m.QueueInputReport(Report(3, 2, 1));
                      ASSERT_TRUE(r.WaitFor(before + 1));
                  }},
                 // The reader's node is gone, so it fails its reads and pauses after each; give it a few.
                 {"pausing after failed reads", [](SimulatedMouse& m, EventRecorder&) {
                      m.Unplug();
                      std::this_thread::sleep_for(std::chrono::milliseconds(kEventPauseMs * 5 / 2));
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mouse.PlugIn();
        StartEventListener(recorder.Sink());
        ASSERT_TRUE(Eventually([] { return EventReaderThreadsAlive() == 1; }));
        c.bringThere(mouse, recorder);

        const auto start = std::chrono::steady_clock::now();
        StopEventListener();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, 50ms);
        EXPECT_EQ(EventReaderThreadsAlive(), 0);
        EXPECT_EQ(mouse.OpenDevices(), 0);
    }
}

// A reader waiting on a quiet mouse sleeps until something happens: it must not wake now and then to look
// for a stop request.
TEST_F(EventListenerTest, AReaderOnAQuietMouseNeverWakes) {
    StartEventListener(recorder.Sink());
    mouse.QueueInputReport(Report(3, 2, 1));
    ASSERT_TRUE(recorder.WaitFor(1));
    const pid_t reader = recorder.ReaderThread();
    // Past the pause after that report, into the wait for the next one.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kEventPauseMs));

    const long before = SleepsOf(reader);
    ASSERT_GE(before, 0);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(SleepsOf(reader), before);

    // And it is still listening.
    mouse.QueueInputReport(Report(3, 6, 2));
    ASSERT_TRUE(recorder.WaitFor(2));
    EXPECT_EQ(recorder.Events().back(), Event(6, 2));
}

// Without a descriptor to spare there is no stop signal, and a reader that could not be stopped must not
// start: the tool goes on without events.
TEST_F(EventListenerTest, WithoutADescriptorToSpareNothingRuns) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    StartEventListener(recorder.Sink());
    const bool running = EventListenerRunning();
    const int open = mouse.OpenDevices();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);

    EXPECT_FALSE(running);
    EXPECT_EQ(open, 0);
    EXPECT_EQ(EventReaderThreadsAlive(), 0);
}

TEST_F(EventListenerTest, AListenerOnAReplacedMouseDeliversNothingAndANewStartDoes) {
    StartEventListener(recorder.Sink());
    ASSERT_TRUE(EventListenerRunning());
    mouse.Unplug();
    mouse.PlugIn();
    // The old node is gone for good; these wait for whoever opens the new one.
    mouse.QueueInputReport(Report(3, 2, 2));
    mouse.QueueInputReport(Report(3, 6, 4));
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * kEventPauseMs));
    EXPECT_TRUE(recorder.Events().empty());
    EXPECT_TRUE(EventListenerRunning());

    StartEventListener(recorder.Sink());
    ASSERT_TRUE(recorder.WaitFor(2));
    EXPECT_EQ(recorder.Events(), (std::vector<Event>{{2, 2}, {6, 4}}));
}

// Counts the reads the listener makes through the simulator, and those that fail.
class CountingBackend final : public HidBackend {
public:
    explicit CountingBackend(SimulatedMouse& mouse) : m_mouse(mouse) {}

    std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) override {
        return m_mouse.Enumerate(vendorId, productId);
    }
    std::unique_ptr<HidDevice> Open(const std::string& path, int* error) override { return m_mouse.Open(path, error); }
    std::unique_ptr<HidInputReader> OpenInputReader(const std::string& path, int* error) override {
        auto reader = m_mouse.OpenInputReader(path, error);
        return reader ? std::make_unique<Reader>(std::move(reader), *this) : nullptr;
    }

    std::atomic<int> reads{0};
    std::atomic<int> failedReads{0};

private:
    class Reader final : public HidInputReader {
    public:
        Reader(std::unique_ptr<HidInputReader> inner, CountingBackend& owner)
            : m_inner(std::move(inner)), m_owner(owner) {}
        HidTransfer Read(uint8_t* data, size_t length, const StopSignal& stop) override {
            ++m_owner.reads;
            const HidTransfer result = m_inner->Read(data, length, stop);
            if (!result.ok())
                ++m_owner.failedReads;
            return result;
        }

    private:
        std::unique_ptr<HidInputReader> m_inner;
        CountingBackend& m_owner;
    };

    SimulatedMouse& m_mouse;
};

TEST_F(EventListenerTest, AnUnpluggedMouseIsRetriedEveryPauseWithoutSpinning) {
    CountingBackend backend(mouse);
    SetHidBackend(&backend);
    StartEventListener(recorder.Sink());
    ASSERT_TRUE(EventListenerRunning());
    mouse.Unplug();
    const int before = backend.reads.load();

    const auto window = 500ms;
    std::this_thread::sleep_for(window);
    const int reads = backend.reads.load() - before;
    StopEventListener();
    SetHidBackend(&mouse);

    // One read per pause at most (plus the one under way); and it does keep trying.
    const int most = static_cast<int>(window / std::chrono::milliseconds(kEventPauseMs)) + 2;
    EXPECT_LE(reads, most);
    EXPECT_GE(reads, 2);
    EXPECT_GT(backend.failedReads.load(), 0);
    EXPECT_TRUE(recorder.Events().empty());
}

} // namespace
