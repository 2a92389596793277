#include "device/MouseLoad.h"

#include "device/Clock.h"
#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "device/MouseSettings.h"

#include <cerrno>
#include <functional>

namespace {

bool Ask(int tries, uint32_t waitAfterFailedTryMs, const std::function<bool()>& question) {
    for (int i = 0; i < tries; ++i) {
        if (question())
            return true;
        if (waitAfterFailedTryMs != 0)
            SleepMs(waitAfterFailedTryMs);
    }
    return false;
}

} // namespace

MouseLoad FetchFromMouse(int tries, uint32_t waitAfterFailedTryMs) {
    MouseLoad load;
    ConfigOpenRefusal refusal;
    if (!OpenConfigInterface(kVexilProductId, &refusal) && (refusal.error == EACCES || refusal.error == EPERM)) {
        load.accessDenied = true;
        load.deniedNode = refusal.path;
    }
    DeviceInfo info;
    if (Ask(tries, waitAfterFailedTryMs, [&info] { return GetDeviceInfo(info) == kResultOk; }))
        load.firmwareVersion = info.FirmwareVersion();
    if (Ask(tries, waitAfterFailedTryMs, [&load] { return ReadConfigurationImage(load.image) == kResultOk; }))
        load.configurationRead = true;
    return load;
}

void TakeLoadedConfiguration(const MouseLoad& load) {
    if (!load.configurationRead)
        return;
    g_configImage = load.image;
    DecodeConfigImage(g_configImage, g_workSettings);
    // What we believe the mouse holds is what it just said, not what it held before it went away (or the
    // defaults, when the tool started without it).
    DecodeConfigImage(g_configImage, g_deviceSettings);
}

MouseLoad LoadFromMouse(int tries, uint32_t waitAfterFailedTryMs) {
    const MouseLoad load = FetchFromMouse(tries, waitAfterFailedTryMs);
    TakeLoadedConfiguration(load);
    return load;
}
