/*
 * Turns the text given for a click filter key into a value and stores it in the settings record.
 * Parsing and applying are separate steps that meet in SetValue, so a refused text never reaches
 * the record.
 */
#include "cli/FilterSetKeys.h"

#include "cli/SetKeyParsing.h"
#include "rules/MulticlickRules.h"
#include "rules/StoreRules.h"

namespace FilterSetKeys {

bool ApplySlamclick(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    StoreRules::SetFeatureBit(s.featureFlags, kSlamclickFilterBit, value.number != 0);
    return true;
}

QString MulticlickValues(const SetKey& key) {
    using namespace MulticlickRows;
    QString values = QStringLiteral("%1..%2").arg(kMinValue).arg(kMaxValue);
    // Only buttons with a switch-mode list also offer its names; the others show the bare number
    // range.
    if (HasSpdtList(key.index))
        values += QLatin1Char('|') + JoinNames(kSpdtItems);
    return values;
}

bool ParseMulticlick(const SetKey& key, const QString& text, SetValue& value, QStringList& notes, QString* problem) {
    using namespace MulticlickRows;
    const QString trimmed = text.trimmed();
    if (IsDigits(trimmed)) {
        // The -1 tells ApplyMulticlick to take x. A number that ValueFromText changed is still
        // accepted, with a note naming both the typed and the stored value.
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
    // A reference, because a switch mode is encoded from the byte's old content, which is read
    // before the assignment replaces it.
    uint8_t& stored = s.button[key.index].multiclickFilter;
    // "OFF" gives the row its value back: the one it shows, which is the default while a mode held it.
    stored = value.number < 0 ? static_cast<uint8_t>(value.x)
                              : ByteFromSpdt(value.number, ValueFromByte(stored, HasSpdtList(key.index)));
    return true;
}

} // namespace FilterSetKeys
