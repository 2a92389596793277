#include "cli/SetKeys.h"

#include "cli/SettingsReport.h"
#include "rules/ButtonActions.h"
#include "rules/CpiRules.h"
#include "rules/KeyTables.h"
#include "rules/LeadingInteger.h"
#include "rules/MulticlickRules.h"
#include "rules/SensorOptions.h"
#include "rules/SensorTuningCodes.h"
#include "rules/StoreRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>

namespace {

using StoreRules::FlagByte;

// ---- reading names and numbers

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// Names are matched ignoring case and the blanks around them; where that finds nothing, blanks, '-', '_' and '/'
// inside the name do not count either, so that "ripple-control-on" and "Page_Up" need no quotes.
QString Loose(const QString& text) {
    QString loose = text.toLower();
    loose.remove(QRegularExpression(QStringLiteral("[ _/-]")));
    return loose;
}

bool SameName(const QString& given, const QString& name) {
    if (given.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    const QString loose = Loose(given);
    return !loose.isEmpty() && loose == Loose(name);
}

// The position of text among the names; -1 when it is none of them.
template <typename Names> int FindName(const QString& text, const Names& names) {
    int index = 0;
    for (const char* name : names) {
        if (SameName(text, Latin(name)))
            return index;
        ++index;
    }
    return -1;
}

template <typename Names> QString JoinNames(const Names& names) {
    QStringList list;
    for (const char* name : names)
        list << Latin(name);
    return list.join(QLatin1Char('|'));
}

bool IsDigits(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// A number of digits, a very long one standing for "far too big".
uint32_t DigitsValue(const QString& text) {
    const LeadingInteger n = ScanLeadingInteger(text.toStdString(), LeadingSign::DigitsOnly);
    return static_cast<uint32_t>(std::min<uint64_t>(n.magnitude, std::numeric_limits<uint32_t>::max()));
}

QString KeyName(const SetKey& key) {
    return Latin(key.name);
}

// "cpi2: 805 rounded to 810" or "cpi2: 40000 held to 30000".
QString AdjustedNote(const SetKey& key, const QString& what, long long given, long long stored, long long low,
                     long long high) {
    const QString how = given < low || given > high ? QStringLiteral("held to") : QStringLiteral("rounded to");
    return QStringLiteral("%1: %2%3 %4 %5").arg(KeyName(key), what, QString::number(given), how).arg(stored);
}

bool Refuse(const SetKey& key, QString* problem) {
    *problem = QStringLiteral("%1 takes %2").arg(KeyName(key), key.accepted(key));
    return false;
}

// ---- on/off

QString OnOffValues(const SetKey&) {
    return QStringLiteral("on|off");
}

bool ParseOnOff(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    const int index = FindName(text, std::array<const char*, 2>{"off", "on"});
    if (index < 0)
        return Refuse(key, problem);
    value.number = index;
    return true;
}

bool ApplyLiftOffLed(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    s.ledOnLiftOff = StoreRules::LedOnLiftOffFromDisabled(value.number == 0);
    return true;
}

bool ApplyAngleSnapping(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    s.angleSnapping = FlagByte(value.number != 0);
    return true;
}

bool ApplyMotionSync(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    s.motionSync = FlagByte(value.number != 0);
    return true;
}

bool ApplyMaxSensorFps(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    s.forceMaxSensorFps = FlagByte(value.number != 0);
    return true;
}

bool ApplySlamclick(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    StoreRules::SetFeatureBit(s.featureFlags, kSlamclickFilterBit, value.number != 0);
    return true;
}

bool ApplyLeftHanded(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    const bool on = value.number != 0;
    if (IsLeftHanded(s) == on)
        return true;
    // The exchange moves the multiclick filters with the entries, but "APPLY" stores the "Buttons" page's
    // filters after it, so in what the mouse receives each filter stays with its physical button.
    const uint8_t leftFilter = s.button[kSlotLeft].multiclickFilter;
    const uint8_t rightFilter = s.button[kSlotRight].multiclickFilter;
    SetLeftHanded(s, on);
    s.button[kSlotLeft].multiclickFilter = leftFilter;
    s.button[kSlotRight].multiclickFilter = rightFilter;
    return true;
}

// ---- the "Basic" page's lists

QString PollingValues(const SetKey&) {
    QStringList rates;
    for (const char* item : SensorOptions::kPollingItems)
        rates << Latin(item).chopped(2);
    return rates.join(QLatin1Char('|')) + QStringLiteral(" (Hz)");
}

bool ParsePolling(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    QString rate = text.trimmed();
    if (rate.endsWith(QStringLiteral("hz"), Qt::CaseInsensitive))
        rate.chop(2);
    value.number = FindName(rate + QStringLiteral("Hz"), SensorOptions::kPollingItems);
    return value.number >= 0 || Refuse(key, problem);
}

bool ApplyPolling(const SetKey& key, const SetValue& value, MouseSettings& s, QString* problem) {
    // The window locks its polling list while the mouse is in limited mode.
    if (SensorOptions::IsLimited(s)) {
        *problem = QStringLiteral("%1: the mouse is in limited mode, where it runs at 125Hz; its polling rate "
                                  "cannot be changed")
                       .arg(KeyName(key));
        return false;
    }
    s.pollingRateCode = SensorOptions::PollingCodeFromIndex(value.number);
    return true;
}

QString LiftOffValues(const SetKey&) {
    auto distances = [](std::span<const char* const> items) {
        QStringList list;
        for (const char* item : items)
            list << Latin(item).chopped(2);
        return list.join(QLatin1Char('|'));
    };
    return QStringLiteral("%1 (mm); in limited mode %2")
        .arg(distances(SensorOptions::LiftOffItems(false)), distances(SensorOptions::LiftOffItems(true)));
}

QString LiftOffItem(int tenths) {
    return QStringLiteral("%1.%2mm").arg(tenths / 10).arg(tenths % 10);
}

// number: the distance in tenths of a millimetre.
bool ParseLiftOff(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    static const QRegularExpression distance(QStringLiteral("^([0-9])(?:\\.([0-9]))?(?:mm)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = distance.match(text.trimmed());
    if (!match.hasMatch())
        return Refuse(key, problem);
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
        QStringList distances;
        for (const char* item : SensorOptions::LiftOffItems(limited))
            distances << Latin(item).chopped(2);
        *problem = QStringLiteral("%1: the mouse is %2 limited mode, where it offers %3 (mm)")
                       .arg(KeyName(key), limited ? QStringLiteral("in") : QStringLiteral("not in"),
                            distances.join(QLatin1Char('|')));
        return false;
    }
    s.lodCode = SensorOptions::LiftOffCodeFromIndex(index, limited);
    return true;
}

QString LevelValues(const SetKey&) {
    return QStringLiteral("1|2|3|4");
}

QString StageValues(const SetKey&) {
    return QStringLiteral("1|2|3|4 (up to cpiLevels)");
}

bool ParseOneToFour(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    const QString trimmed = text.trimmed();
    if (!IsDigits(trimmed) || DigitsValue(trimmed) < 1 || DigitsValue(trimmed) > kCpiStageCount)
        return Refuse(key, problem);
    value.number = static_cast<int>(DigitsValue(trimmed));
    return true;
}

bool ApplyLevels(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    s.cpiStageCount = StoreRules::CpiStageCountFromIndex(value.number - 1, s.cpiStageCount);
    return true;
}

bool ApplyActiveStage(const SetKey& key, const SetValue& value, MouseSettings& s, QString* problem) {
    // The window offers a radio button for each stage it shows, and it shows as many as the level list says.
    const int levels = StoreRules::CpiLevelsIndex(s.cpiStageCount) + 1;
    if (value.number > levels) {
        *problem = QStringLiteral("%1: the mouse has %2 CPI level(s); choose a stage up to %2, or set cpiLevels too")
                       .arg(KeyName(key))
                       .arg(levels);
        return false;
    }
    s.activeCpiStage = static_cast<uint8_t>(value.number - 1);
    return true;
}

// ---- CPI values

QString CpiValues(const SetKey&) {
    return QStringLiteral("X or XxY, %1..%2 (steps of 10 up to 10000, of 50 above)").arg(kMinCpi).arg(kMaxCpi);
}

// "800" or "800x1600", each number rounded by rule; notes for the numbers the rule changed.
bool ParseCpiPair(const SetKey& key, const QString& text, uint32_t (*round)(uint32_t), uint32_t& x, uint32_t& y,
                  QStringList& notes) {
    static const QRegularExpression pair(QStringLiteral("^([0-9]+)(?:[xX]([0-9]+))?$"));
    const QRegularExpressionMatch match = pair.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const uint32_t givenX = DigitsValue(match.captured(1));
    const uint32_t givenY = match.captured(2).isEmpty() ? givenX : DigitsValue(match.captured(2));
    x = round(givenX);
    y = round(givenY);
    const bool both = match.captured(2).isEmpty();
    if (x != givenX)
        notes << AdjustedNote(key, both ? QString() : QStringLiteral("X "), givenX, x, kMinCpi, kMaxCpi);
    if (y != givenY && !both)
        notes << AdjustedNote(key, QStringLiteral("Y "), givenY, y, kMinCpi, kMaxCpi);
    return true;
}

bool ParseStageCpi(const SetKey& key, const QString& text, SetValue& value, QStringList& notes, QString* problem) {
    return ParseCpiPair(key, text, &RoundStageCpi, value.x, value.y, notes) || Refuse(key, problem);
}

bool ApplyStageCpi(const SetKey& key, const SetValue& value, MouseSettings& s, QString*) {
    StoreRules::StoreStage(s.cpiStage[key.index], value.x, value.y);
    return true;
}

// ---- the "Advanced Sensor" page

QString AngleValues(const SetKey&) {
    return QStringLiteral("%1..%2").arg(SensorTuningCodes::kAngleMin).arg(SensorTuningCodes::kAngleMax);
}

bool ParseAngle(const SetKey& key, const QString& text, SetValue& value, QStringList& notes, QString* problem) {
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    const std::optional<int> angle =
        integer.match(trimmed).hasMatch() ? SensorTuningCodes::AngleFromText(trimmed.toStdString()) : std::nullopt;
    if (!angle)
        return Refuse(key, problem);
    value.number = *angle;
    const LeadingInteger given = ScanLeadingInteger(trimmed.toStdString());
    const long long magnitude = static_cast<long long>(given.magnitude);
    const long long typed = given.negative ? -magnitude : magnitude;
    if (typed != *angle)
        notes << AdjustedNote(key, QString(), typed, *angle, SensorTuningCodes::kAngleMin,
                              SensorTuningCodes::kAngleMax);
    return true;
}

bool ApplyAngle(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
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
    using namespace SensorTuningCodes;
    const auto code = static_cast<uint8_t>(DownshiftCodeFromIndex(value.number) << kDownshiftShift);
    s.sensorTuning = static_cast<uint8_t>((s.sensorTuning & ~kDownshiftMask) | code);
    return true;
}

bool ApplySmoothing(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    using namespace SensorTuningCodes;
    s.sensorTuning = static_cast<uint8_t>((s.sensorTuning & ~kSmoothingMask) | SmoothingCodeFromIndex(value.number));
    return true;
}

// ---- the "Buttons" page

QString MulticlickValues(const SetKey& key) {
    using namespace MulticlickRows;
    QString values = QStringLiteral("%1..%2").arg(kMinValue).arg(kMaxValue);
    if (HasSpdtList(key.index))
        values += QLatin1Char('|') + JoinNames(kSpdtItems);
    return values;
}

// number: the switch-mode list's position, or -1 for a filter value (in x).
bool ParseMulticlick(const SetKey& key, const QString& text, SetValue& value, QStringList& notes, QString* problem) {
    using namespace MulticlickRows;
    const QString trimmed = text.trimmed();
    if (IsDigits(trimmed)) {
        value.number = -1;
        value.x = static_cast<uint32_t>(*ValueFromText(trimmed.toStdString()));
        if (value.x != DigitsValue(trimmed))
            notes << AdjustedNote(key, QString(), DigitsValue(trimmed), value.x, kMinValue, kMaxValue);
        return true;
    }
    value.number = HasSpdtList(key.index) ? FindName(trimmed, kSpdtItems) : -1;
    return value.number >= 0 || Refuse(key, problem);
}

bool ApplyMulticlick(const SetKey& key, const SetValue& value, MouseSettings& s, QString*) {
    using namespace MulticlickRows;
    uint8_t& stored = s.button[key.index].multiclickFilter;
    // "OFF" gives the row its value back: the one it shows, which is the default while a mode held it.
    stored = value.number < 0 ? static_cast<uint8_t>(value.x)
                              : ByteFromSpdt(value.number, ValueFromByte(stored, HasSpdtList(key.index)));
    return true;
}

// ---- the "Button Mapping" page

bool IsWheel(const SetKey& key) {
    return key.index >= kSlotWheelUp;
}

QString ActionValues(const SetKey& key) {
    QStringList values;
    for (const AssignableAction& action : AssignableActions()) {
        if (action.HasFixedCodes())
            values << Latin(action.menuText);
    }
    if (!IsWheel(key))
        values << QStringLiteral("fixed-cpi:X[xY]");
    values << QStringLiteral("key:[ctrl+][shift+][win+][alt+]NAME");
    return values.join(QLatin1Char('|'));
}

// The key table also names the three mouse buttons and Fn, which no keyboard reports to the window's key
// dialog: stored as a key they would be usages of other keys (the middle button's code is the usage of A).
bool IsCapturableKey(uint16_t vk) {
    return vk != 0x01 && vk != 0x02 && vk != 0x04 && vk != 0xFF;
}

// Plain keys before the keypad's, so that "1" or "-" names the key of the main block.
uint16_t FindVirtualKey(const QString& name) {
    constexpr uint16_t kKeypadFirst = 0x60;
    constexpr uint16_t kKeypadEnd = 0x70;
    std::vector<uint16_t> order;
    for (uint16_t vk = 1; vk <= 0xFF; ++vk) {
        if ((vk < kKeypadFirst || vk >= kKeypadEnd) && IsCapturableKey(vk))
            order.push_back(vk);
    }
    for (uint16_t vk = kKeypadFirst; vk < kKeypadEnd; ++vk)
        order.push_back(vk);
    for (bool loose : {false, true}) {
        for (uint16_t vk : order) {
            const std::string_view keyName = VirtualKeyName(vk);
            if (keyName.empty())
                continue;
            const QString text = QString::fromUtf8(keyName.data(), static_cast<qsizetype>(keyName.size()));
            const bool same =
                loose ? SameName(name, text) : name.trimmed().compare(text.trimmed(), Qt::CaseInsensitive) == 0;
            if (same)
                return vk;
        }
    }
    return 0;
}

// "key:ctrl+shift+A": the modifiers in front, each ending in '+', then a name of the key table.
bool ParseKeyAssignment(const QString& text, ButtonEntry& entry) {
    struct Prefix {
        const char* text;
        uint8_t bit;
    };
    constexpr std::array<Prefix, 4> kPrefixes{{{"ctrl+", KeyModifier::Ctrl},
                                               {"shift+", KeyModifier::Shift},
                                               {"win+", KeyModifier::Win},
                                               {"alt+", KeyModifier::Alt}}};
    QString rest = text;
    uint8_t modifiers = 0;
    for (bool found = true; found;) {
        found = false;
        for (const Prefix& prefix : kPrefixes) {
            const QString p = Latin(prefix.text);
            // "ctrl++" is Ctrl with the "+" key: a prefix needs a name after it.
            if (rest.size() > p.size() && rest.startsWith(p, Qt::CaseInsensitive)) {
                rest = rest.mid(p.size());
                modifiers |= prefix.bit;
                found = true;
            }
        }
    }
    const uint16_t vk = FindVirtualKey(rest);
    if (vk == 0)
        return false;
    EncodeKeyAssignment(entry, vk, modifiers);
    return true;
}

bool ParseAction(const SetKey& key, const QString& text, SetValue& value, QStringList& notes, QString* problem) {
    const QString trimmed = text.trimmed();
    const QString fixedCpi = QStringLiteral("fixed-cpi:");
    const QString keyPrefix = QStringLiteral("key:");
    if (trimmed.startsWith(fixedCpi, Qt::CaseInsensitive)) {
        uint32_t x = 0;
        uint32_t y = 0;
        if (IsWheel(key)) {
            *problem = QStringLiteral("%1: FIXED CPI is not offered for the wheel; %1 takes %2")
                           .arg(KeyName(key), ActionValues(key));
            return false;
        }
        if (!ParseCpiPair(key, trimmed.mid(fixedCpi.size()), &RoundFixedCpi, x, y, notes)) {
            *problem = QStringLiteral("%1: fixed-cpi takes X or XxY, %2..%3 (steps of 10)")
                           .arg(KeyName(key))
                           .arg(kMinCpi)
                           .arg(kMaxCpi);
            return false;
        }
        AssignFixedCpi(value.action, x, y);
        return true;
    }
    if (trimmed.startsWith(keyPrefix, Qt::CaseInsensitive)) {
        if (ParseKeyAssignment(trimmed.mid(keyPrefix.size()), value.action))
            return true;
        *problem = QStringLiteral("%1: '%2' names no key; key: takes [ctrl+][shift+][win+][alt+] and a key name "
                                  "such as A, F5, Space, Page Up, Left Shift or Volume Up")
                       .arg(KeyName(key), trimmed.mid(keyPrefix.size()));
        return false;
    }
    for (const AssignableAction& action : AssignableActions()) {
        if (action.HasFixedCodes() && SameName(trimmed, Latin(action.menuText))) {
            AssignAction(value.action, action);
            return true;
        }
    }
    return Refuse(key, problem);
}

bool ApplyAction(const SetKey& key, const SetValue& value, MouseSettings& s, QString* problem) {
    // The window edits the left button's entry only in left-handed mode and the right button's only outside
    // it; the other one clicks left.
    const bool leftHanded = IsLeftHanded(s);
    if (key.index == kSlotLeft && !leftHanded) {
        *problem = QStringLiteral("%1: the left button clicks LEFT CLICK unless left-handed mode is on (add "
                                  "leftHanded=on)")
                       .arg(KeyName(key));
        return false;
    }
    if (key.index == kSlotRight && leftHanded) {
        *problem = QStringLiteral("%1: in left-handed mode the right button clicks LEFT CLICK (add leftHanded=off)")
                       .arg(KeyName(key));
        return false;
    }
    ButtonEntry& entry = s.button[key.index];
    const uint8_t filter = entry.multiclickFilter;
    entry = value.action;
    entry.multiclickFilter = filter;
    return true;
}

// The table. Rows are applied in this order: the level count before the active stage, the handedness before
// the buttons.
const std::array<SetKey, 29> kSetKeys{{
    {"pollingRate", "", "pollingRate", 0, false, &PollingValues, &ParsePolling, &ApplyPolling},
    {"liftOff", "", "liftOff", 0, false, &LiftOffValues, &ParseLiftOff, &ApplyLiftOff},
    {"liftOffLed", "", "liftOffLed", 0, false, &OnOffValues, &ParseOnOff, &ApplyLiftOffLed},
    {"angleSnapping", "", "angleSnapping", 0, false, &OnOffValues, &ParseOnOff, &ApplyAngleSnapping},
    {"cpiLevels", "", "cpiLevels", 0, false, &LevelValues, &ParseOneToFour, &ApplyLevels},
    {"activeCpiStage", "", "activeCpiStage", 0, false, &StageValues, &ParseOneToFour, &ApplyActiveStage},
    {"cpi1", "cpiStage", "1", 0, false, &CpiValues, &ParseStageCpi, &ApplyStageCpi},
    {"cpi2", "cpiStage", "2", 1, false, &CpiValues, &ParseStageCpi, &ApplyStageCpi},
    {"cpi3", "cpiStage", "3", 2, false, &CpiValues, &ParseStageCpi, &ApplyStageCpi},
    {"cpi4", "cpiStage", "4", 3, false, &CpiValues, &ParseStageCpi, &ApplyStageCpi},
    {"motionSync", "", "motionSync", 0, false, &OnOffValues, &ParseOnOff, &ApplyMotionSync},
    {"maxSensorFps", "", "maxSensorFps", 0, false, &OnOffValues, &ParseOnOff, &ApplyMaxSensorFps},
    {"angleTuning", "", "angleTuning", 0, false, &AngleValues, &ParseAngle, &ApplyAngle},
    {"cpiDownshift", "", "cpiDownshift", 0, false, &DownshiftValues, &ParseDownshift, &ApplyDownshift},
    {"smoothing", "", "smoothing", 0, false, &SmoothingValues, &ParseSmoothing, &ApplySmoothing},
    {"slamclickFilter", "", "slamclickFilter", 0, false, &OnOffValues, &ParseOnOff, &ApplySlamclick},
    {"multiclickFilter.left", "multiclickFilter", "left", kSlotLeft, true, &MulticlickValues, &ParseMulticlick,
     &ApplyMulticlick},
    {"multiclickFilter.right", "multiclickFilter", "right", kSlotRight, true, &MulticlickValues, &ParseMulticlick,
     &ApplyMulticlick},
    {"multiclickFilter.middle", "multiclickFilter", "middle", kSlotMiddle, true, &MulticlickValues, &ParseMulticlick,
     &ApplyMulticlick},
    {"multiclickFilter.forward", "multiclickFilter", "forward", kSlotForward, true, &MulticlickValues, &ParseMulticlick,
     &ApplyMulticlick},
    {"multiclickFilter.back", "multiclickFilter", "back", kSlotBack, true, &MulticlickValues, &ParseMulticlick,
     &ApplyMulticlick},
    {"leftHanded", "", "leftHanded", 0, false, &OnOffValues, &ParseOnOff, &ApplyLeftHanded},
    {"button.left", "button", "left", kSlotLeft, false, &ActionValues, &ParseAction, &ApplyAction},
    {"button.right", "button", "right", kSlotRight, false, &ActionValues, &ParseAction, &ApplyAction},
    {"button.middle", "button", "middle", kSlotMiddle, false, &ActionValues, &ParseAction, &ApplyAction},
    {"button.forward", "button", "forward", kSlotForward, false, &ActionValues, &ParseAction, &ApplyAction},
    {"button.back", "button", "back", kSlotBack, false, &ActionValues, &ParseAction, &ApplyAction},
    {"button.wheelUp", "button", "wheelUp", kSlotWheelUp, false, &ActionValues, &ParseAction, &ApplyAction},
    {"button.wheelDown", "button", "wheelDown", kSlotWheelDown, false, &ActionValues, &ParseAction, &ApplyAction},
}};

} // namespace

std::span<const SetKey> SetKeys() {
    return kSetKeys;
}

const SetKey* FindSetKey(const QString& name) {
    for (const SetKey& key : kSetKeys) {
        if (name.compare(Latin(key.name), Qt::CaseInsensitive) == 0)
            return &key;
    }
    return nullptr;
}

SetParseResult ParseSetArguments(const QStringList& arguments) {
    SetParseResult result;
    for (const QString& text : arguments) {
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals < 0) {
            result.problems << QStringLiteral("'%1' is not KEY=VALUE").arg(text);
            continue;
        }
        SetArgument argument;
        argument.text = text;
        argument.key = FindSetKey(text.left(equals).trimmed());
        if (argument.key == nullptr) {
            result.problems
                << QStringLiteral("unknown key '%1' (see 'vexilctl set --help' for the keys)").arg(text.left(equals));
            continue;
        }
        const bool twice = std::any_of(result.arguments.begin(), result.arguments.end(),
                                       [&](const SetArgument& earlier) { return earlier.key == argument.key; });
        if (twice) {
            result.problems << QStringLiteral("%1 is given twice").arg(KeyName(*argument.key));
            continue;
        }
        QString problem;
        if (!argument.key->parse(*argument.key, text.mid(equals + 1), argument.value, argument.notes, &problem)) {
            result.problems << QStringLiteral("'%1': %2").arg(text, problem);
            // Kept, so that the same key given again is still reported as given twice.
        }
        result.arguments.push_back(std::move(argument));
    }
    std::stable_sort(result.arguments.begin(), result.arguments.end(),
                     [](const SetArgument& a, const SetArgument& b) { return a.key < b.key; });
    if (!result.problems.isEmpty())
        result.arguments.clear();
    return result;
}

SetApplyResult ApplySetArguments(const std::vector<SetArgument>& arguments, const MouseSettings& mouse,
                                 bool acknowledgeMulticlick) {
    SetApplyResult result{mouse, {}};
    auto applyAll = [&](MouseSettings& s, QStringList* problems) {
        for (const SetArgument& argument : arguments) {
            const SetKey& key = *argument.key;
            QString problem;
            if (!key.apply(key, argument.value, s, &problem) && problems != nullptr)
                *problems << problem;
        }
        if (acknowledgeMulticlick)
            s.multiclickAcknowledged = 1;
    };

    // Judged on the record as the mouse holds it: what the user asks to change.
    MouseSettings edited = mouse;
    applyAll(edited, &result.problems);
    const bool multiclickChanged = std::any_of(arguments.begin(), arguments.end(), [&](const SetArgument& argument) {
        const size_t i = argument.key->index;
        return argument.key->multiclick && edited.button[i].multiclickFilter != mouse.button[i].multiclickFilter;
    });
    if (multiclickChanged && !acknowledgeMulticlick && mouse.multiclickAcknowledged != 1)
        result.problems << QStringLiteral(
            "changing a multiclick filter needs the acknowledgement the window asks for: \"I understand that the "
            "Multiclick Filter is not a traditional debounce slider, lower values don't affect click latency.\" "
            "Add --acknowledge-multiclick to give it");
    if (!result.problems.isEmpty() || !SettingsDiffer(mouse, edited))
        return result;

    // What goes out is what "APPLY" sends after these edits: the pages store every control they show, so a value
    // the mouse holds off a page's scale (an LED byte of 7, an unrounded CPI value, a smoothing code of 3...)
    // is written as the page shows it, never sent back beside the new values.
    result.settings = StoreRules::AsStoredByPages(mouse);
    applyAll(result.settings, nullptr);
    return result;
}

QStringList DescribeSetChanges(const MouseSettings& before, const MouseSettings& after,
                               const std::vector<SetArgument>& arguments) {
    const std::vector<ReadableRow> old = ReadableSettings(before);
    const std::vector<ReadableRow> now = ReadableSettings(after);
    QStringList lines;
    for (size_t i = 0; i < now.size() && i < old.size(); ++i) {
        const ReadableRow& row = now[i];
        const bool given = std::any_of(arguments.begin(), arguments.end(), [&row](const SetArgument& argument) {
            return row.group == Latin(argument.key->readableGroup) && row.key == Latin(argument.key->readableKey);
        });
        if (old[i].text != row.text)
            lines << QStringLiteral("%1: %2 -> %3").arg(row.label, old[i].text, row.text);
        else if (given)
            lines << QStringLiteral("%1: %2 (unchanged)").arg(row.label, row.text);
    }
    return lines;
}

QString SetKeysHelp() {
    QString text = QStringLiteral("Keys (any case; in names, '-' or '_' may stand for a blank):\n");
    for (const SetKey& key : kSetKeys)
        text += QStringLiteral("  %1=%2\n").arg(KeyName(key), key.accepted(key));
    return text;
}
