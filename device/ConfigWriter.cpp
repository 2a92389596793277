/*
 * Opens the mouse if needed and tries a configuration write up to three times, refusing requests
 * that overlap. The hold taken first lasts for the whole call, so the busy flag is cleared on each
 * way out. Opening comes before prepare, and prepare before the tries.
 */
#include "device/ConfigWriter.h"

#include "device/Commands.h"
#include "device/DeviceLink.h"

ConfigWriter g_configWriter;

namespace {

void RunWaitStep(const WriteSteps& steps, const std::function<void()>& step) {
    if (steps.aroundWait)
        steps.aroundWait(step);
    else
        step();
}

} // namespace

WriteOutcome ConfigWriter::Write(const WriteSteps& steps) {
    const Hold hold(*this);
    if (!hold.Held())
        return WriteOutcome::Busy;
    bool opened = deviceOpen != 0;
    // The result comes back through a captured local, so aroundWait has to run the step before it
    // returns.
    if (!opened)
        RunWaitStep(steps, [&] { opened = OpenConfigInterface(kVexilProductId); });
    if (!opened)
        return WriteOutcome::NotOpened;

    const MouseSettings& settings = steps.prepare();
    bool accepted = false;
    RunWaitStep(steps, [&] {
        for (uint16_t waitMs : kApplyWriteWaitsMs) {
            if (WriteConfiguration(settings, waitMs) == kStatusDone) {
                accepted = true;
                // Leaves only the step, skipping the remaining tries.
                return;
            }
        }
    });
    return accepted ? WriteOutcome::Accepted : WriteOutcome::NotAccepted;
}

WriteOutcome ConfigWriter::Write(const MouseSettings& settings) {
    return Write(WriteSteps{.prepare = [&settings]() -> const MouseSettings& {
        return settings;
    }});
}
