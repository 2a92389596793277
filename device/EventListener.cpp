#include "device/EventListener.h"

#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/StopSignal.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>

namespace {

// One running listener. The reader thread only ever sees its own instance, which outlives it: the
// instance is destroyed after the thread has been joined.
struct Listener {
    std::unique_ptr<HidInputReader> reader;
    DeviceEventSink sink;
    StopSignal stop;
    std::thread thread;

    // A real wait on purpose: the device layer's clock may be a test's virtual clock, which records every
    // wait, and the protocol's waits must not be mixed with this thread's pacing. True when asked to stop.
    bool Pause() { return stop.WaitFor(std::chrono::milliseconds(kEventPauseMs)); }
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
    // Named, so that per-thread figures (top -H, the idle benchmark) tell it from the toolkit's threads.
    pthread_setname_np(pthread_self(), "vexil-events");
    const int alive = g_readersAlive.fetch_add(1) + 1;
    int peak = g_readersPeak.load();
    while (alive > peak && !g_readersPeak.compare_exchange_weak(peak, alive)) {
    }

    uint8_t report[kEventReportSize];
    while (!listener.stop.Raised()) {
        std::fill(std::begin(report), std::end(report), uint8_t{0});
        // Sleeps until the mouse says something or StopEventListener raises the signal.
        const HidTransfer read = listener.reader->Read(report, sizeof report, listener.stop);
        // Whatever the read brought, nothing is handed on once a stop has been asked for.
        if (listener.stop.Raised())
            break;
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
    g_listener->stop.Raise();
    if (g_listener->thread.joinable())
        g_listener->thread.join();
    // Only now that nobody reads from it may the reader be closed.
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
    // Without a stop signal the reader could never be told to stop.
    if (!listener->stop.Valid())
        return;
    listener->reader = backend.OpenInputReader(eventInterface->path);
    if (!listener->reader)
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
