#include "device/HidapiBackend.h"
#include "device/StopSignal.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/BoundedWait.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

bool Readable(int fd) {
    pollfd wait{fd, POLLIN, 0};
    return poll(&wait, 1, 0) == 1 && (wait.revents & POLLIN);
}

} // namespace

TEST(StopSignal, ARaiseFromAnyThreadEndsEveryWaitAtOnceAndStays) {
    StopSignal stop;
    ASSERT_TRUE(stop.Valid());
    EXPECT_EQ(stop.Error(), 0);
    EXPECT_FALSE(stop.Raised());
    EXPECT_FALSE(Readable(stop.Fd()));
    // Not handed on to programs the tool starts, and never a blocking read for whoever drains it.
    EXPECT_TRUE(fcntl(stop.Fd(), F_GETFD) & FD_CLOEXEC);
    EXPECT_TRUE(fcntl(stop.Fd(), F_GETFL) & O_NONBLOCK);

    // Unraised, a wait is a real wait of its full length.
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(stop.WaitFor(30ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);

    // Two waiters, and several threads raising at once. Each waiter notes when its wait ended and the first
    // raiser when it raised: the wake is timed between those two moments, so the time a busy machine takes to
    // start the raisers' threads or to hand the results back does not count against it.
    using Clock = std::chrono::steady_clock;
    auto waiter = [&] {
        const bool raised = stop.WaitFor(10s);
        return std::pair{raised, Clock::now()};
    };
    auto first = std::async(std::launch::async, waiter);
    auto second = std::async(std::launch::async, waiter);
    std::this_thread::sleep_for(30ms);
    std::mutex raisedMutex;
    std::optional<Clock::time_point> firstRaise;
    std::vector<std::thread> raisers;
    for (int i = 0; i < 4; ++i) {
        raisers.emplace_back([&] {
            {
                const std::lock_guard lock(raisedMutex);
                if (!firstRaise)
                    firstRaise = Clock::now();
            }
            stop.Raise();
        });
    }
    for (std::thread& raiser : raisers)
        raiser.join();
    // Only the raise ends these waits early; left alone they end after their 10 s, so a raise that does
    // nothing is a failure, never a hang.
    const auto [firstRaised, firstWoke] = CollectWithin(first, "the first wait after the raise");
    const auto [secondRaised, secondWoke] = CollectWithin(second, "the second wait after the raise");
    ASSERT_TRUE(firstRaise.has_value());
    EXPECT_LT(firstWoke - *firstRaise, 50ms);
    EXPECT_LT(secondWoke - *firstRaise, 50ms);
    EXPECT_TRUE(firstRaised);
    EXPECT_TRUE(secondRaised);

    // Raised for good: later waits end at once, and the descriptor stays readable for every poll.
    EXPECT_TRUE(stop.Raised());
    EXPECT_TRUE(Readable(stop.Fd()));
    EXPECT_TRUE(Readable(stop.Fd()));
    start = std::chrono::steady_clock::now();
    EXPECT_TRUE(stop.WaitFor(10s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
}

// Out of descriptors, the signal says so instead of failing later; it still records a raise, and readers
// refuse to start a wait that it could never end.
TEST(StopSignal, WithoutADescriptorItIsInvalidAndNoReaderWaitsOnIt) {
    char pattern[] = "/tmp/vexil-stop-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string fifo = std::string(pattern) + "/hidraw9";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    HidapiBackend backend;
    SimulatedMouse mouse(0x3A7E);
    // Opened while descriptors are still to be had.
    auto hidraw = backend.OpenInputReader(fifo);
    auto simulated = mouse.OpenInputReader(mouse.EventPath());
    ASSERT_NE(hidraw, nullptr);
    ASSERT_NE(simulated, nullptr);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    auto stop = std::make_unique<StopSignal>();
    int simulatedError = 0;
    const bool simulatedOpened = mouse.OpenInputReader(mouse.EventPath(), &simulatedError) != nullptr;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);

    EXPECT_FALSE(stop->Valid());
    EXPECT_EQ(stop->Error(), EMFILE);
    EXPECT_EQ(stop->Fd(), -1);
    EXPECT_FALSE(simulatedOpened);
    EXPECT_EQ(simulatedError, EMFILE);

    // A reader that waited all the same could not be stopped: the FIFO has never had a writer, so its poll
    // does not wake either. What ends such a wait is its node going away: a writer coming and going for
    // the FIFO, the unplug for the simulated mouse.
    const struct {
        const char* name;
        HidInputReader* reader;
        std::function<void()> end;
    } cases[] = {
        {"hidraw", hidraw.get(),
         [&] {
             const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
             if (writer >= 0)
                 close(writer);
         }},
        {"simulated", simulated.get(),
         [&] {
             mouse.Unplug();
         }},
    };
    uint8_t input[8] = {};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HidTransfer got =
            ReadWithin(*c.reader, input, sizeof input, *stop, c.end, "a read on a signal nobody can raise");
        EXPECT_EQ(got.error, EBADF);
    }
    stop->Raise();
    EXPECT_TRUE(stop->Raised());
    EXPECT_TRUE(stop->WaitFor(10s));

    hidraw.reset();
    unlink(fifo.c_str());
    rmdir(pattern);
}
