#include "device/StopSignal.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

StopSignal::StopSignal() {
    m_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_fd < 0)
        m_error = errno != 0 ? errno : EMFILE;
}

StopSignal::~StopSignal() {
    if (m_fd >= 0)
        close(m_fd);
}

void StopSignal::Raise() {
    // The flag first: whoever wakes from the descriptor must find it set.
    if (m_raised.exchange(true, std::memory_order_acq_rel) || m_fd < 0)
        return;
    const uint64_t one = 1;
    // Only a counter at its maximum refuses a write, and this is the only write it ever gets.
    while (write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

bool StopSignal::WaitFor(std::chrono::milliseconds timeout) const {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!Raised()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        // Without a descriptor this is a plain sleep that Raise cannot cut short; poll ignores fd -1.
        pollfd wait{m_fd, POLLIN, 0};
        poll(&wait, 1, static_cast<int>(left.count()));
    }
    return true;
}
