/*
 * Checks how KEY=VALUE arguments become a changed mouse record, in two stages that must run in
 * this order. ParseSetArguments knows nothing of the mouse: it turns the strings into arguments
 * with notes, or into problems. ApplySetArguments then holds those arguments against a
 * MouseSettings record and gives back either new settings or the problems that this particular
 * mouse raises. The cases sit in tables whose rows feed one test body each, and they start from
 * the simulated mouse's factory image, so a changed factory value can break expectations far from
 * it. The last tests cover the printed changes, the help text and the manual page.
 */
#include "cli/SetKeys.h"
#include "rules/ButtonActions.h"
#include "rules/KeyTables.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/SettingsImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Returns a record by value, decoded anew on each call, so a test can alter its copy without
// touching another's.
MouseSettings Factory() {
    return Decoded(SimulatedMouse::FactoryImage());
}

// Joins problem lines into one std::string for the failure messages, one problem to a line,
// because a std::string can be streamed straight into a gtest assertion.
std::string Lines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

// ---- reading KEY=VALUE

struct ParseCase {
    // Becomes the last part of the test's name through the lambda at the end of the table. gtest
    // wants these unique within the table and made of letters, digits and underscores.
    const char* name;
    QStringList arguments;
    // Accepted: the notes expected (empty: none). Refused: parts every problem line must hold together.
    bool accepted;
    // Notes are compared whole and in order, while the parts of a problem are looked for anywhere
    // in its text. A reworded note therefore breaks its row, but a problem may change around the
    // quoted parts.
    QStringList expected;
};

class SetParse : public ::testing::TestWithParam<ParseCase> {};

// One body for both outcomes. An accepted row must give no problem, one argument for each string
// and exactly the listed notes; a refused row must give a single problem and no arguments. A
// refused row should therefore hold one mistake, since two would give two problems and fail the
// size check.
TEST_P(SetParse, AcceptsOrNamesTheKeyAndItsValues) {
    const ParseCase& c = GetParam();
    const SetParseResult result = ParseSetArguments(c.arguments);
    if (c.accepted) {
        EXPECT_TRUE(result.problems.isEmpty()) << Lines(result.problems);
        // Catches an argument that was dropped without a problem being reported. The cast turns
        // Qt's signed size into the size_t it is compared with.
        ASSERT_EQ(result.arguments.size(), static_cast<size_t>(c.arguments.size()));
        // Notes of the arguments are strung together in the order the result holds them. One
        // argument can add two: cpi3=10024x40000 gives one for X and one for Y.
        QStringList notes;
        for (const SetArgument& argument : result.arguments)
            notes << argument.notes;
        EXPECT_EQ(notes, c.expected);
        return;
    }
    // Has to be an ASSERT: first() below may not be called on an empty list.
    ASSERT_EQ(result.problems.size(), 1) << Lines(result.problems);
    // Nothing is handed on to be applied when any argument is bad.
    EXPECT_TRUE(result.arguments.empty());
    for (const QString& part : c.expected)
        EXPECT_TRUE(result.problems.first().contains(part))
            << result.problems.first().toStdString() << "\n  lacks " << part.toStdString();
}

// The button actions as the messages spell them, searched for as one unbroken piece. Renaming,
// adding or reordering an action in the key table means changing this string too.
const QString kActions = QStringLiteral("left-click|right-click|middle-click|forward|back|scroll-up|scroll-down|"
                                        "play/pause|next|previous|mute|volume-up|volume-down|browser|explorer|"
                                        "cpi-loop|disable");

// "Rounded" is the word for a value inside the range, "held" for one outside it: 805 is rounded to
// 810, 0 is held to 10 and 40000 to 30000. Stages step more coarsely above ten thousand, as 10024
// becomes 10000 and not 10020. In "Ctrl++" the first plus separates and the second is the key.
// liftOff=2 passes here although a mouse outside limited mode refuses it, because the mode is not
// known until the argument is applied.
INSTANTIATE_TEST_SUITE_P(
    Table, SetParse,
    ::testing::Values(
        ParseCase{"PollingWithOrWithoutHz", {"pollingRate=1000", "liftOff=1.2mm"}, true, {}},
        ParseCase{"KeysInAnyCase", {"POLLINGRATE=125Hz", "cpi2=800x1600"}, true, {}},
        ParseCase{"LimitedLiftOffIsAValue", {"liftOff=2"}, true, {}},
        ParseCase{"StageRounded", {"cpi2=805"}, true, {"cpi2: 805 rounded to 810"}},
        ParseCase{"StageEachAxisRounded",
                  {"cpi3=10024x40000"},
                  true,
                  {"cpi3: X 10024 rounded to 10000", "cpi3: Y 40000 held to 30000"}},
        ParseCase{"StageBelowTheRange", {"cpi1=0"}, true, {"cpi1: 0 held to 10"}},
        ParseCase{"AngleHeld", {"angleTuning=-300"}, true, {"angleTuning: -300 held to -127"}},
        ParseCase{"MulticlickHeld", {"multiclickFilter.middle=30"}, true, {"multiclickFilter.middle: 30 held to 25"}},
        ParseCase{
            "SwitchModeByName", {"multiclickFilter.left=fenn-speed-mode", "smoothing=Ripple_Control_On"}, true, {}},
        ParseCase{
            "MenuActions", {"button.middle=play/pause", "button.back=volume-up", "button.wheelUp=Disable"}, true, {}},
        ParseCase{"FixedCpiRoundsByItsOwnRule",
                  {"button.forward=fixed-cpi:12345x18000"},
                  true,
                  {"button.forward: X 12345 rounded to 12350"}},
        ParseCase{"KeysWithModifiers", {"button.back=key:ctrl+shift+a", "button.middle=KEY:Ctrl++"}, true, {}},
        ParseCase{"NoEquals", {"cpi2"}, false, {"'cpi2' is not KEY=VALUE"}},
        ParseCase{"UnknownKey", {"dpi=800"}, false, {"unknown key 'dpi'", "vexilctl set --help"}},
        ParseCase{"KeyGivenTwice", {"cpi2=800", "CPI2=900"}, false, {"cpi2 is given twice"}},
        ParseCase{"PollingOffTheList",
                  {"pollingRate=300"},
                  false,
                  {"'pollingRate=300'", "pollingRate takes 125|250|500|1000|2000|4000|8000 (Hz)"}},
        ParseCase{"LiftOffOffBothLists",
                  {"liftOff=1.8"},
                  false,
                  {"liftOff takes 0.7|0.8|0.9|1.0|1.1|1.2|1.3|1.4|1.5|1.6|1.7 (mm); in limited mode 1.0|2.0"}},
        ParseCase{"OnOffOnly", {"motionSync=yes"}, false, {"motionSync takes on|off"}},
        ParseCase{"LevelsOneToFour", {"cpiLevels=5"}, false, {"cpiLevels takes 1|2|3|4"}},
        ParseCase{"StageNumberFromOne", {"activeCpiStage=0"}, false, {"activeCpiStage takes 1|2|3|4"}},
        ParseCase{"CpiNotANumber", {"cpi2=fast"}, false, {"cpi2 takes X or XxY, 10..30000"}},
        ParseCase{"CpiNegative", {"cpi4=-5"}, false, {"cpi4 takes X or XxY"}},
        ParseCase{"AngleWithText", {"angleTuning=5deg"}, false, {"angleTuning takes -127..127"}},
        ParseCase{"DownshiftName",
                  {"cpiDownshift=fast"},
                  false,
                  {"cpiDownshift takes force-off|light-timer-only|medium-timer-only|default"}},
        ParseCase{"NoSwitchModeOffTheMainButtons",
                  {"multiclickFilter.middle=fenn-speed-mode"},
                  false,
                  {"multiclickFilter.middle takes 0..25"}},
        ParseCase{"NoFixedCpiForTheWheel",
                  {"button.wheelUp=fixed-cpi:800"},
                  false,
                  {"button.wheelUp: FIXED CPI is not offered for the wheel", kActions}},
        ParseCase{"FixedCpiNeedsNumbers", {"button.back=fixed-cpi:lots"}, false, {"fixed-cpi takes X or XxY"}},
        ParseCase{"KeyNameUnknown",
                  {"button.back=key:ctrl+nosuchkey"},
                  false,
                  {"'ctrl+nosuchkey' names no key", "Page-Up, Left-Shift or Volume-Up"}},
        // The names the message suggests, as it spells them.
        ParseCase{"DashedKeyNames",
                  {"button.back=key:ctrl+Page-Up", "button.forward=key:Left-Shift", "button.middle=key:Volume-Up"},
                  true,
                  {}},
        // No keyboard reports these to the key dialog; as keys they would store the usages of other keys.
        ParseCase{"MouseButtonIsNoKey", {"button.back=key:Middle Button"}, false, {"'Middle Button' names no key"}},
        ParseCase{"FnIsNoKey", {"button.back=key:shift+fn"}, false, {"'shift+fn' names no key"}},
        ParseCase{"KeyboardKeyNeedsItsName", {"button.back=KEYBOARD KEY"}, false, {"button.back takes", kActions}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Two rules in one test. Reading goes on after a bad argument, so cpi2=fast and frobnicate=1 are
// both reported, and the valid pollingRate=1000 beside them is still not handed on. Valid
// arguments come back in the order of the key table, whatever order they were typed in.
TEST(SetParseOrder, EveryBadArgumentIsReportedAndTheGoodOnesComeInTableOrder) {
    const SetParseResult bad = ParseSetArguments({"cpi2=fast", "pollingRate=1000", "frobnicate=1"});
    EXPECT_EQ(bad.problems.size(), 2) << Lines(bad.problems);
    EXPECT_TRUE(bad.arguments.empty());

    // Typed in the reverse of the expected order. The order matters when applying: cpiLevels has
    // to come before activeCpiStage, which is checked against the count, and leftHanded before
    // button.left, which is refused unless that mode is on.
    const SetParseResult good =
        ParseSetArguments({"button.left=BACK", "leftHanded=on", "activeCpiStage=4", "cpiLevels=4"});
    ASSERT_TRUE(good.problems.isEmpty()) << Lines(good.problems);
    QStringList keys;
    for (const SetArgument& argument : good.arguments)
        keys << QLatin1String(argument.key->name);
    EXPECT_EQ(keys, (QStringList{"cpiLevels", "activeCpiStage", "leftHanded", "button.left"}));
}

// ---- applying to the mouse's record

struct ApplyCase {
    // As in the first table, this ends up in the test's name and must be unique there.
    const char* name;
    QStringList arguments;
    // A plain function pointer, so the lambdas in the table may not capture anything; the named
    // helpers below fit as well.
    void (*mouse)(MouseSettings&);   // how the mouse differs from the factory settings
    // Runs on a copy of the record that the function above has already altered, so a row states
    // just the difference and not the whole result.
    void (*written)(MouseSettings&); // what changes from the mouse's record; unused when refused
    // Part of the one expected problem. When it is set, the test returns before looking at the
    // settings.
    const char* problem;             // nullptr: accepted
};

class SetApply : public ::testing::TestWithParam<ApplyCase> {};

// Compares the whole record, so a row also fails when a field it does not mention has changed. The
// arguments must parse cleanly first, which means that a refusal expected here comes from the
// state of the mouse and not from the spelling.
TEST_P(SetApply, ChangesOnlyWhatTheWindowWould) {
    const ApplyCase& c = GetParam();
    MouseSettings mouse = Factory();
    c.mouse(mouse);
    const SetParseResult parsed = ParseSetArguments(c.arguments);
    ASSERT_TRUE(parsed.problems.isEmpty()) << Lines(parsed.problems);
    // The last argument stands for the acknowledgement switch. With true, the multiclick rows are
    // not refused for want of it; the SetAcknowledge table below covers that refusal.
    const SetApplyResult result = ApplySetArguments(parsed.arguments, mouse, true);
    if (c.problem != nullptr) {
        ASSERT_EQ(result.problems.size(), 1) << Lines(result.problems);
        EXPECT_TRUE(result.problems.first().contains(QLatin1String(c.problem))) << Lines(result.problems);
        return;
    }
    EXPECT_TRUE(result.problems.isEmpty()) << Lines(result.problems);
    MouseSettings expected = mouse;
    // Holds even for rows without a multiclick key, because giving the switch is enough to store
    // 1.
    expected.multiclickAcknowledged = 1; // given on every line of this table
    c.written(expected);
    EXPECT_EQ(result.settings, expected);
}

// Lift-off has a list of its own in this mode: 2.0 is accepted and stored as code 2, while 0.7,
// code 0 on a normal mouse, is refused.
void Limited(MouseSettings& s) {
    s.limitedMode = 1;
    s.pollingRateCode = 64;
    s.lodCode = 1;
}

// Goes through SetLeftHanded because the mode shows in what the first two buttons do: the rows
// below that turn it on expect changes to those two entries and to no separate flag.
void LeftHanded(MouseSettings& s) {
    SetLeftHanded(s, true);
}

// Serves both columns: as the mouse it means factory settings, as the result it means that no
// field changes beyond the acknowledgement.
void Nothing(MouseSettings&) {}

// Values the pages show differently from how they are held.
void OffTheScales(MouseSettings& s) {
    // None of these values survives an edit elsewhere in the record. The row
    // OtherValuesGoOutAsThePagesStoreThem gives what each turns into, and the two lists must be
    // kept in step.
    s.ledOnLiftOff = 7;
    s.cpiStageCount = 7;
    // The first member tells whether X and Y are separate. Here it is 0, so both axes hold the
    // same number, and 805 is off the step of 10.
    s.cpiStage[2] = {0, 805, 805};
    // The low two bits hold the smoothing choice and the next two the downshift choice. The upper
    // four belong to neither and must come through unchanged.
    s.sensorTuning = 0xF3;
    // One below the lowest accepted angle. It goes out as 0, unlike a typed -300, which is held to
    // -127.
    s.sensorAngleTuning = -128;
    s.button[2].multiclickFilter = 40;
}

// Tuning rows work on single bits. From 0xF3, smoothing on sets the low two bits to 1 and gives
// 0xF1; light-timer-only sets the next two to 3 and also turns smoothing 3 into 2, giving 0xFE.
// Turning the slamclick filter off clears the lowest flag, so 0x11 becomes 0x10. In the refused
// rows the "written" column is never called, so Nothing merely fills the place.
INSTANTIATE_TEST_SUITE_P(
    Table, SetApply,
    ::testing::Values(
        ApplyCase{"Polling", {"pollingRate=1000Hz"}, Nothing, [](MouseSettings& s) { s.pollingRateCode = 8; }, nullptr},
        ApplyCase{"PollingLockedInLimitedMode",
                  {"pollingRate=1000"},
                  Limited,
                  Nothing,
                  "pollingRate: the mouse is in limited mode, where it runs at 125Hz"},
        ApplyCase{"LiftOffNormal", {"liftOff=0.7"}, Nothing, [](MouseSettings& s) { s.lodCode = 0; }, nullptr},
        ApplyCase{"LiftOffLimited", {"liftOff=2.0mm"}, Limited, [](MouseSettings& s) { s.lodCode = 2; }, nullptr},
        ApplyCase{"LiftOffOffTheLimitedList",
                  {"liftOff=0.7"},
                  Limited,
                  Nothing,
                  "liftOff: the mouse is in limited mode, where it offers 1.0|2.0 (mm)"},
        ApplyCase{"LiftOffOnlyInLimitedMode", {"liftOff=2"}, Nothing, Nothing, "the mouse is not in limited mode"},
        ApplyCase{"LedAndSnapping",
                  {"liftOffLed=off", "angleSnapping=on"},
                  Nothing,
                  [](MouseSettings& s) {
                      s.ledOnLiftOff = 0;
                      s.angleSnapping = 1;
                  },
                  nullptr},
        ApplyCase{"StageRoundedAndMarkedSeparate",
                  {"cpi3=805x1600"},
                  Nothing,
                  [](MouseSettings& s) {
                      // Different axes set the first member to 1. X is rounded, 805 to 810, while
                      // 1600 is already on a step and stays.
                      s.cpiStage[2] = {1, 810, 1600};
                  },
                  nullptr},
        ApplyCase{"StageLinkedAgain",
                  {"cpi1=800"},
                  [](MouseSettings& s) {
                      s.cpiStage[0] = {1, 400, 1600};
                  },
                  [](MouseSettings& s) {
                      // A single number links the axes again: the flag returns to 0 and the old Y
                      // of 1600 is overwritten, not kept.
                      s.cpiStage[0] = {0, 800, 800};
                  },
                  nullptr},
        ApplyCase{"StageAboveTheCount",
                  {"activeCpiStage=3"},
                  [](MouseSettings& s) { s.cpiStageCount = 2; },
                  Nothing,
                  "activeCpiStage: the mouse has 2 CPI level(s)"},
        ApplyCase{"CountRaisedFirst",
                  {"activeCpiStage=3", "cpiLevels=3"},
                  [](MouseSettings& s) { s.cpiStageCount = 2; },
                  [](MouseSettings& s) {
                      s.cpiStageCount = 3;
                      // Stages are typed from 1 and stored from 0, so 3 becomes 2. The row passes
                      // because the count is raised from 2 to 3 before the stage is checked,
                      // although it was typed second.
                      s.activeCpiStage = 2;
                  },
                  nullptr},
        // The page's list handler stores both tuning lists: the smoothing code 3 it shows as "Force Off" goes
        // out as 2.
        ApplyCase{"DownshiftKeepsTheFirmwareBits",
                  {"cpiDownshift=light timer only"},
                  [](MouseSettings& s) { s.sensorTuning = 0xF3; },
                  [](MouseSettings& s) { s.sensorTuning = 0xFE; },
                  nullptr},
        ApplyCase{"SmoothingKeepsTheOtherBits",
                  {"smoothing=ripple control on"},
                  [](MouseSettings& s) { s.sensorTuning = 0xF3; },
                  [](MouseSettings& s) { s.sensorTuning = 0xF1; },
                  nullptr},
        ApplyCase{"SlamclickKeepsTheJitterBit",
                  {"slamclickFilter=off"},
                  [](MouseSettings& s) { s.featureFlags = 0x11; },
                  [](MouseSettings& s) { s.featureFlags = 0x10; },
                  nullptr},
        ApplyCase{"AngleAndSwitches",
                  {"angleTuning=-300", "motionSync=on", "maxSensorFps=on"},
                  Nothing,
                  [](MouseSettings& s) {
                      // The value was already held to -127 while reading; applying stores what it
                      // is handed.
                      s.sensorAngleTuning = -127;
                      s.motionSync = 1;
                      s.forceMaxSensorFps = 1;
                  },
                  nullptr},
        ApplyCase{"SwitchModeOffGivesTheRowItsDefault",
                  {"multiclickFilter.left=off"},
                  [](MouseSettings& s) { s.button[0].multiclickFilter = 0xF1; },
                  [](MouseSettings& s) { s.button[0].multiclickFilter = 8; },
                  nullptr},
        ApplyCase{"SwitchModeAndValue",
                  {"multiclickFilter.right=Fenn Safe Mode", "multiclickFilter.back=3"},
                  Nothing,
                  [](MouseSettings& s) {
                      // Modes share the byte with the plain filter values. Those end at 25, so a
                      // mode code such as 0xF0 cannot be mistaken for one. Turning a mode off has
                      // no earlier number to go back to, and the row above expects 8.
                      s.button[1].multiclickFilter = 0xF0;
                      s.button[4].multiclickFilter = 3;
                  },
                  nullptr},
        ApplyCase{"LeftHandedFiltersStayWithTheirButtons",
                  {"leftHanded=on"},
                  [](MouseSettings& s) {
                      s.button[0].multiclickFilter = 3;
                      s.button[1] = {0, 0x04, 0, 0, 9}; // MIDDLE CLICK
                  },
                  [](MouseSettings& s) {
                      // The two buttons trade actions but not filters: the left one takes over
                      // MIDDLE CLICK and keeps its 3, the right one gets LEFT CLICK and keeps its
                      // 9.
                      s.button[0] = {0, 0x04, 0, 0, 3};
                      s.button[1] = {0, 0x01, 0, 0, 9};
                  },
                  nullptr},
        ApplyCase{"LeftHandedThenTheLeftButton",
                  {"button.left=key:ctrl+a", "leftHanded=on"},
                  Nothing,
                  [](MouseSettings& s) {
                      // The mode is applied first and gives the left button the right one's
                      // action, then the key replaces it. In the opposite order the key would be
                      // refused, as the left button is fixed until the mode is on. The filter is
                      // read from the old entry before the assignment, so it is carried over.
                      s.button[0] = {2, KeyModifier::Ctrl, 0x04, 0, s.button[0].multiclickFilter};
                      s.button[1] = {0, 0x01, 0, 0, s.button[1].multiclickFilter};
                  },
                  nullptr},
        ApplyCase{"LeftHandedAgainChangesNothing", {"leftHanded=on"}, LeftHanded, Nothing, nullptr},
        ApplyCase{"LeftButtonOnlyWhenLeftHanded",
                  {"button.left=BACK"},
                  Nothing,
                  Nothing,
                  "button.left: the left button clicks LEFT CLICK unless left-handed mode is on"},
        ApplyCase{"RightButtonNotWhenLeftHanded",
                  {"button.right=BACK"},
                  LeftHanded,
                  Nothing,
                  "button.right: in left-handed mode the right button clicks LEFT CLICK"},
        ApplyCase{"ModifierKeyAddsItsOwnBit",
                  {"button.back=key:Left Shift"},
                  Nothing,
                  [](MouseSettings& s) {
                      // A modifier used as the key itself is stored twice, as the modifier bit and
                      // as the key's own usage, 225.
                      s.button[4] = {2, KeyModifier::Shift, 225, 0, s.button[4].multiclickFilter};
                  },
                  nullptr},
        ApplyCase{"PlainKeyBeforeTheKeypad",
                  {"button.middle=key:1", "button.forward=key:Win+-"},
                  Nothing,
                  [](MouseSettings& s) {
                      // The digit and the minus sign exist on the main block and on the keypad
                      // with different usages. A bare "1" or "-" has to give the main block's,
                      // here 0x1E and 0x2D.
                      s.button[2] = {2, 0, 0x1E, 0, s.button[2].multiclickFilter};
                      s.button[3] = {2, KeyModifier::Win, 0x2D, 0, s.button[3].multiclickFilter};
                  },
                  nullptr},
        ApplyCase{"FixedCpi",
                  {"button.forward=fixed-cpi:12345x805"},
                  Nothing,
                  [](MouseSettings& s) {
                      // For this action the last two numbers before the filter are X and Y, each
                      // rounded separately: 12345 to 12350 and 805 to 810.
                      s.button[3] = {0x0C, 0, 12350, 810, s.button[3].multiclickFilter};
                  },
                  nullptr},
        ApplyCase{"OtherValuesGoOutAsThePagesStoreThem",
                  {"motionSync=on"},
                  OffTheScales,
                  [](MouseSettings& s) {
                      // The one change that was asked for. The lines after it follow from writing
                      // the record at all: an edit to one field brings the others onto the scales
                      // the pages can show, for example a count of 7 down to 4 and a filter of 40
                      // down to 25.
                      s.motionSync = 1;
                      s.ledOnLiftOff = 0;
                      s.cpiStageCount = 4;
                      s.cpiStage[2] = {0, 810, 810};
                      s.sensorTuning = 0xF2;
                      s.sensorAngleTuning = 0;
                      s.button[2].multiclickFilter = 25;
                  },
                  nullptr},
        ApplyCase{"MediaAndLaunchActions",
                  {"button.wheelDown=mute", "button.middle=BROWSER"},
                  Nothing,
                  [](MouseSettings& s) {
                      s.button[7] = {0x20, 0xE2, 0, 0, s.button[7].multiclickFilter};
                      s.button[2] = {0x18, 0x96, 1, 0, s.button[2].multiclickFilter};
                  },
                  nullptr}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

// As in the window, where an edit back to the value already held leaves "APPLY" disabled.
TEST(SetApplyUnchanged, ValuesAlreadyHeldLeaveTheMouseAsItIs) {
    MouseSettings mouse = Factory();
    // The same odd values as in the table above, but with arguments that match what the mouse
    // holds. Nothing is brought onto a scale then, so a stage of 805 stays 805.
    OffTheScales(mouse);
    const SetParseResult parsed = ParseSetArguments({"motionSync=off", "angleSnapping=off"});
    ASSERT_TRUE(parsed.problems.isEmpty());
    // The switch is left out on purpose: giving it would store the acknowledgement and make the
    // record differ.
    const SetApplyResult result = ApplySetArguments(parsed.arguments, mouse, false);
    EXPECT_TRUE(result.problems.isEmpty()) << Lines(result.problems);
    EXPECT_EQ(result.settings, mouse);
}

// Each argument is readable and fails for a reason of its own: the rate is locked in limited mode,
// 0.7 is not on that mode's list, and the left button is fixed without left-handed mode. Applying
// must collect all three instead of stopping at the first.
TEST(SetApplyProblems, EveryProblemOfTheMouseIsReported) {
    MouseSettings mouse = Factory();
    Limited(mouse);
    const SetParseResult parsed = ParseSetArguments({"pollingRate=1000", "liftOff=0.7", "button.left=BACK"});
    ASSERT_TRUE(parsed.problems.isEmpty());
    EXPECT_EQ(ApplySetArguments(parsed.arguments, mouse, false).problems.size(), 3);
}

// ---- the multiclick acknowledgement

struct AcknowledgeCase {
    const char* name;
    // The acknowledgement byte before the change. Just 1 counts as given; the row with 7 is
    // refused like the rows with 0.
    uint8_t mouseHolds;
    bool switchGiven;
    const char* argument;
    bool refused;
    // The byte expected afterwards. It is not looked at when the row is refused.
    uint8_t written;
};

class SetAcknowledge : public ::testing::TestWithParam<AcknowledgeCase> {};

// Puts the acknowledgement byte into a factory record and applies one argument. A refusal must
// name the switch that lifts it; otherwise the byte in the result is compared.
TEST_P(SetAcknowledge, MulticlickChangeNeedsIt) {
    const AcknowledgeCase& c = GetParam();
    MouseSettings mouse = Factory();
    mouse.multiclickAcknowledged = c.mouseHolds;
    const SetParseResult parsed = ParseSetArguments({QLatin1String(c.argument)});
    ASSERT_TRUE(parsed.problems.isEmpty());
    const SetApplyResult result = ApplySetArguments(parsed.arguments, mouse, c.switchGiven);
    // An ASSERT because the branch below reads the first problem, which exists only if the outcome
    // matches the row.
    ASSERT_EQ(!result.problems.isEmpty(), c.refused) << Lines(result.problems);
    if (c.refused) {
        EXPECT_TRUE(result.problems.first().contains(QStringLiteral("--acknowledge-multiclick")));
        return;
    }
    EXPECT_EQ(result.settings.multiclickAcknowledged, c.written);
}

// What counts is a change of the filter, not the mention of its key: the middle button already
// holds 8, so setting 8 needs no acknowledgement and leaves the byte at 0, while 3 is refused. The
// last row shows the switch being stored with an argument that has nothing to do with multiclick.
INSTANTIATE_TEST_SUITE_P(
    Table, SetAcknowledge,
    ::testing::Values(AcknowledgeCase{"ValueWithout", 0, false, "multiclickFilter.middle=3", true, 0},
                      AcknowledgeCase{"ModeWithout", 0, false, "multiclickFilter.left=fenn speed mode", true, 0},
                      AcknowledgeCase{"OddByteIsNoAcknowledgement", 7, false, "multiclickFilter.back=3", true, 0},
                      AcknowledgeCase{"SwitchGiven", 0, true, "multiclickFilter.middle=3", false, 1},
                      AcknowledgeCase{"MouseHoldsIt", 1, false, "multiclickFilter.middle=3", false, 1},
                      AcknowledgeCase{"SameValueIsNoChange", 0, false, "multiclickFilter.middle=8", false, 0},
                      AcknowledgeCase{"SwitchAloneConfirms", 0, true, "cpi1=400", false, 1}),
    [](const ::testing::TestParamInfo<AcknowledgeCase>& info) { return std::string(info.param.name); });

// ---- what is printed

TEST(SetDescribe, ChangedAndUnchangedInShowsOrderAndWords) {
    // The three arguments yield five lines. Lines follow the key table, not the typing, so
    // leftHanded comes after the CPI stage although it was given first. A key that was asked for
    // but already has its value is still listed, as "(unchanged)", and the two button lines appear
    // without being asked for because the mode changed them.
    const MouseSettings before = Factory();
    const SetParseResult parsed = ParseSetArguments({"leftHanded=on", "pollingRate=8000", "cpi2=800x1600"});
    ASSERT_TRUE(parsed.problems.isEmpty());
    const SetApplyResult applied = ApplySetArguments(parsed.arguments, before, false);
    EXPECT_EQ(
        DescribeSetChanges(before, applied.settings, parsed.arguments),
        (QStringList{"Polling rate: 8000Hz (unchanged)", "CPI stage 2: 800 -> 800x1600", "Left-handed mode: off -> on",
                     "Left button: LEFT CLICK -> RIGHT CLICK", "Right button: RIGHT CLICK -> LEFT CLICK"}));
}

TEST(SetHelp, ListsEveryKeyWithItsValues) {
    // The line breaks around the pattern make each key fill a whole line of the help, so a longer
    // name or a cut-off value list does not pass as a match.
    const QString help = SetKeysHelp();
    for (const SetKey& key : SetKeys())
        EXPECT_TRUE(help.contains(QStringLiteral("\n  %1=%2\n").arg(QLatin1String(key.name), key.accepted(key))))
            << key.name;
}

// Every name the help offers (and the shell's completion with it) pastes without quotes and is read back as
// the value it names.
TEST(SetHelp, EveryNamedValueIsOfferedWithoutBlanksAndReadBack) {
    // Counts the names that get past the filter. Without it the test would also pass if the filter
    // came to skip everything.
    int names = 0;
    for (const SetKey& key : SetKeys()) {
        // Splitting at the bar gives single values. "125" is skipped for its digits and "X or XxY,
        // 10..30000" for its leading X, while "force-off" and "play/pause" go on to be checked.
        for (const QString& value : key.accepted(key).split(QLatin1Char('|'))) {
            // Ranges, patterns and notes are not names.
            if (value.contains(QRegularExpression(QStringLiteral("[0-9]|:|\\(|\\[|^X"))))
                continue;
            ++names;
            // A blank would make the shell cut the argument in two unless it were quoted.
            EXPECT_FALSE(value.contains(QLatin1Char(' '))) << key.name << "=" << value.toStdString();
            const QString argument = QStringLiteral("%1=%2").arg(QLatin1String(key.name), value);
            const SetParseResult parsed = ParseSetArguments({argument});
            EXPECT_TRUE(parsed.problems.isEmpty())
                << argument.toStdString() << ": " << parsed.problems.join(QLatin1Char(' ')).toStdString();
        }
    }
    // The on/off keys, the two tuning lists, the modes of two filters and the actions of seven buttons.
    EXPECT_GT(names, 100);
}

// The manual page describes the keys in its own words; every key of the table has to be among them.
TEST(SetHelp, ManualPageNamesEveryKey) {
    // Found relative to this source file, so the test needs the source tree at the path the
    // compiler was given. If that path was relative, it also depends on the directory the tests
    // are started from.
    QFile page(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../man/vexilctl.1")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QString text = QString::fromUtf8(page.readAll());
    // The word boundaries keep cpi1 from being satisfied by a longer word such as cpi10, and
    // escaping makes the dot in button.left match a dot and nothing else.
    for (const SetKey& key : SetKeys())
        EXPECT_TRUE(text.contains(
            QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QLatin1String(key.name))))))
            << key.name;
}

} // namespace
