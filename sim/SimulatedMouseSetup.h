#pragma once

#include "sim/SimulatedMouse.h"

#include <cstdint>
#include <memory>
#include <string>

// What --simulate[=FILE] does in every program: a simulated mouse under the given vendor id, its memory kept
// in memoryFile when one is named, made the HID backend. On failure nothing is installed, nullptr comes back
// and *message says why in words for the user. The caller keeps the mouse alive while it is the backend and
// calls SetHidBackend(nullptr) before letting it go.
std::unique_ptr<SimulatedMouse> InstallSimulatedMouse(uint16_t vendorId, const std::string& memoryFile,
                                                      std::string* message);
