#pragma once

#include <functional>

class QDialog;

// Every modal dialog of the tool runs through here, so a test can answer it without a modal loop. The
// handler gets the dialog as built and returns its result (QDialog::Accepted or QDialog::Rejected); it may
// show and drive the dialog as a user would.
using ModalDialogHandler = std::function<int(QDialog& dialog)>;

// Runs the dialog modally (exec) and returns its result.
int RunModalDialog(QDialog& dialog);

// Returns the handler that was in place before; nullptr puts the real modal loop back.
ModalDialogHandler SetModalDialogHandler(ModalDialogHandler handler);
