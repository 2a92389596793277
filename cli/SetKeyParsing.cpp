#include "cli/SetKeyParsing.h"

#include "rules/CpiRules.h"
#include "rules/LeadingInteger.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>

namespace {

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
    return static_cast<uint32_t>(std::min<uint64_t>(n.magnitude, std::numeric_limits<uint32_t>::max()));
}

QString KeyName(const SetKey& key) {
    return Latin(key.name);
}

QString AdjustedNote(const SetKey& key, const QString& what, long long given, long long stored, long long low,
                     long long high) {
    const QString how = given < low || given > high ? QStringLiteral("held to") : QStringLiteral("rounded to");
    return QStringLiteral("%1: %2%3 %4 %5").arg(KeyName(key), what, QString::number(given), how).arg(stored);
}

bool Refuse(const SetKey& key, QString* problem) {
    *problem = QStringLiteral("%1 takes %2").arg(KeyName(key), key.accepted(key));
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
        notes << AdjustedNote(key, both ? QString() : QStringLiteral("X "), givenX, x, kMinCpi, kMaxCpi);
    if (y != givenY && !both)
        notes << AdjustedNote(key, QStringLiteral("Y "), givenY, y, kMinCpi, kMaxCpi);
    return true;
}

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
