/*
 * Couples a reader's report queue with an eventfd: Push appends first and wakes afterwards, so a
 * woken reader finds the report there.
 */
#include "sim/InputQueue.h"

#include "device/HidBackend.h"

#include <cerrno>
#include <sys/eventfd.h>
#include <unistd.h>

std::shared_ptr<InputQueue> InputQueue::Create(bool receivesEvents, bool receivesMotion) {
    const int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0)
        return nullptr;
    // From here the queue owns the descriptor and closes it in its destructor.
    return std::make_shared<InputQueue>(receivesEvents, receivesMotion, fd);
}

InputQueue::InputQueue(bool receivesEvents, bool receivesMotion, int wakeFd)
    : m_receivesEvents(receivesEvents), m_receivesMotion(receivesMotion), m_wakeFd(wakeFd) {}

InputQueue::~InputQueue() {
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

void InputQueue::Push(std::vector<uint8_t> report) {
    m_reports.push_back(std::move(report));
    Wake();
}

// The swap empties `waiting` only because a new queue holds nothing yet. It does not wake the
// reader, which must look at its queue before it first sleeps.
void InputQueue::Adopt(std::deque<std::vector<uint8_t>>& waiting) {
    m_reports.swap(waiting);
}

bool InputQueue::IsFull() const {
    return m_reports.size() >= kReaderQueueReports;
}

// The queue must not be empty; callers ask Empty first.
std::vector<uint8_t> InputQueue::Pop() {
    std::vector<uint8_t> report = std::move(m_reports.front());
    m_reports.pop_front();
    return report;
}

void InputQueue::Wake() const {
    const uint64_t one = 1;
    // A full counter (never reached) would already wake the reader.
    while (write(m_wakeFd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void InputQueue::Settle() const {
    uint64_t count = 0;
    // One read resets the counter however many wakes it holds; at zero the non-blocking descriptor
    // returns at once.
    while (read(m_wakeFd, &count, sizeof count) < 0 && errno == EINTR) {
    }
}
