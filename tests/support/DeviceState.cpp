#include "tests/support/ProcessState.h"

#include "device/Clock.h"
#include "device/Commands.h"
#include "device/ConfigWriter.h"
#include "device/DeviceLink.h"
#include "device/DeviceLock.h"
#include "device/EventListener.h"
#include "device/HidBackend.h"
#include "device/MouseSettings.h"
#include "device/StopOnSignals.h"

#include <string>

namespace {

// The device layer's globals: the records and the image (plain values, simply put back) and what a test
// plugs in or starts (backend, clock, an open interface, the listener's thread, the device lock), which it
// has to take away again itself: they point into its fixture, or run on after it.
class DeviceState final : public ProcessStatePart {
public:
    void Remember() override {
        m_vendorId = g_vendorId;
        m_deviceOpen = deviceOpen;
        m_workSettings = g_workSettings;
        m_deviceSettings = g_deviceSettings;
        m_configImage = g_configImage;
        m_backend = &CurrentHidBackend();
        m_clock = &CurrentClock();
    }

    void Restore() override {
        StopEventListener();
        CloseConfigInterface();
        SetHidBackend(nullptr);
        SetClock(nullptr);
        SetReportTrace(false);
        m_signalsAliveBefore = StopOnSignals::Alive();
        g_vendorId = m_vendorId;
        deviceOpen = m_deviceOpen;
        g_workSettings = m_workSettings;
        g_deviceSettings = m_deviceSettings;
        g_configImage = m_configImage;
    }

    std::vector<std::string> Leftovers() override {
        std::vector<std::string> found;
        if (&CurrentHidBackend() != m_backend)
            found.push_back("a HID backend is still installed (SetHidBackend)");
        if (&CurrentClock() != m_clock)
            found.push_back("a clock is still installed (SetClock)");
        if (ConfigInterfaceHeld())
            found.push_back("the configuration interface is still open");
        if (EventListenerRunning())
            found.push_back("the event listener is still running");
        if (const int readers = EventReaderThreadsAlive(); readers != 0)
            found.push_back(std::to_string(readers) + " event reader thread(s) still alive");
        if (g_configWriter.Busy())
            found.push_back("the configuration writer is still busy (a ConfigWriter::Hold outlived the test)");
        // Reported by the test that left it alive only: it cannot be taken away from here, and every test
        // after that one would otherwise be blamed for it too.
        if (StopOnSignals::Alive() && !m_signalsAliveBefore)
            found.push_back("a StopOnSignals is still alive (its signals still only raise its stop signal)");
        if (g_deviceLock.TryEnter())
            g_deviceLock.Leave();
        else
            found.push_back("g_deviceLock is still held");
        return found;
    }

private:
    uint16_t m_vendorId = 0;
    uint16_t m_deviceOpen = 0;
    MouseSettings m_workSettings;
    MouseSettings m_deviceSettings;
    ConfigImage m_configImage{};
    HidBackend* m_backend = nullptr;
    Clock* m_clock = nullptr;
    bool m_signalsAliveBefore = false;
};

DeviceState g_state;
const ProcessStatePartRegistration g_registration{g_state};

} // namespace
