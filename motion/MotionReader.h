#pragma once

#include "device/HidBackend.h"
#include "device/MotionCollection.h"
#include "device/StopSignal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Time stamps of the motion reports, for measuring the polling rate the machine really receives. One thread
// reads the collection's node in a tight loop (its wait ends on a report or on the stop signal, never on a
// timer) and stamps each report with CLOCK_MONOTONIC the moment its read returns. It must keep up with 8000
// reports a second: hidraw keeps only 64 reports per reader, and drops what comes on top.
class MotionReader {
public:
    enum class Status {
        Reading,           // the thread runs
        NoMouse,           // no collection of the mouse at all
        NoMotionInterface, // the mouse is there, without a motion collection
        CannotOpen,        // the node would not open (error says why)
        CannotStart,       // no stop signal or no thread could be had (error says why)
    };

    MotionReader() = default;
    // Stops the thread and closes the node.
    ~MotionReader();
    MotionReader(const MotionReader&) = delete;
    MotionReader& operator=(const MotionReader&) = delete;

    // Finds the first motion collection of the vendor and product id, opens it read-only through the current
    // HID backend and starts reading. The errno of a failed open or start goes to *error.
    Status Start(uint16_t vendorId, uint16_t productId, int* error = nullptr);
    // Raises the stop signal, joins the thread and closes the node. Safe when nothing runs.
    void Stop();

    // The node being read (empty before Start found one).
    const std::string& Path() const { return m_path; }
    // False once the thread has ended: stopped, or the node failed (ReadError).
    bool Reading() const;
    // The errno of the read that ended the thread (ENODEV or EIO: the mouse has gone); 0 otherwise.
    int ReadError() const;
    // Stamps read since the last call, oldest first.
    std::vector<uint64_t> TakeStamps();
    // CPU time the reader thread used, known once it has ended.
    uint64_t ReaderCpuNs() const;

    // CLOCK_MONOTONIC in nanoseconds: the clock of the stamps.
    static uint64_t NowNs();

private:
    void ReadLoop();

    std::string m_path;
    std::unique_ptr<HidInputReader> m_reader;
    std::unique_ptr<StopSignal> m_stop;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::vector<uint64_t> m_stamps; // guarded by m_mutex
    bool m_reading = false;         // guarded by m_mutex
    int m_readError = 0;            // guarded by m_mutex
    uint64_t m_cpuNs = 0;           // guarded by m_mutex
};

// Reader threads alive right now (tests check none outlives its test).
int MotionReaderThreadsAlive();
