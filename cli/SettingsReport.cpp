/*
 * Turns one MouseSettings record into output in two independent ways. ReadableSettings decodes the
 * fields into a flat list of ReadableRow, which ReadableToJson nests by group and ReadableToText
 * prints as aligned lines, so both readable outputs carry the same wording. SettingsToJson skips
 * the rows and copies the stored numbers undecoded. The functions keep no state between calls and
 * only read the record.
 */
#include "cli/SettingsReport.h"

#include "rules/ButtonActions.h"
#include "rules/MulticlickRules.h"
#include "rules/SensorOptions.h"
#include "rules/SensorTuningCodes.h"
#include "rules/StoreRules.h"

#include <QJsonArray>

#include <array>

namespace {

// Ties a position in MouseSettings::button to the JSON key and the label used for it. The index is
// stored because a row's place in the table below need not equal its slot: the table leaves one
// slot out.
struct NamedButton {
    size_t index;
    const char* key;
    const char* label;
};

// Entry 5 is on no page: it is carried as the mouse holds it and shown only in the raw values.
constexpr std::array<NamedButton, 7> kShownButtons{{
    {kSlotLeft, "left", "Left button"},
    {kSlotRight, "right", "Right button"},
    {kSlotMiddle, "middle", "Middle button"},
    {kSlotForward, "forward", "Forward button"},
    {kSlotBack, "back", "Back button"},
    {kSlotWheelUp, "wheelUp", "Wheel up"},
    {kSlotWheelDown, "wheelDown", "Wheel down"},
}};

QString OnOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString Unknown(unsigned code) {
    return QStringLiteral("unknown (code %1)").arg(code);
}

// The view need not end in a null character, so its length is passed along.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Equal axes give one number, "800"; different ones give both, "800x1600". The values alone decide
// this, not the stage's separateXY flag.
QString CpiText(const CpiStage& stage) {
    if (stage.x == stage.y)
        return QString::number(stage.x);
    return QStringLiteral("%1x%2").arg(stage.x).arg(stage.y);
}

// A byte that maps to the off entry, or any byte on a row without the list, falls through to the
// plain number. One above kMaxValue is still printed, with a note, rather than clamped.
QString MulticlickText(uint8_t stored, bool hasSpdtList) {
    using namespace MulticlickRows;
    // A mode shows its name, only on a row whose switch has the modes.
    if (const int mode = SpdtIndexFromByte(stored); hasSpdtList && mode != kSpdtOffIndex)
        return QLatin1String(kSpdtItems[static_cast<size_t>(mode)]);
    if (stored > kMaxValue)
        return QStringLiteral("%1 (above the scale of %2)").arg(stored).arg(kMaxValue);
    return QString::number(stored);
}

QString ActionText(const ButtonEntry& entry) {
    if (const std::optional<std::string> caption = ActionCaption(entry))
        return QString::fromStdString(*caption);
    // Each arg() fills the lowest marker left, so the calls must stay in the order of the numbers
    // in the text.
    return QStringLiteral("unknown action (type %1, code %2, parameters %3, %4)")
        .arg(entry.actionType)
        .arg(entry.actionCode)
        .arg(entry.param1)
        .arg(entry.param2);
}

} // namespace

std::vector<ReadableRow> ReadableSettings(const MouseSettings& s) {
    using namespace SensorOptions;
    using namespace SensorTuningCodes;
    std::vector<ReadableRow> rows;
    // For settings of their own: the empty group makes ReadableToJson put the key at the top
    // level.
    auto add = [&rows](const char* key, const char* label, const QString& text) {
        rows.push_back({QString(), QLatin1String(key), QLatin1String(label), text});
    };
    const bool limited = IsLimited(s);

    QString polling;
    // Limited mode takes precedence over the stored code: the 125 Hz item is shown whatever the
    // code is, and the code is added so that it isn't lost from the readable form.
    if (limited)
        polling = QStringLiteral("%1 (limited mode; stored code %2)")
                      .arg(QLatin1String(kPollingItems[kPolling125HzIndex]))
                      .arg(s.pollingRateCode);
    else if (const auto text = PollingRateText(s.pollingRateCode))
        polling = Text(*text);
    else
        polling = Unknown(s.pollingRateCode);
    add("pollingRate", "Polling rate", polling);

    const auto liftOff = LiftOffText(s.lodCode, limited);
    add("liftOff", "Lift-off distance", liftOff ? Text(*liftOff) : Unknown(s.lodCode));
    // The rule answers whether the LED is disabled, hence the negation.
    add("liftOffLed", "LED on lift-off", OnOff(!StoreRules::LiftOffLedDisabled(s.ledOnLiftOff)));
    // Only the value 1 reads as on. Any other value, such as 2, shows as off here and stays
    // visible in SettingsToJson.
    add("angleSnapping", "Angle snapping", OnOff(s.angleSnapping == 1));
    add("cpiLevels", "CPI levels", QString::number(s.cpiStageCount));
    // Stored from zero, shown from one: 0 prints as "1", which matches the keys of the CPI stage
    // rows below.
    add("activeCpiStage", "Active CPI stage", QString::number(s.activeCpiStage + 1));
    // Goes through the whole array, so stages beyond cpiStageCount are listed too.
    for (size_t i = 0; i < s.cpiStage.size(); ++i)
        rows.push_back({QStringLiteral("cpiStage"), QString::number(i + 1), QStringLiteral("CPI stage %1").arg(i + 1),
                        CpiText(s.cpiStage[i])});

    add("motionSync", "Motion sync", OnOff(s.motionSync == 1));
    add("motionJitterFilter", "Motion jitter filter", OnOff((s.featureFlags & kMotionJitterFilterBit) != 0));
    add("maxSensorFps", "Max sensor fps", OnOff(s.forceMaxSensorFps == 1));
    add("angleTuning", "Angle tuning", QString::number(AngleFromSetting(s.sensorAngleTuning)));
    // Downshift and smoothing are both decoded from the one sensorTuning value. The index goes
    // straight into the item table, so the decoder must return a valid position for every stored
    // value.
    add("cpiDownshift", "CPI downshift",
        QLatin1String(kDownshiftItems[static_cast<size_t>(DownshiftIndexOf(s.sensorTuning))]));
    add("smoothing", "Smoothing",
        QLatin1String(kSmoothingItems[static_cast<size_t>(SmoothingIndexOf(s.sensorTuning))]));

    add("slamclickFilter", "Slamclick filter", OnOff((s.featureFlags & kSlamclickFilterBit) != 0));
    add("multiclickAcknowledged", "Multiclick notice confirmed",
        s.multiclickAcknowledged == 1 ? QStringLiteral("yes") : QStringLiteral("no"));
    // Here the table position also serves as the slot in s.button, so the first kFilterButtonCount
    // rows of kShownButtons must stay in slot order, starting at slot 0.
    for (size_t index = 0; index < MulticlickRows::kFilterButtonCount; ++index) {
        const NamedButton& button = kShownButtons[index];
        rows.push_back({QStringLiteral("multiclickFilter"), QLatin1String(button.key),
                        QStringLiteral("Multiclick %1").arg(QString::fromLatin1(button.label).toLower()),
                        MulticlickText(s.button[index].multiclickFilter, MulticlickRows::HasSpdtList(index))});
    }

    add("leftHanded", "Left-handed mode", OnOff(IsLeftHanded(s)));
    // Unlike the multiclick loop, this one goes through button.index, as the table skips a slot.
    for (const NamedButton& button : kShownButtons)
        rows.push_back({QStringLiteral("button"), QLatin1String(button.key), QLatin1String(button.label),
                        ActionText(s.button[button.index])});
    add("limitedMode", "Limited mode", OnOff(limited));
    return rows;
}

// QJsonObject keeps its keys sorted, so the order of these assignments doesn't show in the output.
QJsonObject SettingsToJson(const MouseSettings& s) {
    QJsonObject json;
    json[QStringLiteral("opaque0")] = s.opaque0;
    json[QStringLiteral("pollingRateCode")] = s.pollingRateCode;
    json[QStringLiteral("featureFlags")] = s.featureFlags;
    json[QStringLiteral("multiclickAcknowledged")] = s.multiclickAcknowledged;
    json[QStringLiteral("activeCpiStage")] = s.activeCpiStage;
    json[QStringLiteral("cpiStageCount")] = s.cpiStageCount;
    json[QStringLiteral("opaque7")] = s.opaque7;
    QJsonArray stages;
    for (const CpiStage& stage : s.cpiStage)
        stages.append(QJsonObject{{QStringLiteral("separateXY"), stage.separateXY},
                                  {QStringLiteral("x"), stage.x},
                                  {QStringLiteral("y"), stage.y}});
    json[QStringLiteral("cpiStage")] = stages;
    json[QStringLiteral("ledOnLiftOff")] = s.ledOnLiftOff;
    json[QStringLiteral("lodCode")] = s.lodCode;
    json[QStringLiteral("angleSnapping")] = s.angleSnapping;
    json[QStringLiteral("sensorTuning")] = s.sensorTuning;
    json[QStringLiteral("motionSync")] = s.motionSync;
    json[QStringLiteral("limitedMode")] = s.limitedMode;
    json[QStringLiteral("sensorAngleTuning")] = s.sensorAngleTuning;
    json[QStringLiteral("forceMaxSensorFps")] = s.forceMaxSensorFps;
    QJsonArray buttons;
    // Includes the entry that kShownButtons leaves out, so a position in this array is the slot
    // number.
    for (const ButtonEntry& entry : s.button)
        buttons.append(QJsonObject{{QStringLiteral("actionType"), entry.actionType},
                                   {QStringLiteral("actionCode"), entry.actionCode},
                                   {QStringLiteral("param1"), entry.param1},
                                   {QStringLiteral("param2"), entry.param2},
                                   {QStringLiteral("multiclickFilter"), entry.multiclickFilter}});
    json[QStringLiteral("button")] = buttons;
    QJsonArray opaque;
    for (uint8_t byte : s.opaqueBlock)
        opaque.append(byte);
    json[QStringLiteral("opaqueBlock")] = opaque;
    return json;
}

// A repeated key within the same group keeps the last text. No ungrouped row may use a group's
// name as its key, since both would claim the same top-level entry.
QJsonObject ReadableToJson(const std::vector<ReadableRow>& rows) {
    QJsonObject json;
    for (const ReadableRow& row : rows) {
        if (row.group.isEmpty()) {
            json[row.key] = row.text;
            continue;
        }
        // toObject() returns a copy, empty for the first row of a group, so the changed group has
        // to be stored back.
        QJsonObject group = json.value(row.group).toObject();
        group[row.key] = row.text;
        json[row.group] = group;
    }
    return json;
}

// The longest label sets the column. With "Multiclick notice confirmed" (27 characters) each label
// and its colon are padded to 28, so "Smoothing:" gets 18 spaces before the separating one. Groups
// aren't printed, so a label must make sense by itself.
QString ReadableToText(const std::vector<ReadableRow>& rows) {
    qsizetype width = 0;
    for (const ReadableRow& row : rows)
        width = std::max(width, row.label.size());
    QString text;
    // Both strings go into one arg() call, so a percent sign and digit inside a label isn't taken
    // for a marker.
    for (const ReadableRow& row : rows)
        text += QStringLiteral("%1 %2\n").arg(QString(row.label + QLatin1Char(':')).leftJustified(width + 1), row.text);
    return text;
}
