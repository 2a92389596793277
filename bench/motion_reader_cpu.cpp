// CPU cost of `vexilctl rate`'s reader at the mouse's full rate: the motion reader runs against the
// simulated mouse moved without pause at 8000 reports a second (or the rate given), and we report the CPU
// time its thread used as a share of one core, next to the whole process's (which also pays for the
// simulated hand and the simulator's queues), and whether the reader kept up (hidraw keeps only 64 reports
// per reader: a reader that falls behind loses reports).
//
// Usage: motion_reader_cpu [seconds] [rate]   (defaults: 10 s, 8000 Hz)
//
// Prints figures; never fails on them.
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/ImageLayout.h"
#include "motion/MotionReader.h"
#include "motion/PollingRateStats.h"
#include "sim/MotionGenerator.h"
#include "sim/SimulatedMouse.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

double CpuSeconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int rate = argc > 2 ? std::atoi(argv[2]) : 8000;
    if (rate <= 0 || 8000 % rate != 0 || 8000 / rate > 64) {
        std::fprintf(stderr, "rate must be one of 125 250 500 1000 2000 4000 8000\n");
        return 2;
    }

    SimulatedMouse mouse(g_vendorId);
    ConfigImage memory = mouse.Memory();
    memory[kOffsetPollingRate] = static_cast<uint8_t>(8000 / rate);
    mouse.SetMemory(memory);
    SetHidBackend(&mouse);

    MotionReader reader;
    if (reader.Start(g_vendorId, kVexilProductId) != MotionReader::Status::Reading) {
        std::fprintf(stderr, "the reader did not start\n");
        SetHidBackend(nullptr);
        return 1;
    }
    // One endless burst: the reader never rests.
    MotionGenerator hand(mouse, MotionPattern{1000, 0, 4});
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto wallStart = std::chrono::steady_clock::now();
    hand.Start();

    std::vector<uint64_t> stamps;
    for (int tenth = 0; tenth < seconds * 10; ++tenth) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::vector<uint64_t> taken = reader.TakeStamps();
        stamps.insert(stamps.end(), taken.begin(), taken.end());
    }
    hand.Stop();
    reader.Stop();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const std::vector<uint64_t> rest = reader.TakeStamps();
    stamps.insert(stamps.end(), rest.begin(), rest.end());
    SetHidBackend(nullptr);

    const PollingRateStats stats = MeasurePollingRate(stamps, static_cast<uint32_t>(rate));
    const SimulatedMouse::MotionCounts counts = mouse.GetMotionCounts();
    const double readerCpu = static_cast<double>(reader.ReaderCpuNs()) / 1e9;
    const double processCpu = CpuSeconds(after) - CpuSeconds(before);

    std::printf("motion reader at %d Hz for %.1f s\n", rate, wall);
    std::printf("  reports posted %llu, read %zu, lost at a full reader queue %llu\n",
                static_cast<unsigned long long>(counts.sent), stamps.size(),
                static_cast<unsigned long long>(counts.overflowed));
    std::printf("  measured rate %.1f Hz, p50 %.1f us, p99 %.1f us, max %.1f us\n", stats.measuredHz, stats.p50Us,
                stats.p99Us, stats.maxUs);
    // What the statistics make of the stamps, next to what the simulator knows it dropped.
    std::printf("  gaps like lost reports %llu (about %llu reports); reader fell behind %llu times, about %llu "
                "reports dropped at its full queue\n",
                static_cast<unsigned long long>(stats.lostGaps), static_cast<unsigned long long>(stats.lostReports),
                static_cast<unsigned long long>(stats.readerFellBehind),
                static_cast<unsigned long long>(stats.readerDropped));
    std::printf("  reader thread CPU %.3f s = %.2f %% of one core (%.2f us per report)\n", readerCpu,
                100.0 * readerCpu / wall, stamps.empty() ? 0.0 : readerCpu * 1e6 / static_cast<double>(stamps.size()));
    std::printf("  whole process CPU %.3f s = %.2f %% of one core (reader, simulated hand and simulator)\n", processCpu,
                100.0 * processCpu / wall);
    return 0;
}
