/*
 * Creates the simulated mouse and makes it the HID backend only once its memory file, if one is
 * named, is attached.
 */
#include "sim/SimulatedMouseSetup.h"

std::unique_ptr<SimulatedMouse> InstallSimulatedMouse(uint16_t vendorId, const std::string& memoryFile,
                                                      std::string* message) {
    auto mouse = std::make_unique<SimulatedMouse>(vendorId);
    if (!memoryFile.empty() && !mouse->AttachMemoryFile(memoryFile, message))
        return nullptr;
    SetHidBackend(mouse.get());
    return mouse;
}
