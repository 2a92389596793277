#include "device/HidapiBackend.h"
#include "device/StopSignal.h"
#include "tests/support/BoundedWait.h"
#include "tests/support/ThreadSleeps.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>

// The real backend on this machine. No test machine has the mouse, so these check the ways it must fail
// politely: nothing found, nothing opened, a cause given.

TEST(HidapiBackend, FindsNothingForAnAbsentDeviceAndReportsWhyAPathDoesNotOpen) {
    HidapiBackend backend;
    // 0xFFFF/0xFFFE is reserved and never assigned, so no machine running the tests has it.
    EXPECT_TRUE(backend.Enumerate(0xFFFF, 0xFFFE).empty());

    int error = 0;
    EXPECT_EQ(backend.Open("/dev/hidraw-that-does-not-exist", &error), nullptr);
    EXPECT_EQ(error, ENOENT);

    error = 0;
    EXPECT_EQ(backend.Open("/dev/null", &error), nullptr) << "not a hidraw node";
    EXPECT_NE(error, 0);

    error = 0;
    EXPECT_EQ(backend.OpenInputReader("/dev/hidraw-that-does-not-exist", &error), nullptr);
    EXPECT_EQ(error, ENOENT);
}

namespace {

using namespace std::chrono_literals;

// The input reader's own code on a node it opens by path, with a FIFO standing in for /dev/hidrawN: the
// test writes reports into it as the kernel would (whole reports, id first), and closing the writing end
// is the node going away.
class HidrawReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vexil-hidraw-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
        path = m_directory + "/hidraw9";
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        int error = -1;
        reader = backend.OpenInputReader(path, &error);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(error, 0);
        // Opened after the reader, which does not block on a FIFO without a writer.
        writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(writer, 0);
    }
    void TearDown() override {
        CloseWriter();
        reader.reset();
        unlink(path.c_str());
        rmdir(m_directory.c_str());
    }

    void Send(std::array<uint8_t, 8> report) {
        ASSERT_EQ(write(writer, report.data(), report.size()), static_cast<ssize_t>(report.size()));
    }
    void CloseWriter() {
        if (writer >= 0)
            close(writer);
        writer = -1;
    }

    // For a read that waits on when it should have ended: whichever of the two the reader still heeds,
    // the stop or the node going away, ends it.
    std::function<void()> Ending(StopSignal& stop) {
        return [this, &stop] {
            stop.Raise();
            CloseWriter();
        };
    }
    // A read that has to end by itself, bounded (see BoundedWait.h).
    HidTransfer ReadNow(std::array<uint8_t, 8>& input, StopSignal& stop, const char* what) {
        return ReadWithin(*reader, input.data(), input.size(), stop, Ending(stop), what);
    }

    HidapiBackend backend;
    std::string path;
    std::unique_ptr<HidInputReader> reader;
    int writer = -1;

private:
    std::string m_directory;
};

} // namespace

TEST_F(HidrawReaderTest, HandsOverReportsAsTheyComeAndEndsOnAStop) {
    StopSignal stop;
    std::array<uint8_t, 8> input{};
    Send({3, 2, 1, 0, 0, 0, 0, 0});
    Send({3, 6, 8, 0, 0, 0, 0, 0});
    HidTransfer got = ReadNow(input, stop, "a read with reports waiting");
    ASSERT_EQ(got.bytes, 8);
    EXPECT_EQ(input, (std::array<uint8_t, 8>{3, 2, 1, 0, 0, 0, 0, 0}));

    // A report that is already there is handed over even after a stop; with nothing left the stop ends the
    // read at once.
    StopSignal raised;
    raised.Raise();
    got = ReadNow(input, raised, "a read with a report waiting and the stop raised");
    ASSERT_EQ(got.bytes, 8);
    EXPECT_EQ(input[1], 6);
    // Timed on the reading thread itself, so starting that thread on a busy machine does not count.
    auto timedRead = std::async(std::launch::async, [&] {
        const auto start = std::chrono::steady_clock::now();
        const HidTransfer transfer = reader->Read(input.data(), input.size(), raised);
        return std::pair{transfer, std::chrono::steady_clock::now() - start};
    });
    std::chrono::steady_clock::duration took{};
    std::tie(got, took) = CollectWithin(timedRead, Ending(raised), "a read with nothing left and the stop raised");
    EXPECT_LT(took, 50ms);
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.bytes, 0);

    // A waiting read wakes for a report written later.
    auto read = std::async(std::launch::async, [&] { return reader->Read(input.data(), input.size(), stop); });
    std::this_thread::sleep_for(30ms);
    Send({3, 0xB4, 0x5C, 0, 0, 0, 0, 0});
    got = CollectWithin(read, Ending(stop), "a read with a report written for it");
    EXPECT_EQ(got.bytes, 8);
    EXPECT_EQ(input[1], 0xB4);
}

// Nothing to read: the reading thread sleeps without waking until the stop, which it sees at once.
TEST_F(HidrawReaderTest, AQuietNodeCostsNoWakeupsAndTheStopEndsTheWaitAtOnce) {
    StopSignal stop;
    std::array<uint8_t, 8> input{};
    std::atomic<pid_t> thread{0};
    std::atomic<std::chrono::steady_clock::time_point> returned{};
    auto read = std::async(std::launch::async, [&] {
        thread = gettid();
        const HidTransfer transfer = reader->Read(input.data(), input.size(), stop);
        returned = std::chrono::steady_clock::now();
        return transfer;
    });
    // Until the read is collected below, nothing here may return from the test: the read would be left
    // blocked for good. Hence EXPECT, not ASSERT.
    const auto deadline = std::chrono::steady_clock::now() + kWaitBound;
    while (thread.load() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // Known to run now; time for it to fall asleep in the read.
    std::this_thread::sleep_for(50ms);
    const long before = SleepsOf(thread);
    EXPECT_GE(before, 0) << "no reading thread (id " << thread.load() << ")";
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(SleepsOf(thread), before);

    // Timed from the raise to the moment the read returned on its own thread: handing the result back to this
    // one is the test's business, and a busy machine may take its time over it.
    const auto start = std::chrono::steady_clock::now();
    stop.Raise();
    const HidTransfer got = CollectWithin(read, Ending(stop), "a read after the stop");
    EXPECT_LT(returned.load() - start, 50ms);
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.bytes, 0);
}

// The node going away (end of file once the writer has closed) fails the read with ENODEV, but only after
// the reports still there have been read, and a read already waiting ends with it.
TEST_F(HidrawReaderTest, ANodeThatGoesAwayFailsTheReadAfterItsLastReport) {
    StopSignal stop;
    std::array<uint8_t, 8> input{};
    Send({3, 2, 3, 0, 0, 0, 0, 0});
    CloseWriter();
    HidTransfer got = ReadNow(input, stop, "a read with a report left on a node that has gone");
    EXPECT_EQ(got.bytes, 8);
    EXPECT_EQ(input[2], 3);
    got = ReadNow(input, stop, "a read on a node that has gone");
    EXPECT_EQ(got.bytes, -1);
    EXPECT_EQ(got.error, ENODEV);

    writer = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    auto read = std::async(std::launch::async, [&] { return reader->Read(input.data(), input.size(), stop); });
    std::this_thread::sleep_for(30ms);
    CloseWriter();
    got = CollectWithin(read, Ending(stop), "a read on a node that goes away meanwhile");
    EXPECT_EQ(got.bytes, -1);
    EXPECT_EQ(got.error, ENODEV);
}
