#pragma once

#include "device/StopSignal.h"

#include <csignal>
#include <initializer_list>
#include <vector>

// While it lives, the given signals (SIGINT, SIGTERM, ...) raise `stop` instead of ending the process, so
// that whoever waits on the stop signal (a reader's poll, an event loop watching its descriptor) ends its
// work cleanly: a measurement still prints its summary, a window lets go of the mouse. Raising is all the
// handler does (a flag and an eventfd write, both safe there). One at a time per process; going away puts
// the previous handling of each signal back.
class StopOnSignals {
public:
    StopOnSignals(StopSignal& stop, std::initializer_list<int> signalNumbers);
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

    // False when another one is alive, or `stop` cannot be waited on: the default handling stays.
    bool Installed() const { return m_installed; }
    // The first of the signals that arrived, or 0.
    static int Received();
    // Whether one is alive now (the test guard fails a test that leaves one behind).
    static bool Alive();

private:
    struct Previous {
        int signal;
        struct sigaction action;
    };
    std::vector<Previous> m_previous;
    bool m_installed = false;
};
