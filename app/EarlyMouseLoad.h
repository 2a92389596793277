#pragma once

#include "device/MouseLoad.h"

#include <memory>
#include <thread>

class HotplugHearing;

// The opening sequence's conversation with the mouse, begun before the window exists: the mouse's own
// waits (50 ms after the information request, 80 ms after the read request) then pass while Qt starts and
// the pages are built, instead of after them. Made after the environment (backend, vendor id, trace, hotplug
// source) is in place and before anything else uses the link; the window takes the result over.
//
// In this order: the hotplug source starts hearing, so that an unplug or a plug-in from the first report on
// reaches the window once it watches; then a thread of its own opens the configuration interface, asks for
// the device information and reads the configuration, exactly as the window would itself (FetchFromMouse
// with one try). Until Take, the thread owns the link: nothing else may open it, send on it or read deviceOpen.
class EarlyMouseLoad {
public:
    EarlyMouseLoad();
    // Waits for the thread, if nobody took the load.
    ~EarlyMouseLoad();
    EarlyMouseLoad(const EarlyMouseLoad&) = delete;
    EarlyMouseLoad& operator=(const EarlyMouseLoad&) = delete;

    // What the hotplug source heard since before the first report, for the window's watch (once; nullptr
    // when the source cannot hear early).
    std::unique_ptr<HotplugHearing> TakeHearing();
    // Waits until the exchange is over; the link is the caller's again.
    void Wait();
    // Wait, then what the load brought back. The records are untouched: TakeLoadedConfiguration does that
    // on the window's thread, in its place in the opening sequence.
    MouseLoad Take();

private:
    std::unique_ptr<HotplugHearing> m_hearing;
    MouseLoad m_load;
    std::thread m_thread;
};
