#include "cli/SettingsReport.h"

#include "cli/TerminalColumns.h"
#include "rules/ButtonActions.h"
#include "rules/MulticlickRules.h"
#include "rules/SensorOptions.h"
#include "rules/SensorTuningCodes.h"
#include "rules/StoreRules.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <array>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

struct NamedButton {
    size_t index;
    const char* key;
    const char* label;
    const char* multiclickLabel; // the label of its multiclick filter's row, for the buttons that have one
};

// Entry 5 is on no page: it is carried as the mouse holds it and shown only in the raw values.
// The labels are those of `show`'s text output: the figures line up after the longest one.
constexpr std::array<NamedButton, 7> kShownButtons{{
    {kSlotLeft, "left",
     //: A label of 'vexilctl show': what this button does.
     QT_TRANSLATE_NOOP("vexilctl", "Left button"),
     //: A label of 'vexilctl show': the multiclick filter of this button.
     QT_TRANSLATE_NOOP("vexilctl", "Multiclick left button")},
    {kSlotRight, "right",
     //: A label of 'vexilctl show': what this button does.
     QT_TRANSLATE_NOOP("vexilctl", "Right button"),
     //: A label of 'vexilctl show': the multiclick filter of this button.
     QT_TRANSLATE_NOOP("vexilctl", "Multiclick right button")},
    {kSlotMiddle, "middle",
     //: A label of 'vexilctl show': what this button does.
     QT_TRANSLATE_NOOP("vexilctl", "Middle button"),
     //: A label of 'vexilctl show': the multiclick filter of this button.
     QT_TRANSLATE_NOOP("vexilctl", "Multiclick middle button")},
    {kSlotForward, "forward",
     //: A label of 'vexilctl show': what this button does.
     QT_TRANSLATE_NOOP("vexilctl", "Forward button"),
     //: A label of 'vexilctl show': the multiclick filter of this button.
     QT_TRANSLATE_NOOP("vexilctl", "Multiclick forward button")},
    {kSlotBack, "back",
     //: A label of 'vexilctl show': what this button does.
     QT_TRANSLATE_NOOP("vexilctl", "Back button"),
     //: A label of 'vexilctl show': the multiclick filter of this button.
     QT_TRANSLATE_NOOP("vexilctl", "Multiclick back button")},
    {kSlotWheelUp, "wheelUp",
     //: A label of 'vexilctl show': what this button does.
     QT_TRANSLATE_NOOP("vexilctl", "Wheel up"), nullptr},
    {kSlotWheelDown, "wheelDown",
     //: A label of 'vexilctl show': what this button does.
     QT_TRANSLATE_NOOP("vexilctl", "Wheel down"), nullptr},
}};

// A readable value in two forms: as JSON carries it (English, for scripts) and as the text output shows it.
struct Value {
    QString text;
    QString shown;
};

// A value that is the same in both: a number, or a name that `set` takes back ("on", "Force Off", "1000Hz").
Value Same(const QString& text) {
    return {text, text};
}

Value OnOff(bool on) {
    return Same(on ? QStringLiteral("on") : QStringLiteral("off"));
}

Value Unknown(unsigned code) {
    //: A value of 'vexilctl show' the tool cannot name: %1 is the number the mouse holds.
    return {QStringLiteral("unknown (code %1)").arg(code), Text::tr("unknown (code %1)").arg(code)};
}

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Equal axes give one number, "800"; different ones give both, "800x1600". The values alone decide
// this, not the stage's separateXY flag.
QString CpiText(const CpiStage& stage) {
    if (stage.x == stage.y)
        return QString::number(stage.x);
    return QStringLiteral("%1x%2").arg(stage.x).arg(stage.y);
}

Value MulticlickText(uint8_t stored, bool hasSpdtList) {
    using namespace MulticlickRows;
    // A mode shows its name, only on a row whose switch has the modes.
    if (const int mode = SpdtIndexFromByte(stored); hasSpdtList && mode != kSpdtOffIndex)
        return Same(QLatin1String(kSpdtItems[static_cast<size_t>(mode)]));
    if (stored > kMaxValue)
        return {QStringLiteral("%1 (above the scale of %2)").arg(stored).arg(kMaxValue),
                //: A multiclick filter value of 'vexilctl show' beyond the window's scale: %1 the value, %2 the
                //: scale's top.
                Text::tr("%1 (above the scale of %2)").arg(stored).arg(kMaxValue)};
    return Same(QString::number(stored));
}

Value ActionText(const ButtonEntry& entry) {
    if (const std::optional<std::string> caption = ActionCaption(entry))
        return Same(QString::fromStdString(*caption));
    const auto fill = [&entry](const QString& text) {
        return text.arg(entry.actionType).arg(entry.actionCode).arg(entry.param1).arg(entry.param2);
    };
    return {fill(QStringLiteral("unknown action (type %1, code %2, parameters %3, %4)")),
            //: A button action of 'vexilctl show' the tool does not know; the numbers are what the mouse holds.
            fill(Text::tr("unknown action (type %1, code %2, parameters %3, %4)"))};
}

} // namespace

std::vector<ReadableRow> ReadableSettings(const MouseSettings& s) {
    using namespace SensorOptions;
    using namespace SensorTuningCodes;
    std::vector<ReadableRow> rows;
    auto add = [&rows](const char* key, const char* label, const Value& value) {
        rows.push_back({QString(), QLatin1String(key), Text::tr(label), value.text, value.shown});
    };
    const bool limited = IsLimited(s);

    Value polling;
    if (limited) {
        const QLatin1String rate(kPollingItems[kPolling125HzIndex]);
        polling = {QStringLiteral("%1 (limited mode; stored code %2)").arg(rate).arg(s.pollingRateCode),
                   //: The polling rate in 'vexilctl show' while the mouse is in limited mode: %1 the rate it runs
                   //: at (125Hz), %2 the code it holds.
                   Text::tr("%1 (limited mode; stored code %2)").arg(rate).arg(s.pollingRateCode)};
    } else if (const auto text = PollingRateText(s.pollingRateCode)) {
        polling = Same(Utf8(*text));
    } else {
        polling = Unknown(s.pollingRateCode);
    }
    //: A label of 'vexilctl show' (the setting pollingRate); the values line up after the longest label.
    add("pollingRate", QT_TRANSLATE_NOOP("vexilctl", "Polling rate"), polling);

    const auto liftOff = LiftOffText(s.lodCode, limited);
    //: A label of 'vexilctl show' (the setting liftOff); the values line up after the longest label.
    add("liftOff", QT_TRANSLATE_NOOP("vexilctl", "Lift-off distance"),
        liftOff ? Same(Utf8(*liftOff)) : Unknown(s.lodCode));
    //: A label of 'vexilctl show' (the setting liftOffLed); the values line up after the longest label.
    add("liftOffLed", QT_TRANSLATE_NOOP("vexilctl", "LED on lift-off"),
        OnOff(!StoreRules::LiftOffLedDisabled(s.ledOnLiftOff)));
    //: A label of 'vexilctl show' (the setting angleSnapping); the values line up after the longest label.
    add("angleSnapping", QT_TRANSLATE_NOOP("vexilctl", "Angle snapping"), OnOff(s.angleSnapping == 1));
    //: A label of 'vexilctl show' (the setting cpiLevels); the values line up after the longest label.
    add("cpiLevels", QT_TRANSLATE_NOOP("vexilctl", "CPI levels"), Same(QString::number(s.cpiStageCount)));
    //: A label of 'vexilctl show' (the setting activeCpiStage); the values line up after the longest label.
    add("activeCpiStage", QT_TRANSLATE_NOOP("vexilctl", "Active CPI stage"),
        Same(QString::number(s.activeCpiStage + 1)));
    for (size_t i = 0; i < s.cpiStage.size(); ++i) {
        const QString cpi = CpiText(s.cpiStage[i]);
        //: A label of 'vexilctl show': %1 is the stage, 1 to 4.
        rows.push_back(
            {QStringLiteral("cpiStage"), QString::number(i + 1), Text::tr("CPI stage %1").arg(i + 1), cpi, cpi});
    }

    //: A label of 'vexilctl show' (the setting motionSync); the values line up after the longest label.
    add("motionSync", QT_TRANSLATE_NOOP("vexilctl", "Motion sync"), OnOff(s.motionSync == 1));
    //: A label of 'vexilctl show' (the setting motionJitterFilter); the values line up after the longest label.
    add("motionJitterFilter", QT_TRANSLATE_NOOP("vexilctl", "Motion jitter filter"),
        OnOff((s.featureFlags & kMotionJitterFilterBit) != 0));
    //: A label of 'vexilctl show' (the setting maxSensorFps); the values line up after the longest label.
    add("maxSensorFps", QT_TRANSLATE_NOOP("vexilctl", "Max sensor fps"), OnOff(s.forceMaxSensorFps == 1));
    //: A label of 'vexilctl show' (the setting angleTuning); the values line up after the longest label.
    add("angleTuning", QT_TRANSLATE_NOOP("vexilctl", "Angle tuning"),
        Same(QString::number(AngleFromSetting(s.sensorAngleTuning))));
    //: A label of 'vexilctl show' (the setting cpiDownshift); the values line up after the longest label.
    add("cpiDownshift", QT_TRANSLATE_NOOP("vexilctl", "CPI downshift"),
        Same(QLatin1String(kDownshiftItems[static_cast<size_t>(DownshiftIndexOf(s.sensorTuning))])));
    //: A label of 'vexilctl show' (the setting smoothing); the values line up after the longest label.
    add("smoothing", QT_TRANSLATE_NOOP("vexilctl", "Smoothing"),
        Same(QLatin1String(kSmoothingItems[static_cast<size_t>(SmoothingIndexOf(s.sensorTuning))])));

    //: A label of 'vexilctl show' (the setting slamclickFilter); the values line up after the longest label.
    add("slamclickFilter", QT_TRANSLATE_NOOP("vexilctl", "Slamclick filter"),
        OnOff((s.featureFlags & kSlamclickFilterBit) != 0));
    const bool acknowledged = s.multiclickAcknowledged == 1;
    //: A value of 'vexilctl show': the multiclick notice was confirmed.
    const QString yes = Text::tr("yes");
    //: A value of 'vexilctl show': the multiclick notice was not confirmed.
    const QString no = Text::tr("no");
    //: A label of 'vexilctl show' (the setting multiclickAcknowledged); the values line up after the longest label.
    add("multiclickAcknowledged", QT_TRANSLATE_NOOP("vexilctl", "Multiclick notice confirmed"),
        {acknowledged ? QStringLiteral("yes") : QStringLiteral("no"), acknowledged ? yes : no});
    for (size_t index = 0; index < MulticlickRows::kFilterButtonCount; ++index) {
        const NamedButton& button = kShownButtons[index];
        const Value value = MulticlickText(s.button[index].multiclickFilter, MulticlickRows::HasSpdtList(index));
        rows.push_back({QStringLiteral("multiclickFilter"), QLatin1String(button.key), Text::tr(button.multiclickLabel),
                        value.text, value.shown});
    }

    //: A label of 'vexilctl show' (the setting leftHanded); the values line up after the longest label.
    add("leftHanded", QT_TRANSLATE_NOOP("vexilctl", "Left-handed mode"), OnOff(IsLeftHanded(s)));
    for (const NamedButton& button : kShownButtons) {
        const Value value = ActionText(s.button[button.index]);
        rows.push_back(
            {QStringLiteral("button"), QLatin1String(button.key), Text::tr(button.label), value.text, value.shown});
    }
    //: A label of 'vexilctl show' (the setting limitedMode); the values line up after the longest label.
    add("limitedMode", QT_TRANSLATE_NOOP("vexilctl", "Limited mode"), OnOff(limited));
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

QString ReadableToText(const std::vector<ReadableRow>& rows) {
    int width = 0;
    for (const ReadableRow& row : rows)
        width = std::max(width, TerminalColumns(row.label));
    QString text;
    for (const ReadableRow& row : rows)
        text += QStringLiteral("%1 %2\n").arg(PaddedToColumns(row.label + QLatin1Char(':'), width + 1), row.shown);
    return text;
}
