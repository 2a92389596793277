#include "options/ProgramEnvironment.h"

#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "hotplug/HotplugSource.h"
#include "sim/SimulatedMouse.h"
#include "sim/SimulatedMouseSetup.h"

#include <QFile>

#include <string>

std::unique_ptr<ProgramEnvironment> ProgramEnvironment::Create(const ProgramOptions& options, QString* problem) {
    HidBackend* const previousBackend = &CurrentHidBackend();
    const uint16_t vendorId = options.vendorId.value_or(DefaultVendorId());
    std::unique_ptr<SimulatedMouse> simulator;
    if (options.simulate) {
        std::string message;
        simulator = InstallSimulatedMouse(vendorId, QFile::encodeName(options.simulateFile).toStdString(), &message);
        // Nothing has been changed: no environment, so nothing is put back either.
        if (!simulator) {
            *problem = QString::fromLocal8Bit(message.c_str());
            return nullptr;
        }
    }

    std::unique_ptr<ProgramEnvironment> environment(new ProgramEnvironment);
    environment->m_previousVendorId = g_vendorId;
    environment->m_previousBackend = previousBackend;
    environment->m_previousHotplug = &CurrentHotplugSource();
    environment->m_previousTrace = ReportTraceEnabled();
    if (simulator) {
        // The simulated mouse's unplug and plug-in stand in for udev.
        environment->m_simulatedHotplug = std::make_unique<SimulatedHotplugSource>(*simulator);
        environment->m_simulator = std::move(simulator);
        SetHotplugSource(environment->m_simulatedHotplug.get());
    }
    // Without --simulate the backend and the hotplug source stay as they are: hidapi and udev in the
    // programs, whatever a test has put in place otherwise.
    g_vendorId = vendorId;
    if (options.verbose)
        SetReportTrace(true);
    return environment;
}

ProgramEnvironment::~ProgramEnvironment() {
    // The handle belongs to the backend that is about to be put back or destroyed.
    CloseConfigInterface();
    deviceOpen = 0;
    SetReportTrace(m_previousTrace);
    if (m_simulator) {
        SetHotplugSource(m_previousHotplug);
        m_simulatedHotplug.reset();
        SetHidBackend(m_previousBackend);
        m_simulator.reset();
    }
    g_vendorId = m_previousVendorId;
}
