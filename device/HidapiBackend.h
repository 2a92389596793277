#pragma once

#include "device/HidBackend.h"

// hidapi on hidraw: the kernel driver stays bound, and the same node may be open more than once.
// hid_init, hid_enumerate and hid_open_path are only ever called from the user-interface thread.
// Input reports do not go through hidapi: it offers neither the node's descriptor nor a read that another
// thread can cut short, so the reader opens the /dev/hidrawN path hidapi listed and waits on it itself.
class HidapiBackend final : public HidBackend {
public:
    HidapiBackend();
    ~HidapiBackend() override;
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;

    std::vector<HidCollection> Enumerate(uint16_t vendorId, uint16_t productId) override;
    std::unique_ptr<HidDevice> Open(const std::string& path, int* error = nullptr) override;
    std::unique_ptr<HidInputReader> OpenInputReader(const std::string& path, int* error = nullptr) override;

private:
    bool EnsureInit();
    bool m_initialised = false;
};
