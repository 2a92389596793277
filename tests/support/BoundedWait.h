#pragma once

#include "device/HidBackend.h"
#include "device/StopSignal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>

// A wait that should end and does not must fail its test, not hang it until the runner gives up minutes
// later. So a test runs such a wait (a read, a wait on a stop signal) on a thread of its own and gives it
// a bounded time. Past that the failure is recorded, whatever still ends the wait is done (the stop
// raised, the node or the mouse taken away) and the wait is collected all the same: the test never goes
// on, or returns, while another thread is still blocked on its buffer or its stop signal.

// Generous: sanitizer builds are slow, and a wait that works ends within milliseconds.
inline constexpr std::chrono::seconds kWaitBound{3};

template <typename Result>
Result CollectWithin(std::future<Result>& pending, const std::function<void()>& end, const char* what) {
    if (pending.wait_for(kWaitBound) != std::future_status::ready) {
        ADD_FAILURE() << what << ": still waiting after " << kWaitBound.count() << " s";
        if (end)
            end();
    }
    return pending.get();
}

// For a wait with a time-out of its own, which nothing else ends: it fails the test when the bound runs
// out and is collected when its own time is up.
template <typename Result> Result CollectWithin(std::future<Result>& pending, const char* what) {
    return CollectWithin(pending, nullptr, what);
}

// A read that has to end by itself (a report waiting, a stop already raised, the node gone), run as above.
inline HidTransfer ReadWithin(HidInputReader& reader, uint8_t* data, size_t length, const StopSignal& stop,
                              const std::function<void()>& end, const char* what) {
    auto pending = std::async(std::launch::async, [&] { return reader.Read(data, length, stop); });
    return CollectWithin(pending, end, what);
}
