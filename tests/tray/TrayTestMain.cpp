#include "tests/support/PrivateBus.h"
#include "tests/support/ProcessState.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

// The status icon's tests run on a session bus of their own: what they send (notifications, the status
// item) must never reach the desktop the tests run on. The bus is there before the application object, so
// that nothing Qt connects to on the session bus can be the desktop's.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    PrivateBus bus;
    if (!bus.Start()) {
        std::fprintf(stderr, "cannot start a private dbus-daemon: %s\n", bus.Problem().c_str());
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int rc = 0;
    {
        QApplication application(argc, argv);
        InstallProcessStateGuard();
        rc = RUN_ALL_TESTS();
    }
    bus.Stop();
    return rc;
}
