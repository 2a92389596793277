#pragma once

#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"

// Puts a clock and a HID backend in place for one test and takes them away after it, the link closed
// first: the handle belongs to the backend, which goes with the test. Declare it after the clock and the
// backend it is given, so that it goes first.
class DeviceTestSession {
public:
    DeviceTestSession(Clock& clock, HidBackend& backend) {
        SetClock(&clock);
        SetHidBackend(&backend);
    }
    ~DeviceTestSession() {
        ForgetInterface();
        SetHidBackend(nullptr);
        SetClock(nullptr);
    }
    DeviceTestSession(const DeviceTestSession&) = delete;
    DeviceTestSession& operator=(const DeviceTestSession&) = delete;

    // As after the mouse has gone away: no handle held and deviceOpen cleared.
    static void ForgetInterface() {
        CloseConfigInterface();
        deviceOpen = 0;
    }
};
