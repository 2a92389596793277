#include "device/DeviceLink.h"

#include "device/Clock.h"
#include "device/Commands.h"
#include "device/HidBackend.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

uint16_t DefaultVendorId() {
    return kBuildVendorId;
}

uint16_t g_vendorId = DefaultVendorId();
uint16_t deviceOpen = 0;

namespace {

constexpr uint32_t kRetryWaitMs = 50;
constexpr int kTransientRetries = 3;
constexpr int kBusyPolls = 10;
constexpr uint32_t kBusyPollWaitMs = 100;
// Our own cause for a read that came back shorter than asked: not worth retrying blindly.
constexpr int kShortTransfer = EMSGSIZE;

std::unique_ptr<HidDevice> g_configHandle;
std::atomic<bool> g_trace{false};

void Trace(const char* what, const uint8_t* data, size_t length, const HidTransfer& result) {
    if (!g_trace.load(std::memory_order_relaxed))
        return;
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    // Reports are mostly zero padding: print up to the last non-zero byte and say how much was left out.
    size_t shown = length;
    while (shown > 0 && data[shown - 1] == 0)
        --shown;
    std::string hex;
    hex.reserve(shown * 3);
    char byte[4];
    for (size_t i = 0; i < shown; ++i) {
        std::snprintf(byte, sizeof byte, "%02x ", data[i]);
        hex += byte;
    }
    if (!hex.empty())
        hex.pop_back();
    std::string outcome =
        result.ok() ? std::to_string(result.bytes) + " bytes" : std::string("failed: ") + std::strerror(result.error);
    std::fprintf(stderr, "[%10lld.%06lld] %s len=%zu %s: %s%s\n", static_cast<long long>(us / 1000000),
                 static_cast<long long>(us % 1000000), what, length, outcome.c_str(), hex.c_str(),
                 shown < length ? (" (+" + std::to_string(length - shown) + " zero bytes)").c_str() : "");
}

HidTransfer SendOnce(const uint8_t* buffer, size_t length) {
    HidTransfer result =
        g_configHandle ? g_configHandle->SendFeatureReport(buffer, length) : HidTransfer::Failed(ENODEV);
    if (result.ok() && static_cast<size_t>(result.bytes) < length)
        result = HidTransfer::Failed(kShortTransfer);
    Trace("send", buffer, length, result);
    return result;
}

// A read shorter than asked is a failed read, and nothing of it reaches the caller.
HidTransfer GetOnce(uint8_t* buffer, size_t length, const std::vector<uint8_t>& request) {
    HidTransfer result =
        g_configHandle ? g_configHandle->GetFeatureReport(buffer, length) : HidTransfer::Failed(ENODEV);
    if (result.ok() && static_cast<size_t>(result.bytes) < length)
        result = HidTransfer::Failed(kShortTransfer);
    Trace("get ", buffer, length, result);
    if (!result.ok())
        std::memcpy(buffer, request.data(), length);
    return result;
}

} // namespace

bool IsTransientHidError(int error) {
    switch (error) {
    case EPIPE:     // the device stalled the control transfer
    case ETIMEDOUT: // it did not answer in time
    case EPROTO:
    case EILSEQ:
    case ETIME:
    case EOVERFLOW:
    case EAGAIN:
    case EINTR:
        return true;
    default:
        return false; // ENODEV, ESHUTDOWN, EIO, EINVAL...: gone or refused, another try will not help
    }
}

void SetReportTrace(bool enabled) {
    g_trace.store(enabled, std::memory_order_relaxed);
}

bool ReportTraceEnabled() {
    return g_trace.load(std::memory_order_relaxed);
}

void CloseConfigInterface() {
    g_configHandle.reset();
}

bool ConfigInterfaceHeld() {
    return g_configHandle != nullptr;
}

bool OpenConfigInterface(uint16_t productId, ConfigOpenRefusal* refusal) {
    g_configHandle.reset();
    if (refusal)
        *refusal = {};
    HidBackend& backend = CurrentHidBackend();
    // Select by the exact usage page and usage: hidraw also lists nested collections, and several
    // entries can share one node.
    for (const HidCollection& c : backend.Enumerate(g_vendorId, productId)) {
        if (c.vendorId != g_vendorId || c.productId != productId)
            continue;
        if (c.usagePage != kConfigUsagePage || c.usage != kConfigUsage)
            continue;
        int error = 0;
        std::unique_ptr<HidDevice> device = backend.Open(c.path, &error);
        if (!device) {
            if (refusal)
                *refusal = {c.path, error};
            continue;
        }
        g_configHandle = std::move(device);
        deviceOpen = 1;
        return true;
    }
    return false;
}

bool SendFeatureReport(uint8_t* buffer, size_t length) {
    const std::vector<uint8_t> request(buffer, buffer + length);
    HidTransfer result = SendOnce(buffer, length);
    if (result.ok())
        return true;
    if (!IsTransientHidError(result.error))
        return false;
    for (int attempt = 0; attempt < kTransientRetries; ++attempt) {
        std::memcpy(buffer, request.data(), length);
        if (SendOnce(buffer, length).ok())
            return true;
        SleepMs(kRetryWaitMs);
    }
    return false;
}

bool GetFeatureReport(uint8_t* buffer, size_t length) {
    const std::vector<uint8_t> request(buffer, buffer + length);
    HidTransfer result = GetOnce(buffer, length, request);
    if (result.ok()) {
        if (length < 2 || buffer[1] != kStatusBusy)
            return true;
        // Busy: poll with growing pauses, about 5.5 s at most.
        for (int k = 0; k < kBusyPolls; ++k) {
            SleepMs(kBusyPollWaitMs);
            std::memcpy(buffer, request.data(), length);
            result = GetOnce(buffer, length, request);
            if (result.ok() && buffer[1] == kStatusDone)
                return true;
            if (result.ok() && buffer[1] == kStatusBusy && k > 0)
                SleepMs(static_cast<uint32_t>(k) * kBusyPollWaitMs);
        }
        return result.ok();
    }
    if (!IsTransientHidError(result.error))
        return false;
    // After a transient failure the first read that gets through counts, whatever its status.
    for (int attempt = 0; attempt < kTransientRetries; ++attempt) {
        std::memcpy(buffer, request.data(), length);
        if (GetOnce(buffer, length, request).ok())
            return true;
        SleepMs(kRetryWaitMs);
    }
    return false;
}

bool GetFeatureReportOnce(uint8_t* buffer, size_t length) {
    const std::vector<uint8_t> request(buffer, buffer + length);
    return GetOnce(buffer, length, request).ok();
}
