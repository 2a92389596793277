/*
 * Checks the conversion between a settings record and the bytes of the mouse's configuration, plus
 * the polling rate, factory defaults and change check built on that record. Two tests start from
 * bytes, decoding an image and encoding the result, and one starts from single fields and goes the
 * other way, so the byte positions are held from both sides. The Encode helper hands the encoder a
 * zeroed block. One test works on the global working and device records and resets both before
 * use; the others keep to local records.
 */
#include "device/MouseSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

// The standard fixes the output of mt19937, so a seed named in a failure message rebuilds the same
// image on any machine. Each byte keeps the low 8 bits of one draw.
ConfigImage RandomImage(uint32_t seed) {
    std::mt19937 rng(seed);
    ConfigImage image{};
    for (auto& b : image)
        b = static_cast<uint8_t>(rng());
    return image;
}

ConfigBlock Encode(const MouseSettings& s) {
    ConfigBlock block{};
    EncodeConfigBlock(s, block);
    return block;
}

// Outside limited mode the rate is 8000 divided by the code: 8 gives 1000 Hz and 64 gives 125 Hz.
// Code 0 cannot be divided by and falls back to 1000 Hz. Limited mode gives 125 Hz even for code
// 1, which would otherwise mean 8000.
TEST(MouseSettings, PollingRateTheSettingsAskFor) {
    const struct {
        uint8_t limitedMode;
        uint8_t code;
        uint32_t hz;
    } cases[] = {{0, 1, 8000}, {0, 8, 1000}, {0, 64, 125}, {0, 0, 1000}, {1, 1, 125}, {1, 8, 125}};
    for (const auto& c : cases) {
        MouseSettings settings;
        settings.limitedMode = c.limitedMode;
        settings.pollingRateCode = c.code;
        // The casts make gtest print numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(PollingRateHz(settings), c.hz) << "limited " << int(c.limitedMode) << ", code " << int(c.code);
    }
}

} // namespace

TEST(MouseSettingsCodec, DecodeThenEncodeKeepsSettingsBytesAndZeroesTheRest) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        const ConfigImage image = RandomImage(seed);
        MouseSettings s;
        DecodeConfigImage(image, s);
        const ConfigBlock block = Encode(s);
        for (size_t i = 0; i < kConfigSize; ++i) {
            const bool settingsByte = IsSettingsByte(i);
            // Random input makes nearly every byte non-zero, so a settings byte that is lost or
            // moved shows up, as does any other byte copied through. ASSERT stops at the first
            // mismatch instead of reporting every later byte.
            ASSERT_EQ(block[i], settingsByte ? image[i] : 0) << "seed " << seed << " byte " << i;
        }
    }
}

TEST(MouseSettingsCodec, FieldsComeFromTheirBytes) {
    ConfigImage image{};
    // These four bytes belong to no field. They are non-zero here so that the encoded block can
    // show they are dropped.
    image[1] = 1, image[2] = 2, image[3] = 3, image[4] = 4;
    // Two-byte values are stored low byte first. Stages take 5 bytes each from byte 35, so stage 3
    // starts at 50 and its y sits at 53 and 54, which is 38 + 15 and 39 + 15.
    image[36] = 0x34, image[37] = 0x12;           // stage 0 x
    image[38 + 15] = 0xCD, image[39 + 15] = 0xAB; // stage 3 y
    // Button entries take 7 bytes each from byte 55, so button 7 starts at 55 + 49 = 104.
    image[55 + 7 * 7] = 1, image[56 + 7 * 7] = 0xFF;
    image[57 + 7 * 3] = 0x02, image[58 + 7 * 3] = 0x01; // button 3 param1
    image[61 + 7 * 4] = 25;                             // button 4 multiclick filter
    image[111] = 1;
    image[112] = 0xFF;
    image[114] = 1;
    MouseSettings s;
    DecodeConfigImage(image, s);
    EXPECT_EQ(s.cpiStage[0].x, 0x1234);
    EXPECT_EQ(s.cpiStage[3].y, 0xABCD);
    EXPECT_EQ(s.button[7].actionType, 1);
    EXPECT_EQ(s.button[7].actionCode, 0xFF);
    EXPECT_EQ(s.button[3].param1, 0x0102);
    EXPECT_EQ(s.button[4].multiclickFilter, 25);
    EXPECT_EQ(s.limitedMode, 1);
    // The byte is read as signed: 0xFF is -1, not 255.
    EXPECT_EQ(s.sensorAngleTuning, -1);
    EXPECT_EQ(s.multiclickAcknowledged, 1);

    const ConfigBlock block = Encode(s);
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(block[i], 0) << i;
    EXPECT_EQ(block[112], 0xFF);
}

TEST(MouseSettingsDefaults, FactoryValuesAndOpaqueBlockLeftAlone) {
    MouseSettings s;
    // A recognisable fill shows whether the defaults touch this block. The single opaque byte set
    // next is treated differently and must go back to 0.
    s.opaqueBlock.fill(0x5A);
    s.opaque7 = 9;
    ApplyDefaults(s);
    EXPECT_EQ(s.opaqueBlock,
              (std::array<uint8_t, kOpaqueBlockSize>{0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A,
                                                     0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A, 0x5A}));
    EXPECT_EQ(s.opaque7, 0);
    EXPECT_EQ(s.pollingRateCode, 1);
    EXPECT_EQ(s.featureFlags, 1);
    EXPECT_EQ(s.activeCpiStage, 1);
    EXPECT_EQ(s.cpiStageCount, 4);
    const uint16_t cpi[] = {400, 800, 1600, 3200};
    for (size_t i = 0; i < kCpiStageCount; ++i)
        EXPECT_EQ(s.cpiStage[i], (CpiStage{0, cpi[i], cpi[i]})) << i;
    EXPECT_EQ(s.ledOnLiftOff, 1);
    EXPECT_EQ(s.lodCode, 3);
    EXPECT_EQ(s.button[5], (ButtonEntry{9, 0xF1, 0, 0, 8}));
    EXPECT_EQ(s.button[7], (ButtonEntry{1, 0xFF, 0, 0, 8}));
}

TEST(MouseSettingsChangeCheck, ComparesEveryEncodedSettingsByte) {
    MouseSettings a;
    ApplyDefaults(a);
    MouseSettings b = a;
    EXPECT_FALSE(SettingsDiffer(a, b));

    // One field is changed at a time and then put back, so each result depends on that field
    // alone.
    b.opaque7 = 1; // never shown, but the mouse would get it back differently
    EXPECT_TRUE(SettingsDiffer(a, b));
    b = a;
    b.multiclickAcknowledged = 1; // the last settings byte
    EXPECT_TRUE(SettingsDiffer(a, b));
    b = a;
    // 1601 differs from the default 1600 only in its low byte, 0x41 against 0x40.
    b.cpiStage[2].y = 1601;
    EXPECT_TRUE(SettingsDiffer(a, b));
    b.cpiStage[2].y = 1600; // undone
    // The check compares current values and does not remember edits, so an undone change counts as
    // none.
    EXPECT_FALSE(SettingsDiffer(a, b));
}

TEST(MouseSettingsChangeCheck, CopyWorkingToDeviceMakesTheCopiesEqual) {
    // Both records are globals that outlive a test, so their starting values are set here.
    ApplyDefaults(g_workSettings);
    ApplyDefaults(g_deviceSettings);
    g_workSettings.multiclickAcknowledged = 1;
    EXPECT_TRUE(SettingsDiffer(g_workSettings, g_deviceSettings));
    CopyWorkingToDevice();
    // Equality alone would also hold if the copy ran backwards; the 1 shows that the working
    // record won.
    EXPECT_EQ(g_deviceSettings.multiclickAcknowledged, 1);
    EXPECT_FALSE(SettingsDiffer(g_workSettings, g_deviceSettings));
}

// Each case sets one field of a fresh record, which must otherwise encode to zeros. For example,
// param1 of button 2 starts at 55 + 2 * 7 + 2 = 71, so 0xBEEF gives 0xEF at 71 and 0xBE at 72.
TEST(MouseSettingsCodec, EveryFieldHasItsOwnBytes) {
    // A round trip cannot tell two fields whose places were swapped in both directions: pin each one.
    struct Case {
        const char* field;
        std::function<void(MouseSettings&)> set;
        std::vector<std::pair<size_t, uint8_t>> bytes; // every non-zero byte of the encoded block
    };
    const Case cases[] = {
        {"opaque0", [](MouseSettings& s) { s.opaque0 = 0x11; }, {{0, 0x11}}},
        {"pollingRateCode", [](MouseSettings& s) { s.pollingRateCode = 0x40; }, {{5, 0x40}}},
        {"featureFlags", [](MouseSettings& s) { s.featureFlags = 0x13; }, {{6, 0x13}}},
        {"opaque7", [](MouseSettings& s) { s.opaque7 = 0x77; }, {{7, 0x77}}},
        {"ledOnLiftOff", [](MouseSettings& s) { s.ledOnLiftOff = 1; }, {{8, 1}}},
        {"lodCode", [](MouseSettings& s) { s.lodCode = 10; }, {{9, 10}}},
        {"angleSnapping", [](MouseSettings& s) { s.angleSnapping = 1; }, {{10, 1}}},
        {"sensorTuning", [](MouseSettings& s) { s.sensorTuning = 0xF7; }, {{11, 0xF7}}},
        {"motionSync", [](MouseSettings& s) { s.motionSync = 1; }, {{12, 1}}},
        {"activeCpiStage", [](MouseSettings& s) { s.activeCpiStage = 3; }, {{13, 3}}},
        {"cpiStageCount", [](MouseSettings& s) { s.cpiStageCount = 2; }, {{14, 2}}},
        {"opaqueBlock",
         [](MouseSettings& s) { s.opaqueBlock.front() = 0xA0, s.opaqueBlock.back() = 0xA9; },
         {{15, 0xA0}, {34, 0xA9}}},
        {"cpiStage[0].separateXY", [](MouseSettings& s) { s.cpiStage[0].separateXY = 1; }, {{35, 1}}},
        {"cpiStage[1].x", [](MouseSettings& s) { s.cpiStage[1].x = 0x7530; }, {{41, 0x30}, {42, 0x75}}},
        {"cpiStage[2].y", [](MouseSettings& s) { s.cpiStage[2].y = 0x0102; }, {{48, 0x02}, {49, 0x01}}},
        {"cpiStage[3].separateXY", [](MouseSettings& s) { s.cpiStage[3].separateXY = 1; }, {{50, 1}}},
        {"button[0].actionType", [](MouseSettings& s) { s.button[0].actionType = 9; }, {{55, 9}}},
        {"button[1].actionCode", [](MouseSettings& s) { s.button[1].actionCode = 0xE2; }, {{63, 0xE2}}},
        {"button[2].param1", [](MouseSettings& s) { s.button[2].param1 = 0xBEEF; }, {{71, 0xEF}, {72, 0xBE}}},
        {"button[5].param2", [](MouseSettings& s) { s.button[5].param2 = 0x0A0B; }, {{94, 0x0B}, {95, 0x0A}}},
        {"button[7].multiclickFilter", [](MouseSettings& s) { s.button[7].multiclickFilter = 30; }, {{110, 30}}},
        {"limitedMode", [](MouseSettings& s) { s.limitedMode = 1; }, {{111, 1}}},
        {"sensorAngleTuning", [](MouseSettings& s) { s.sensorAngleTuning = -127; }, {{112, 0x81}}},
        {"forceMaxSensorFps", [](MouseSettings& s) { s.forceMaxSensorFps = 1; }, {{113, 1}}},
        {"multiclickAcknowledged", [](MouseSettings& s) { s.multiclickAcknowledged = 1; }, {{114, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        MouseSettings s;
        c.set(s);
        const ConfigBlock block = Encode(s);
        ConfigBlock expected{};
        for (const auto& [at, value] : c.bytes)
            expected[at] = value;
        // Comparing whole blocks also catches a field that writes to a byte outside its own.
        EXPECT_EQ(block, expected);

        // The decoder takes an image, not a block; whatever the copy does not fill stays zero.
        ConfigImage image{};
        std::copy(block.begin(), block.end(), image.begin());
        // Decoding over a record full of other values shows that every field is overwritten.
        ConfigImage other{};
        other.fill(0xEE);
        MouseSettings decoded;
        DecodeConfigImage(other, decoded);
        DecodeConfigImage(image, decoded);
        EXPECT_EQ(decoded, s);
    }
}
