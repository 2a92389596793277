/*
 * Tests the two ways a settings record is reported. SettingsToJson gives the raw numbers field by
 * field, while ReadableSettings turns the record into rows of group, key and text, which
 * ReadableToJson and ReadableToText then lay out. The tests start from the factory record and
 * change the fields they are about, so expected texts such as "8000Hz" rest on that image.
 */
#include "cli/SettingsReport.h"

#include "sim/SimulatedMouse.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns a fresh copy each time, so a case can change its record without touching the next one.
MouseSettings Factory() {
    MouseSettings settings;
    DecodeConfigImage(SimulatedMouse::FactoryImage(), settings);
    return settings;
}

// Looks a row up by group and key together, since the same key can occur in two groups: "left" is
// both a button and a filter. A missing row comes back as a text no real row has, so the failure
// names the cause.
QString Readable(const std::vector<ReadableRow>& rows, const QString& group, const QString& key) {
    for (const ReadableRow& row : rows) {
        if (row.group == group && row.key == key)
            return row.text;
    }
    return QStringLiteral("<no row>");
}

TEST(SettingsJson, EveryFieldUnderItsOwnNameWithTheRawValue) {
    MouseSettings s = Factory();
    // A negative value, to show that the sign survives the trip into JSON.
    s.sensorAngleTuning = -5;
    s.cpiStage[2] = {1, 1600, 3200};
    // The order is type, code, two parameters and filter. Each number differs, apart from the zero
    // code, so a mixed-up pair of fields would show below.
    s.button[3] = {0x0C, 0, 800, 1600, 0xF1};
    const QJsonObject json = SettingsToJson(s);

    // Spelled out in full, so a field added to the record or renamed fails here until the list is
    // brought up to date.
    const QStringList expectedKeys{"opaque0",        "pollingRateCode", "featureFlags",      "multiclickAcknowledged",
                                   "activeCpiStage", "cpiStageCount",   "opaque7",           "cpiStage",
                                   "ledOnLiftOff",   "lodCode",         "angleSnapping",     "sensorTuning",
                                   "motionSync",     "limitedMode",     "sensorAngleTuning", "forceMaxSensorFps",
                                   "button",         "opaqueBlock"};
    QStringList keys = json.keys();
    QStringList sortedExpected = expectedKeys;
    // Sorting both sides leaves the comparison to the names alone, whatever order either list had.
    keys.sort();
    sortedExpected.sort();
    EXPECT_EQ(keys, sortedExpected);

    EXPECT_EQ(json["opaque0"].toInt(), s.opaque0);
    EXPECT_EQ(json["pollingRateCode"].toInt(), 1);
    EXPECT_EQ(json["sensorAngleTuning"].toInt(), -5); // signed, not 251
    const QJsonArray stages = json["cpiStage"].toArray();
    ASSERT_EQ(stages.size(), 4);
    // Stage 3 is entry 2; the array counts from zero, unlike the keys of the readable form.
    EXPECT_EQ(stages[2].toObject(), (QJsonObject{{"separateXY", 1}, {"x", 1600}, {"y", 3200}}));
    const QJsonArray buttons = json["button"].toArray();
    ASSERT_EQ(buttons.size(), 8);
    // Plain numbers with no names put to them: 0x0C comes out as 12, and 0xF1 stays 241 although
    // the readable form would call it a switch mode on some buttons.
    EXPECT_EQ(
        buttons[3].toObject(),
        (QJsonObject{
            {"actionType", 12}, {"actionCode", 0}, {"param1", 800}, {"param2", 1600}, {"multiclickFilter", 0xF1}}));
    const QJsonArray opaque = json["opaqueBlock"].toArray();
    ASSERT_EQ(opaque.size(), 20);
    // Compares all twenty bytes, so a shift or a swap inside the block is found and its index
    // printed.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(opaque[i].toInt(), s.opaqueBlock[static_cast<size_t>(i)]) << i;
}

struct ReadableCase {
    const char* name;
    // Applied to a factory record just before the rows are built; an empty body tests the factory
    // value itself.
    std::function<void(MouseSettings&)> change;
    // Empty for rows that stand outside a group, such as pollingRate.
    const char* group;
    const char* key;
    const char* text;
};

class ReadableForms : public ::testing::TestWithParam<ReadableCase> {};

// Checks one row per case, so a failing case points at a single text.
TEST_P(ReadableForms, ShowWhatThePagesShow) {
    const ReadableCase& c = GetParam();
    MouseSettings s = Factory();
    c.change(s);
    EXPECT_EQ(Readable(ReadableSettings(s), QLatin1String(c.group), QLatin1String(c.key)), QLatin1String(c.text));
}

// The normal lift-off list rises by 0.1 mm a code from 0.7 mm at code 0, so code 10 is 1.7 mm and
// 11 is unknown; in limited mode code 2 reads 2.0 mm. Limited mode also overrides the polling text
// but still names the stored code. In 0xF0 | (3 << 2) the downshift bits hold 3, for the light
// timer. Codes off a list are reported with their number, so the user isn't shown a value the
// mouse doesn't hold.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadableForms,
    ::
        testing::
            Values(ReadableCase{"Polling8000", [](MouseSettings&) {}, "", "pollingRate", "8000Hz"},
                   ReadableCase{"Polling2000", [](MouseSettings& s) { s.pollingRateCode = 4; }, "", "pollingRate",
                                "2000Hz"},
                   // The window falls back to "1000Hz" for a code off its list; the readable form does not pretend.
                   ReadableCase{"PollingUnknown", [](MouseSettings& s) { s.pollingRateCode = 3; }, "", "pollingRate",
                                "unknown (code 3)"},
                   ReadableCase{"PollingLimited", [](MouseSettings& s) { s.limitedMode = 1; }, "", "pollingRate",
                                "125Hz (limited mode; stored code 1)"},
                   ReadableCase{"LiftOff17", [](MouseSettings& s) { s.lodCode = 10; }, "", "liftOff", "1.7mm"},
                   ReadableCase{"LiftOffUnknown", [](MouseSettings& s) { s.lodCode = 11; }, "", "liftOff",
                                "unknown (code 11)"},
                   ReadableCase{"LiftOffLimited", [](MouseSettings& s) { s.limitedMode = 1, s.lodCode = 2; }, "",
                                "liftOff", "2.0mm"},
                   ReadableCase{"LedOffWhenNotOne", [](MouseSettings& s) { s.ledOnLiftOff = 7; }, "", "liftOffLed",
                                "off"},
                   ReadableCase{"ActiveStageCountsFromOne", [](MouseSettings& s) { s.activeCpiStage = 3; }, "",
                                "activeCpiStage", "4"},
                   ReadableCase{"StageSeparateXY",
                                [](MouseSettings& s) {
                                    // With the separate flag set both axes are shown; without it
                                    // one number stands for the stage, as in the StageLinked case.
                                    s.cpiStage[1] = {1, 800, 1600};
                                },
                                "cpiStage", "2", "800x1600"},
                   ReadableCase{"StageLinked", [](MouseSettings&) {}, "cpiStage", "4", "3200"},
                   ReadableCase{"AngleTuningSigned", [](MouseSettings& s) { s.sensorAngleTuning = -30; }, "",
                                "angleTuning", "-30"},
                   ReadableCase{"DownshiftLightTimer", [](MouseSettings& s) { s.sensorTuning = 0xF0 | (3 << 2); }, "",
                                "cpiDownshift", "Light Timer Only"},
                   ReadableCase{"SmoothingForcedOff", [](MouseSettings& s) { s.sensorTuning = 2; }, "", "smoothing",
                                "Force Off"},
                   ReadableCase{"JitterFilterBit", [](MouseSettings& s) { s.featureFlags = kMotionJitterFilterBit; },
                                "", "motionJitterFilter", "on"},
                   ReadableCase{"SlamclickOff", [](MouseSettings& s) { s.featureFlags = 0xEE; }, "", "slamclickFilter",
                                "off"},
                   ReadableCase{"SpdtSpeedMode", [](MouseSettings& s) { s.button[0].multiclickFilter = 0xF1; },
                                "multiclickFilter", "left", "Fenn Speed Mode"},
                   ReadableCase{"SpdtSafeMode", [](MouseSettings& s) { s.button[1].multiclickFilter = 0xF0; },
                                "multiclickFilter", "right", "Fenn Safe Mode"},
                   // The middle button has no switch-mode list: the same byte is only a value beyond the scale.
                   ReadableCase{"NoSpdtOnMiddle", [](MouseSettings& s) { s.button[2].multiclickFilter = 0xF1; },
                                "multiclickFilter", "middle", "241 (above the scale of 25)"},
                   ReadableCase{"FilterValue", [](MouseSettings& s) { s.button[4].multiclickFilter = 25; },
                                "multiclickFilter", "back", "25"},
                   ReadableCase{"FixedCpiCaption",
                                [](MouseSettings& s) {
                                    // For a fixed CPI the caption is built from the two parameters
                                    // and not taken from a list of names.
                                    s.button[3] = {0x0C, 0, 800, 1600, 8};
                                },
                                "button", "forward", "X: 800, Y: 1600"},
                   ReadableCase{"WheelCaption", [](MouseSettings&) {}, "button", "wheelDown", "SCROLL DOWN"},
                   ReadableCase{"UnknownAction", [](MouseSettings& s) { s.button[2] = {0x77, 5, 1, 2, 8}; }, "button",
                                "middle", "unknown action (type 119, code 5, parameters 1, 2)"},
                   ReadableCase{
                       "LeftHanded",
                       [](MouseSettings& s) {
                           // No field stores the hand: the mode is read from the actions, with
                           // code 2 (RIGHT CLICK) on the left button and 1 (LEFT CLICK) on the
                           // right.
                           s.button[0] = {0, 2, 0, 0, 8};
                           s.button[1] = {0, 1, 0, 0, 8};
                       },
                       "", "leftHanded", "on"}),
    [](const ::testing::TestParamInfo<ReadableCase>& info) { return std::string(info.param.name); });

// This shares its suite name with the fixture above. The instantiated cases run under
// Table/ReadableForms, so the two don't collide.
TEST(ReadableForms, EntryFiveIsOnNoPageAndNotShown) {
    const std::vector<ReadableRow> rows = ReadableSettings(Factory());
    int buttons = 0;
    for (const ReadableRow& row : rows)
        buttons += row.group == QLatin1String("button") ? 1 : 0;
    // The record has eight entries, one of which gets no row.
    EXPECT_EQ(buttons, 7);
}

TEST(ReadableForms, JsonGroupsAndTextLines) {
    const std::vector<ReadableRow> rows = ReadableSettings(Factory());
    const QJsonObject json = ReadableToJson(rows);
    EXPECT_EQ(json["pollingRate"].toString(), QStringLiteral("8000Hz"));
    // Group members are keyed by what the user sees, so "3" is the third stage, cpiStage[2].
    EXPECT_EQ(json["cpiStage"].toObject()["3"].toString(), QStringLiteral("1600"));
    EXPECT_EQ(json["button"].toObject()["left"].toString(), QStringLiteral("LEFT CLICK"));
    // Five filter rows against seven button rows: two of the buttons have no filter to show.
    EXPECT_EQ(json["multiclickFilter"].toObject().size(), 5);

    // Dropping empty parts removes the one after the last line break, so that lines and rows can
    // be counted against each other.
    const QStringList lines = ReadableToText(rows).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Asserted, because the column is taken from the first line.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(rows.size()));
    // Aligned: every value starts in the same column.
    const qsizetype column = lines[0].indexOf(QStringLiteral("8000Hz"));
    // indexOf gives -1 when the text is missing, and the loop below reads the character before the
    // column.
    EXPECT_GT(column, 0);
    EXPECT_EQ(lines[0].left(column).trimmed(), QStringLiteral("Polling rate:"));
    for (const QString& line : lines) {
        // A blank just before the column and none at it means the value begins exactly there, and
        // also that no label is long enough to run into it.
        EXPECT_EQ(line.at(column - 1), QLatin1Char(' ')) << line.toStdString();
        EXPECT_NE(line.at(column), QLatin1Char(' ')) << line.toStdString();
    }
    // Rebuilds a whole line: the label padded to column - 1 characters and one blank, after which
    // the value starts at the column.
    EXPECT_TRUE(lines.contains(QStringLiteral("CPI stage 3:").leftJustified(column - 1) + QStringLiteral(" 1600")));
}

} // namespace
