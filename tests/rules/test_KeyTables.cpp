/*
 * Checks the virtual-key tables against expectations spelled out here by hand, so a change to the
 * rules has to be repeated in these lists. ExpectedNames feeds the name and capture tests,
 * ListedPairs the tests that convert to HID usages and back. Each list is used twice over: once to
 * check what it holds, and once to sweep all 65536 codes and check that whatever it leaves out has
 * no name or converts to itself. An entry added to only one side therefore fails.
 */
#include "rules/KeyTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct NameCase {
    uint16_t vk;
    std::string name;
};

// Builds 129 cases: 59 fixed ones, ten digits twice, 26 letters and 24 function keys. Names are
// compared exactly, so the trailing space in "Up Arrow " and "Volume Up " counts. A name need not
// be unique: 0x6B and 0xBB are both "+".
std::vector<NameCase> ExpectedNames() {
    std::vector<NameCase> cases = {
        {0x01, "Left Button"},
        {0x02, "Right Button"},
        {0x04, "Middle Button"},
        {0x08, "Back"},
        {0x09, "Tab"},
        {0x0C, "Clear"},
        {0x0D, "Enter"},
        {0x13, "Pause"},
        {0x14, "Caps Lock"},
        {0x1B, "Esc"},
        {0x20, "Space"},
        {0x21, "Page Up"},
        {0x22, "Page Down"},
        {0x23, "End"},
        {0x24, "Home"},
        {0x25, "Left Arrow"},
        {0x26, "Up Arrow "},
        {0x27, "Right Arrow"},
        {0x28, "Down Arrow"},
        {0x29, "Select"},
        {0x2A, "Print"},
        {0x2B, "Execute"},
        {0x2C, "Print Screen"},
        {0x2D, "Ins"},
        {0x2E, "Del"},
        {0x2F, "Help"},
        {0x5B, "Left Window"},
        {0x5C, "Right Window"},
        {0x5D, "Application"},
        {0x6A, "*"},
        {0x6B, "+"},
        {0x6D, "-"},
        {0x6E, "."},
        {0x6F, "/"},
        {0x90, "Num Lock"},
        {0x91, "Scroll Lock"},
        {0xA0, "Left Shift"},
        {0xA1, "Right Shift"},
        {0xA2, "Left Control"},
        {0xA3, "Right Control"},
        {0xA4, "Left Alt"},
        {0xA5, "Right Alt"},
        {0xA6, "Browser Back"},
        {0xA7, "Browser Forward"},
        {0xA8, "Browser Refresh"},
        {0xAE, "Volume Down"},
        {0xAF, "Volume Up "},
        {0xBA, ";"},
        {0xBB, "+"},
        {0xBC, ","},
        {0xBD, "-"},
        {0xBE, "."},
        {0xBF, "/"},
        {0xC0, "\x60"},
        {0xDB, "["},
        {0xDC, "\x5C"},
        {0xDD, "]"},
        {0xDE, "\x27"},
        {0xFF, "Fn"},
    };
    // For i = 5 this adds 0x35 and 0x65, both named "5".
    for (int i = 0; i < 10; ++i) {
        const std::string digit(1, static_cast<char>('0' + i));
        cases.push_back({static_cast<uint16_t>(0x30 + i), digit});
        cases.push_back({static_cast<uint16_t>(0x60 + i), digit}); // keypad digits read the same
    }
    for (int i = 0; i < 26; ++i)
        cases.push_back({static_cast<uint16_t>(0x41 + i), std::string(1, static_cast<char>('A' + i))});
    // Runs from 0x70 "F1" to 0x87 "F24", which makes 0x88 the first code past the range.
    for (int i = 0; i < 24; ++i)
        cases.push_back({static_cast<uint16_t>(0x70 + i), "F" + std::to_string(i + 1)});
    return cases;
}

TEST(KeyTables, EveryNamedCodeHasItsName) {
    for (const NameCase& c : ExpectedNames())
        EXPECT_EQ(VirtualKeyName(c.vk), c.name) << "vk 0x" << std::hex << c.vk;
}

TEST(KeyTables, EveryOtherCodeHasNoName) {
    // One flag for each 16-bit code, so the sweep below can skip what the name test already
    // covers.
    std::vector<bool> named(0x10000, false);
    for (const NameCase& c : ExpectedNames())
        named[c.vk] = true;
    int unnamed = 0;
    // The counter is wider than a key code on purpose: a uint16_t would wrap from 0xFFFF to 0 and
    // the loop would never end.
    for (uint32_t vk = 0; vk <= 0xFFFF; ++vk) {
        if (named[vk])
            continue;
        EXPECT_TRUE(VirtualKeyName(static_cast<uint16_t>(vk)).empty()) << "vk 0x" << std::hex << vk;
        ++unnamed;
    }
    // 0, the mute key, the gaps between ranges and everything above 0xFF among them.
    EXPECT_TRUE(VirtualKeyName(0x00).empty());
    EXPECT_TRUE(VirtualKeyName(0xAD).empty());
    EXPECT_TRUE(VirtualKeyName(0x6C).empty());
    EXPECT_TRUE(VirtualKeyName(0x88).empty());
    EXPECT_TRUE(VirtualKeyName(0x100).empty());
    // Guards against a sweep that skipped too much: 65536 codes less the 129 named ones leave
    // 65407, above the 65280 asked for.
    EXPECT_GT(unnamed, 0xFF00);
}

// Only what a keyboard sends can be captured; the mouse buttons and Fn have names but are no keys.
TEST(KeyTables, EveryNamedCodeButTheMouseButtonsAndFnIsCapturable) {
    // Matching by name works because each of these four names occurs just once in ExpectedNames.
    const std::vector<std::string> notKeys = {"Left Button", "Right Button", "Middle Button", "Fn"};
    int refused = 0;
    for (const NameCase& c : ExpectedNames()) {
        const bool key = std::find(notKeys.begin(), notKeys.end(), c.name) == notKeys.end();
        EXPECT_EQ(IsCapturableKey(c.vk), key) << c.name;
        refused += key ? 0 : 1;
    }
    // The loop alone would not notice if one of the four entries dropped out of ExpectedNames;
    // this count does.
    EXPECT_EQ(refused, 4);
}

struct UsagePair {
    uint16_t vk;
    uint16_t usage;
};

// The listed pairs, ranges expanded in order.
std::vector<UsagePair> ListedPairs() {
    std::vector<UsagePair> pairs;
    // Adding an int promotes the sum to int, so both values are cast back: braces do not allow the
    // narrowing.
    auto range = [&pairs](uint16_t vk, uint16_t usage, int count) {
        for (int i = 0; i < count; ++i)
            pairs.push_back({static_cast<uint16_t>(vk + i), static_cast<uint16_t>(usage + i)});
    };
    range(0x41, 0x04, 26); // A-Z
    // Zero cannot join this range: its key code comes before 1 but its usage, 0x27, comes after 9.
    // It is among the singles, as is keypad 0.
    range(0x31, 0x1E, 9);  // 1-9
    // F13-F24 are left out, since they keep their code as usage.
    range(0x70, 0x3A, 12); // F1-F12
    range(0x61, 0x59, 9);  // keypad 1-9
    const std::vector<UsagePair> singles = {
        {0x30, 0x27}, {0x0D, 0x28}, {0x1B, 0x29}, {0x08, 0x2A}, {0x09, 0x2B}, {0x20, 0x2C}, {0xBD, 0x2D},
        {0xBB, 0x2E}, {0xDB, 0x2F}, {0xDD, 0x30}, {0xDC, 0x31}, {0xBA, 0x33}, {0xDE, 0x34}, {0xC0, 0x35},
        {0xBC, 0x36}, {0xBE, 0x37}, {0xBF, 0x38}, {0x14, 0x39}, {0x2C, 0x46}, {0x91, 0x47}, {0x13, 0x48},
        {0x2D, 0x49}, {0x24, 0x4A}, {0x21, 0x4B}, {0x2E, 0x4C}, {0x23, 0x4D}, {0x22, 0x4E}, {0x27, 0x4F},
        {0x25, 0x50}, {0x28, 0x51}, {0x26, 0x52}, {0x90, 0x53}, {0x6F, 0x54}, {0x6A, 0x55}, {0x6D, 0x56},
        {0x6B, 0x57}, {0x60, 0x62}, {0x6E, 0x63}, {0x5D, 0x65}, {0xAF, 0x80}, {0xAE, 0x81}, {0xA2, 0xE0},
        {0xA0, 0xE1}, {0xA4, 0xE2}, {0x5B, 0xE3}, {0xA3, 0xE4}, {0xA1, 0xE5}, {0xA5, 0xE6}, {0x5C, 0xE7},
    };
    pairs.insert(pairs.end(), singles.begin(), singles.end());
    return pairs;
}

TEST(KeyTables, EveryListedPairConvertsBothWaysAndRoundTrips) {
    const std::vector<UsagePair> pairs = ListedPairs();
    // The ranges give 26 + 9 + 12 + 9 = 56 pairs and the singles 49. A pair lost from the list
    // stops the test here instead of going unchecked.
    ASSERT_EQ(pairs.size(), 56u + 49u);
    for (const UsagePair& p : pairs) {
        EXPECT_EQ(VirtualKeyToHidUsage(p.vk), p.usage) << "vk 0x" << std::hex << p.vk;
        EXPECT_EQ(HidUsageToVirtualKey(p.usage), p.vk) << "usage 0x" << std::hex << p.usage;
        EXPECT_EQ(VirtualKeyToHidUsage(HidUsageToVirtualKey(p.usage)), p.usage) << "usage 0x" << std::hex << p.usage;
    }
}

TEST(KeyTables, UnlistedCodesPassThroughInBothDirections) {
    // Each direction needs its own flags, because a code can be listed on one side only: 0x80 is a
    // listed usage but not a listed key code, so it is checked here just as a key code.
    std::vector<bool> listedVk(0x10000, false);
    std::vector<bool> listedUsage(0x10000, false);
    for (const UsagePair& p : ListedPairs()) {
        listedVk[p.vk] = true;
        listedUsage[p.usage] = true;
    }
    for (uint32_t code = 0; code <= 0xFFFF; ++code) {
        const auto c = static_cast<uint16_t>(code);
        // 0x03 is in no pair and still does not pass through; the next test pins what it becomes.
        if (!listedVk[code] && code != 0x03) {
            EXPECT_EQ(VirtualKeyToHidUsage(c), c) << "vk 0x" << std::hex << code;
        }
        if (!listedUsage[code]) {
            EXPECT_EQ(HidUsageToVirtualKey(c), c) << "usage 0x" << std::hex << code;
        }
    }
}

TEST(KeyTables, NotableCodesOutsideTheTable) {
    struct Case {
        uint16_t vk;
        uint16_t usage;
    };
    // Cancel (Ctrl+Pause) becomes the Pause usage, which comes back as Pause.
    EXPECT_EQ(VirtualKeyToHidUsage(0x03), 0x48);
    EXPECT_EQ(HidUsageToVirtualKey(0x48), 0x13);
    // F13-F24 and the browser keys keep their code as usage; F17's code is the Volume Up usage.
    for (const Case c : {Case{0x7C, 0x7C}, Case{0x87, 0x87}, Case{0xA6, 0xA6}, Case{0xA8, 0xA8}})
        EXPECT_EQ(VirtualKeyToHidUsage(c.vk), c.usage);
    // The round trip does not hold here: key code 0x80 passes through as usage 0x80, which is
    // listed for 0xAF, so F17 comes back as Volume Up.
    EXPECT_EQ(VirtualKeyToHidUsage(0x80), 0x80);
    EXPECT_EQ(HidUsageToVirtualKey(0x80), 0xAF);
    EXPECT_EQ(VirtualKeyName(HidUsageToVirtualKey(VirtualKeyToHidUsage(0x80))), "Volume Up ");
    // Keypad Enter and the usage 0x32 gap are not listed.
    EXPECT_EQ(HidUsageToVirtualKey(0x58), 0x58);
    EXPECT_EQ(HidUsageToVirtualKey(0x32), 0x32);
}

} // namespace
