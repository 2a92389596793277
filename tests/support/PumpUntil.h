#pragma once

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <thread>

// Lets the event loop run (queued calls from other threads, socket notifiers) until `done` holds or a
// generous deadline passes; false on the deadline. For tests whose events come from real threads.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
