#include "MouseSettings.h"

#include <gtest/gtest.h>

#include <random>

namespace {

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

} // namespace

TEST(MouseSettingsCodec, DecodeThenEncodeKeepsSettingsBytesAndZeroesTheRest) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        const ConfigImage image = RandomImage(seed);
        MouseSettings s;
        DecodeConfigImage(image, s);
        const ConfigBlock block = Encode(s);
        for (size_t i = 0; i < kConfigSize; ++i) {
            const bool settingsByte = i == 0 || (i >= 5 && i < kSettingsBytes);
            ASSERT_EQ(block[i], settingsByte ? image[i] : 0) << "seed " << seed << " byte " << i;
        }
    }
}

TEST(MouseSettingsCodec, FieldsComeFromTheirBytes) {
    ConfigImage image{};
    image[1] = 1, image[2] = 2, image[3] = 3, image[4] = 4;
    image[36] = 0x34, image[37] = 0x12;           // stage 0 x
    image[38 + 15] = 0xCD, image[39 + 15] = 0xAB; // stage 3 y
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
    EXPECT_EQ(s.sensorAngleTuning, -1);
    EXPECT_EQ(s.multiclickAcknowledged, 1);

    const ConfigBlock block = Encode(s);
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(block[i], 0) << i;
    EXPECT_EQ(block[112], 0xFF);
}

TEST(MouseSettingsDefaults, FactoryValuesAndOpaqueBlockLeftAlone) {
    MouseSettings s;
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

    b.opaque7 = 1; // never shown, but the mouse would get it back differently
    EXPECT_TRUE(SettingsDiffer(a, b));
    b = a;
    b.multiclickAcknowledged = 1; // the last settings byte
    EXPECT_TRUE(SettingsDiffer(a, b));
    b = a;
    b.cpiStage[2].y = 1601;
    EXPECT_TRUE(SettingsDiffer(a, b));
    b.cpiStage[2].y = 1600; // undone
    EXPECT_FALSE(SettingsDiffer(a, b));
}

TEST(MouseSettingsChangeCheck, CopyWorkingToDeviceMakesTheCopiesEqual) {
    ApplyDefaults(g_workSettings);
    ApplyDefaults(g_deviceSettings);
    g_workSettings.multiclickAcknowledged = 1;
    EXPECT_TRUE(SettingsDiffer(g_workSettings, g_deviceSettings));
    CopyWorkingToDevice();
    EXPECT_EQ(g_deviceSettings.multiclickAcknowledged, 1);
    EXPECT_FALSE(SettingsDiffer(g_workSettings, g_deviceSettings));
}
