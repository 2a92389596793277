/*
 * Times the mouse's motion reports on a background thread, keeping when each arrived and dropping
 * its contents. Start finds and opens the motion collection, then launches ReadLoop, which appends
 * stamps until it is stopped, fails or reads nothing. The owner collects them with TakeStamps.
 * m_mutex guards the stamps, the reading flag, the error and the CPU time, which both threads use.
 */
#include "motion/MotionReader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <pthread.h>
#include <system_error>

namespace {

std::atomic<int> g_motionReadersAlive{0};

// Measures the calling thread alone, so it has to run on the reader thread itself.
uint64_t ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

} // namespace

int MotionReaderThreadsAlive() {
    return g_motionReadersAlive.load();
}

// Monotonic, so setting the system clock cannot distort the gaps between stamps.
uint64_t MotionReader::NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

MotionReader::~MotionReader() {
    Stop();
}

MotionReader::Status MotionReader::Start(uint16_t vendorId, uint16_t productId, int* error) {
    // Ends any earlier run first: assigning to m_thread while it is still joinable would terminate
    // the program.
    Stop();
    auto fail = [&](Status status, int cause) {
        if (error)
            *error = cause;
        m_reader.reset();
        return status;
    };

    HidBackend& backend = CurrentHidBackend();
    const std::vector<HidCollection> collections = backend.Enumerate(vendorId, productId);
    if (collections.empty())
        return fail(Status::NoMouse, ENODEV);
    const auto motion = std::find_if(collections.begin(), collections.end(), [](const HidCollection& c) {
        return c.usagePage == kMotionUsagePage && c.usage == kMotionUsage;
    });
    if (motion == collections.end())
        return fail(Status::NoMotionInterface, ENOENT);
    m_path = motion->path;

    // A raised StopSignal stays raised, so each run needs a new one or its loop would end at once.
    m_stop = std::make_unique<StopSignal>();
    // Without a stop signal the thread's wait could never be ended.
    if (!m_stop->Valid())
        return fail(Status::CannotStart, m_stop->Error());
    int cause = 0;
    m_reader = backend.OpenInputReader(m_path, &cause);
    if (!m_reader)
        return fail(Status::CannotOpen, cause != 0 ? cause : ENODEV);

    {
        std::lock_guard lock(m_mutex);
        m_stamps.clear();
        m_stamps.reserve(16384);
        // Set before the thread exists; set afterwards, it could overwrite the false of a loop
        // that had already ended.
        m_reading = true;
        m_readError = 0;
        m_cpuNs = 0;
    }
    try {
        m_thread = std::thread(&MotionReader::ReadLoop, this);
    } catch (const std::system_error& e) {
        std::lock_guard lock(m_mutex);
        m_reading = false;
        return fail(Status::CannotStart, e.code().value());
    }
    if (error)
        *error = 0;
    return Status::Reading;
}

void MotionReader::ReadLoop() {
    // Named, so that per-thread figures (top -H, the benchmark) tell it apart.
    pthread_setname_np(pthread_self(), "vexil-motion");
    g_motionReadersAlive.fetch_add(1);

    uint8_t report[kMotionReportSize];
    int failure = 0;
    while (!m_stop->Raised()) {
        const HidTransfer read = m_reader->Read(report, sizeof report, *m_stop);
        // Stamped before anything else, so that no work of ours stands between the report and its time.
        const uint64_t stamp = NowNs();
        if (!read.ok()) {
            failure = read.error;
            break;
        }
        // An empty read ends the loop with failure still 0, so ReadError reports no error.
        if (read.bytes == 0)
            break;
        std::lock_guard lock(m_mutex);
        m_stamps.push_back(stamp);
    }

    // Taken here because the thread's CPU clock is gone once it exits.
    const uint64_t cpu = ThreadCpuNs();
    {
        std::lock_guard lock(m_mutex);
        m_reading = false;
        m_readError = failure;
        m_cpuNs = cpu;
    }
    g_motionReadersAlive.fetch_sub(1);
}

void MotionReader::Stop() {
    // Raise must come before join, or join could wait forever on a blocked read. Calling Stop
    // again, or without a Start, does no harm.
    if (m_stop)
        m_stop->Raise();
    if (m_thread.joinable())
        m_thread.join();
    // Only now that nobody reads from it may the node be closed.
    m_reader.reset();
}

bool MotionReader::Reading() const {
    std::lock_guard lock(m_mutex);
    return m_reading;
}

int MotionReader::ReadError() const {
    std::lock_guard lock(m_mutex);
    return m_readError;
}

std::vector<uint64_t> MotionReader::TakeStamps() {
    std::vector<uint64_t> taken;
    // Allocates before locking, so the reader is not held up meanwhile. The swap hands over the
    // stamps and leaves this empty buffer for the next ones.
    taken.reserve(16384);
    std::lock_guard lock(m_mutex);
    taken.swap(m_stamps);
    return taken;
}

// Stays 0 while a run is in progress; the figure appears when its loop ends.
uint64_t MotionReader::ReaderCpuNs() const {
    std::lock_guard lock(m_mutex);
    return m_cpuNs;
}
