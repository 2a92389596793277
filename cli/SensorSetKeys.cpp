#include "cli/SensorSetKeys.h"

#include "cli/SetKeyParsing.h"
#include "rules/LeadingInteger.h"
#include "rules/SensorOptions.h"
#include "rules/SensorTuningCodes.h"
#include "rules/StoreRules.h"

#include <QRegularExpression>

#include <QCoreApplication>
#include <optional>
#include <span>

namespace SensorSetKeys {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

using StoreRules::FlagByte;

// Spells tenths of a millimetre the way the lists do, so that FindName can look the result up: 7
// gives "0.7mm", 12 gives "1.2mm".
QString LiftOffItem(int tenths) {
    return QStringLiteral("%1.%2mm").arg(tenths / 10).arg(tenths % 10);
}

// The list's items without their unit, which the help and the messages give once: "0.7|0.8|...".
QString Distances(std::span<const char* const> items) {
    QStringList list;
    // Exactly two characters come off, so each item must end in a two-letter unit.
    for (const char* item : items)
        list << Latin(item).chopped(2);
    return list.join(QLatin1Char('|'));
}

} // namespace

// ---- the "Basic" page's lists

QString PollingValues(const SetKey&) {
    QStringList rates;
    for (const char* item : SensorOptions::kPollingItems)
        rates << Latin(item).chopped(2);
    //: The values of pollingRate in 'vexilctl set --help': %1 is "125|250|...|8000", Hz the unit.
    return Text::tr("%1 (Hz)").arg(rates.join(QLatin1Char('|')));
}

// The unit is optional: "1000", "1000hz" and "1000 Hz" all become 1000 plus "Hz", and a blank left
// between them is ignored by FindName's loose match.
bool ParsePolling(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    QString rate = text.trimmed();
    if (rate.endsWith(QStringLiteral("hz"), Qt::CaseInsensitive))
        rate.chop(2);
    // A miss stores -1, but the refusal that follows makes ParseSetArguments drop its arguments,
    // so -1 does not reach ApplyPolling.
    value.number = FindName(rate + QStringLiteral("Hz"), SensorOptions::kPollingItems);
    return value.number >= 0 || Refuse(key, problem);
}

bool ApplyPolling(const SetKey& key, const SetValue& value, MouseSettings& s, QString* problem) {
    // The window locks its polling list while the mouse is in limited mode.
    if (SensorOptions::IsLimited(s)) {
        *problem = Text::tr("%1: the mouse is in limited mode, where it runs at 125Hz; its polling rate "
                            "cannot be changed")
                       .arg(KeyName(key));
        return false;
    }
    s.pollingRateCode = SensorOptions::PollingCodeFromIndex(value.number);
    return true;
}

QString LiftOffValues(const SetKey&) {
    //: The values of liftOff in 'vexilctl set --help': two lists of distances in mm ("0.7|1.0|...").
    return Text::tr("%1 (mm); in limited mode %2")
        .arg(Distances(SensorOptions::LiftOffItems(false)), Distances(SensorOptions::LiftOffItems(true)));
}

// Any distance of either list is read here; which list applies is the mouse's to say when it is applied.
bool ParseLiftOff(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    // One digit, then at most one decimal: "1", "0.7" and "1.2MM" pass, while "10", "0.75" and "1
    // mm" do not.
    static const QRegularExpression distance(QStringLiteral("^([0-9])(?:\\.([0-9]))?(?:mm)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = distance.match(text.trimmed());
    if (!match.hasMatch())
        return Refuse(key, problem);
    // A missing decimal is an empty capture, which toInt reads as 0: "1.2" gives 12 and "1" gives
    // 10.
    value.number = match.captured(1).toInt() * 10 + match.captured(2).toInt();
    const QString item = LiftOffItem(value.number);
    if (FindName(item, SensorOptions::LiftOffItems(false)) < 0 && FindName(item, SensorOptions::LiftOffItems(true)) < 0)
        return Refuse(key, problem);
    return true;
}

// The two list forms hold different distances; which one applies is the mouse's to say.
bool ApplyLiftOff(const SetKey& key, const SetValue& value, MouseSettings& s, QString* problem) {
    const bool limited = SensorOptions::IsLimited(s);
    const int index = FindName(LiftOffItem(value.number), SensorOptions::LiftOffItems(limited));
    if (index < 0) {
        //: A problem of 'vexilctl set': %1 the key (liftOff), %2 the distances the mouse offers now ("0.7|1.0").
        *problem = (limited ? Text::tr("%1: the mouse is in limited mode, where it offers %2 (mm)")
                            : Text::tr("%1: the mouse is not in limited mode, where it offers %2 (mm)"))
                       .arg(KeyName(key), Distances(SensorOptions::LiftOffItems(limited)));
        return false;
    }
    s.lodCode = SensorOptions::LiftOffCodeFromIndex(index, limited);
    return true;
}

bool ApplyLiftOffLed(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    // The helper takes the opposite sense, "disabled", so off (0) is passed as true.
    s.ledOnLiftOff = StoreRules::LedOnLiftOffFromDisabled(value.number == 0);
    return true;
}

bool ApplyAngleSnapping(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    s.angleSnapping = FlagByte(value.number != 0);
    return true;
}

// ---- the "Advanced Sensor" page

bool ApplyMotionSync(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    s.motionSync = FlagByte(value.number != 0);
    return true;
}

bool ApplyMaxSensorFps(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    s.forceMaxSensorFps = FlagByte(value.number != 0);
    return true;
}

QString AngleValues(const SetKey&) {
    return QStringLiteral("%1..%2").arg(SensorTuningCodes::kAngleMin).arg(SensorTuningCodes::kAngleMax);
}

bool ParseAngle(const SetKey& key, const QString& text, SetValue& value, QStringList& notes, QString* problem) {
    // The whole text must be an integer with an optional sign, which refuses "1.5" or "5deg"
    // before AngleFromText sees it.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    const std::optional<int> angle =
        integer.match(trimmed).hasMatch() ? SensorTuningCodes::AngleFromText(trimmed.toStdString()) : std::nullopt;
    if (!angle)
        return Refuse(key, problem);
    value.number = *angle;
    // The typed number is read again so that it can be compared with the accepted angle and a
    // difference reported: "-5" scans as magnitude 5 with the negative flag, giving typed -5.
    const LeadingInteger given = ScanLeadingInteger(trimmed.toStdString());
    const long long magnitude = static_cast<long long>(given.magnitude);
    const long long typed = given.negative ? -magnitude : magnitude;
    if (typed != *angle)
        notes << AdjustedNote(key, QString(), typed, *angle, SensorTuningCodes::kAngleMin,
                              SensorTuningCodes::kAngleMax);
    return true;
}

bool ApplyAngle(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    // The record holds a signed byte, so the number must lie within -128 to 127.
    s.sensorAngleTuning = static_cast<int8_t>(value.number);
    return true;
}

QString DownshiftValues(const SetKey&) {
    return JoinNames(SensorTuningCodes::kDownshiftItems);
}

QString SmoothingValues(const SetKey&) {
    return JoinNames(SensorTuningCodes::kSmoothingItems);
}

bool ParseDownshift(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    value.number = FindName(text, SensorTuningCodes::kDownshiftItems);
    return value.number >= 0 || Refuse(key, problem);
}

bool ParseSmoothing(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    value.number = FindName(text, SensorTuningCodes::kSmoothingItems);
    return value.number >= 0 || Refuse(key, problem);
}

// Only the named mode's two bits change; the other mode and the firmware's bits stay as the mouse has them.
bool ApplyDownshift(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    s.sensorTuning = SensorTuningCodes::WithDownshift(s.sensorTuning, value.number);
    return true;
}

bool ApplySmoothing(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    // Starts from the sensorTuning already in the record, which ApplyDownshift may just have
    // changed, so both keys given in one command take effect.
    s.sensorTuning = SensorTuningCodes::WithSmoothing(s.sensorTuning, value.number);
    return true;
}

} // namespace SensorSetKeys
