#include "tests/support/ProcessState.h"

#include "controls/MessageBox.h"
#include "controls/ModalDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <map>
#include <string>

namespace {

// The answerers of message boxes and modal dialogs a test puts in place capture its locals; a wait cursor
// or a window it leaves would change what the next test's widgets see (focus, activation, the busy cursor
// the window shows while it talks to the mouse).
class ControlsState final : public ProcessStatePart {
public:
    void Restore() override {
        SetMessageBoxHandler(nullptr);
        SetModalDialogHandler(nullptr);
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return;
        while (QApplication::overrideCursor() != nullptr)
            QApplication::restoreOverrideCursor();
        DeleteLaterNow();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->parentWidget() == nullptr && !IsQtOwn(window))
                delete window;
        }
    }

    std::vector<std::string> Leftovers() override {
        std::vector<std::string> found;
        // Taking a handler out is the only way to look at it; when there was one, it is reported.
        if (SetMessageBoxHandler(nullptr))
            found.push_back("a message-box handler is still in place (SetMessageBoxHandler)");
        if (SetModalDialogHandler(nullptr))
            found.push_back("a modal-dialog handler is still in place (SetModalDialogHandler)");
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return found;
        if (QApplication::overrideCursor() != nullptr)
            found.push_back("an override cursor is still set (QApplication::setOverrideCursor)");
        // What the test handed to deleteLater is gone once the event loop would have come round.
        DeleteLaterNow();
        std::map<std::string, int> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->parentWidget() == nullptr && !IsQtOwn(window))
                ++windows[window->metaObject()->className()];
        }
        for (const auto& [className, count] : windows)
            found.push_back(std::to_string(count) + " " + className + " window(s) still alive");
        return found;
    }

private:
    static void DeleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Qt keeps a few windows of its own for the whole run (the tool tip).
    static bool IsQtOwn(const QWidget* window) { return window->inherits("QTipLabel"); }
};

ControlsState g_state;
const ProcessStatePartRegistration g_registration{g_state};

} // namespace
