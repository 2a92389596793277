#include "hotplug/DeviceEventRelay.h"

#include <QSocketNotifier>

#include <cstdint>
#include <deque>
#include <mutex>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

struct DeviceEventRelay::Shared {
    std::mutex mutex;
    std::deque<std::pair<uint8_t, uint8_t>> events;
    bool open = true;
    int fd = -1;

    ~Shared() {
        if (fd >= 0)
            ::close(fd);
    }
};

DeviceEventRelay::DeviceEventRelay(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_shared(std::make_shared<Shared>()) {
    m_shared->fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_shared->fd >= 0) {
        m_notifier = new QSocketNotifier(m_shared->fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { Deliver(); });
    }
}

DeviceEventRelay::~DeviceEventRelay() {
    std::lock_guard lock(m_shared->mutex);
    m_shared->open = false;
    m_shared->events.clear();
}

DeviceEventSink DeviceEventRelay::Sink() const {
    return [shared = m_shared](uint8_t code, uint8_t value) {
        std::lock_guard lock(shared->mutex);
        if (!shared->open || shared->fd < 0)
            return;
        shared->events.emplace_back(code, value);
        const uint64_t one = 1;
        // The counter only says "look at the queue"; a full counter still says that.
        [[maybe_unused]] const ssize_t written = ::write(shared->fd, &one, sizeof one);
    };
}

void DeviceEventRelay::Deliver() {
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_shared->fd, &count, sizeof count);
    // One at a time, with the lock released: the handler may run a nested event loop or stop the
    // listener, which waits for a reader that may be in the sink.
    for (;;) {
        std::pair<uint8_t, uint8_t> event;
        {
            std::lock_guard lock(m_shared->mutex);
            if (m_shared->events.empty())
                return;
            event = m_shared->events.front();
            m_shared->events.pop_front();
        }
        m_handler(event.first, event.second);
    }
}
