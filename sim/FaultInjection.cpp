/*
 * Keeps the countdowns of requested faults and tells the simulated mouse when one strikes. Arming
 * a fault again replaces its remaining count and value. Forced statuses share one countdown, split
 * by value: TakeSlowReply uses up a forced busy, TakeForcedVerdict any other status.
 */
#include "sim/FaultInjection.h"

#include <algorithm>

void FaultInjection::FailNextSends(int count, int error) {
    m_failSends.Arm(count, error);
}

void FaultInjection::FailNextGets(int count, int error) {
    m_failGets.Arm(count, error);
}

void FaultInjection::ShortenNextGets(int count, size_t bytes) {
    m_shortGets.Arm(count, bytes);
}

void FaultInjection::ForceStatus(uint8_t status, int count) {
    m_forced.Arm(count, status);
}

void FaultInjection::StayBusyForPolls(int polls) {
    m_busyPolls = std::max(polls, 0);
}

void FaultInjection::StayBusyForever(bool forever) {
    m_busyForever = forever;
}

std::optional<int> FaultInjection::TakeSendFailure() {
    return m_failSends.Take();
}

std::optional<int> FaultInjection::TakeGetFailure() {
    return m_failGets.Take();
}

size_t FaultInjection::TakeShortGet(size_t length) {
    const std::optional<size_t> bytes = m_shortGets.Take();
    // A limit above the reply's length changes nothing but still uses up one strike.
    return bytes ? std::min(length, *bytes) : length;
}

std::optional<uint8_t> FaultInjection::TakeForcedVerdict() {
    // Checked before Take, so that asking for a verdict does not use up a forced busy.
    if (m_forced.value == kStatusBusy)
        return std::nullopt;
    return m_forced.Take();
}

bool FaultInjection::TakeSlowReply() {
    return m_forced.value == kStatusBusy && m_forced.Take().has_value();
}

bool FaultInjection::TakeBusyPoll() {
    // Busy for ever leaves the counted polls for when it ends.
    if (m_busyForever)
        return true;
    if (m_busyPolls <= 0)
        return false;
    --m_busyPolls;
    return true;
}

bool FaultInjection::DropsMotionReport(uint64_t nth) const {
    // Zero turns the fault off and must be tested before the modulo; with 3, reports 3, 6 and 9
    // are lost.
    return m_motion.dropEveryNth > 0 && nth % m_motion.dropEveryNth == 0;
}
