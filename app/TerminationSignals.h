#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;
class QWidget;

// SIGTERM (a session ending, `kill`), SIGINT (Ctrl+C in the terminal that started us) and SIGHUP close the
// window the way its close button does, so the tool lets go of the mouse, stops its listener and frees its
// lock on the way out instead of dying where it stands. The signal only writes a byte to a pipe; the
// window is closed from the event loop, after whatever it was doing (a write to the mouse included) has
// finished. One at a time per process; destroying it puts the previous signal handling back.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(QWidget& window);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe could not be made; the default handling then stays in place.
    bool Installed() const { return m_installed; }
    // The signal that closed the window, or 0.
    int Received() const { return m_received; }

private:
    void OnSignal();

    QWidget& m_window;
    QSocketNotifier* m_notifier = nullptr;
    int m_pipe[2] = {-1, -1};
    bool m_installed = false;
    int m_received = 0;
    struct sigaction m_previous[3] = {};
};
