/*
 * Carries feature reports between a backend handle and the simulated firmware, one transfer at a
 * time under the state's lock. The constructor keeps the generation the nodes hand out, and both
 * transfer methods check it before they touch the faults or the firmware, so a handle from an
 * earlier plug-in fails with ENODEV. On the configuration collection refused transfers end in
 * Record too, while other collections return early and leave no log entry.
 */
#include "sim/SimulatedHidDevice.h"

#include "device/Clock.h"
#include "device/Commands.h"
#include "sim/SimulatedMouseState.h"

#include <algorithm>
#include <cerrno>
#include <vector>

SimulatedHidDevice::SimulatedHidDevice(std::shared_ptr<SimulatedMouseState> state, HidNodes::Kind kind,
                                       const std::string& path)
    : m_state(std::move(state)), m_kind(kind) {
    m_generation = m_state->nodes.Opened(path);
}

// The guard goes before the members do, so the mutex is already unlocked when this handle drops
// what may be the last reference to the state.
SimulatedHidDevice::~SimulatedHidDevice() {
    std::lock_guard lock(m_state->mutex);
    m_state->nodes.Closed();
}

HidTransfer SimulatedHidDevice::SendFeatureReport(const uint8_t* data, size_t length) {
    std::lock_guard lock(m_state->mutex);
    if (m_kind != HidNodes::Kind::Config)
        return NoFeatureReports();
    HidTransfer result = HidTransfer::Failed(EINVAL);
    if (!data || length < 2) {
        // nothing the firmware could take
    } else if (!m_state->nodes.IsAlive(m_generation)) {
        result = HidTransfer::Failed(ENODEV);
    } else if (const auto error = m_state->faults.TakeSendFailure()) {
        result = HidTransfer::Failed(*error);
    } else {
        result = m_state->firmware.Receive(data, length);
    }
    // The command code is the second byte; null data or a single byte logs it as 0.
    Record(true, data, length, data && length > 1 ? data[1] : 0, result);
    return result;
}

HidTransfer SimulatedHidDevice::GetFeatureReport(uint8_t* data, size_t length) {
    std::lock_guard lock(m_state->mutex);
    if (m_kind != HidNodes::Kind::Config)
        return NoFeatureReports();
    if (!data || length < 2) {
        HidTransfer result = HidTransfer::Failed(EINVAL);
        Record(false, data, length, 0, result);
        return result;
    }
    const uint8_t reportId = data[0];
    // Stays EINVAL when the report id and length are not one of the two pairs accepted below. An
    // injected failure is asked for first, so it wins over a wrong length.
    HidTransfer result = HidTransfer::Failed(EINVAL);
    uint8_t status = 0;
    if (!m_state->nodes.IsAlive(m_generation)) {
        result = HidTransfer::Failed(ENODEV);
    } else if (const auto error = m_state->faults.TakeGetFailure()) {
        result = HidTransfer::Failed(*error);
    } else if ((reportId == kCommandReportId && length == kCommandReportLength) ||
               (reportId == kDataReportId && length == kDataReportLength)) {
        std::vector<uint8_t> reply(length, 0);
        reply[0] = reportId;
        status = m_state->firmware.Answer(reply.data(), length);
        reply[1] = status;
        // The reply is built in full and cut only when copied out. With a cut to 1 byte the caller
        // gets the report id alone, and the rest of its buffer keeps what it held.
        const size_t bytes = m_state->faults.TakeShortGet(length);
        std::copy(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(bytes), data);
        // Too short to carry the status: the log says none.
        if (bytes < 2)
            status = 0;
        result = HidTransfer::Done(static_cast<int>(bytes));
    }
    // Record reads only the first byte behind the pointer, so the saved id is enough although
    // length is that of the whole report.
    Record(false, &reportId, length, status, result);
    return result;
}

// A removed device answers nothing, whichever collection it was.
HidTransfer SimulatedHidDevice::NoFeatureReports() const {
    return HidTransfer::Failed(m_state->nodes.IsAlive(m_generation) ? EPIPE : ENODEV);
}

void SimulatedHidDevice::Record(bool send, const uint8_t* data, size_t length, uint8_t byte1,
                                const HidTransfer& result) {
    SimulatedMouse::Exchange exchange;
    exchange.send = send;
    exchange.reportId = data && length > 0 ? data[0] : 0;
    exchange.byte1 = byte1;
    exchange.length = length;
    exchange.error = result.ok() ? 0 : result.error;
    exchange.timeMs = CurrentClock().NowMs();
    m_state->log.push_back(exchange);
}
