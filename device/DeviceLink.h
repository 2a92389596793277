#pragma once

#include "device/BuildInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The configuration interface of the mouse and the two feature-report primitives every command uses.
// Callers hold g_deviceLock around a whole exchange; nothing here takes it.

constexpr uint16_t kConfigUsagePage = 0xFF01;
constexpr uint16_t kConfigUsage = 2;
constexpr uint16_t kEventUsagePage = 0xFF02;
constexpr uint16_t kEventUsage = 1;

// The configured vendor id (build setting VEXIL_VENDOR_ID, overridden by --vendor-id).
uint16_t DefaultVendorId();
extern uint16_t g_vendorId;

// 1 while a configuration interface has been found and opened. Only a successful open sets it; only the
// removal handling clears it.
extern uint16_t deviceOpen;

// Why no configuration interface could be opened although the mouse listed one: its node and the errno
// of the last open it refused.
struct ConfigOpenRefusal {
    std::string path;
    int error = 0;
};

// Releases any handle still held, then opens the first collection with usage page 0xFF01 / usage 2 of
// the configured vendor id and the given product id. When it opens none, *refusal (if given) says which
// listed node refused and why; it stays empty when the mouse listed no such collection.
bool OpenConfigInterface(uint16_t productId, ConfigOpenRefusal* refusal = nullptr);
// Releases the handle (program end, tests). Leaves deviceOpen alone.
void CloseConfigInterface();
bool ConfigInterfaceHeld();

// Sends one feature report; transient failures are retried three times, 50 ms apart.
bool SendFeatureReport(uint8_t* buffer, size_t length);
// Reads one feature report (report id in byte 0); polls while the status byte says busy (3), and retries
// transient failures. A read shorter than asked counts as failed.
bool GetFeatureReport(uint8_t* buffer, size_t length);
// One read straight from the device: no retries, no busy polling.
bool GetFeatureReportOnce(uint8_t* buffer, size_t length);

// errno causes worth another try on hidraw.
bool IsTransientHidError(int error);

// --verbose: every report exchanged, in hex with a monotonic timestamp, on stderr.
void SetReportTrace(bool enabled);
bool ReportTraceEnabled();
