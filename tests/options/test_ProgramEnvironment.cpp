#include "options/ProgramEnvironment.h"

#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/MouseSettings.h"
#include "hotplug/HotplugSource.h"
#include "sim/SimulatedMouse.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for whatever hotplug source was in place before a program set up its environment.
class SilentHotplugSource final : public HotplugSource {
public:
    bool Watch(QObject*, Handler, QString*) override { return false; }
};

constexpr uint16_t kOtherVendor = 0x1234;

// Every global the environment touches starts from a value of its own, so "put back" cannot pass by chance
// by resetting to the defaults.
class ProgramEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        g_vendorId = kOtherVendor;
        SetHidBackend(&ownMouse);
        SetHotplugSource(&ownHotplug);
        SetReportTrace(false);
        deviceOpen = 0;
    }
    void TearDown() override {
        CloseConfigInterface();
        deviceOpen = 0;
        SetReportTrace(false);
        SetHotplugSource(nullptr);
        SetHidBackend(nullptr);
        g_vendorId = DefaultVendorId();
    }

    void ExpectAsFound(bool trace) const {
        EXPECT_EQ(g_vendorId, kOtherVendor);
        EXPECT_EQ(&CurrentHidBackend(), &ownMouse);
        EXPECT_EQ(&CurrentHotplugSource(), &ownHotplug);
        EXPECT_EQ(ReportTraceEnabled(), trace);
    }

    QTemporaryDir dir;
    // The backend the programs would leave alone without --simulate; it answers to the built-in vendor id.
    SimulatedMouse ownMouse{DefaultVendorId()};
    SilentHotplugSource ownHotplug;
};

struct EnvironmentCase {
    const char* name;
    bool simulate;
    // Made a file name inside the test's folder; empty for none.
    const char* simulateFile;
    std::optional<uint16_t> vendorId;
    bool verbose;
    bool traceBefore;
    // Whether the configuration interface opens under the environment: the simulated mouse answers to any
    // vendor id it is given, the test's own mouse only to the built-in one.
    bool opens;
};

class ProgramEnvironmentCases : public ProgramEnvironmentTest, public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(ProgramEnvironmentCases, SetsUpAndPutsBackWhatItFound) {
    const EnvironmentCase& c = GetParam();
    SetReportTrace(c.traceBefore);
    ProgramOptions options;
    options.simulate = c.simulate;
    const QString memory = *c.simulateFile != '\0' ? dir.filePath(QLatin1String(c.simulateFile)) : QString();
    options.simulateFile = memory;
    options.vendorId = c.vendorId;
    options.verbose = c.verbose;

    QString problem;
    std::unique_ptr<ProgramEnvironment> environment = ProgramEnvironment::Create(options, &problem);
    ASSERT_TRUE(environment) << problem.toStdString();

    EXPECT_EQ(g_vendorId, c.vendorId.value_or(DefaultVendorId()));
    EXPECT_EQ(ReportTraceEnabled(), c.verbose || c.traceBefore);
    if (c.simulate) {
        ASSERT_NE(environment->Simulator(), nullptr);
        EXPECT_EQ(&CurrentHidBackend(), environment->Simulator());
        EXPECT_NE(dynamic_cast<SimulatedHotplugSource*>(&CurrentHotplugSource()), nullptr);
    } else {
        EXPECT_EQ(environment->Simulator(), nullptr);
        EXPECT_EQ(&CurrentHidBackend(), &ownMouse);
        EXPECT_EQ(&CurrentHotplugSource(), &ownHotplug);
    }
    if (!memory.isEmpty()) {
        EXPECT_EQ(QFile(memory).size(), static_cast<qint64>(kConfigSize));
    }
    EXPECT_EQ(OpenConfigInterface(kVexilProductId), c.opens);
    EXPECT_EQ(deviceOpen, c.opens ? 1 : 0);

    environment.reset();
    ExpectAsFound(c.traceBefore);
    EXPECT_FALSE(ConfigInterfaceHeld());
    EXPECT_EQ(deviceOpen, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramEnvironmentCases,
    ::testing::Values(EnvironmentCase{"plain", false, "", std::nullopt, false, false, true},
                      EnvironmentCase{"plainWhileTracing", false, "", std::nullopt, false, true, true},
                      EnvironmentCase{"simulate", true, "", std::nullopt, false, false, true},
                      EnvironmentCase{"simulateFile", true, "memory.bin", std::nullopt, false, false, true},
                      EnvironmentCase{"vendorId", false, "", 0x4D, false, false, false},
                      EnvironmentCase{"simulateVendorId", true, "", 0x4D, false, false, true},
                      EnvironmentCase{"verbose", false, "", std::nullopt, true, false, true},
                      EnvironmentCase{"simulateVerboseWhileTracing", true, "", std::nullopt, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramEnvironmentTest, UnusableMemoryFileChangesNothing) {
    const QString path = dir.filePath(QStringLiteral("short.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("tiny");
    file.close();
    // A handle held before must survive: a failed set-up has nothing to put back.
    g_vendorId = DefaultVendorId();
    ASSERT_TRUE(OpenConfigInterface(kVexilProductId));
    g_vendorId = kOtherVendor;

    ProgramOptions options;
    options.simulate = true;
    options.simulateFile = path;
    options.vendorId = 0x4D;
    options.verbose = true;
    QString problem;
    EXPECT_EQ(ProgramEnvironment::Create(options, &problem), nullptr);

    EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
    ExpectAsFound(false);
    EXPECT_TRUE(ConfigInterfaceHeld());
    EXPECT_EQ(deviceOpen, 1);
    EXPECT_EQ(QFile(path).size(), 4);
}

} // namespace
