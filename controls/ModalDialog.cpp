/*
 * Runs a dialog's modal loop, or returns the result of an installed handler in its place.
 */
#include "controls/ModalDialog.h"

#include <QDialog>

#include <utility>

namespace {

ModalDialogHandler& CurrentHandler() {
    static ModalDialogHandler handler;
    return handler;
}

} // namespace

int RunModalDialog(QDialog& dialog) {
    if (const ModalDialogHandler& handler = CurrentHandler())
        return handler(dialog);
    return dialog.exec();
}

ModalDialogHandler SetModalDialogHandler(ModalDialogHandler handler) {
    // The old handler moves out to the caller, who can put it back later.
    return std::exchange(CurrentHandler(), std::move(handler));
}
