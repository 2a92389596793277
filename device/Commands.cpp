/*
 * Runs the device information and factory reset commands and formats the firmware version. Each
 * command takes the device lock, sends a request, waits a fixed time and reads a reply, which
 * counts only if its byte 1 is the done status.
 */
#include "device/Commands.h"

#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/DeviceLock.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint32_t kDeviceInfoWaitMs = 50;
constexpr uint32_t kFactoryResetWaitMs = 1100;

CommandReport MakeCommand(uint8_t command) {
    CommandReport report{};
    report[0] = kCommandReportId;
    report[1] = command;
    return report;
}

CommandReport MakeReplyBuffer() {
    CommandReport reply{};
    reply[0] = kCommandReportId;
    return reply;
}

} // namespace

int GetDeviceInfo(DeviceInfo& info) {
    CCriticalSectionAutoLock lock(&g_deviceLock);
    CommandReport request = MakeCommand(kCmdGetDeviceInfo);
    const bool sent = SendFeatureReport(request.data(), request.size());
    // The wait comes before the check of `sent`, so it also passes after a failed send;
    // FactoryReset returns without waiting in that case.
    SleepMs(kDeviceInfoWaitMs);
    if (!sent)
        return kResultNotSent;
    CommandReport reply = MakeReplyBuffer();
    if (!GetFeatureReport(reply.data(), reply.size()) || reply[1] != kStatusDone)
        return kResultNoReply;
    // Reached only with a done status, so a failed call leaves the caller's info as it was.
    std::copy_n(reply.begin() + kReportPayloadOffset, info.bytes.size(), info.bytes.begin());
    return kResultOk;
}

int FactoryReset() {
    CCriticalSectionAutoLock lock(&g_deviceLock);
    CommandReport request = MakeCommand(kCmdFactoryReset);
    if (!SendFeatureReport(request.data(), request.size()))
        return kResultNoReply;
    SleepMs(kFactoryResetWaitMs);
    CommandReport reply = MakeReplyBuffer();
    if (!GetFeatureReport(reply.data(), reply.size()) || reply[1] != kStatusDone)
        return kResultNoReply;
    return kResultOk;
}

std::string FormatFirmwareVersion(uint16_t version) {
    // The firmware writes its decimal version in hex digits (1.07 is 0x0107). Reading the hex text back
    // as decimal stops at the first letter, so an odd version degrades the way the mouse's maker shows it.
    char hex[8];
    // 0x0107 prints as "107", is read back as 107 and divided by 100, giving "V1.07". 0x01A5
    // prints as "1a5", reading stops at the "a" with 1, and the result is "V0.01". Sixteen bits
    // need at most four digits, so the buffer is large enough.
    std::snprintf(hex, sizeof hex, "%x", version);
    unsigned value = 0;
    for (const char* p = hex; *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + static_cast<unsigned>(*p - '0');
    const float shown = static_cast<float>(value & 0xFFFF) / 100.0f;
    char text[32];
    std::snprintf(text, sizeof text, "V%.2f", static_cast<double>(shown));
    return text;
}
