#include "EventListener.h"

#include "DeviceLink.h"
#include "HidBackend.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// One running listener. The reader thread only ever sees its own instance, which outlives it: the
// instance is destroyed after the thread has been joined.
struct Listener {
    std::unique_ptr<HidDevice> device;
    DeviceEventSink sink;
    std::thread thread;

    std::mutex pauseMutex;
    std::condition_variable pauseEnded;
    bool stopRequested = false; // guarded by pauseMutex

    bool StopRequested() {
        std::lock_guard lock(pauseMutex);
        return stopRequested;
    }

    // A real wait on purpose: the device layer's clock may be a test's virtual clock, which records every
    // wait, and the protocol's waits must not be mixed with this thread's pacing. True when asked to stop.
    bool Pause() {
        std::unique_lock lock(pauseMutex);
        return pauseEnded.wait_for(lock, std::chrono::milliseconds(kEventPauseMs), [this] { return stopRequested; });
    }

    void RequestStop() {
        {
            std::lock_guard lock(pauseMutex);
            stopRequested = true;
        }
        pauseEnded.notify_all();
    }
};

std::mutex g_listenerMutex;
std::unique_ptr<Listener> g_listener; // guarded by g_listenerMutex

std::atomic<int> g_readersAlive{0};
std::atomic<int> g_readersPeak{0};

bool IsEvent(const uint8_t* report, int bytes) {
    if (bytes < 3 || report[0] != kEventReportId)
        return false;
    const uint8_t code = report[1];
    return code == kEventStageChanged || code == kEventPollingChanged || code == kEventNoise;
}

void ReadEvents(Listener& listener) {
    const int alive = g_readersAlive.fetch_add(1) + 1;
    int peak = g_readersPeak.load();
    while (alive > peak && !g_readersPeak.compare_exchange_weak(peak, alive)) {
    }

    uint8_t report[kEventReportSize];
    while (!listener.StopRequested()) {
        std::fill(std::begin(report), std::end(report), uint8_t{0});
        const HidTransfer read = listener.device->ReadInputReport(report, sizeof report, kEventReadTimeoutMs);
        // A time-out is the normal idle case: read again at once, the read itself is the wait.
        if (read.ok() && read.bytes == 0)
            continue;
        if (read.ok() && IsEvent(report, read.bytes))
            listener.sink(report[1], report[2]);
        // After a report, and after a failed read (the mouse is gone), so that neither a chatty mouse nor
        // a dead node keeps this thread busy.
        if (listener.Pause())
            break;
    }

    g_readersAlive.fetch_sub(1);
}

// Called with g_listenerMutex held.
void StopLocked() {
    if (!g_listener)
        return;
    g_listener->RequestStop();
    if (g_listener->thread.joinable())
        g_listener->thread.join();
    // Only now that nobody reads from it may the device be closed.
    g_listener.reset();
}

} // namespace

void StartEventListener(DeviceEventSink sink, uint16_t productId) {
    std::lock_guard lock(g_listenerMutex);
    StopLocked();

    HidBackend& backend = CurrentHidBackend();
    const std::vector<HidCollection> collections = backend.Enumerate(g_vendorId, productId);
    const auto eventInterface = std::find_if(collections.begin(), collections.end(), [&](const HidCollection& c) {
        return c.vendorId == g_vendorId && c.productId == productId && c.usagePage == kEventUsagePage &&
               c.usage == kEventUsage;
    });
    if (eventInterface == collections.end())
        return;

    auto listener = std::make_unique<Listener>();
    listener->device = backend.Open(eventInterface->path);
    if (!listener->device)
        return;
    listener->sink = std::move(sink);
    try {
        listener->thread = std::thread(ReadEvents, std::ref(*listener));
    } catch (const std::system_error&) {
        // No thread, no listener: the tool works on without events.
        return;
    }
    g_listener = std::move(listener);
}

void StopEventListener() {
    std::lock_guard lock(g_listenerMutex);
    StopLocked();
}

bool EventListenerRunning() {
    std::lock_guard lock(g_listenerMutex);
    return g_listener != nullptr;
}

int EventReaderThreadsAlive() {
    return g_readersAlive.load();
}

int EventReaderThreadsPeak() {
    return g_readersPeak.load();
}
