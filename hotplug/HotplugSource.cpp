#include "hotplug/HotplugSource.h"

#include "device/UdevMonitor.h"
#include "sim/SimulatedMouse.h"

#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>

#include <mutex>
#include <utility>
#include <vector>

namespace {

// A udev monitor opened early: its socket holds every message until a watch reads them.
class UdevHearing final : public HotplugHearing {
public:
    std::unique_ptr<UdevMonitor> monitor = std::make_unique<UdevMonitor>();
};

// Lives as a child of the watching object: reads udev's messages when its socket is readable.
class UdevWatch final : public QObject {
public:
    UdevWatch(QObject* parent, HotplugSource::Handler handler, std::unique_ptr<UdevMonitor> monitor)
        : QObject(parent), m_handler(std::move(handler)), m_monitor(std::move(monitor)) {}

    bool Open(QString* error) {
        std::string reason;
        if (!m_monitor) {
            m_monitor = std::make_unique<UdevMonitor>();
            if (!m_monitor->Open(&reason)) {
                if (error)
                    *error = QString::fromStdString(reason);
                return false;
            }
        }
        // Level-triggered: messages that came before the watch make the socket readable at once.
        m_notifier = new QSocketNotifier(m_monitor->Fd(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { Drain(); });
        return true;
    }

private:
    void Drain() {
        // Several nodes come and go together (the mouse has three); take everything that waits. The
        // handler may run a nested event loop, so take each event before handing it on.
        while (auto event = m_monitor->Receive()) {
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
    std::unique_ptr<UdevMonitor> m_monitor;
    QSocketNotifier* m_notifier = nullptr;
};

// The simulated cable's notifications from Listen on, kept until a watch takes them over; after that they
// go straight on to the watch.
class SimulatedHearing final : public HotplugHearing {
public:
    struct Log {
        std::mutex mutex;
        std::vector<std::pair<bool, std::string>> heard;
        SimulatedMouse::PlugObserver forward;
    };

    explicit SimulatedHearing(SimulatedMouse& mouse) : m_mouse(mouse) {
        m_mouse.SetPlugObserver([log = m_log](bool arrived, const std::string& path) {
            std::unique_lock lock(log->mutex);
            if (!log->forward) {
                log->heard.emplace_back(arrived, path);
                return;
            }
            const SimulatedMouse::PlugObserver forward = log->forward;
            lock.unlock();
            forward(arrived, path);
        });
    }
    ~SimulatedHearing() override {
        if (!m_takenOver)
            m_mouse.SetPlugObserver(nullptr);
    }

    // Posts what was heard through `post`, in order, and hands every later notification to it as well, with
    // no gap between the two (the mouse may still call the observer set above until it is replaced).
    void HandOver(const SimulatedMouse::PlugObserver& post) {
        std::lock_guard lock(m_log->mutex);
        for (const auto& [arrived, path] : m_log->heard)
            post(arrived, path);
        m_log->heard.clear();
        m_log->forward = post;
        m_takenOver = true;
    }

private:
    SimulatedMouse& m_mouse;
    std::shared_ptr<Log> m_log = std::make_shared<Log>();
    bool m_takenOver = false;
};

// Lives as a child of the watching object; stops the simulator's notifications when it goes.
class SimulatedWatch final : public QObject {
public:
    SimulatedWatch(QObject* parent, SimulatedMouse& mouse, HotplugSource::Handler handler, SimulatedHearing* hearing)
        : QObject(parent), m_mouse(mouse), m_handler(std::move(handler)) {
        // The simulator calls back on the thread that unplugs it: the window's, where this object lives.
        QPointer<SimulatedWatch> self(this);
        const SimulatedMouse::PlugObserver post = [self](bool arrived, const std::string& path) {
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
        };
        if (hearing != nullptr)
            hearing->HandOver(post);
        m_mouse.SetPlugObserver(post);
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
    return WatchFrom(nullptr, context, std::move(handler), error);
}

std::unique_ptr<HotplugHearing> UdevHotplugSource::Listen() {
    auto hearing = std::make_unique<UdevHearing>();
    // Without a monitor now, the watch tries again itself and says why it cannot.
    if (!hearing->monitor->Open())
        return nullptr;
    return hearing;
}

bool UdevHotplugSource::WatchFrom(std::unique_ptr<HotplugHearing> hearing, QObject* context, Handler handler,
                                  QString* error) {
    std::unique_ptr<UdevMonitor> monitor;
    if (auto* udev = dynamic_cast<UdevHearing*>(hearing.get()))
        monitor = std::move(udev->monitor);
    auto* watch = new UdevWatch(context, std::move(handler), std::move(monitor));
    if (!watch->Open(error)) {
        delete watch;
        return false;
    }
    return true;
}

bool SimulatedHotplugSource::Watch(QObject* context, Handler handler, QString* error) {
    return WatchFrom(nullptr, context, std::move(handler), error);
}

std::unique_ptr<HotplugHearing> SimulatedHotplugSource::Listen() {
    return std::make_unique<SimulatedHearing>(m_mouse);
}

bool SimulatedHotplugSource::WatchFrom(std::unique_ptr<HotplugHearing> hearing, QObject* context, Handler handler,
                                       QString*) {
    new SimulatedWatch(context, m_mouse, std::move(handler), dynamic_cast<SimulatedHearing*>(hearing.get()));
    return true;
}

HotplugSource& CurrentHotplugSource() {
    return g_source != nullptr ? *g_source : g_udevSource;
}

void SetHotplugSource(HotplugSource* source) {
    g_source = source;
}
