// CPU cost of the "Polling rate check" window at the mouse's full rate, beyond its reader: the window
// measures the simulated mouse moved without pause at 8000 reports a second (or the rate given) and redraws
// its plots and figures as it does for a user; we report the CPU time of the window's own thread (the event
// loop: taking the stamps, the plots, the figures) as a share of one core, next to the reader thread's and
// the whole process's (which also pays for the simulated hand and the simulator's queues).
//
// Usage: rate_check_cpu [seconds] [rate]   (defaults: 10 s, 8000 Hz; QT_QPA_PLATFORM as for any Qt program)
//
// Prints figures; never fails on them.
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/ImageLayout.h"
#include "motion/MotionReader.h"
#include "ratecheck/PollingRateCheckWindow.h"
#include "ratecheck/RatePlotsModule.h"
#include "sim/MotionGenerator.h"
#include "sim/SimulatedMouse.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int rate = argc > 2 ? std::atoi(argv[2]) : 8000;
    if (rate <= 0 || 8000 % rate != 0 || 8000 / rate > 64) {
        std::fprintf(stderr, "rate must be one of 125 250 500 1000 2000 4000 8000\n");
        return 2;
    }

    SetRatePlotsModulePath(QStringLiteral(VEXIL_RATEPLOTS_MODULE));

    SimulatedMouse mouse(g_vendorId);
    ConfigImage memory = mouse.Memory();
    memory[kOffsetPollingRate] = static_cast<uint8_t>(8000 / rate);
    mouse.SetMemory(memory);
    SetHidBackend(&mouse);

    PollingRateCheckWindow::Setup setup;
    setup.configuredHz = static_cast<uint32_t>(rate);
    setup.vendorId = g_vendorId;
    setup.productId = kVexilProductId;
    // Longer than the run: the window measures and draws throughout, as for a user.
    setup.seconds = seconds + 5;
    {
        PollingRateCheckWindow window(setup);
        // Without its plots the window would cost less than it does for a user.
        if (!window.HasPlots()) {
            std::fprintf(stderr, "the window has no plots: %s does not load\n", VEXIL_RATEPLOTS_MODULE);
            SetHidBackend(nullptr);
            return 1;
        }
        window.show();
        // One endless burst: the reader never rests and every frame has reports to draw.
        MotionGenerator hand(mouse, MotionPattern{1000, 0, 4});
        if (!window.Start()) {
            std::fprintf(stderr, "the window did not start measuring: %s\n", qPrintable(window.PromptText()));
            SetHidBackend(nullptr);
            return 1;
        }
        const double windowBefore = ThreadCpuSeconds();
        const double processBefore = ProcessCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        hand.Start();
        QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
        application.exec();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const double windowCpu = ThreadCpuSeconds() - windowBefore;
        const double processCpu = ProcessCpuSeconds() - processBefore;
        hand.Stop();
        const PollingRateStats stats = window.Stats();
        window.Stop();
        const SimulatedMouse::MotionCounts counts = mouse.GetMotionCounts();
        std::printf("rate check window at %d Hz for %.1f s, plots redrawn every %d ms\n", rate, wall,
                    PollingRateCheckWindow::kFrameMs);
        std::printf("  reports posted %llu, in the figures %llu, lost at a full reader queue %llu; measured %.1f Hz\n",
                    static_cast<unsigned long long>(counts.sent), static_cast<unsigned long long>(stats.reports),
                    static_cast<unsigned long long>(counts.overflowed), stats.measuredHz);
        std::printf("  window thread CPU %.3f s = %.2f %% of one core (beyond the reader)\n", windowCpu,
                    100.0 * windowCpu / wall);
        std::printf("  whole process CPU %.3f s = %.2f %% of one core (window, reader, simulated hand and "
                    "simulator)\n",
                    processCpu, 100.0 * processCpu / wall);
    }
    SetHidBackend(nullptr);
    return 0;
}
