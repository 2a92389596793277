/*
 * Checks the rules that turn what the settings window shows into the bytes of a MouseSettings
 * record. The first tests pin single rules: level count, lift-off LED, CPI stage, feature bits,
 * checked stage, multiclick byte, handedness and the stage write. The AsStored table then loads
 * whole records with one odd spot through AsStoredByPages, where several of those rules show up
 * again, so a change to one rule can fail in both places. Expected records are copied from the
 * input and altered only where a change is due, so a stray change to another compared field fails
 * too.
 */
#include "rules/ButtonActions.h"
#include "rules/StoreRules.h"
#include "tests/support/SettingsImages.h"

#include <gtest/gtest.h>

namespace {

using namespace StoreRules;

TEST(StoreRules, LevelListShowsOneToThreeAndOtherwiseFour) {
    const struct {
        uint8_t count;
        int index;
    } cases[] = {{0, 3}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {7, 3}, {255, 3}};
    // Showing a count and storing it again normalises it: 7 is shown at position 3 and comes back
    // as 4. The second argument of CpiStageCountFromIndex matters only when the position is off
    // the list.
    for (const auto& c : cases) {
        EXPECT_EQ(CpiLevelsIndex(c.count), c.index) << int(c.count);
        EXPECT_EQ(CpiStageCountFromIndex(c.index, c.count), c.index + 1) << int(c.count);
    }
    // Nothing selected, or a position off the list, keeps the count.
    EXPECT_EQ(CpiStageCountFromIndex(-1, 7), 7);
    EXPECT_EQ(CpiStageCountFromIndex(4, 2), 2);
}

TEST(StoreRules, LiftOffLedBoxIsTickedUnlessTheLedIsPlainlyOn) {
    EXPECT_FALSE(LiftOffLedDisabled(1));
    EXPECT_TRUE(LiftOffLedDisabled(0));
    // Anything but 1 ticks the box, and a ticked box stores 0, so a loaded 7 ends up as 0.
    EXPECT_TRUE(LiftOffLedDisabled(7));
    EXPECT_EQ(LedOnLiftOffFromDisabled(true), 0);
    EXPECT_EQ(LedOnLiftOffFromDisabled(false), 1);
}

TEST(StoreRules, StageIsSeparateExactlyWhenItsValuesDiffer) {
    // Starts with the flag set and values of 9, so the first call has to overwrite all three
    // fields to pass.
    CpiStage stage{1, 9, 9};
    StoreStage(stage, 800, 800);
    EXPECT_EQ(stage, (CpiStage{0, 800, 800}));
    StoreStage(stage, 800, 1600);
    EXPECT_EQ(stage, (CpiStage{1, 800, 1600}));
    // Each axis is kept in 16 bits; the flag compares what was given.
    StoreStage(stage, 65536 + 10, 10);
    // 65546 keeps only 10 in 16 bits, so both axes end up equal while the flag stays 1.
    EXPECT_EQ(stage, (CpiStage{1, 10, 10}));
}

TEST(StoreRules, FeatureBitLeavesTheOtherBits) {
    // The first call adds 0x01 to 0x10, the second clears 0x10 again; each must leave the other's
    // bit as it was.
    uint8_t flags = 0x10;
    SetFeatureBit(flags, kSlamclickFilterBit, true);
    EXPECT_EQ(flags, 0x11);
    SetFeatureBit(flags, kMotionJitterFilterBit, false);
    EXPECT_EQ(flags, 0x01);
}

TEST(StoreRules, CheckedStageAfterLoad) {
    // The count is looked at first: with count 0 the stored stage 3 is ignored and position 1 is
    // checked, while with count 2 the same stage 3 stays checked.
    const struct {
        uint8_t count;
        uint8_t stage;
        int checked;
    } cases[] = {
        {4, 2, 2},  {2, 3, 3}, // a stage beyond the count is still the one checked
        {1, 9, 0},             // one level: its row's radio
        {3, 9, -1},            // none: the store keeps the stage
        {0, 3, 1},  {5, 0, 1}, // a count off the list checks stage 2
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckedStageAfterLoad(c.count, c.stage), c.checked) << int(c.count) << "/" << int(c.stage);
}

TEST(StoreRules, MulticlickByteAsStored) {
    // 25 is the highest plain value, so 26 and 40 both become 25. 0xF0 and 0xF1 lie above it and
    // survive only where the button has the SPDT list; elsewhere they are cut to 25 like any other
    // large byte.
    const struct {
        uint8_t stored;
        bool hasSpdtList;
        uint8_t written;
    } cases[] = {{8, true, 8},       {25, false, 25},    {26, false, 25},   {40, true, 25},
                 {0xF1, true, 0xF1}, {0xF0, true, 0xF0}, {0xF1, false, 25}, {0xF0, false, 25}};
    for (const auto& c : cases)
        EXPECT_EQ(MulticlickByteAsStored(c.stored, c.hasSpdtList), c.written) << int(c.stored) << c.hasSpdtList;
}

// Leaves the two bytes between code and filter at 0.
ButtonEntry Entry(uint8_t type, uint8_t code, uint8_t filter) {
    return ButtonEntry{type, code, 0, 0, filter};
}

// The handedness as "APPLY" stores it: the entries change sides, each filter stays on its physical button.
TEST(StoreRules, LeftHandedExchangeKeepsEachFilterOnItsButton) {
    const ButtonEntry leftClick = Entry(0, 0x01, 3);
    const ButtonEntry playPause = Entry(0x20, 0xCD, 11);
    // In the "on" row the left click moves to the right button but takes over filter 11 there,
    // while filter 3 stays on the left. The two "while" rows show that the wanted state is set,
    // not toggled: applying the same choice again changes nothing.
    const struct {
        const char* name;
        ButtonEntry left, right; // before
        bool on;
        ButtonEntry storedLeft, storedRight;
    } cases[] = {
        {"on", leftClick, playPause, true, Entry(0x20, 0xCD, 3), Entry(0, 0x01, 11)},
        {"off", playPause, Entry(0, 0x01, 5), false, Entry(0, 0x01, 11), Entry(0x20, 0xCD, 5)},
        {"on while on", playPause, Entry(0, 0x01, 5), true, playPause, Entry(0, 0x01, 5)},
        {"off while off", leftClick, playPause, false, leftClick, playPause},
    };
    for (const auto& c : cases) {
        MouseSettings settings = Defaults();
        settings.button[kSlotLeft] = c.left;
        settings.button[kSlotRight] = c.right;
        // Distinctive non-zero values, so that an exchange reaching beyond the two slots would
        // show. It has to be set before `expected` is copied.
        settings.button[5] = Entry(0x44, 0x55, 0x88); // no page shows entry 5
        MouseSettings expected = settings;
        expected.button[kSlotLeft] = c.storedLeft;
        expected.button[kSlotRight] = c.storedRight;
        StoreLeftHanded(settings, c.on);
        EXPECT_EQ(settings, expected) << c.name;
        // Reading the handedness back from the stored entries must agree with the choice just
        // applied.
        EXPECT_EQ(IsLeftHanded(settings), c.on) << c.name;
    }
}

// The stage write sends the chosen stage with what the mouse holds for everything not applied yet.
TEST(StoreRules, StageWriteHoldsBackUnappliedEditsAndTheMouseLearnsOnlyTheStage) {
    // `device` is what the mouse holds, `work` the window's edited copy. The two differ in fields
    // that must be held back as well as in fields that may go out.
    MouseSettings device = Defaults();
    MouseSettings work = device;
    work.ledOnLiftOff = 0;
    work.lodCode = 7;
    work.angleSnapping = 1;
    work.sensorTuning = 0x35;
    work.pollingRateCode = 8;
    work.cpiStageCount = 3;
    work.button[kSlotMiddle] = Entry(0xFF, 0, 8);
    // Each stage gets its own first value, 1000 to 1003, so a stage copied to the wrong place is
    // noticed.
    for (size_t i = 0; i < kCpiStageCount; ++i)
        work.cpiStage[i] = CpiStage{1, static_cast<uint16_t>(1000 + i), 50};
    // If an edit happened to equal the default, holding it back could not be told from sending it.
    // These checks stop the test should the defaults ever change that way.
    ASSERT_NE(work.ledOnLiftOff, device.ledOnLiftOff);
    ASSERT_NE(work.angleSnapping, device.angleSnapping);
    ASSERT_NE(work.sensorTuning, device.sensorTuning);

    // Three stages on the list, the first and the last among them, and 9, which is off it.
    for (const uint8_t chosen : {uint8_t{0}, uint8_t{2}, uint8_t{3}, uint8_t{9}}) {
        MouseSettings sent = work;
        sent.activeCpiStage = chosen;
        HoldBackForStageWrite(sent, device, chosen);
        // Starts from `work`, so the polling rate, the level count and the button entry are
        // expected to go out as edited; only the fields overwritten below are held back.
        MouseSettings expected = work;
        expected.activeCpiStage = chosen;
        expected.ledOnLiftOff = device.ledOnLiftOff;
        expected.lodCode = device.lodCode;
        expected.angleSnapping = device.angleSnapping;
        expected.sensorTuning = device.sensorTuning;
        // A stage off the list holds back no stage: all four go out as edited.
        for (size_t i = 0; i < kCpiStageCount && chosen < kCpiStageCount; ++i) {
            if (i != chosen)
                expected.cpiStage[i] = device.cpiStage[i];
        }
        EXPECT_EQ(sent, expected) << "stage " << int(chosen);

        // Learning starts from the old device record and takes over the active stage, the level
        // count and the chosen stage's values. The edited polling rate and button entry went out
        // in `sent` too, yet must not appear here.
        MouseSettings learnt = device;
        LearnStageWrite(learnt, sent, chosen);
        MouseSettings expectLearnt = device;
        expectLearnt.activeCpiStage = chosen;
        expectLearnt.cpiStageCount = 3;
        // With stage 9 there is no entry to learn, and indexing with it would run past the array.
        if (chosen < kCpiStageCount)
            expectLearnt.cpiStage[chosen] = work.cpiStage[chosen];
        EXPECT_EQ(learnt, expectLearnt) << "stage " << int(chosen);
    }
}

// A record with one odd value, and what the window writes back for it after loading it into its pages.
struct AsStoredCase {
    // Also names the generated test, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    // Applied to the default record to make the odd input.
    void (*loaded)(MouseSettings&);
    // Applied to a copy of the loaded record, not to the defaults, so it lists only what storing
    // changes. An empty body means the record comes back as it was.
    void (*stored)(MouseSettings&);
};

// Holds no state of its own; it only carries the table row to the test body.
class AsStored : public ::testing::TestWithParam<AsStoredCase> {};

TEST_P(AsStored, WritesWhatThePagesShow) {
    // The reference stays valid throughout, as GoogleTest keeps the parameter alive for the whole
    // test.
    const AsStoredCase& c = GetParam();
    MouseSettings loaded = Defaults();
    c.loaded(loaded);
    MouseSettings expected = loaded;
    c.stored(expected);
    const MouseSettings stored = AsStoredByPages(loaded);
    EXPECT_EQ(stored, expected);
    // What the window stored loads and stores again unchanged.
    EXPECT_EQ(AsStoredByPages(stored), stored);
}

// Each row spoils one setting, or a few that belong together, so a failing name points at the rule
// involved. To add a row, give the odd input first and then only the fields that storing changes.
INSTANTIATE_TEST_SUITE_P(
    Table, AsStored,
    ::testing::Values(AsStoredCase{"Defaults", [](MouseSettings&) {},
                                   [](MouseSettings&) {
                                   }},
                      AsStoredCase{"LevelCountSeven", [](MouseSettings& s) { s.cpiStageCount = 7; },
                                   [](MouseSettings& s) {
                                       // The level list shows four for a count it does not have,
                                       // and what it shows is stored.
                                       s.cpiStageCount = 4;
                                   }},
                      AsStoredCase{"LevelCountZeroAlsoMovesTheStage",
                                   [](MouseSettings& s) {
                                       s.cpiStageCount = 0;
                                       s.activeCpiStage = 3;
                                   },
                                   [](MouseSettings& s) {
                                       s.cpiStageCount = 4;
                                       // A count off the list checks position 1 whatever the stage
                                       // was, so the stored stage 3 is replaced along with the
                                       // count.
                                       s.activeCpiStage = 1;
                                   }},
                      AsStoredCase{"StageOffTheListWithOneLevel",
                                   [](MouseSettings& s) {
                                       s.cpiStageCount = 1;
                                       s.activeCpiStage = 9;
                                   },
                                   [](MouseSettings& s) {
                                       // With one level its row is the only one to check, so stage
                                       // 9 becomes 0. The row after this one has the default
                                       // count, where nothing is checked and 9 is kept.
                                       s.activeCpiStage = 0;
                                   }},
                      AsStoredCase{"StageOffTheListKept", [](MouseSettings& s) { s.activeCpiStage = 9; },
                                   [](MouseSettings&) {
                                   }},
                      AsStoredCase{"LedSeven", [](MouseSettings& s) { s.ledOnLiftOff = 7; },
                                   [](MouseSettings& s) {
                                       s.ledOnLiftOff = 0;
                                   }},
                      AsStoredCase{"AngleSnappingFive", [](MouseSettings& s) { s.angleSnapping = 5; },
                                   [](MouseSettings& s) {
                                       // The switch is on only for 1, so 5 is shown as off and
                                       // stored as 0.
                                       s.angleSnapping = 0;
                                   }},
                      AsStoredCase{"LiftOffOffTheList", [](MouseSettings& s) { s.lodCode = 12; },
                                   [](MouseSettings& s) {
                                       // The full list ends at code 10, so 12 falls back to
                                       // position 3, which is code 3, "1.0mm".
                                       s.lodCode = 3;
                                   }},
                      AsStoredCase{"LiftOffInLimitedMode",
                                   [](MouseSettings& s) {
                                       s.limitedMode = 1;
                                       s.lodCode = 5;
                                   },
                                   [](MouseSettings& s) {
                                       // The limited list knows only codes 1 and 2. Code 5 falls
                                       // back to position 1 there, "2.0mm", and is stored as 2; in
                                       // the full list 5 would have been kept.
                                       s.lodCode = 2;
                                   }},
                      AsStoredCase{"UnroundedStageAndItsFlag",
                                   [](MouseSettings& s) {
                                       s.cpiStage[2] = {0, 805, 10024};
                                   },
                                   [](MouseSettings& s) {
                                       // Both values are rounded, 805 to 810 and 10024 to 10000.
                                       // They differ, so the flag loaded as 0 is stored as 1.
                                       s.cpiStage[2] = {1, 810, 10000};
                                   }},
                      AsStoredCase{"SeparateFlagOnEqualValues",
                                   [](MouseSettings& s) {
                                       s.cpiStage[0] = {1, 800, 800};
                                   },
                                   [](MouseSettings& s) {
                                       // The flag follows from the values, so equal ones clear it;
                                       // the values themselves stay at 800.
                                       s.cpiStage[0].separateXY = 0;
                                   }},
                      AsStoredCase{"StageBelowTheRange",
                                   [](MouseSettings& s) {
                                       s.cpiStage[3] = {0, 0, 0};
                                   },
                                   [](MouseSettings& s) {
                                       // Both axes are raised to the minimum of 10 and remain
                                       // equal, so the flag stays 0.
                                       s.cpiStage[3] = {0, 10, 10};
                                   }},
                      AsStoredCase{"AngleMinus128", [](MouseSettings& s) { s.sensorAngleTuning = -128; },
                                   [](MouseSettings& s) {
                                       // Goes to 0 and not to the nearest allowed angle.
                                       s.sensorAngleTuning = 0;
                                   }},
                      AsStoredCase{"SmoothingThreeKeepsTheFirmwareBits",
                                   [](MouseSettings& s) { s.sensorTuning = 0xA7; },
                                   [](MouseSettings& s) {
                                       // The low two bits of 0xA7 hold smoothing code 3, which is
                                       // on no list and becomes code 2. The other six bits stay,
                                       // giving 0xA6.
                                       s.sensorTuning = 0xA6;
                                   }},
                      AsStoredCase{"SwitchesOtherThanOne",
                                   [](MouseSettings& s) {
                                       s.motionSync = 2;
                                       s.forceMaxSensorFps = 3;
                                       s.multiclickAcknowledged = 7;
                                   },
                                   [](MouseSettings& s) {
                                       // None of the three bytes was 1, so all three switches are
                                       // shown as off and stored as 0.
                                       s.motionSync = 0;
                                       s.forceMaxSensorFps = 0;
                                       s.multiclickAcknowledged = 0;
                                   }},
                      AsStoredCase{"MulticlickBytes",
                                   [](MouseSettings& s) {
                                       s.button[0].multiclickFilter = 0xF0;
                                       s.button[1].multiclickFilter = 30;
                                       s.button[2].multiclickFilter = 0xF1;
                                       // Stays at 99, although a shown button's filter would be
                                       // cut to 25.
                                       s.button[6].multiclickFilter = 99; // no page's row
                                   },
                                   [](MouseSettings& s) {
                                       // 30 is above the limit and 0xF1 is not offered on button
                                       // 2, so both become 25, while button 0 keeps its 0xF0.
                                       s.button[1].multiclickFilter = 25;
                                       s.button[2].multiclickFilter = 25;
                                   }},
                      AsStoredCase{"WhatNoPageStoresStays",
                                   [](MouseSettings& s) {
                                       // Code 3 is no listed polling rate, yet storing the pages
                                       // leaves it alone instead of writing the fallback the list
                                       // would show.
                                       s.pollingRateCode = 3;
                                       s.button[4] = {7, 0x20, 1, 2, 8};
                                       s.featureFlags = 0xEF;
                                   },
                                   [](MouseSettings&) {
                                   }}),
    [](const ::testing::TestParamInfo<AsStoredCase>& info) { return std::string(info.param.name); });

} // namespace
