#pragma once

#include "device/Commands.h"
#include "sim/SimulatedMouse.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

// What a test asks the simulated mouse to get wrong: feature transfers that fail or come back short, verdicts
// and busy replies the firmware would not give, and motion reports lost on the way. Each count runs down as
// its fault strikes; the Take... calls are the firmware's and the HID side's questions, each using up what it
// reports. Not locked: the caller holds SimulatedMouseState's mutex.
class FaultInjection {
public:
    void FailNextSends(int count, int error);
    void FailNextGets(int count, int error);
    void ShortenNextGets(int count, size_t bytes);
    void ForceStatus(uint8_t status, int count);
    void StayBusyForPolls(int polls);
    void StayBusyForever(bool forever);
    // Opening the configuration collection fails with `error` (EACCES: a node closed to this user) until
    // set back to 0.
    void RefuseConfigOpens(int error) { m_configOpenRefusal = error; }
    int ConfigOpenRefusal() const { return m_configOpenRefusal; }
    void SetMotionFaults(const SimulatedMouse::MotionFaults& faults) { m_motion = faults; }
    const SimulatedMouse::MotionFaults& MotionFaults() const { return m_motion; }

    // The errno a feature send fails with instead of reaching the firmware; nothing when it goes through.
    std::optional<int> TakeSendFailure();
    std::optional<int> TakeGetFailure();
    // How many of a reply's `length` bytes reach the caller.
    size_t TakeShortGet(size_t length);
    // The status a command that would finish with done finishes with instead. A forced busy is no verdict
    // (see TakeSlowReply), so it never comes from here.
    std::optional<uint8_t> TakeForcedVerdict();
    // A forced busy: the finished command's reply says busy once more.
    bool TakeSlowReply();
    // A read answers busy whatever the command is doing.
    bool TakeBusyPoll();
    // Is the sensor's `nth` motion report (counting from 1, lost ones included) lost?
    bool DropsMotionReport(uint64_t nth) const;

private:
    // A fault that strikes the next `left` times it is asked for, each time with `value`.
    template <typename T> struct Countdown {
        int left = 0;
        T value{};

        void Arm(int count, T with) {
            left = std::max(count, 0);
            value = with;
        }
        std::optional<T> Take() {
            if (left <= 0)
                return std::nullopt;
            --left;
            return value;
        }
    };

    int m_configOpenRefusal = 0;                 // errno, 0 for none
    Countdown<int> m_failSends;                  // errno
    Countdown<int> m_failGets;                   // errno
    Countdown<size_t> m_shortGets;               // bytes
    Countdown<uint8_t> m_forced{0, kStatusDone}; // status
    int m_busyPolls = 0;
    bool m_busyForever = false;
    SimulatedMouse::MotionFaults m_motion;
};
