#include "device/UdevMonitor.h"

#include <libudev.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace {

std::string Reason(const char* call, int error) {
    return std::string(call) + ": " + std::strerror(error != 0 ? error : EIO);
}

} // namespace

UdevMonitor::~UdevMonitor() {
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevMonitor::Open(std::string* error) {
    if (IsOpen())
        return true;
    // libudev reports some failures as a negative errno and others through errno alone.
    auto fail = [&](const char* call, int cause) {
        if (error)
            *error = Reason(call, cause);
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        if (m_udev)
            udev_unref(m_udev);
        m_monitor = nullptr;
        m_udev = nullptr;
        return false;
    };

    errno = 0;
    m_udev = udev_new();
    if (!m_udev)
        return fail("udev_new", errno);
    errno = 0;
    // The "udev" source, not "kernel": its events come after the rules have run, so a new node already
    // carries the permissions the tool needs to open it.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor)
        return fail("udev_monitor_new_from_netlink", errno);
    if (int r = udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr); r < 0)
        return fail("udev_monitor_filter_add_match_subsystem_devtype", -r);
    if (int r = udev_monitor_enable_receiving(m_monitor); r < 0)
        return fail("udev_monitor_enable_receiving", -r);
    const int fd = udev_monitor_get_fd(m_monitor);
    if (fd < 0)
        return fail("udev_monitor_get_fd", -fd);
    // Receive must never block the event loop that called it.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        return fail("fcntl", errno);
    return true;
}

int UdevMonitor::Fd() const {
    return m_monitor ? udev_monitor_get_fd(m_monitor) : -1;
}

std::optional<UdevMonitor::Event> UdevMonitor::Receive() {
    if (!m_monitor)
        return std::nullopt;
    udev_device* device = udev_monitor_receive_device(m_monitor);
    if (!device)
        return std::nullopt;
    Event event;
    event.kind = KindOfAction(udev_device_get_action(device));
    if (const char* path = udev_device_get_syspath(device))
        event.path = path;
    udev_device_unref(device);
    return event;
}

UdevMonitor::Event::Kind UdevMonitor::KindOfAction(const char* action) {
    if (!action)
        return Event::Kind::Other;
    if (std::strcmp(action, "add") == 0)
        return Event::Kind::Arrival;
    if (std::strcmp(action, "remove") == 0)
        return Event::Kind::Removal;
    return Event::Kind::Other;
}
