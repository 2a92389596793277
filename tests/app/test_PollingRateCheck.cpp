#include "app/CUpdaterDlg.h"
#include "controls/DialogBuilder.h"
#include "device/MouseSettings.h"
#include "motion/MotionReader.h"
#include "pages/BasicPageTemplate.h"
#include "pages/CSensorDlg.h"
#include "ratecheck/PollingRateCheckWindow.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsImages.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

// "Check..." beside the polling rate opens the rate check on the mouse the window shows; the check ends with
// the main window and with the mouse.

namespace {

class PollingRateCheckTest : public WindowFixture<> {
protected:
    void SetUp() override { WatchSimulatedHotplug(); }
    QPushButton* CheckButton() const {
        return FindControl<QPushButton>(dialog->BasicPage(), BasicPageIds::kCheckPollingRate);
    }
};

TEST_F(PollingRateCheckTest, OpensOneCheckAtTheMousesRateAndGreysOutWithoutTheMouse) {
    MouseSettings stored = Defaults();
    stored.pollingRateCode = 8; // 1000 Hz
    mouse.SetMemory(ImageOf(stored));
    Open();
    ASSERT_TRUE(CheckButton()->isEnabled());
    EXPECT_EQ(CheckButton()->text(), QStringLiteral("Check..."));
    CheckButton()->click();
    PollingRateCheckWindow* check = dialog->PollingRateCheck();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    // Not painted from here on (see ClosingTheMainWindowEndsTheCheck).
    check->hide();
    EXPECT_TRUE(check->Measuring());
    EXPECT_EQ(check->Stats().configuredHz, 1000u);
    EXPECT_EQ(check->windowTitle(), QStringLiteral("Polling rate check"));
    // Its plots, from the module the window loads on first use.
    EXPECT_TRUE(check->HasPlots());
    // A second click brings up the same check.
    CheckButton()->click();
    EXPECT_EQ(dialog->PollingRateCheck(), check);
    EXPECT_EQ(dialog->findChildren<PollingRateCheckWindow*>().size(), 1);

    // The mouse's polling button: the check starts again at the rate the mouse now runs at.
    mouse.PressPollingButton();
    const uint32_t now = PollingRateHz(Decoded(mouse.Memory()));
    ASSERT_NE(now, 1000u);
    ASSERT_TRUE(PumpUntil([&] { return check->Stats().configuredHz == now; }));
    EXPECT_TRUE(check->Measuring());
    EXPECT_TRUE(check->FiguresText().startsWith(QStringLiteral("Configured polling rate:  %1 Hz\n").arg(now)));

    // Unplugged: the check stops at once, and the button greys out with the other controls of the mouse.
    mouse.Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !CheckButton()->isEnabled(); }));
    EXPECT_FALSE(check->Measuring());
    EXPECT_EQ(MotionReaderThreadsAlive(), 0);
    EXPECT_EQ(check->PromptText(), QStringLiteral("The mouse went away: the measurement stopped."));
    mouse.PlugIn();
    ASSERT_TRUE(PumpUntil([&] { return CheckButton()->isEnabled(); }));
    check->close();
}

// Closing the main window closes the check with it: no reader outlives it, not even until the window object
// goes.
TEST_F(PollingRateCheckTest, ClosingTheMainWindowEndsTheCheck) {
    Open();
    CheckButton()->click();
    QPointer<PollingRateCheckWindow> check = dialog->PollingRateCheck();
    ASSERT_TRUE(check && check->Measuring());
    check->hide();
    ASSERT_TRUE(PumpUntil([] { return MotionReaderThreadsAlive() == 1; }));
    // What the close button does to the shown window. Neither window is painted here: under ThreadSanitizer
    // the threads Qt paints large images with (Qt is not built for it) now and then report on Qt's own
    // allocations.
    dialog->reject();
    EXPECT_EQ(MotionReaderThreadsAlive(), 0);
    EXPECT_TRUE(!check || !check->isVisible());
}

// The check compares with the rate the mouse is set to now, however it came to be set: "APPLY", "Factory
// Reset", a reload when the mouse is plugged in, its polling button. A rate changed while no measurement runs
// leaves the last measurement's figures as they were measured, and the next one is judged against it.
TEST_F(PollingRateCheckTest, MeasuresAgainstTheRateTheMouseHoldsNow) {
    MouseSettings stored = Defaults();
    stored.pollingRateCode = 16; // 500 Hz
    mouse.SetMemory(ImageOf(stored));
    Open();
    CheckButton()->click();
    PollingRateCheckWindow* check = dialog->PollingRateCheck();
    ASSERT_NE(check, nullptr);
    check->hide();
    check->Stop();
    ASSERT_EQ(check->Stats().configuredHz, 500u);
    const QString figures = check->FiguresText();
    auto* polling = FindControl<QComboBox>(dialog->BasicPage(), BasicPageIds::kPollingRate);

    // 1000Hz chosen from the list, as a user does.
    polling->setCurrentIndex(3);
    emit polling->activated(3);
    dialog->OnApply();
    ASSERT_EQ(PollingRateHz(Decoded(mouse.Memory())), 1000u);
    EXPECT_EQ(check->FiguresText(), figures);
    ASSERT_TRUE(check->Start());
    EXPECT_EQ(check->Stats().configuredHz, 1000u);
    check->Stop();

    dialog->OnFactoryReset();
    ASSERT_TRUE(check->Start());
    EXPECT_EQ(check->Stats().configuredHz, 8000u);
    check->Stop();

    MouseSettings elsewhere = Decoded(mouse.Memory());
    elsewhere.pollingRateCode = 32; // 250 Hz, set on another computer while unplugged
    mouse.Unplug();
    ASSERT_TRUE(PumpUntil([&] { return !CheckButton()->isEnabled(); }));
    mouse.SetMemory(ImageOf(elsewhere));
    mouse.PlugIn();
    ASSERT_TRUE(PumpUntil([&] { return PollingRateHz(g_deviceSettings) == 250u; }));
    ASSERT_TRUE(check->Start());
    EXPECT_EQ(check->Stats().configuredHz, 250u);
    check->Stop();

    const QString measured = check->FiguresText();
    const IntervalHistogram histogram = check->Histogram();
    mouse.PressPollingButton();
    const uint32_t now = PollingRateHz(Decoded(mouse.Memory()));
    ASSERT_NE(now, 250u);
    ASSERT_TRUE(PumpUntil([&] { return PollingRateHz(g_deviceSettings) == now; }));
    EXPECT_EQ(check->FiguresText(), measured);
    EXPECT_EQ(check->Histogram().binUs, histogram.binUs);
    EXPECT_EQ(check->Histogram().counts, histogram.counts);
    ASSERT_TRUE(check->Start());
    EXPECT_EQ(check->Stats().configuredHz, now);
    check->close();
}

} // namespace
