#include "cli/CtlCommandTable.h"
#include "cli/Doctor.h"
#include "device/DeviceLink.h"

// vexilctl doctor: why the mouse cannot be reached, and the command that fixes it (cli/Doctor).

namespace {

int RunDoctorCommand(CtlContext& context) {
    DoctorSetup setup = DefaultDoctorSetup(g_vendorId);
    setup.simulated = context.simulator != nullptr;
    return RunDoctor(setup, context.out);
}

} // namespace

constinit const CtlCommand kDoctorCommand{
    .name = "doctor",
    .summary = QT_TRANSLATE_NOOP(
        "vexilctl", "Check access to the mouse and the udev rule; print the command that fixes what is missing."),
    .run = &RunDoctorCommand};
