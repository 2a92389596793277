/*
 * Runs GoogleTest tests under one QApplication.
 */
#include "tests/support/ProcessState.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The window tests need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads QT_QPA_PLATFORM while it is constructed, so the default has to be set before.
    QApplication application(argc, argv);
    InstallProcessStateGuard();
    return RUN_ALL_TESTS();
}
