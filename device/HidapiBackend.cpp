#include "device/HidapiBackend.h"

#include <hidapi.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

class HidapiDevice final : public HidDevice {
public:
    explicit HidapiDevice(hid_device* handle) : m_handle(handle) {}
    ~HidapiDevice() override { hid_close(m_handle); }
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    // errno is read straight after each call: hidapi's own error text is for people, not for decisions.
    HidTransfer SendFeatureReport(const uint8_t* data, size_t length) override {
        errno = 0;
        int n = hid_send_feature_report(m_handle, data, length);
        return n >= 0 ? HidTransfer::Done(n) : HidTransfer::Failed(CauseOr(EIO));
    }

    HidTransfer GetFeatureReport(uint8_t* data, size_t length) override {
        errno = 0;
        int n = hid_get_feature_report(m_handle, data, length);
        return n >= 0 ? HidTransfer::Done(n) : HidTransfer::Failed(CauseOr(EIO));
    }

private:
    static int CauseOr(int fallback) { return errno != 0 ? errno : fallback; }

    hid_device* m_handle;
};

// hidraw hands over one whole report per read(), report id first, and keeps a queue per open descriptor.
class HidrawInputReader final : public HidInputReader {
public:
    explicit HidrawInputReader(int fd) : m_fd(fd) {}
    ~HidrawInputReader() override { close(m_fd); }
    HidrawInputReader(const HidrawInputReader&) = delete;
    HidrawInputReader& operator=(const HidrawInputReader&) = delete;

    HidTransfer Read(uint8_t* data, size_t length, const StopSignal& stop) override {
        if (!data || length == 0)
            return HidTransfer::Failed(EINVAL);
        // A wait nobody could end would hold up whoever joins this thread for good.
        if (!stop.Valid())
            return HidTransfer::Failed(EBADF);
        for (;;) {
            // No time-out: a quiet mouse costs no wakeups at all.
            pollfd waits[2] = {{m_fd, POLLIN, 0}, {stop.Fd(), POLLIN, 0}};
            if (poll(waits, 2, -1) < 0) {
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                return HidTransfer::Failed(errno);
            }
            const short node = waits[0].revents;
            if (node & POLLNVAL)
                return HidTransfer::Failed(ENODEV);
            // The node before the stop: a report that has arrived is not lost to a stop raised meanwhile.
            if (node & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t got = read(m_fd, data, length);
                if (got > 0)
                    return HidTransfer::Done(static_cast<int>(got));
                // End of file: the node is gone. A removed hidraw device says EIO itself.
                if (got == 0)
                    return HidTransfer::Failed(ENODEV);
                const int cause = errno;
                if (cause != EINTR && cause != EAGAIN)
                    return HidTransfer::Failed(cause);
                if (node & (POLLHUP | POLLERR))
                    return HidTransfer::Failed(ENODEV);
                // Readable a moment ago and empty now: wait again.
                continue;
            }
            if (waits[1].revents != 0)
                return HidTransfer::Done(0);
        }
    }

private:
    int m_fd;
};

} // namespace

HidapiBackend::HidapiBackend() = default;

HidapiBackend::~HidapiBackend() {
    if (m_initialised)
        hid_exit();
}

bool HidapiBackend::EnsureInit() {
    if (!m_initialised)
        m_initialised = hid_init() == 0;
    return m_initialised;
}

std::vector<HidCollection> HidapiBackend::Enumerate(uint16_t vendorId, uint16_t productId) {
    std::vector<HidCollection> result;
    if (!EnsureInit())
        return result;
    // hidraw lists one entry per usage page/usage pair, nested collections included, and several
    // entries can share one /dev/hidraw node.
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (hid_device_info* it = list; it; it = it->next) {
        if (!it->path)
            continue;
        result.push_back({it->path, it->vendor_id, it->product_id, it->usage_page, it->usage});
    }
    hid_free_enumeration(list);
    return result;
}

std::unique_ptr<HidDevice> HidapiBackend::Open(const std::string& path, int* error) {
    if (!EnsureInit()) {
        if (error)
            *error = EIO;
        return nullptr;
    }
    errno = 0;
    hid_device* handle = hid_open_path(path.c_str());
    if (!handle) {
        if (error)
            *error = errno != 0 ? errno : ENODEV;
        return nullptr;
    }
    return std::make_unique<HidapiDevice>(handle);
}

std::unique_ptr<HidInputReader> HidapiBackend::OpenInputReader(const std::string& path, int* error) {
    // Read-only: nothing is ever written through this descriptor.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (error)
            *error = errno != 0 ? errno : ENODEV;
        return nullptr;
    }
    if (error)
        *error = 0;
    return std::make_unique<HidrawInputReader>(fd);
}
