/*
 * Runs the registered tests with the process state guard installed beforehand.
 */
#include "tests/support/ProcessState.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    InstallProcessStateGuard();
    return RUN_ALL_TESTS();
}
