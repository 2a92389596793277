#pragma once

#include "device/StopOnSignals.h"
#include "device/StopSignal.h"

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;
class QWidget;

// SIGTERM (a session ending, `kill`), SIGINT (Ctrl+C in the terminal that started us) and SIGHUP close the
// window the way its close button does, so the tool lets go of the mouse, stops its listener and frees its
// lock on the way out instead of dying where it stands. The signal only raises a stop signal; the window
// is closed from the event loop, after whatever it was doing (a write to the mouse included) has finished.
// One at a time per process; destroying it puts the previous signal handling back.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(QWidget& window);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the signals could not be taken over; the default handling then stays in place.
    bool Installed() const { return m_signals.Installed(); }
    // The signal that closed the window, or 0.
    int Received() const { return m_received; }
    // Runs after the window was closed by a signal: a status-icon copy lives on without its window, so it
    // ends its event loop here.
    void SetAfterClose(std::function<void()> afterClose) { m_afterClose = std::move(afterClose); }

private:
    void OnSignal();

    QWidget& m_window;
    StopSignal m_stop;
    StopOnSignals m_signals;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_received = 0;
    std::function<void()> m_afterClose;
};
