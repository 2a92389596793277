#pragma once

#include "device/StopSignal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The only door to HID in the whole tool. HidapiBackend talks to hidraw; SimulatedMouse (sim/) stands in
// for the mouse when there is none. Failures carry the platform's cause as an errno value, taken right
// after the failing call, so the link can tell a transient hiccup from a dead device.

// hidraw keeps this many input reports for each reader and drops what comes on top until the reader reads;
// the simulated mouse keeps the same number.
constexpr size_t kReaderQueueReports = 64;

// One top-level collection of a HID device, as the platform lists it.
struct HidCollection {
    std::string path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
};

// Outcome of one transfer: bytes moved (>= 0), or -1 with the errno value that explains it.
struct HidTransfer {
    int bytes = -1;
    int error = 0;

    bool ok() const { return bytes >= 0; }
    static HidTransfer Done(int bytes) { return {bytes, 0}; }
    static HidTransfer Failed(int error) { return {-1, error}; }
};

// An open collection for feature reports. Destroying it closes it.
class HidDevice {
public:
    virtual ~HidDevice() = default;

    // Byte 0 of the buffer is the report id; length includes it.
    virtual HidTransfer SendFeatureReport(const uint8_t* data, size_t length) = 0;
    virtual HidTransfer GetFeatureReport(uint8_t* data, size_t length) = 0;
};

// An input-report stream of one collection's node, opened read-only by path. It is its own object, apart
// from HidDevice, because waiting for a report must cost nothing while the mouse is quiet and must end the
// moment the tool asks: the reader waits on the node and a StopSignal together. Destroying it closes it.
class HidInputReader {
public:
    virtual ~HidInputReader() = default;

    // Blocks until a report arrives (bytes > 0, report id in byte 0) or `stop` is raised (0 bytes); a
    // report already waiting is handed over even when `stop` is raised. Failures carry the errno: ENODEV
    // (or hidraw's EIO) once the node has gone, EBADF for a stop signal nobody can wait on.
    virtual HidTransfer Read(uint8_t* data, size_t length, const StopSignal& stop) = 0;
};

class HidBackend {
public:
    virtual ~HidBackend() = default;

    // Every collection of the devices with this vendor and product id, in the platform's order.
    virtual std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) = 0;
    // nullptr on failure, with the cause in *error when error is given.
    virtual std::unique_ptr<HidDevice> Open(const std::string& path, int* error = nullptr) = 0;
    // The collection's input reports; nullptr on failure, with the cause in *error when error is given.
    virtual std::unique_ptr<HidInputReader> OpenInputReader(const std::string& path, int* error = nullptr) = 0;
};

// The backend chosen at start-up. Until SetHidBackend is called this is the hidapi one.
HidBackend& CurrentHidBackend();
// Not owned; nullptr goes back to hidapi. Call before any device is opened.
void SetHidBackend(HidBackend* backend);
