#include "tests/kernel/KernelMouse.h"
#include "tests/support/ProcessState.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The testbed first: it points this process (and every program it starts) at the emulated /sys and
    // /dev before anything looks at them. The fixtures fail every test with KernelTestbed's reason when
    // the emulation is not there; nothing is skipped.
    KernelTestbed::Instance();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallProcessStateGuard();
    return RUN_ALL_TESTS();
}
