/*
 * Checks how button entries are written, captioned and swapped. Menu commands, keyboard keys and
 * fixed CPI values are each stored into a ButtonEntry that already holds other data, which shows
 * that stale fields are replaced while the multiclick filter survives. Captions are then derived
 * from the stored codes alone. The last tests cover the left-handed switch, which exchanges the
 * first two entries. Captioning a key also writes the global g_lastVirtualKey, so the test using
 * it sets and resets that value itself.
 */
#include "rules/ButtonActions.h"
#include "rules/KeyTables.h"
#include "tests/support/SettingsImages.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Tests that check whether the filter is kept pass a value other than the default 8, so a filter
// reset to that default would show.
ButtonEntry Entry(uint8_t type, uint8_t code, uint16_t param1 = 0, uint16_t param2 = 0, uint8_t filter = 8) {
    return ButtonEntry{type, code, param1, param2, filter};
}

struct FixedRow {
    int commandId;
    ButtonEntry codes; // multiclickFilter unused
    std::string caption;
};

// What each fixed menu command stores and shows.
const std::vector<FixedRow> kFixedRows = {
    {8001, Entry(0, 0x01), "LEFT CLICK"},     {8002, Entry(0, 0x02), "RIGHT CLICK"},
    {8003, Entry(0, 0x04), "MIDDLE CLICK"},   {8004, Entry(0, 0x10), "FORWARD"},
    {8005, Entry(0, 0x08), "BACK"},           {8006, Entry(1, 0x01), "SCROLL UP"},
    {8007, Entry(1, 0xFF), "SCROLL DOWN"},    {8021, Entry(0x20, 0xCD), "PLAY/PAUSE"},
    {8022, Entry(0x20, 0xB5), "NEXT"},        {8023, Entry(0x20, 0xB6), "PREVIOUS"},
    {8024, Entry(0x20, 0xE2), "MUTE"},        {8025, Entry(0x20, 0xE9), "VOLUME UP"},
    {8026, Entry(0x20, 0xEA), "VOLUME DOWN"}, {8027, Entry(0x18, 0x96, 1), "BROWSER"},
    {8028, Entry(0x18, 0x94, 1), "EXPLORER"}, {8051, Entry(9, 0xF1), "CPI LOOP"},
    {8060, Entry(0xFF, 0), "DISABLE"},
};

TEST(ButtonActions, EveryFixedCommandWritesItsCodesKeepsTheFilterAndNamesItself) {
    for (const FixedRow& row : kFixedRows) {
        const AssignableAction* action = FindAssignableAction(row.commandId);
        ASSERT_NE(action, nullptr) << row.commandId;
        EXPECT_EQ(action->menuText, row.caption);
        // Every field starts out with a value no row expects, so anything the assignment fails to
        // write is noticed.
        ButtonEntry entry = Entry(0x0C, 0x55, 0x1234, 0x5678, 3);
        AssignAction(entry, *action);
        EXPECT_EQ(entry.actionType, row.codes.actionType) << row.commandId;
        EXPECT_EQ(entry.actionCode, row.codes.actionCode) << row.commandId;
        EXPECT_EQ(entry.param1, row.codes.param1) << row.commandId;
        // The old 0x5678 must be cleared, not left behind from the previous action.
        EXPECT_EQ(entry.param2, 0) << row.commandId;
        EXPECT_EQ(entry.multiclickFilter, 3) << row.commandId;
        // Going back from codes to text must reach the same caption the menu shows.
        EXPECT_EQ(ActionCaption(entry), row.caption) << row.commandId;
    }
}

TEST(ButtonActions, TableHoldsEachCommandOnceAndTheTwoDialogItems) {
    std::set<int> ids;
    for (const AssignableAction& action : AssignableActions())
        EXPECT_TRUE(ids.insert(action.commandId).second) << action.commandId;
    // 17 fixed rows and the two dialog items make 19, so a command added to the table needs a row
    // in kFixedRows too.
    EXPECT_EQ(ids.size(), kFixedRows.size() + 2);
    for (int dialogItem : {ActionCommand::KeyboardKey, ActionCommand::FixedCpi}) {
        const AssignableAction* action = FindAssignableAction(dialogItem);
        ASSERT_NE(action, nullptr);
        // These two get their codes from what the user picks in a dialog, so the table has none to
        // offer.
        EXPECT_FALSE(action->HasFixedCodes());
    }
    // 8000 lies just below the first command and 8008 just after the scroll pair, so a lookup by
    // range instead of exact id would fail here.
    EXPECT_EQ(FindAssignableAction(8000), nullptr);
    EXPECT_EQ(FindAssignableAction(8008), nullptr);
}

// Most of these sit next to a valid code, such as 0x95 between EXPLORER's 0x94 and BROWSER's 0x96,
// and 0x03 joins the left and right click bits. The result must be nullopt, which differs from the
// empty caption a nameless key gets.
TEST(ButtonActions, CombinationsNeverAssignedHaveNoCaption) {
    for (const ButtonEntry& entry : {Entry(0, 0x20), Entry(0, 0x03), Entry(1, 0x02), Entry(7, 0x01), Entry(9, 0xF0),
                                     Entry(0x18, 0x95, 1), Entry(0x20, 0xB7), Entry(3, 0), Entry(0xFE, 0)})
        EXPECT_EQ(ActionCaption(entry), std::nullopt) << int(entry.actionType) << "/" << int(entry.actionCode);
}

TEST(ButtonActions, CaptionsLookOnlyAtWhatTheirKindUses) {
    // Disabled whatever the rest holds; a launch key without its high byte; a fixed CPI whatever its code.
    EXPECT_EQ(ActionCaption(Entry(0xFF, 0x12, 0x3456, 0x789A)), "DISABLE");
    EXPECT_EQ(ActionCaption(Entry(0x18, 0x96, 0x07)), "BROWSER");
    EXPECT_EQ(ActionCaption(Entry(0x0C, 0x99, 800, 800)), "CPI: 800");
    // Two axes appear only when they differ; equal values, as in the line above, collapse into
    // one.
    EXPECT_EQ(ActionCaption(Entry(0x0C, 0, 800, 1600)), "X: 800, Y: 1600");
    EXPECT_EQ(ActionCaption(Entry(0x0C, 0, 65535, 10)), "X: 65535, Y: 10");
}

struct KeyCaptionCase {
    // Stored as actionCode: 0x01 Ctrl, 0x02 Shift, 0x04 Alt, 0x08 Win.
    uint8_t mask;
    // USB HID usage, stored as param1; 0xE0 to 0xE7 are the modifier keys themselves.
    uint16_t usage;
    std::string caption;
    uint16_t vk;
};

// The first matching modifier ends the search, even when it adds no prefix because the key is that
// modifier. So mask 0x05 with Left Control shows no "Alt+", whereas mask 0x06 with Left Alt gives
// "Shift+Left Alt".
TEST(ButtonActions, KeyCaptionShowsAtMostOnePrefixAndRemembersTheKey) {
    const std::vector<KeyCaptionCase> cases = {
        {0x00, 0x04, "A", 0x41},
        {0x01, 0x04, "Ctrl+A", 0x41},
        {0x02, 0x04, "Shift+A", 0x41},
        {0x03, 0x04, "Shift+A", 0x41}, // Shift is tested before Ctrl
        {0x04, 0x04, "Alt+A", 0x41},
        {0x08, 0x04, "Win+A", 0x41},
        {0x0C, 0x04, "Win+A", 0x41}, // Win before Alt
        {0x0F, 0x2C, "Shift+Space", 0x20},
        {0x03, 225, "Left Shift", 0xA0}, // the Shift test finds the key itself and stops
        {0x01, 0xE4, "Right Control", 0xA3},
        {0x05, 0xE0, "Left Control", 0xA2},
        {0x08, 0xE7, "Right Window", 0x5C},
        {0x04, 0xE6, "Right Alt", 0xA5},
        {0x06, 0xE2, "Shift+Left Alt", 0xA4},
        {0x04, 0x00, "Alt+", 0x00}, // a key without a name leaves the prefix alone
        {0x00, 0x00, "", 0x00},
        {0x00, 0x80, "Volume Up ", 0xAF},
        {0x00, 0x52, "Up Arrow ", 0x26},
        {0x00, 0x7C, "F13", 0x7C}, // F13 passes through as a usage
        {0x00, 0xAD, "", 0xAD},
    };
    for (const KeyCaptionCase& c : cases) {
        // A marker no row expects proves that each caption call writes the global, including the
        // rows where it must become 0.
        g_lastVirtualKey = 0xBEEF;
        EXPECT_EQ(ActionCaption(Entry(2, c.mask, c.usage)), c.caption) << int(c.mask) << "/" << c.usage;
        EXPECT_EQ(g_lastVirtualKey, c.vk) << int(c.mask) << "/" << c.usage;
    }
    // The global outlives this test, so it is cleared for whatever runs next in the process.
    g_lastVirtualKey = 0;
}

struct EncodeCase {
    uint16_t vk;
    uint8_t mask;
    uint8_t storedMask;
    uint16_t usage;
};

// The key's own bit is OR-ed into the mask: Right Shift (0xA1) with Ctrl gives 0x01 | 0x02 = 0x03,
// and Right Windows with 0x08 already set stays 0x08. The sideless Shift code 0x10 adds no bit and
// passes through as its own usage.
TEST(ButtonActions, EncodingAddsAModifierKeysOwnBit) {
    const std::vector<EncodeCase> cases = {
        {0x41, 0x00, 0x00, 0x04}, {0x41, 0x01, 0x01, 0x04}, {0x20, 0x0F, 0x0F, 0x2C}, {0xA0, 0x00, 0x02, 0xE1},
        {0xA1, 0x01, 0x03, 0xE5}, {0xA2, 0x00, 0x01, 0xE0}, {0xA3, 0x00, 0x01, 0xE4}, {0xA4, 0x00, 0x04, 0xE2},
        {0xA5, 0x02, 0x06, 0xE6}, {0x5B, 0x00, 0x08, 0xE3}, {0x5C, 0x08, 0x08, 0xE7}, {0x10, 0x00, 0x00, 0x10},
        {0x80, 0x00, 0x00, 0x80}, {0x00, 0x04, 0x04, 0x00},
    };
    for (const EncodeCase& c : cases) {
        // Starting from a fixed CPI entry shows that the old 800 in param2 is cleared.
        ButtonEntry entry = Entry(0x0C, 0x55, 400, 800, 6);
        EncodeKeyAssignment(entry, c.vk, c.mask);
        EXPECT_EQ(entry.actionType, 2) << c.vk;
        EXPECT_EQ(entry.actionCode, c.storedMask) << c.vk;
        EXPECT_EQ(entry.param1, c.usage) << c.vk;
        EXPECT_EQ(entry.param2, 0) << c.vk;
        EXPECT_EQ(entry.multiclickFilter, 6) << c.vk;
    }
}

TEST(ButtonActions, FixedCpiStoresSixteenBitsAndCaptionsOneOrBothAxes) {
    ButtonEntry entry = Entry(0, 1, 0, 0, 5);
    AssignFixedCpi(entry, 800, 1600);
    EXPECT_EQ(entry, Entry(0x0C, 0, 800, 1600, 5));
    // 0x10000 + 30 needs 17 bits; only the low 16 are kept, leaving 30.
    AssignFixedCpi(entry, 0x10000 + 30, 30000);
    EXPECT_EQ(entry, Entry(0x0C, 0, 30, 30000, 5));
    EXPECT_EQ(FixedCpiCaption(800, 800), "CPI: 800");
    EXPECT_EQ(FixedCpiCaption(800, 1600), "X: 800, Y: 1600");
}

TEST(ButtonActions, LeftHandedIsTheRightButtonClickingLeft) {
    MouseSettings settings = Defaults();
    EXPECT_FALSE(IsLeftHanded(settings));
    settings.button[1] = Entry(0, 0x01, 7, 9, 2); // params are not looked at
    EXPECT_TRUE(IsLeftHanded(settings));
    settings.button[1] = Entry(1, 0x01);
    EXPECT_FALSE(IsLeftHanded(settings));
    // 0x03 includes the left click bit, but the code has to equal 0x01 exactly.
    settings.button[1] = Entry(0, 0x03);
    EXPECT_FALSE(IsLeftHanded(settings));
}

// The filter travels with its entry: 11 moves to button[0] along with PLAY/PAUSE, and 3 moves to
// button[1] with LEFT CLICK. Switching off restores everything because button[0] held LEFT CLICK
// at the start.
TEST(ButtonActions, LeftHandedOnThenOffRestoresBothEntriesAndTouchesNothingElse) {
    MouseSettings settings = Defaults();
    settings.button[0].multiclickFilter = 3;
    settings.button[1] = Entry(0x20, 0xCD, 0, 0, 11);
    settings.button[5] = Entry(0x44, 0x55, 0x6666, 0x7777, 0x88); // never shown, never changed
    const MouseSettings before = settings;

    SetLeftHanded(settings, true);
    EXPECT_EQ(settings.button[0], Entry(0x20, 0xCD, 0, 0, 11));
    EXPECT_EQ(settings.button[1], Entry(0, 0x01, 0, 0, 3));
    EXPECT_TRUE(IsLeftHanded(settings));
    // Taking over the two swapped entries leaves the comparison to catch a change anywhere else in
    // the settings.
    MouseSettings expectOthers = before;
    expectOthers.button[0] = settings.button[0];
    expectOthers.button[1] = settings.button[1];
    EXPECT_EQ(settings, expectOthers);

    SetLeftHanded(settings, false);
    EXPECT_EQ(settings, before);
}

// Switching off is not a no-op on settings that are already right-handed: the entries are
// exchanged regardless, then LEFT CLICK is written over button[0].
TEST(ButtonActions, LeftHandedLosesAnActionInTheEntryThatTakesLeftClick) {
    MouseSettings settings = Defaults();
    settings.button[0] = Entry(0xFF, 0, 0, 0, 4);
    settings.button[1] = Entry(0, 0x02, 0, 0, 6);
    SetLeftHanded(settings, false); // button[0] held DISABLE, button[1] gets it; button[0] gets LEFT CLICK
    EXPECT_EQ(settings.button[1], Entry(0xFF, 0, 0, 0, 4));
    EXPECT_EQ(settings.button[0], Entry(0, 0x01, 0, 0, 6));
    SetLeftHanded(settings, true); // the RIGHT CLICK that was overwritten does not come back
    EXPECT_EQ(settings.button[0], Entry(0xFF, 0, 0, 0, 4));
    EXPECT_EQ(settings.button[1], Entry(0, 0x01, 0, 0, 6));
}

} // namespace
