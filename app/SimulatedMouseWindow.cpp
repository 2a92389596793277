#include "app/SimulatedMouseWindow.h"

#include "device/MouseSettings.h"
#include "rules/SensorOptions.h"
#include "sim/SimulatedMouse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

SimulatedMouseWindow::SimulatedMouseWindow(SimulatedMouse& mouse, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_mouse(mouse) {
    //: Title of the window that stands in for the mouse under --simulate.
    setWindowTitle(tr("Simulated mouse"));
    m_plug = new QPushButton(this);
    //: Presses the simulated mouse's CPI button (the button on the mouse that switches CPI stages).
    m_cpi = new QPushButton(tr("CPI button"), this);
    //: Presses the simulated mouse's polling-rate button.
    m_polling = new QPushButton(tr("Polling button"), this);
    m_state = new QLabel(this);
    // Keyboard focus on a button would let Enter press it by accident.
    for (QPushButton* button : {m_plug, m_cpi, m_polling})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_plug);
    buttons->addWidget(m_cpi);
    buttons->addWidget(m_polling);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_state);

    connect(m_plug, &QPushButton::clicked, this, &SimulatedMouseWindow::OnPlug);
    connect(m_cpi, &QPushButton::clicked, this, &SimulatedMouseWindow::OnCpiButton);
    connect(m_polling, &QPushButton::clicked, this, &SimulatedMouseWindow::OnPollingButton);
    // The tool writes to the mouse too ("APPLY", a stage choice, "Factory Reset"): the state line follows
    // every change, whoever made it. The simulator calls with its lock held, so only a call is posted.
    m_mouse.SetChangeObserver(
        [this] { QMetaObject::invokeMethod(this, &SimulatedMouseWindow::ShowState, Qt::QueuedConnection); });
    ShowState();
}

SimulatedMouseWindow::~SimulatedMouseWindow() {
    // The observer captures this window, so a change reported after its destruction would use a
    // dead pointer. Calls already queued are dropped by Qt along with the window.
    m_mouse.SetChangeObserver(nullptr);
}

void SimulatedMouseWindow::OnPlug() {
    // The simulator's own state picks the direction, not the button's caption, which may lag
    // behind a queued update.
    if (m_mouse.IsPlugged())
        m_mouse.Unplug();
    else
        m_mouse.PlugIn();
    ShowState();
}

void SimulatedMouseWindow::OnCpiButton() {
    m_mouse.PressCpiButton();
    ShowState();
}

void SimulatedMouseWindow::OnPollingButton() {
    m_mouse.PressPollingButton();
    ShowState();
}

void SimulatedMouseWindow::ShowState() {
    const bool plugged = m_mouse.IsPlugged();
    //: Buttons that unplug the simulated mouse or plug it in again.
    m_plug->setText(plugged ? tr("Unplug") : tr("Plug in"));
    m_cpi->setEnabled(plugged);
    m_polling->setEnabled(plugged);
    if (!plugged) {
        //: State line of the simulated mouse.
        m_state->setText(tr("Unplugged"));
        return;
    }
    MouseSettings held;
    DecodeConfigImage(m_mouse.Memory(), held);
    const auto rate = SensorOptions::PollingRateText(held.pollingRateCode);
    if (rate) {
        //: State line of the simulated mouse: %1 and %2 count CPI stages, %3 is a polling rate such as "1000Hz".
        m_state->setText(tr("Plugged in: CPI stage %1 of %2, %3")
                             .arg(held.activeCpiStage + 1)
                             .arg(held.cpiStageCount)
                             .arg(QString::fromLatin1(rate->data(), static_cast<qsizetype>(rate->size()))));
    } else {
        //: State line of the simulated mouse when its memory holds a polling code the mouse has no rate for.
        m_state->setText(tr("Plugged in: CPI stage %1 of %2, polling code %3")
                             .arg(held.activeCpiStage + 1)
                             .arg(held.cpiStageCount)
                             .arg(held.pollingRateCode));
    }
}
