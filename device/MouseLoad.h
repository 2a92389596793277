#pragma once

#include <cstdint>
#include <optional>

// What one load from the mouse brought back.
struct MouseLoad {
    // Set when the mouse answered the device information request.
    std::optional<uint16_t> firmwareVersion;
    // The configuration was read: g_configImage and both g_workSettings and g_deviceSettings hold it.
    bool configurationRead = false;
};

// Opens the configuration interface, asks for the device information, then reads the configuration: each
// question up to `tries` times, with a pause of `waitAfterFailedTryMs` after every failed try (none when
// 0). The configuration is read whether or not the information came. A failed open needs no check of its
// own: the questions fail without an interface.
MouseLoad LoadFromMouse(int tries, uint32_t waitAfterFailedTryMs);
