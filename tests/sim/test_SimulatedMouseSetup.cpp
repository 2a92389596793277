/*
 * Checks that InstallSimulatedMouse makes the mouse it returns the current HID backend, creates
 * the memory file when given a path, and leaves backend and file as they were when it refuses.
 * Each test works in a temporary folder that the fixture makes before it and deletes after it.
 */
#include "sim/SimulatedMouseSetup.h"

#include "sim/MemoryFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class SimulatedMouseSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so two tests of this fixture never share a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("vexil-setup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // The test body's unique_ptr has already destroyed the mouse by now, so the backend must
        // not still point to it.
        SetHidBackend(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(SimulatedMouseSetupTest, InstallsTheMouseWithItsMemoryFile) {
    const std::string path = (folder / "memory.bin").string();
    std::string message;
    std::unique_ptr<SimulatedMouse> mouse = InstallSimulatedMouse(0x4D, path, &message);
    ASSERT_TRUE(mouse) << message;
    EXPECT_EQ(&CurrentHidBackend(), mouse.get());
    EXPECT_EQ(CurrentHidBackend().Enumerate(0x4D, SimulatedMouse::kProductId).size(),
              3u); // configuration, events, motion
    EXPECT_EQ(std::filesystem::file_size(path), kConfigSize);
}

TEST_F(SimulatedMouseSetupTest, WithoutAFileTheMemoryLivesOnlyInTheProcess) {
    std::string message;
    std::unique_ptr<SimulatedMouse> mouse = InstallSimulatedMouse(0x3A7E, "", &message);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->Memory(), SimulatedMouse::FactoryImage());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(SimulatedMouseSetupTest, RefusedFileInstallsNothing) {
    const std::string path = (folder / "short.bin").string();
    // The temporary stream closes at the end of this statement, so all 4 bytes are on disk before
    // the install reads them.
    std::ofstream(path) << "tiny";
    HidBackend* before = &CurrentHidBackend();
    std::string message;
    EXPECT_FALSE(InstallSimulatedMouse(0x3A7E, path, &message));
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(&CurrentHidBackend(), before);
    EXPECT_EQ(std::filesystem::file_size(path), 4u);
}

} // namespace
