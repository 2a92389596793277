#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

// What one open input reader has coming, and the eventfd its wait sleeps on: whoever queues a report for it,
// or takes the mouse away, writes to the eventfd, so a reader with nothing to read never wakes. Not locked:
// the caller holds SimulatedMouseState's mutex.
class InputQueue {
public:
    // Only the event collection's readers get the mouse's reports, and only the motion collection's readers
    // its motion; the configuration collection's get nothing. nullptr, with errno set, when no eventfd could
    // be had.
    static std::shared_ptr<InputQueue> Create(bool receivesEvents, bool receivesMotion);
    InputQueue(bool receivesEvents, bool receivesMotion, int wakeFd);
    ~InputQueue();
    InputQueue(const InputQueue&) = delete;
    InputQueue& operator=(const InputQueue&) = delete;

    bool ReceivesEvents() const { return m_receivesEvents; }
    bool ReceivesMotion() const { return m_receivesMotion; }
    int WakeFd() const { return m_wakeFd; }

    // Appends a report and wakes the reader.
    void Push(std::vector<uint8_t> report);
    // Takes over, on a new queue, the reports that waited for the first reader; leaves `waiting` empty.
    void Adopt(std::deque<std::vector<uint8_t>>& waiting);
    // As hidraw's: a reader this far behind loses what comes on top.
    bool IsFull() const;
    bool Empty() const { return m_reports.empty(); }
    std::vector<uint8_t> Pop();

    // Also when the mouse goes: the reader wakes to find its node dead.
    void Wake() const;
    // Empties the eventfd; called before the reader looks at its queue once more and sleeps.
    void Settle() const;

private:
    const bool m_receivesEvents;
    const bool m_receivesMotion;
    const int m_wakeFd;
    std::deque<std::vector<uint8_t>> m_reports;
};
