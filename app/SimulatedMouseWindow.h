#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class SimulatedMouse;

// With --simulate, a small window that lets a person act as the mouse: pull the cable and put it back,
// and press the CPI and polling buttons on its underside. It never exists for a real mouse.
class SimulatedMouseWindow final : public QWidget {
    Q_OBJECT
public:
    // A child of the main window (shown as a window of its own), so that the main window's modal loop
    // leaves it usable.
    SimulatedMouseWindow(SimulatedMouse& mouse, QWidget* mainWindow);
    ~SimulatedMouseWindow() override;

    QPushButton* PlugButton() const { return m_plug; }
    QPushButton* CpiButton() const { return m_cpi; }
    QPushButton* PollingButton() const { return m_polling; }
    QLabel* StateLabel() const { return m_state; }

private:
    void OnPlug();
    void OnCpiButton();
    void OnPollingButton();
    void ShowState();

    SimulatedMouse& m_mouse;
    QPushButton* m_plug = nullptr;
    QPushButton* m_cpi = nullptr;
    QPushButton* m_polling = nullptr;
    QLabel* m_state = nullptr;
};
