/*
 * Carries whole configurations to and from the mouse, each as one exchange under g_deviceLock:
 * send a request, pause, fetch the answer. A read fills a local image first and reaches the shared
 * image and record only on success. A write encodes the given record and hands back the mouse's
 * raw status byte.
 */
#include "device/Clock.h"
#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "device/DeviceLock.h"

#include <algorithm>

ConfigImage g_configImage{};

namespace {
constexpr uint32_t kReadConfigurationWaitMs = 80;
} // namespace

int ReadConfigurationImage(ConfigImage& image) {
    CCriticalSectionAutoLock lock(&g_deviceLock);
    CommandReport request{};
    request[0] = kCommandReportId;
    request[1] = kCmdReadConfiguration;
    const bool sent = SendFeatureReport(request.data(), request.size());
    SleepMs(kReadConfigurationWaitMs);
    if (!sent)
        return kResultNotSent;
    DataReport reply{};
    reply[0] = kDataReportId;
    // GetFeatureReport can succeed with a status other than done, for example still busy (3) after
    // its last poll, so the byte is checked before the payload is used.
    if (!GetFeatureReport(reply.data(), reply.size()) || reply[1] != kStatusDone)
        return kResultNotSent;
    std::copy_n(reply.begin() + kReportPayloadOffset, image.size(), image.begin());
    return kResultOk;
}

int ReadConfiguration() {
    ConfigImage image{};
    const int result = ReadConfigurationImage(image);
    if (result != kResultOk)
        return result;
    g_configImage = image;
    DecodeConfigImage(g_configImage, g_workSettings);
    return kResultOk;
}

int WriteConfiguration(const MouseSettings& settings, uint16_t waitMs) {
    CCriticalSectionAutoLock lock(&g_deviceLock);
    ConfigBlock block{};
    EncodeConfigBlock(settings, block);
    DataReport request{};
    request[0] = kDataReportId;
    request[1] = kCmdWriteConfiguration;
    // The block starts at byte 16 and has room for 1041 - 16 = 1025 bytes; whatever it leaves
    // uncovered stays zero.
    std::copy(block.begin(), block.end(), request.begin() + kReportPayloadOffset);
    const bool sent = SendFeatureReport(request.data(), request.size());
    SleepMs(waitMs);
    if (!sent)
        return kResultNotSent;
    // The status is read once: busy or not, the caller's next try is the retry.
    CommandReport reply{};
    reply[0] = kCommandReportId;
    if (!GetFeatureReportOnce(reply.data(), reply.size()))
        return 0;
    return reply[1];
}
