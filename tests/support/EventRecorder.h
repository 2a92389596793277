#pragma once

#include "device/EventListener.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

// Collects what an event listener hands on, from its reader thread, and lets a test wait for it.
class EventRecorder {
public:
    using Event = std::pair<int, int>; // code, value

    // Generous: the listener pauses 80 ms after each report, and sanitizer builds are slow.
    static constexpr std::chrono::seconds kDeliveryTimeout{3};

    DeviceEventSink Sink() {
        return [this](uint8_t code, uint8_t value) {
            {
                std::lock_guard lock(m_mutex);
                m_readerThread = gettid();
                m_events.emplace_back(code, value);
                if (m_closed)
                    ++m_afterClose;
            }
            m_changed.notify_all();
        };
    }

    bool WaitFor(size_t count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kDeliveryTimeout, [&] { return m_events.size() >= count; });
    }

    std::vector<Event> Events() {
        std::lock_guard lock(m_mutex);
        return m_events;
    }

    // The thread the last event was handed on from; 0 before the first.
    pid_t ReaderThread() {
        std::lock_guard lock(m_mutex);
        return m_readerThread;
    }

    // From here on every delivery is a fault.
    void Close() {
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    int DeliveredAfterClose() {
        std::lock_guard lock(m_mutex);
        return m_afterClose;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Event> m_events;
    bool m_closed = false;
    int m_afterClose = 0;
    pid_t m_readerThread = 0;
};
