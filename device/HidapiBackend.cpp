#include "HidapiBackend.h"

#include <hidapi.h>

#include <cerrno>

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

    HidTransfer ReadInputReport(uint8_t* data, size_t length, int timeoutMs) override {
        errno = 0;
        int n = hid_read_timeout(m_handle, data, length, timeoutMs);
        return n >= 0 ? HidTransfer::Done(n) : HidTransfer::Failed(CauseOr(EIO));
    }

private:
    static int CauseOr(int fallback) { return errno != 0 ? errno : fallback; }

    hid_device* m_handle;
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
