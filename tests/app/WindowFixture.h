#pragma once

#include "app/CUpdaterDlg.h"
#include "app/MainDialogTemplate.h"
#include "controls/DialogBuilder.h"
#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "hotplug/HotplugSource.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/DeviceTestSession.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

// The main window over the simulated mouse, every device wait on a virtual clock: what the window's tests
// share. TestClock is VirtualClock or a clock that wraps one and offers the same Waits() and ClearWaits().
// Hotplug stays with udev, as in the program, until a test calls WatchSimulatedHotplug().
template <class TestClock = VirtualClock> class WindowFixture : public ::testing::Test {
protected:
    void TearDown() override {
        dialog.reset();
        SetHotplugSource(nullptr);
    }

    // The mouse's Unplug and PlugIn then reach the window as udev's notifications would.
    void WatchSimulatedHotplug() { SetHotplugSource(&hotplug); }

    // A new window, the old one gone first: a window going stops its listener, and must not stop the next
    // one's. The waits of start-up stay on the clock. False when start-up failed.
    [[nodiscard]] bool StartWindow() {
        dialog.reset();
        dialog = std::make_unique<CUpdaterDlg>();
        return dialog->OnInitDialog();
    }

    // A new window, its start-up's waits forgotten so that a test sees only the waits of what it does.
    CUpdaterDlg& Open() {
        EXPECT_TRUE(StartWindow());
        clock.ClearWaits();
        return *dialog;
    }

    QPushButton* Apply() const { return FindControl<QPushButton>(dialog.get(), MainDialogIds::kApply); }
    QPushButton* Reset() const { return FindControl<QPushButton>(dialog.get(), MainDialogIds::kFactoryReset); }
    QTabWidget* Tabs() const { return FindControl<QTabWidget>(dialog.get(), MainDialogIds::kTabs); }

    // They go in reverse order: the window first, the session (which closes the link) before the mouse.
    TestClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
    SimulatedHotplugSource hotplug{mouse};
    std::unique_ptr<CUpdaterDlg> dialog;
};
