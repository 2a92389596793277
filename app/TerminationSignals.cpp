#include "app/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>

TerminationSignals::TerminationSignals(QWidget& window)
    : m_window(window), m_signals(m_stop, {SIGTERM, SIGINT, SIGHUP}) {
    if (!m_signals.Installed())
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_stop.Fd(), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { OnSignal(); });
}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::OnSignal() {
    // A raised stop signal stays readable: one close is all it asks for.
    m_notifier->setEnabled(false);
    m_received = StopOnSignals::Received();
    // A dialog open over the window (FIXED CPI, a key, a question) is cancelled first, as Escape would:
    // nothing it was about to change reaches the mouse. Its loop ends, then the window's.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &m_window && other->isVisible() && other->isModal()) {
            if (auto* dialog = qobject_cast<QDialog*>(other))
                dialog->reject();
        }
    }
    m_window.close();
    if (m_afterClose)
        m_afterClose();
}
