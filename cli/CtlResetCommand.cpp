/*
 * Connects to the mouse, runs its factory reset and reports success only when that call returns
 * kResultOk; either failure ends with kExitDevice.
 */
#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "device/Commands.h"

// vexilctl reset: the mouse's own factory reset.

namespace {

int RunReset(CtlContext& context) {
    if (!Connect(context))
        return kExitDevice;
    // The current settings are neither read nor saved before this call.
    if (FactoryReset() != kResultOk)
        return Failure(context, kExitDevice, QStringLiteral("the mouse did not confirm the factory reset."));
    context.out << QStringLiteral("The mouse is back to its factory settings.\n");
    return kExitOk;
}

} // namespace

constinit const CtlCommand kResetCommand{.name = "reset", .summary = "Restore the factory settings.", .run = &RunReset};
