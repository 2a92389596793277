#pragma once

#include <optional>
#include <string>

struct udev;
struct udev_monitor;

// Arrival and removal of hidraw nodes, as udev announces them once its rules have run (so the node's
// permissions are already in place at arrival). Qt-free: the window and vexilctl watch Fd() with their
// own event loops and call Receive when it is readable.
class UdevMonitor {
public:
    struct Event {
        enum class Kind { Arrival, Removal, Other };
        Kind kind = Kind::Other;
        // The node's sysfs path, e.g. /sys/devices/.../0003:VVVV:1980.000A/hidraw/hidraw3 (upper-case hex).
        std::string path;
    };

    UdevMonitor() = default;
    ~UdevMonitor();
    UdevMonitor(const UdevMonitor&) = delete;
    UdevMonitor& operator=(const UdevMonitor&) = delete;

    // Listens to the "udev" source, subsystem "hidraw". False, with the reason in *error when given, when
    // the monitor cannot be created; nothing is held then.
    bool Open(std::string* error = nullptr);
    bool IsOpen() const { return m_monitor != nullptr; }
    // Readable when an event waits; -1 while not open. Non-blocking.
    int Fd() const;
    // The next waiting event, or nothing when none waits (never blocks).
    std::optional<Event> Receive();

    // udev's action word as an event kind: "add" and "remove" matter, everything else ("change", "bind",
    // no action at all) is Other.
    static Event::Kind KindOfAction(const char* action);

private:
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
};
