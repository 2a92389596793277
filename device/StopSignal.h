#pragma once

#include <atomic>
#include <chrono>

// A request to stop that one thread raises and another thread's wait sees at once. It is an eventfd so
// that a reader can wait on it in the same poll() as a device node: the wait costs nothing while idle and
// ends the moment the signal is raised. Once raised it stays raised (the eventfd stays readable), so every
// wait on it, present and future, ends.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // False when no eventfd could be had (out of descriptors): nobody can wait on this signal, so a reader
    // must not start a wait that only it could end.
    bool Valid() const { return m_fd >= 0; }
    // The errno of the failed eventfd() when not valid, else 0.
    int Error() const { return m_error; }
    // Readable once raised; -1 when not valid.
    int Fd() const { return m_fd; }

    // Safe from any thread, any number of times.
    void Raise();
    bool Raised() const { return m_raised.load(std::memory_order_acquire); }

    // A real wait of at most `timeout`, cut short by Raise. True when raised.
    bool WaitFor(std::chrono::milliseconds timeout) const;

private:
    int m_fd = -1;
    int m_error = 0;
    std::atomic<bool> m_raised{false};
};
