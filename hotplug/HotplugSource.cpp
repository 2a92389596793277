#include "hotplug/HotplugSource.h"

#include "device/UdevMonitor.h"
#include "sim/SimulatedMouse.h"

#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>

namespace {

// Lives as a child of the watching object: reads udev's messages when its socket is readable.
class UdevWatch final : public QObject {
public:
    UdevWatch(QObject* parent, HotplugSource::Handler handler) : QObject(parent), m_handler(std::move(handler)) {}

    bool Open(QString* error) {
        std::string reason;
        if (!m_monitor.Open(&reason)) {
            if (error)
                *error = QString::fromStdString(reason);
            return false;
        }
        m_notifier = new QSocketNotifier(m_monitor.Fd(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { Drain(); });
        return true;
    }

private:
    void Drain() {
        // Several nodes come and go together (the mouse has three); take everything that waits. The
        // handler may run a nested event loop, so take each event before handing it on.
        while (auto event = m_monitor.Receive()) {
            switch (event->kind) {
            case UdevMonitor::Event::Kind::Arrival:
                m_handler(kDeviceArrival, QString::fromStdString(event->path));
                break;
            case UdevMonitor::Event::Kind::Removal:
                m_handler(kDeviceRemoveComplete, QString::fromStdString(event->path));
                break;
            case UdevMonitor::Event::Kind::Other:
                break;
            }
        }
    }

    HotplugSource::Handler m_handler;
    UdevMonitor m_monitor;
    QSocketNotifier* m_notifier = nullptr;
};

// Lives as a child of the watching object; stops the simulator's notifications when it goes.
class SimulatedWatch final : public QObject {
public:
    SimulatedWatch(QObject* parent, SimulatedMouse& mouse, HotplugSource::Handler handler)
        : QObject(parent), m_mouse(mouse), m_handler(std::move(handler)) {
        // The simulator calls back on the thread that unplugs it: the window's, where this object lives.
        QPointer<SimulatedWatch> self(this);
        m_mouse.SetPlugObserver([self](bool arrived, const std::string& path) {
            if (!self)
                return;
            const QString text = QString::fromStdString(path);
            const unsigned event = arrived ? kDeviceArrival : kDeviceRemoveComplete;
            QMetaObject::invokeMethod(
                self.data(),
                [self, event, text] {
                    if (self)
                        self->m_handler(event, text);
                },
                Qt::QueuedConnection);
        });
    }
    ~SimulatedWatch() override { m_mouse.SetPlugObserver(nullptr); }

private:
    SimulatedMouse& m_mouse;
    HotplugSource::Handler m_handler;
};

UdevHotplugSource g_udevSource;
HotplugSource* g_source = nullptr;

} // namespace

bool UdevHotplugSource::Watch(QObject* context, Handler handler, QString* error) {
    auto* watch = new UdevWatch(context, std::move(handler));
    if (!watch->Open(error)) {
        delete watch;
        return false;
    }
    return true;
}

bool SimulatedHotplugSource::Watch(QObject* context, Handler handler, QString*) {
    new SimulatedWatch(context, m_mouse, std::move(handler));
    return true;
}

HotplugSource& CurrentHotplugSource() {
    return g_source != nullptr ? *g_source : g_udevSource;
}

void SetHotplugSource(HotplugSource* source) {
    g_source = source;
}
