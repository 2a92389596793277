/*
 * Tests the Buttons page without the real main window or a mouse, working directly on the two
 * global records. A recording window registers itself as the main window, so when a click changes
 * the working record and runs the change check, the test sees whether "APPLY" was asked to light
 * up and how often. Loading, clicking and storing are checked separately, since only clicks may
 * reach the change check. The last test covers the registration itself.
 */
#include "CDlgDeb.h"
#include "MainWindowLink.h"
#include "MouseSettings.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stands in for the main window: records what the change check asks of "APPLY".
class RecordingWindow final : public MainWindowLink {
public:
    // Registration lasts exactly as long as the object, so the change check never reaches a
    // destroyed window.
    RecordingWindow() { RegisterMainWindow(this); }
    ~RecordingWindow() override { UnregisterMainWindow(this); }
    void SetApplyEnabled(bool enabled) override {
        applyEnabled = enabled;
        ++calls;
    }
    // Returned by reference, so a caller can change the value in place.
    int& ApplyBusy() override { return busy; }
    void HideAcknowledgeBox() override {}

    bool applyEnabled = false;
    int calls = 0;
    int busy = 0;
};

class ButtonsPageTest : public ::testing::Test {
protected:
    // Runs after the page member has been built. Both records start equal, so the first edit is
    // what makes them differ.
    void SetUp() override {
        ApplyDefaults(g_workSettings);
        ApplyDefaults(g_deviceSettings);
    }
    // The records are global and outlive the test, so they are emptied for whatever runs next.
    void TearDown() override {
        g_workSettings = {};
        g_deviceSettings = {};
    }

    void Click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4)); }

    // Declared before the page, so it is registered while the page is built and is destroyed after
    // it.
    RecordingWindow window;
    CDlgDeb page;
};

TEST_F(ButtonsPageTest, SetUpTicksSlamclickAndShowsTheAcknowledgementUnticked) {
    EXPECT_TRUE(page.SlamclickBox()->isChecked());
    EXPECT_FALSE(page.AcknowledgeBox()->isChecked());
    // isHidden() reports the widget's own flag, so it works here although the page is never shown.
    EXPECT_FALSE(page.AcknowledgeBox()->isHidden());
    EXPECT_EQ(page.SlamclickBox()->text(), QStringLiteral("Slamclick Filter"));
    EXPECT_TRUE(page.AcknowledgeBox()->text().startsWith(QStringLiteral("I understand that the Multiclick Filter")));
}

struct LoadCase {
    uint8_t featureFlags;
    uint8_t acknowledged;
    bool slamclickTicked;
    bool acknowledgeTickedAndHidden;
};

class ButtonsPageLoad : public ButtonsPageTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ButtonsPageLoad, ShowsTheWorkingRecord) {
    const LoadCase& c = GetParam();
    // Start from the opposite of what the load should show.
    page.SlamclickBox()->setChecked(!c.slamclickTicked);
    // Ticked and hidden always go together in a load: a box that shows as acknowledged has nothing
    // left to ask.
    page.AcknowledgeBox()->setChecked(!c.acknowledgeTickedAndHidden);
    page.AcknowledgeBox()->setHidden(!c.acknowledgeTickedAndHidden);
    g_workSettings.featureFlags = c.featureFlags;
    g_workSettings.multiclickAcknowledged = c.acknowledged;
    const MouseSettings before = g_workSettings;

    page.LoadFromSettings();

    EXPECT_EQ(page.SlamclickBox()->isChecked(), c.slamclickTicked);
    EXPECT_EQ(page.AcknowledgeBox()->isChecked(), c.acknowledgeTickedAndHidden);
    EXPECT_EQ(page.AcknowledgeBox()->isHidden(), c.acknowledgeTickedAndHidden);
    EXPECT_EQ(page.MulticlickUnlocked(), c.acknowledgeTickedAndHidden);
    // Loading goes one way. It must not write back to the record or run the change check, or
    // opening the window could light "APPLY".
    EXPECT_EQ(g_workSettings, before);
    EXPECT_EQ(window.calls, 0);
}

// Only bit 0 ticks the slamclick box, so 0xFE leaves it clear with all other bits set. Only the
// exact value 1 counts as acknowledged; 2 and 0xFF do not.
INSTANTIATE_TEST_SUITE_P(Table, ButtonsPageLoad,
                         ::testing::Values(LoadCase{0x01, 1, true, true}, LoadCase{0x10, 0, false, false},
                                           LoadCase{0x11, 2, true, false}, LoadCase{0xFE, 0xFF, false, false}));

TEST_F(ButtonsPageTest, SlamclickClickFlipsOnlyItsBitAndRunsTheChangeCheck) {
    g_workSettings.featureFlags = 0x11;
    g_deviceSettings.featureFlags = 0x11;
    page.LoadFromSettings();

    Click(page.SlamclickBox());
    // 0x11 without bit 0 is 0x10. The second click restores 0x11, which equals the device record
    // again, so "APPLY" goes dark.
    EXPECT_EQ(g_workSettings.featureFlags, 0x10);
    EXPECT_TRUE(window.applyEnabled);

    Click(page.SlamclickBox());
    EXPECT_EQ(g_workSettings.featureFlags, 0x11);
    EXPECT_FALSE(window.applyEnabled);
    EXPECT_EQ(window.calls, 2);
}

TEST_F(ButtonsPageTest, AcknowledgementClickWritesTheRecordAndLocksOrUnlocks) {
    page.LoadFromSettings();
    ASSERT_FALSE(page.MulticlickUnlocked());

    Click(page.AcknowledgeBox());
    EXPECT_EQ(g_workSettings.multiclickAcknowledged, 1);
    EXPECT_TRUE(page.MulticlickUnlocked());
    EXPECT_TRUE(window.applyEnabled);
    EXPECT_FALSE(page.AcknowledgeBox()->isHidden()); // stays until the mouse holds it

    Click(page.AcknowledgeBox());
    // Back to 0, the value in the device record, so nothing is left to apply.
    EXPECT_EQ(g_workSettings.multiclickAcknowledged, 0);
    EXPECT_FALSE(page.MulticlickUnlocked());
    EXPECT_FALSE(window.applyEnabled);
}

TEST_F(ButtonsPageTest, StoreWritesBothBoxesAndKeepsTheOtherFlagBits) {
    MouseSettings target;
    // 0xF0 has every high bit set and bit 0 clear: ticking must give 0xF1 and unticking 0xF0
    // again. The acknowledgement byte is replaced whole, so 7 becomes 0.
    target.featureFlags = 0xF0;
    target.multiclickAcknowledged = 7;
    page.SlamclickBox()->setChecked(true);
    page.AcknowledgeBox()->setChecked(false);
    page.StoreToSettings(target);
    EXPECT_EQ(target.featureFlags, 0xF1);
    EXPECT_EQ(target.multiclickAcknowledged, 0);

    page.SlamclickBox()->setChecked(false);
    page.AcknowledgeBox()->setChecked(true);
    page.StoreToSettings(target);
    EXPECT_EQ(target.featureFlags, 0xF0);
    EXPECT_EQ(target.multiclickAcknowledged, 1);
    EXPECT_EQ(window.calls, 0);
}

TEST(ChangeCheck, UnregisteringAnotherWindowKeepsTheRegisteredOne) {
    RecordingWindow first;
    {
        RecordingWindow second; // replaces the first while it lives
        EXPECT_EQ(MainWindowInstance(), &second);
        // Unregistering works only for the window that is currently registered; the call for the
        // replaced one is ignored.
        UnregisterMainWindow(&first);
        EXPECT_EQ(MainWindowInstance(), &second);
    }
    // The earlier window does not come back when its replacement goes away.
    EXPECT_EQ(MainWindowInstance(), nullptr);
}

} // namespace
