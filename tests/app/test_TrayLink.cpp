// The status icon's side of the main window: the window telling of every change and where it came from,
// and the writes the icon's menu makes through it (a stage as the Basic page writes it, a rate alone, a
// profile as `vexilctl profile use` writes it), on the simulated mouse with the virtual clock.
#include "app/TrayLink.h"

#include "app/CUpdaterDlg.h"
#include "controls/DialogBuilder.h"
#include "device/ConfigWriter.h"
#include "device/DeviceLink.h"
#include "device/MouseSettings.h"
#include "pages/CSensorDlg.h"
#include "pages/MainWindowLink.h"
#include "profiles/ProfileStore.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsImages.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr std::array<int, 4> kStageRadios{1062, 1067, 1068, 1069};
constexpr int kPollingList = 1085;

class TrayLinkTest : public WindowFixture<> {
protected:
    void SetUp() override { WatchSimulatedHotplug(); }

    QComboBox* Polling() { return FindControl<QComboBox>(dialog->BasicPage(), kPollingList); }
    QRadioButton* StageRadio(int stage) { return FindControl<QRadioButton>(dialog->BasicPage(), kStageRadios[stage]); }
    MouseSettings Held() { return Decoded(mouse.Memory()); }

    // An edit on the pages that "APPLY" has not written: the lift-off distance one step on.
    void EditLiftOffOnThePages() {
        g_workSettings.lodCode = static_cast<uint8_t>((g_deviceSettings.lodCode + 1) % 11);
        CheckForChanges();
        ASSERT_TRUE(Apply()->isEnabled());
    }

    std::vector<MouseChange> Changes(const QSignalSpy& spy) {
        std::vector<MouseChange> changes;
        for (const QList<QVariant>& call : spy)
            changes.push_back(call.at(0).value<MouseChange>());
        return changes;
    }
};

TEST_F(TrayLinkTest, TheWindowTellsOfEveryChangeAndWhereItCameFrom) {
    Open();
    QSignalSpy spy(dialog.get(), &CUpdaterDlg::MouseChanged);

    mouse.PressCpiButton();
    ASSERT_TRUE(PumpUntil([&] { return spy.size() == 1; }));
    mouse.PressPollingButton();
    ASSERT_TRUE(PumpUntil([&] { return spy.size() == 2; }));
    EXPECT_EQ(Changes(spy), (std::vector<MouseChange>{MouseChange::OnMouse, MouseChange::OnMouse}));
    spy.clear();

    // What the user does in the window.
    QTest::mouseClick(StageRadio(3), Qt::LeftButton);
    EditLiftOffOnThePages();
    QTest::mouseClick(Apply(), Qt::LeftButton);
    QTest::mouseClick(Reset(), Qt::LeftButton);
    EXPECT_EQ(Changes(spy),
              (std::vector<MouseChange>{MouseChange::InWindow, MouseChange::InWindow, MouseChange::InWindow}));
    spy.clear();

    // The cable: one removal and one arrival, though the mouse announces each of its three nodes.
    mouse.Unplug();
    ASSERT_TRUE(PumpUntil([&] { return spy.size() == 1; }));
    mouse.PlugIn();
    ASSERT_TRUE(PumpUntil([&] { return spy.size() == 2; }));
    QTest::qWait(50);
    EXPECT_EQ(Changes(spy), (std::vector<MouseChange>{MouseChange::Removed, MouseChange::Arrived}));
}

TEST_F(TrayLinkTest, AStageFromTheMenuIsWrittenAsTheBasicPageWritesIt) {
    Open();
    TrayLink link(*dialog);
    const uint8_t liftOffHeld = Held().lodCode;
    EditLiftOffOnThePages();
    const int writesBefore = mouse.WriteCommandsReceived();

    ASSERT_TRUE(link.ChooseStage(2));

    EXPECT_EQ(mouse.WriteCommandsReceived(), writesBefore + 1);
    EXPECT_EQ(Held().activeCpiStage, 2);
    EXPECT_EQ(g_deviceSettings.activeCpiStage, 2);
    EXPECT_TRUE(StageRadio(2)->isChecked());
    // As on the page: the lift-off edit is held back from the stage write.
    EXPECT_EQ(Held().lodCode, liftOffHeld);

    // The stage the mouse holds already is not written again.
    EXPECT_TRUE(link.ChooseStage(2));
    EXPECT_EQ(mouse.WriteCommandsReceived(), writesBefore + 1);
}

TEST_F(TrayLinkTest, ARateFromTheMenuWritesTheRateAlone) {
    Open();
    TrayLink link(*dialog);
    EditLiftOffOnThePages();
    const MouseSettings before = Held();

    ASSERT_TRUE(link.ChooseRate(4));

    MouseSettings expected = before;
    expected.pollingRateCode = 4;
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(g_deviceSettings.pollingRateCode, 4);
    EXPECT_EQ(g_workSettings.pollingRateCode, 4);
    EXPECT_EQ(Polling()->currentText(), QStringLiteral("2000Hz"));
    // The lift-off edit was not the menu's to write: still on the pages, still unapplied.
    EXPECT_NE(g_workSettings.lodCode, Held().lodCode);
    EXPECT_TRUE(Apply()->isEnabled());
}

TEST_F(TrayLinkTest, RatesTheMouseCannotTakeAreRefusedWithNothingSent) {
    Open();
    TrayLink link(*dialog);
    const int writesBefore = mouse.WriteCommandsReceived();
    // Not a code of the polling list.
    EXPECT_FALSE(link.ChooseRate(5));
    EXPECT_EQ(mouse.WriteCommandsReceived(), writesBefore);

    // A write the mouse does not take leaves both records as they were.
    mouse.ForceStatus(2, 3);
    EXPECT_FALSE(link.ChooseRate(16));
    EXPECT_NE(g_deviceSettings.pollingRateCode, 16);
    EXPECT_NE(Polling()->currentText(), QStringLiteral("500Hz"));

    // Limited mode: the mouse runs at 125Hz whatever it holds, and the window's list is locked.
    mouse.SetLimitedMode(1);
    ASSERT_TRUE(StartWindow());
    TrayLink limited(*dialog);
    const int writesLimited = mouse.WriteCommandsReceived();
    EXPECT_FALSE(limited.ChooseRate(16));
    EXPECT_EQ(mouse.WriteCommandsReceived(), writesLimited);
}

TEST_F(TrayLinkTest, AProfileFromTheMenuIsWrittenAndShownOnThePages) {
    Open();
    TrayLink link(*dialog);
    EditLiftOffOnThePages();
    MouseSettings saved = g_deviceSettings;
    saved.pollingRateCode = 8;
    saved.cpiStage[1].x = 1200;
    saved.cpiStage[1].y = 1200;

    ASSERT_TRUE(link.ApplyProfile(saved));

    const MouseSettings written = SettingsForProfile(saved, Held());
    EXPECT_TRUE(ProfileMatches(saved, Held()));
    EXPECT_EQ(Held().pollingRateCode, 8);
    EXPECT_EQ(g_deviceSettings, written);
    // The pages show the profile; the lift-off edit gave way to it.
    EXPECT_EQ(g_workSettings, written);
    EXPECT_EQ(Polling()->currentText(), QStringLiteral("1000Hz"));
    EXPECT_FALSE(Apply()->isEnabled());

    // Applying the profile the mouse holds writes nothing.
    const int writes = mouse.WriteCommandsReceived();
    EXPECT_TRUE(link.ApplyProfile(saved));
    EXPECT_EQ(mouse.WriteCommandsReceived(), writes);
}

TEST_F(TrayLinkTest, WithoutAMouseTheMenuWritesNothing) {
    Open();
    TrayLink link(*dialog);
    mouse.Unplug();
    ASSERT_TRUE(PumpUntil([&] { return deviceOpen == 0; }));
    const int writes = mouse.WriteCommandsReceived();
    EXPECT_FALSE(link.MouseConnected());
    EXPECT_FALSE(link.ChooseStage(0));
    EXPECT_FALSE(link.ChooseRate(1));
    EXPECT_FALSE(link.ApplyProfile(g_deviceSettings));
    EXPECT_EQ(mouse.WriteCommandsReceived(), writes);
}

TEST_F(TrayLinkTest, OpeningAHiddenWindowLoadsItFromTheMouse) {
    Open();
    TrayLink link(*dialog);
    ASSERT_TRUE(dialog->isHidden());
    // Changed behind the window's back (vexilctl, another computer): the window learns it when it opens.
    MouseSettings changed = Held();
    changed.pollingRateCode = 16;
    mouse.SetMemory(ImageOf(changed));

    link.OpenConfiguration();

    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(g_deviceSettings.pollingRateCode, 16);
    EXPECT_EQ(Polling()->currentText(), QStringLiteral("500Hz"));
    EXPECT_FALSE(Apply()->isEnabled());

    // A window already open keeps what it shows, unapplied edits included.
    EditLiftOffOnThePages();
    link.OpenConfiguration();
    EXPECT_TRUE(Apply()->isEnabled());
    dialog->hide();
}

} // namespace
