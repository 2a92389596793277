/*
 * Connects to the mouse, has it reset itself, and reports success once FactoryReset returns
 * kResultOk.
 */
#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "device/Commands.h"
#include <QCoreApplication>

// vexilctl reset: the mouse's own factory reset.

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

int RunReset(CtlContext& context) {
    if (!Connect(context))
        return kExitDevice;
    // Any other result is a failure, worded as unconfirmed because it does not tell whether the
    // mouse has reset.
    if (FactoryReset() != kResultOk)
        return Failure(context, kExitDevice, Text::tr("the mouse did not confirm the factory reset."));
    context.out << Text::tr("The mouse is back to its factory settings.\n");
    return kExitOk;
}

} // namespace

constinit const CtlCommand kResetCommand{
    .name = "reset", .summary = QT_TRANSLATE_NOOP("vexilctl", "Restore the factory settings."), .run = &RunReset};
