#pragma once

#include "controls/MessageBox.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

// Answers every message box with OK while it lives and keeps what was asked; onMessage, when set, runs
// inside the box (where a real one would wait for the user).
class MessageRecorder {
public:
    MessageRecorder() {
        m_previous = SetMessageBoxHandler(
            [this](QWidget*, const QString& text, const QString&, QMessageBox::StandardButtons buttons) {
                texts.push_back(text);
                lastButtons = buttons;
                if (onMessage)
                    onMessage();
                return static_cast<int>(QMessageBox::Ok);
            });
    }
    ~MessageRecorder() { SetMessageBoxHandler(m_previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<QString> texts;
    QMessageBox::StandardButtons lastButtons;
    std::function<void()> onMessage;

private:
    MessageBoxHandler m_previous;
};
