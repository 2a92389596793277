// The rate check window on the real device path: hidapi finds the motion node through udev, the reader reads
// /dev/hidrawN, and the USB link comes from the emulated sysfs.
#include "tests/kernel/KernelFixture.h"
#include "tests/kernel/LinkTrees.h"

#include "device/MouseSettings.h"
#include "motion/MotionReader.h"
#include "ratecheck/PollingRateCheckWindow.h"
#include "sim/MotionGenerator.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsImages.h"

#include <gtest/gtest.h>

namespace {

using LinkTrees::kLinkCases;
using LinkTrees::LinkCase;

class KernelRateCheck : public KernelFixture, public ::testing::WithParamInterface<LinkCase> {
protected:
    KernelMouse::Options MouseOptions() const override {
        KernelMouse::Options options = KernelFixture::MouseOptions();
        options.link = GetParam().link;
        return options;
    }

    static PollingRateCheckWindow::Setup CheckSetup() {
        PollingRateCheckWindow::Setup setup;
        setup.configuredHz = 2000;
        setup.vendorId = kKernelVendor;
        setup.productId = kVexilProductId;
        return setup;
    }
};

TEST_P(KernelRateCheck, TellsWhatTheLinkAllows) {
    const LinkCase& c = GetParam();
    PollingRateCheckWindow window(CheckSetup());
    ASSERT_TRUE(window.Start()) << window.PromptText().toStdString();
    EXPECT_TRUE(window.FiguresText().contains(QStringLiteral("USB link:                 %1\n").arg(c.verdict)))
        << window.FiguresText().toStdString();
    // A link that keeps 2000 Hz out says it limits the rate here, and only such a link.
    EXPECT_EQ(window.FiguresText().contains("that limits it here"), c.allows2000 == QJsonValue(false))
        << window.FiguresText().toStdString();
    window.close();
    EXPECT_FALSE(window.Measuring());
    EXPECT_EQ(MotionReaderThreadsAlive(), 0);
}

INSTANTIATE_TEST_SUITE_P(Trees, KernelRateCheck, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.what); });

class KernelRateCheckMotion : public KernelFixture {};

// The reports the firmware sends come out of the motion node into the window's figures and plots; the mouse
// unplugged mid-measurement stops the reader (its read fails, as hidraw's does).
TEST_F(KernelRateCheckMotion, MeasuresThroughHidrawAndStopsWhenTheMouseGoes) {
    MouseSettings stored = Defaults();
    stored.pollingRateCode = 8; // 1000 Hz
    Firmware().SetMemory(ImageOf(stored));
    PollingRateCheckWindow::Setup setup;
    setup.configuredHz = 1000;
    setup.vendorId = kKernelVendor;
    setup.productId = kVexilProductId;
    PollingRateCheckWindow window(setup);
    ASSERT_TRUE(window.Start()) << window.PromptText().toStdString();
    EXPECT_TRUE(window.PromptText().startsWith("Move the mouse in quick circles")) << window.PromptText().toStdString();
    const std::string node = Mouse().MotionNode().devNode;
    ASSERT_TRUE(PumpUntil([&] { return Mouse().Opens(node) > 0; }));
    MotionGenerator hand(Firmware(), MotionPattern{10'000, 0, 4, false});
    ASSERT_TRUE(hand.Start());
    EXPECT_TRUE(PumpUntil([&] { return window.Stats().Measured() && window.RatePoints().size() >= 3; }, 10000))
        << window.FiguresText().toStdString();
    EXPECT_TRUE(window.FiguresText().contains("Measured polling rate:")) << window.FiguresText().toStdString();

    Mouse().Unplug();
    EXPECT_TRUE(PumpUntil([&] { return !window.Measuring(); }, 3000));
    hand.Stop();
    EXPECT_EQ(MotionReaderThreadsAlive(), 0);
    EXPECT_EQ(window.PromptText(), QStringLiteral("The mouse went away: the measurement stopped."));
}

} // namespace
