#include "device/MouseSettings.h"
#include "pages/CDlgDeb.h"
#include "pages/CMouseSet.h"
#include "rules/ButtonActions.h"
#include "rules/StoreRules.h"
#include "tests/support/RecordingWindow.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// vexilctl stores a change of handedness by StoreRules::StoreLeftHanded; the window gets there in two steps,
// the Button Mapping page's exchange and the Buttons page's store at "APPLY". Both must end in one record.
TEST(LeftHandedApply, TheTwoPagesStoreWhatTheRuleStores) {
    const struct {
        const char* name;
        ButtonEntry left, right;
    } cases[] = {
        {"turning it on", {0, 0x01, 0, 0, 3}, {0x20, 0xCD, 0, 0, 0xF1}},
        {"turning it off", {0x20, 0xCD, 0, 0, 0xF0}, {0, 0x01, 0, 0, 17}},
    };
    for (const auto& c : cases) {
        RecordingWindow window;
        CMouseSet mapping;
        CDlgDeb buttons;
        MouseSettings start;
        ApplyDefaults(start);
        start.button[kSlotLeft] = c.left;
        start.button[kSlotRight] = c.right;
        start.button[kSlotMiddle].multiclickFilter = 12;
        g_workSettings = start;
        g_deviceSettings = start;
        mapping.LoadFromSettings();
        buttons.LoadFromSettings();

        QTest::mouseClick(mapping.LeftHandedBox(), Qt::LeftButton, {}, QPoint(4, 4));
        buttons.StoreToSettings(g_workSettings);

        MouseSettings expected = start;
        StoreRules::StoreLeftHanded(expected, !IsLeftHanded(start));
        EXPECT_EQ(g_workSettings, expected) << c.name;
        EXPECT_NE(IsLeftHanded(g_workSettings), IsLeftHanded(start)) << c.name;
    }
}

} // namespace
