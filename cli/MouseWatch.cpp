#include "cli/MouseWatch.h"

#include "cli/CtlCommandLine.h"
#include "device/Clock.h"
#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "device/DevicePath.h"
#include "device/EventListener.h"
#include "device/HidBackend.h"
#include "device/MouseSettings.h"
#include "device/StopOnSignals.h"
#include "device/StopSignal.h"
#include "hotplug/DeviceEventRelay.h"
#include "hotplug/HotplugSource.h"
#include "rules/SensorOptions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>

#include <csignal>

namespace {

// A mouse that has just arrived gets a moment before it is asked anything, as the window gives it.
constexpr uint32_t kArrivalSettleMs = 900;

} // namespace

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

} // namespace

MouseWatch::MouseWatch(QTextStream& out, TimeText timeText, QObject* parent)
    : QObject(parent), m_out(out), m_timeText(std::move(timeText)) {
    // The relay is a child of this object, so QObject deletes it, and its callback may use this
    // for as long as it exists.
    m_events = new DeviceEventRelay([this](uint8_t code, uint8_t value) { OnDeviceEvent(code, value); }, this);
}

MouseWatch::~MouseWatch() {
    // The listener holds the relay's sink, so it has to stop before the QObject base destructor
    // deletes the relay.
    StopEventListener();
}

bool MouseWatch::Start(QString* error) {
    const bool watching = CurrentHotplugSource().Watch(
        this, [this](unsigned event, const QString& path) { OnDeviceChange(event, path); }, error);
    if (Connect()) {
        m_mouse = Mouse::Connected;
    } else if (!CurrentHidBackend().Enumerate(g_vendorId, kVexilProductId).empty()) {
        m_mouse = Mouse::NotAnswering;
        Print(Text::tr("the mouse is plugged in but does not answer ('vexilctl doctor' tells why)"));
    } else {
        Print(Text::tr("waiting for the mouse"));
    }
    return watching;
}

bool MouseWatch::Connect() {
    OpenConfigInterface(kVexilProductId);
    DeviceInfo info;
    if (GetDeviceInfo(info) != kResultOk || ReadConfiguration() != kResultOk)
        return false;
    const MouseSettings& held = g_workSettings;
    const auto rate = SensorOptions::PollingRateText(held.pollingRateCode);
    //: A line of 'vexilctl watch': %1 the firmware version (V1.07), %2 the active stage ("CPI stage 2 (1600)"),
    //: %3 the rate ("1000Hz").
    Print(Text::tr("connected, firmware %1: %2, polling rate %3")
              .arg(QString::fromStdString(FormatFirmwareVersion(info.FirmwareVersion())),
                   StageText(held.activeCpiStage),
                   rate ? QString::fromLatin1(rate->data(), static_cast<qsizetype>(rate->size()))
                        //: A polling rate code the tool does not know, in 'vexilctl watch'.
                        : Text::tr("unknown (code %1)").arg(held.pollingRateCode)));
    StartEventListener(m_events->Sink(), kVexilProductId);
    return true;
}

QString MouseWatch::StageText(uint8_t stage) const {
    if (stage >= kCpiStageCount)
        //: In 'vexilctl watch': a stage the mouse reports that is not one of its four; %1 the number it sent.
        return Text::tr("CPI stage code %1").arg(stage);
    const CpiStage& values = g_workSettings.cpiStage[stage];
    const QString cpi =
        values.x == values.y ? QString::number(values.x) : QStringLiteral("%1x%2").arg(values.x).arg(values.y);
    //: In 'vexilctl watch': %1 the stage (1 to 4), %2 its CPI (800, or 800x1200 for X and Y).
    return Text::tr("CPI stage %1 (%2)").arg(stage + 1).arg(cpi);
}

void MouseWatch::OnDeviceEvent(uint8_t code, uint8_t value) {
    if (code == kEventStageChanged) {
        g_workSettings.activeCpiStage = value;
        Print(StageText(value));
    } else if (code == kEventPollingChanged) {
        // Codes off the list are not a rate; the window ignores them too.
        if (const auto rate = SensorOptions::PollingRateText(value)) {
            g_workSettings.pollingRateCode = value;
            //: A line of 'vexilctl watch', after the time: the polling rate chosen on the mouse ("1000Hz").
            Print(Text::tr("polling rate %1")
                      .arg(QString::fromLatin1(rate->data(), static_cast<qsizetype>(rate->size()))));
        }
    }
}

void MouseWatch::OnDeviceChange(unsigned event, const QString& path) {
    if (!IsMouseDevicePath(path.toStdString(), g_vendorId, kVexilProductId))
        return;
    // The mouse has three nodes; each comes and goes with its own notification. A node that arrives while
    // the mouse does not answer is one more chance to reach it, but not another line.
    if (event == kDeviceRemoveComplete && m_mouse != Mouse::Absent) {
        m_mouse = Mouse::Absent;
        //: A line of 'vexilctl watch', after the time: the mouse was unplugged.
        Print(Text::tr("unplugged"));
    } else if (event == kDeviceArrival && m_mouse != Mouse::Connected) {
        SleepMs(kArrivalSettleMs);
        if (Connect()) {
            m_mouse = Mouse::Connected;
        } else if (m_mouse == Mouse::Absent) {
            m_mouse = Mouse::NotAnswering;
            Print(Text::tr("plugged in, but the mouse does not answer ('vexilctl doctor' tells why)"));
        }
    }
}

void MouseWatch::Print(const QString& text) {
    // Qt::endl also flushes, so a line shows up at once even when the output is piped.
    m_out << m_timeText() << QStringLiteral("  ") << text << Qt::endl;
}

int RunMouseWatch(QTextStream& out, QTextStream& err) {
    StopSignal stop;
    const StopOnSignals onSignals(stop, {SIGINT, SIGTERM});
    if (!onSignals.Installed()) {
        err << Text::tr("vexilctl: cannot watch for Ctrl+C.\n");
        return kExitDevice;
    }
    QSocketNotifier stopped(stop.Fd(), QSocketNotifier::Read);
    QObject::connect(&stopped, &QSocketNotifier::activated, [&stopped] {
        // A raised stop signal stays readable: one quit is all it asks for.
        stopped.setEnabled(false);
        QCoreApplication::quit();
    });
    MouseWatch watch(out, [] { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); });
    QString error;
    if (!watch.Start(&error))
        err << Text::tr("vexilctl: cannot follow plugging and unplugging (%1); changes made on the mouse "
                        "are still shown.\n")
                   .arg(error)
            << Qt::flush;
    QCoreApplication::exec();
    return kExitOk;
}
