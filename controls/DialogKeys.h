#pragma once

#include <QKeyEvent>

// Esc closes a dialog and Enter presses its default button. Neither may happen from a stray key in the
// main window or its pages (it would close the tool or send settings), so they stop here. True when the
// key was one of them and has been accepted.
inline bool SwallowDialogKey(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return true;
    default:
        return false;
    }
}
