/*
 * Shows a message box and returns the chosen button, or passes the same arguments to an installed
 * handler and returns its answer instead.
 */
#include "controls/MessageBox.h"

#include <utility>

namespace {

MessageBoxHandler& CurrentHandler() {
    // Built on first use, so a handler can be set even while other static objects are still being
    // constructed.
    static MessageBoxHandler handler;
    return handler;
}

int ShowRealMessageBox(QWidget* parent, const QString& text, const QString& title,
                       QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
    return box.exec();
}

} // namespace

int ShowMessageBox(QWidget* parent, const QString& text, const QString& title, QMessageBox::StandardButtons buttons) {
    if (const MessageBoxHandler& handler = CurrentHandler())
        return handler(parent, text, title, buttons);
    return ShowRealMessageBox(parent, text, title, buttons);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}
