#include "cli/CpiSetKeys.h"

#include "cli/SetKeyParsing.h"
#include "rules/CpiRules.h"
#include "rules/StoreRules.h"
#include <QCoreApplication>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

} // namespace

namespace CpiSetKeys {

QString LevelValues(const SetKey&) {
    return QStringLiteral("1|2|3|4");
}

QString StageValues(const SetKey&) {
    //: The values of activeCpiStage in 'vexilctl set --help'; keep 1|2|3|4 and cpiLevels (a key) as they are.
    return Text::tr("1|2|3|4 (up to cpiLevels)");
}

bool ParseOneToFour(const SetKey& key, const QString& text, SetValue& value, QStringList&, QString* problem) {
    const QString trimmed = text.trimmed();
    // The digit test comes first, so DigitsValue is not asked about other text. " 2 " passes as 2;
    // "0" is refused.
    if (!IsDigits(trimmed) || DigitsValue(trimmed) < 1 || DigitsValue(trimmed) > kCpiStageCount)
        return Refuse(key, problem);
    value.number = static_cast<int>(DigitsValue(trimmed));
    return true;
}

bool ApplyLevels(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    // The rule takes a list index counted from 0: 3 levels go in as index 2.
    s.cpiStageCount = StoreRules::CpiStageCountFromIndex(value.number - 1, s.cpiStageCount);
    return true;
}

bool ApplyActiveStage(const SetKey& key, const SetValue& value, MouseSettings& s, QString* problem) {
    // The window offers a radio button for each stage it shows, and it shows as many as the level list says.
    const int levels = StoreRules::CpiLevelsIndex(s.cpiStageCount) + 1;
    if (value.number > levels) {
        //: A problem of 'vexilctl set': %1 the key (activeCpiStage), %2 the number of levels, 1 to 4; cpiLevels is a
        //: key.
        *problem = Text::tr("%1: the mouse has %2 CPI level(s); choose a stage up to %2, or set cpiLevels too")
                       .arg(KeyName(key))
                       .arg(levels);
        return false;
    }
    s.activeCpiStage = static_cast<uint8_t>(value.number - 1);
    return true;
}

QString CpiValues(const SetKey&) {
    //: The values of cpi1..cpi4 in 'vexilctl set --help': keep X and XxY (what is typed), %1..%2 the range.
    return Text::tr("X or XxY, %1..%2 (steps of 10 up to 10000, of 50 above)").arg(kMinCpi).arg(kMaxCpi);
}

bool ParseStageCpi(const SetKey& key, const QString& text, SetValue& value, QStringList& notes, QString* problem) {
    return ParseCpiPair(key, text, &RoundStageCpi, value.x, value.y, notes) || Refuse(key, problem);
}

bool ApplyStageCpi(const SetKey& key, const SetValue& value, MouseSettings& s, QString*) {
    StoreRules::StoreStage(s.cpiStage[key.index], value.x, value.y);
    return true;
}

} // namespace CpiSetKeys
