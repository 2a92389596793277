#include "app/SimulatedMouseWindow.h"

#include "device/DeviceLink.h"
#include "device/MouseSettings.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsImages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

// The window that stands in for the person holding the simulated mouse: its buttons act on the mouse, and
// its line of state tells what the mouse holds, whoever changed it.

namespace {

class SimulatedMouseWindowTest : public ::testing::Test {
protected:
    QString State() const { return window.StateLabel()->text(); }
    static QString PluggedState(int stage, int count, const char* rate) {
        return QStringLiteral("Plugged in: CPI stage %1 of %2, %3").arg(stage).arg(count).arg(QLatin1String(rate));
    }

    SimulatedMouse mouse{g_vendorId};
    SimulatedMouseWindow window{mouse, nullptr};
};

TEST_F(SimulatedMouseWindowTest, ButtonsActOnTheMouseAndTheStateFollows) {
    MouseSettings stored = Defaults();
    stored.cpiStageCount = 3;
    stored.activeCpiStage = 2;
    stored.pollingRateCode = 1;
    mouse.SetMemory(ImageOf(stored));
    window.PollingButton()->click(); // 8000 Hz is followed by 125 Hz
    window.CpiButton()->click();     // the last of three stages by the first
    EXPECT_EQ(Decoded(mouse.Memory()).pollingRateCode, 64);
    EXPECT_EQ(Decoded(mouse.Memory()).activeCpiStage, 0);
    EXPECT_EQ(State(), PluggedState(1, 3, "125Hz"));

    window.PlugButton()->click();
    EXPECT_FALSE(mouse.IsPlugged());
    EXPECT_EQ(window.PlugButton()->text(), QStringLiteral("Plug in"));
    EXPECT_FALSE(window.CpiButton()->isEnabled());
    EXPECT_FALSE(window.PollingButton()->isEnabled());
    EXPECT_EQ(State(), QStringLiteral("Unplugged"));

    window.PlugButton()->click();
    EXPECT_TRUE(mouse.IsPlugged());
    EXPECT_EQ(window.PlugButton()->text(), QStringLiteral("Unplug"));
    EXPECT_TRUE(window.CpiButton()->isEnabled());
    EXPECT_EQ(State(), PluggedState(1, 3, "125Hz"));
}

// "APPLY", a stage choice or a reset write the mouse behind the window's back; so may a test or vexilctl
// pulling the cable.
TEST_F(SimulatedMouseWindowTest, StateShowsWhatTheMouseHoldsAfterChangesFromElsewhere) {
    MouseSettings written = Defaults();
    written.cpiStageCount = 4;
    written.activeCpiStage = 3;
    written.pollingRateCode = 16;
    mouse.SetMemory(ImageOf(written));
    EXPECT_TRUE(PumpUntil([&] { return State() == PluggedState(4, 4, "500Hz"); })) << State().toStdString();

    mouse.Unplug();
    EXPECT_TRUE(PumpUntil([&] { return State() == QStringLiteral("Unplugged"); })) << State().toStdString();
    EXPECT_EQ(window.PlugButton()->text(), QStringLiteral("Plug in"));
    EXPECT_FALSE(window.CpiButton()->isEnabled());
}

// A code the mouse has no rate for (a damaged memory file) is shown as the number it is.
TEST_F(SimulatedMouseWindowTest, StateNamesAPollingCodeWithoutARateByItsNumber) {
    MouseSettings written = Defaults();
    written.cpiStageCount = 4;
    written.activeCpiStage = 1;
    written.pollingRateCode = 3;
    mouse.SetMemory(ImageOf(written));
    const QString expected = QStringLiteral("Plugged in: CPI stage 2 of 4, polling code 3");
    EXPECT_TRUE(PumpUntil([&] { return State() == expected; })) << State().toStdString();
}

} // namespace
