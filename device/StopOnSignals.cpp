#include "device/StopOnSignals.h"

#include <atomic>
#include <cerrno>

namespace {

// The stop signal of the one live scope; the handler touches nothing else.
std::atomic<StopSignal*> g_stop{nullptr};
std::atomic<int> g_received{0};

extern "C" void RaiseStopOnSignal(int signalNumber) {
    const int savedErrno = errno;
    int none = 0;
    g_received.compare_exchange_strong(none, signalNumber);
    if (StopSignal* stop = g_stop.load())
        stop->Raise();
    errno = savedErrno;
}

} // namespace

StopOnSignals::StopOnSignals(StopSignal& stop, std::initializer_list<int> signalNumbers) {
    StopSignal* none = nullptr;
    if (!stop.Valid() || !g_stop.compare_exchange_strong(none, &stop))
        return;
    g_received.store(0);
    struct sigaction action = {};
    action.sa_handler = RaiseStopOnSignal;
    sigemptyset(&action.sa_mask);
    // Reads and waits elsewhere in the process go on as if nothing happened; the stop signal ends them.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : signalNumbers) {
        Previous previous{signalNumber, {}};
        if (sigaction(signalNumber, &action, &previous.action) == 0)
            m_previous.push_back(previous);
    }
    m_installed = true;
}

StopOnSignals::~StopOnSignals() {
    if (!m_installed)
        return;
    for (const Previous& previous : m_previous)
        sigaction(previous.signal, &previous.action, nullptr);
    g_stop.store(nullptr);
}

int StopOnSignals::Received() {
    return g_received.load();
}

bool StopOnSignals::Alive() {
    return g_stop.load() != nullptr;
}
