#pragma once

#include "device/MouseSettings.h"

// Between records and the mouse's memory, for tests that set up or inspect what the mouse holds.

inline MouseSettings Defaults() {
    MouseSettings settings;
    ApplyDefaults(settings);
    return settings;
}

inline MouseSettings Decoded(const ConfigImage& image) {
    MouseSettings settings;
    DecodeConfigImage(image, settings);
    return settings;
}

// The memory of a mouse that holds `settings`: the settings bytes, zeros elsewhere.
inline ConfigImage ImageOf(const MouseSettings& settings) {
    ConfigBlock block{};
    EncodeConfigBlock(settings, block);
    return block;
}
