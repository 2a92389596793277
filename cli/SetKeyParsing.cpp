#include "cli/SetKeyParsing.h"

#include "rules/CpiRules.h"
#include "rules/LeadingInteger.h"

#include <QRegularExpression>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <limits>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

QString Loose(const QString& text) {
    QString loose = text.toLower();
    loose.remove(QRegularExpression(QStringLiteral("[ _/-]")));
    return loose;
}

} // namespace

bool SameName(const QString& given, const QString& name) {
    if (given.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    const QString loose = Loose(given);
    // Text made only of separators, such as "--", reduces to nothing and must not match a name
    // that does the same.
    return !loose.isEmpty() && loose == Loose(name);
}

QString DashedName(const QString& name) {
    return name.trimmed().toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

bool IsDigits(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

uint32_t DigitsValue(const QString& text) {
    const LeadingInteger n = ScanLeadingInteger(text.toStdString(), LeadingSign::DigitsOnly);
    // Capping keeps a long number large: 5000000000 becomes 4294967295 instead of wrapping to
    // 705032704.
    return static_cast<uint32_t>(std::min<uint64_t>(n.magnitude, std::numeric_limits<uint32_t>::max()));
}

QString KeyName(const SetKey& key) {
    return Latin(key.name);
}

QString AdjustedNote(const SetKey& key, const QString& axis, long long given, long long stored, long long low,
                     long long high) {
    const bool held = given < low || given > high;
    const QString typed = QString::number(given);
    const QString kept = QString::number(stored);
    if (axis.isEmpty())
        //: A note of 'vexilctl set': %1 the key (cpi2), %2 the value given, %3 the nearest one the mouse takes.
        return (held ? Text::tr("%1: %2 held to %3") : Text::tr("%1: %2 rounded to %3")).arg(KeyName(key), typed, kept);
    //: A note of 'vexilctl set': %1 the key (cpi2), %2 the axis (X or Y), %3 the value given, %4 the nearest one the
    //: mouse takes.
    return (held ? Text::tr("%1: %2 %3 held to %4") : Text::tr("%1: %2 %3 rounded to %4"))
        .arg(KeyName(key), axis, typed, kept);
}

bool Refuse(const SetKey& key, QString* problem) {
    //: A problem of 'vexilctl set': %1 the key, %2 the values it takes ("on|off").
    *problem = Text::tr("%1 takes %2").arg(KeyName(key), key.accepted(key));
    return false;
}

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
    // One number stands for both axes: its note names no axis, and is given once.
    const bool both = match.captured(2).isEmpty();
    if (x != givenX)
        notes << AdjustedNote(key, both ? QString() : QStringLiteral("X"), givenX, x, kMinCpi, kMaxCpi);
    if (y != givenY && !both)
        notes << AdjustedNote(key, QStringLiteral("Y"), givenY, y, kMinCpi, kMaxCpi);
    return true;
}

QString OnOffValues(const SetKey&) {
    return QStringLiteral("on|off");
}

bool ParseOnOff(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    // The order carries the meaning: the position found is stored as the value, so "off" must stay
    // at 0 and "on" at 1.
    const int index = FindName(text, std::array<const char*, 2>{"off", "on"});
    if (index < 0)
        return Refuse(key, problem);
    value.number = index;
    return true;
}
