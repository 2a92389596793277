#pragma once

#include "tests/kernel/KernelMouse.h"

#include "device/HidapiBackend.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/DeviceTestSession.h"

#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/EventListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

constexpr uint16_t kKernelVendor = kBuildVendorId;

// One mouse on the emulated kernel, plugged in, with the real hidapi backend in place. The firmware runs
// on the clock the test picks: a virtual one keeps in-process tests fast (the tool's waits and the
// firmware's processing time both follow it); programs started as child processes wait in real time, so
// their tests keep the real clock.
class KernelFixture : public ::testing::Test {
protected:
    explicit KernelFixture(Clock* clock = nullptr) : m_clock(clock) {}

    void SetUp() override {
        const std::string& problem = KernelTestbed::Instance().Problem();
        ASSERT_TRUE(problem.empty()) << "the emulated kernel is not available: " << problem;
        SetClock(m_clock);
        g_vendorId = kKernelVendor;
        SetHidBackend(&m_hidapi);
        m_firmware = std::make_unique<SimulatedMouse>(kKernelVendor);
        m_mouse = std::make_unique<KernelMouse>(m_firmware.get(), MouseOptions());
        std::string why;
        ASSERT_TRUE(m_mouse->PlugIn(&why)) << why;
    }

    void TearDown() override {
        // A test that failed half-way may have left a reader on a node that is about to go.
        StopEventListener();
        DeviceTestSession::ForgetInterface();
        m_mouse.reset();
        m_firmware.reset();
        SetHidBackend(nullptr);
        SetClock(nullptr);
    }

    virtual KernelMouse::Options MouseOptions() const {
        KernelMouse::Options options;
        options.vendorId = kKernelVendor;
        return options;
    }

    // Another product of the same vendor, on the next USB port: nothing of the tool's business.
    KernelMouse::Options OtherProductOptions() const {
        KernelMouse::Options options = KernelFixture::MouseOptions();
        options.productId = 0x1981;
        options.usbPort = "1-5";
        options.product = "Other";
        return options;
    }

    SimulatedMouse& Firmware() { return *m_firmware; }
    KernelMouse& Mouse() { return *m_mouse; }

private:
    Clock* m_clock;
    HidapiBackend m_hidapi;
    std::unique_ptr<SimulatedMouse> m_firmware;
    std::unique_ptr<KernelMouse> m_mouse;
};
