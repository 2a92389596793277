#pragma once

#include "device/BuildInfo.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// Changes made on the mouse itself (its CPI and polling buttons) arrive as 8-byte input reports on the
// event interface (usage page 0xFF02, usage 1). One reader thread at a time reads them and hands the ones
// worth knowing to a sink; the sink runs on the reader thread and must pass the event on to its own
// thread (the window posts it to the user-interface thread) without blocking. The reader blocks until a
// report arrives or it is asked to stop, so a quiet mouse costs no wakeups and a stop takes effect at once.

constexpr size_t kEventReportSize = 8;
constexpr uint8_t kEventReportId = 3;
constexpr uint8_t kEventStageChanged = 2;
constexpr uint8_t kEventPollingChanged = 6;
// Sent by the firmware now and then; carries nothing the tool uses.
constexpr uint8_t kEventNoise = 0xB4;

// Pause after every report and every failed read: at most 12.5 reports a second, and an unplugged
// mouse's failing reads do not spin. A stop ends the pause at once.
constexpr int kEventPauseMs = 80;

// code: byte 1 of the report (2, 6 or 0xB4); value: byte 2.
using DeviceEventSink = std::function<void(uint8_t code, uint8_t value)>;

// Stops (and joins) any listener already running, then opens the input reports of the first collection of
// the configured vendor id and the given product id with usage page 0xFF02 and usage 1, and starts a
// reader thread on it. Without such a collection, or when it cannot be opened (or no stop signal can be
// had), nothing runs and nothing is reported.
void StartEventListener(DeviceEventSink sink, uint16_t productId = kVexilProductId);
// Raises the reader's stop signal, which ends its wait for a report or its pause at once, waits for it and
// closes its reader. After it returns the sink is never called again. Safe to call when nothing runs.
void StopEventListener();
bool EventListenerRunning();

// Observation for tests and benchmarks: reader threads alive right now, and the most ever alive at once.
int EventReaderThreadsAlive();
int EventReaderThreadsPeak();
