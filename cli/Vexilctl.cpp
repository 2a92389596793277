#include "cli/Vexilctl.h"

#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "hotplug/HotplugSource.h"
#include "sim/SimulatedMouse.h"
#include "sim/SimulatedMouseSetup.h"

#include <QFile>

int RunVexilctl(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CtlParseResult parsed = ParseCtlCommandLine(arguments);
    if (parsed.exitNow) {
        out << parsed.stdoutText;
        err << parsed.stderrText;
        return parsed.exitCode;
    }
    const CtlRequest& request = parsed.request;
    const CtlCommand* command = FindCtlCommand(request.command);

    // Put back as found: the program ends right after, but a test runs many lines in one process.
    const uint16_t previousVendorId = g_vendorId;
    HidBackend* const previousBackend = &CurrentHidBackend();
    g_vendorId = request.vendorId.value_or(DefaultVendorId());
    std::unique_ptr<SimulatedMouse> simulator;
    // With --simulate, `watch` hears the simulated mouse's cable instead of udev.
    std::unique_ptr<SimulatedHotplugSource> simulatedHotplug;
    if (request.simulate) {
        std::string message;
        simulator = InstallSimulatedMouse(g_vendorId, QFile::encodeName(request.simulateFile).toStdString(), &message);
        if (!simulator) {
            err << QStringLiteral("vexilctl: %1\n").arg(QString::fromLocal8Bit(message.c_str()));
            g_vendorId = previousVendorId;
            return kExitUsage;
        }
        simulatedHotplug = std::make_unique<SimulatedHotplugSource>(*simulator);
        SetHotplugSource(simulatedHotplug.get());
    }
    if (request.verbose)
        SetReportTrace(true);

    CtlContext context{request, out, err};
    const int exitCode = command->run(context);
    out.flush();
    err.flush();

    CloseConfigInterface();
    deviceOpen = 0;
    if (request.verbose)
        SetReportTrace(false);
    if (simulator) {
        SetHotplugSource(nullptr);
        SetHidBackend(previousBackend);
    }
    g_vendorId = previousVendorId;
    return exitCode;
}
