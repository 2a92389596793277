#pragma once

#include "device/MouseSettings.h"

#include <cstdint>
#include <optional>
#include <string>

// What one load from the mouse brought back.
struct MouseLoad {
    // Set when the mouse answered the device information request.
    std::optional<uint16_t> firmwareVersion;
    // The configuration was read. After LoadFromMouse (or TakeLoadedConfiguration) g_configImage and both
    // g_workSettings and g_deviceSettings hold it; until then only `image` does.
    bool configurationRead = false;
    // The configuration image as read; meaningful only when configurationRead.
    ConfigImage image{};
    // The mouse is there but this user may not open its configuration node (EACCES or EPERM): no udev rule,
    // or a rule installed while the mouse was plugged in. The node is the one that refused.
    bool accessDenied = false;
    std::string deniedNode;
};

// Opens the configuration interface, asks for the device information, then reads the configuration: each
// question up to `tries` times, with a pause of `waitAfterFailedTryMs` after every failed try (none when
// 0). The configuration is read whether or not the information came. A failed open needs no check of its
// own: the questions fail without an interface; an open refused for want of access is recorded
// (accessDenied) so that the window can say why.
MouseLoad LoadFromMouse(int tries, uint32_t waitAfterFailedTryMs);

// LoadFromMouse's exchange with the mouse alone: the same reports, waits and tries, but the image stays in
// the load and no record is touched. Only the link (its handle, deviceOpen) changes, so the exchange may run
// on a thread of its own while nothing else uses the link.
MouseLoad FetchFromMouse(int tries, uint32_t waitAfterFailedTryMs);

// The rest of LoadFromMouse: a configuration the load read goes into g_configImage and both records.
// Nothing happens when it was not read.
void TakeLoadedConfiguration(const MouseLoad& load);
