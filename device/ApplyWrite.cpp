/*
 * Sends a configuration with growing waits until the mouse reports it done, and returns that try's
 * number.
 */
#include "device/ApplyWrite.h"

#include "device/Commands.h"

int WriteWithApplyTries(const MouseSettings& settings) {
    int attempt = 0;
    for (uint16_t waitMs : kApplyWriteWaitsMs) {
        ++attempt;
        if (WriteConfiguration(settings, waitMs) == kStatusDone)
            return attempt;
    }
    return 0;
}
