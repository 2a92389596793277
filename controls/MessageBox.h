#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every message box of the tool goes through here, so a test can answer it without a modal loop.
using MessageBoxHandler = std::function<int(QWidget* parent, const QString& text, const QString& title,
                                            QMessageBox::StandardButtons buttons)>;

// Returns the button the user chose (a QMessageBox::StandardButton value).
int ShowMessageBox(QWidget* parent, const QString& text, const QString& title,
                   QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Returns the handler that was in place before; nullptr puts the real message box back.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
