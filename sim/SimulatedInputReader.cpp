#include "sim/SimulatedInputReader.h"

#include "sim/SimulatedMouseState.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>

SimulatedInputReader::SimulatedInputReader(std::shared_ptr<SimulatedMouseState> state, HidNodes::Kind kind,
                                           std::shared_ptr<InputQueue> queue, const std::string& path)
    : m_state(std::move(state)), m_kind(kind), m_queue(std::move(queue)) {
    m_generation = m_state->nodes.Opened(path);
    m_state->nodes.AddReader(m_queue);
}

SimulatedInputReader::~SimulatedInputReader() {
    std::lock_guard lock(m_state->mutex);
    m_state->nodes.Closed();
    m_state->nodes.RemoveReader(m_queue);
}

HidTransfer SimulatedInputReader::Read(uint8_t* data, size_t length, const StopSignal& stop) {
    // As the hidraw reader: a wait nobody could end is refused.
    if (!stop.Valid())
        return HidTransfer::Failed(EBADF);
    std::unique_lock lock(m_state->mutex);
    for (;;) {
        // Like a hidraw node whose device has gone: the read fails at once, and the reader paces itself.
        if (m_kind == HidNodes::Kind::Broken || !m_state->nodes.IsAlive(m_generation))
            return HidTransfer::Failed(m_kind == HidNodes::Kind::Broken ? EPIPE : ENODEV);
        if (!m_queue->Empty())
            return Take(data, length);
        if (stop.Raised())
            return HidTransfer::Done(0);
        // Anything queued from here on writes the eventfd again, so nothing is missed while unlocked.
        m_queue->Settle();
        lock.unlock();
        pollfd waits[2] = {{m_queue->WakeFd(), POLLIN, 0}, {stop.Fd(), POLLIN, 0}};
        const int woken = poll(waits, 2, -1);
        const int cause = errno;
        lock.lock();
        if (woken < 0 && cause != EINTR && cause != EAGAIN)
            return HidTransfer::Failed(cause);
    }
}

HidTransfer SimulatedInputReader::Take(uint8_t* data, size_t length) {
    const std::vector<uint8_t> report = m_queue->Pop();
    const size_t bytes = std::min(length, report.size());
    if (data)
        std::copy(report.begin(), report.begin() + static_cast<std::ptrdiff_t>(bytes), data);
    return HidTransfer::Done(static_cast<int>(bytes));
}
