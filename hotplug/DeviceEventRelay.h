#pragma once

#include "device/EventListener.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

// Carries the event listener's reports from its reader thread to the thread this object lives on, where
// the handler runs in the order the reports came. The hand-over is a mutex-guarded queue and an eventfd
// watched by the event loop, so nothing of Qt is touched on the reader thread. Once the relay is gone,
// whatever its sink still delivers is dropped.
class DeviceEventRelay final : public QObject {
public:
    using Handler = std::function<void(uint8_t code, uint8_t value)>;

    explicit DeviceEventRelay(Handler handler, QObject* parent = nullptr);
    ~DeviceEventRelay() override;

    // For StartEventListener; may be called from any thread, also after the relay is gone.
    DeviceEventSink Sink() const;

private:
    struct Shared;
    void Deliver();

    Handler m_handler;
    std::shared_ptr<Shared> m_shared;
    QSocketNotifier* m_notifier = nullptr;
};
