// Idle cost of the event listener: the reader thread runs on the simulated mouse while nothing happens,
// and we count how often this process's threads wake up and how much CPU they use; then how long
// StopEventListener takes to end an idle reader.
//
// Usage: listener_idle [seconds] [--unplugged]
//   seconds      how long to stay idle (default 10)
//   --unplugged  measure a listener whose mouse has gone away (its reads fail) instead of a quiet mouse
//
// Wakeups are the context switches (voluntary and involuntary, /proc/self/task/*/status), of the reader
// thread alone and of all threads; CPU is the time on CPU of all threads (first field of
// /proc/self/task/*/schedstat) as a share of one core. Prints figures and the budget next to them; never
// fails on a missed budget.
#include "device/DeviceLink.h"
#include "device/EventListener.h"
#include "device/HidBackend.h"
#include "sim/SimulatedMouse.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kBudgetWakeupsPerSecond = 10.0;
// A reader on a quiet mouse sleeps until a report or a stop. An unplugged mouse's dead node is retried once
// per pause until the next start replaces the reader: that is the listener's pacing, and has no budget.
constexpr double kBudgetReaderWakeupsQuiet = 0.0;
constexpr double kBudgetCpuPercent = 0.2;
constexpr double kBudgetStopMs = 5.0;
// Further start / rest / stop rounds for the stop latency, beyond the one after the idle stretch.
constexpr int kStopRounds = 20;

struct Sample {
    unsigned long long switches = 0;
    unsigned long long readerSwitches = 0; // every thread but the main one: here that is the reader
    unsigned long long cpuNs = 0;
    int threads = 0;
};

unsigned long long StatusField(const std::filesystem::path& status, const char* name) {
    std::ifstream in(status);
    std::string line;
    const size_t length = std::strlen(name);
    while (std::getline(in, line)) {
        if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':')
            return std::strtoull(line.c_str() + length + 1, nullptr, 10);
    }
    return 0;
}

Sample Measure() {
    Sample sample;
    const std::string mainThread = std::to_string(getpid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const unsigned long long switches = StatusField(task.path() / "status", "voluntary_ctxt_switches") +
                                            StatusField(task.path() / "status", "nonvoluntary_ctxt_switches");
        sample.switches += switches;
        if (task.path().filename() != mainThread)
            sample.readerSwitches += switches;
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (schedstat >> ns)
            sample.cpuNs += ns;
        ++sample.threads;
    }
    return sample;
}

// Wall time of one StopEventListener, in milliseconds.
double TimedStop() {
    const auto start = std::chrono::steady_clock::now();
    StopEventListener();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 10;
    bool unplugged = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unplugged") == 0)
            unplugged = true;
        else if (std::atoi(argv[i]) > 0)
            seconds = std::atoi(argv[i]);
        else {
            std::fprintf(stderr, "usage: %s [seconds] [--unplugged]\n", argv[0]);
            return 2;
        }
    }

    SimulatedMouse mouse(g_vendorId);
    SetHidBackend(&mouse);
    std::atomic<int> events{0};
    StartEventListener([&](uint8_t, uint8_t) { ++events; });
    if (!EventListenerRunning()) {
        std::fprintf(stderr, "the listener did not start\n");
        return 1;
    }
    if (unplugged)
        mouse.Unplug();
    // Let the reader settle into its loop before counting.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const Sample before = Measure();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const Sample after = Measure();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The reader has been idle for the whole stretch: the stop that matters most.
    std::vector<double> stops = {TimedStop()};
    for (int round = 0; round < kStopRounds; ++round) {
        if (unplugged)
            mouse.PlugIn();
        StartEventListener([&](uint8_t, uint8_t) { ++events; });
        if (unplugged)
            mouse.Unplug();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stops.push_back(TimedStop());
    }
    SetHidBackend(nullptr);
    const double firstStopMs = stops.front();
    std::sort(stops.begin(), stops.end());
    const double medianStopMs = stops[stops.size() / 2];
    const double worstStopMs = stops.back();

    const double wakeups = static_cast<double>(after.switches - before.switches) / elapsed;
    const double readerWakeups = static_cast<double>(after.readerSwitches - before.readerSwitches) / elapsed;
    const double cpuPercent = 100.0 * static_cast<double>(after.cpuNs - before.cpuNs) / 1e9 / elapsed;
    std::printf("listener idle (%s mouse), %.1f s, %d threads\n", unplugged ? "unplugged" : "quiet", elapsed,
                after.threads);
    if (unplugged)
        std::printf("reader wakeups per second: %.2f (one retry per %d ms pause: %.1f)\n", readerWakeups, kEventPauseMs,
                    1000.0 / kEventPauseMs);
    else
        std::printf("reader wakeups per second: %.2f (budget %.0f)%s\n", readerWakeups, kBudgetReaderWakeupsQuiet,
                    readerWakeups > kBudgetReaderWakeupsQuiet ? "  OVER BUDGET" : "");
    std::printf("wakeups per second, all threads: %.2f (budget %.0f)%s\n", wakeups, kBudgetWakeupsPerSecond,
                wakeups > kBudgetWakeupsPerSecond ? "  OVER BUDGET" : "");
    std::printf("cpu, share of one core: %.4f%% (budget %.1f%%)%s\n", cpuPercent, kBudgetCpuPercent,
                cpuPercent > kBudgetCpuPercent ? "  OVER BUDGET" : "");
    std::printf("stop of the idle reader: %.3f ms after the stretch; over %d more rounds median %.3f ms, worst "
                "%.3f ms (budget %.0f ms)%s\n",
                firstStopMs, kStopRounds, medianStopMs, worstStopMs, kBudgetStopMs,
                worstStopMs > kBudgetStopMs ? "  OVER BUDGET" : "");
    std::printf("events delivered: %d\n", events.load());
    return 0;
}
