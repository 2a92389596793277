#pragma once

#include "cli/SetKeys.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// How `set` reads the text after '=', for every kind of key: names matched loosely, numbers of digits, CPI
// pairs, on/off, and the wording of its notes and refusals.

inline QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// Names are matched ignoring case and the blanks around them; where that finds nothing, blanks, '-', '_' and '/'
// inside the name do not count either, so that "ripple-control-on" and "Page_Up" need no quotes.
bool SameName(const QString& given, const QString& name);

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

// A name as the help, the messages and the shell's completion offer it: lower case, a '-' for each blank
// ("Force Off" is "force-off"), so that it pastes without quotes; SameName reads it back as the name.
QString DashedName(const QString& name);

// The names as the help lists them: "a|b|c", each dashed.
template <typename Names> QString JoinNames(const Names& names) {
    QStringList list;
    for (const char* name : names)
        list << DashedName(Latin(name));
    return list.join(QLatin1Char('|'));
}

bool IsDigits(const QString& text);
// A number of digits, a very long one standing for "far too big".
uint32_t DigitsValue(const QString& text);

QString KeyName(const SetKey& key);
// "cpi2: 805 rounded to 810" or "cpi2: 40000 held to 30000"; with an axis ("X"), "cpi2: X 805 rounded to 810".
QString AdjustedNote(const SetKey& key, const QString& axis, long long given, long long stored, long long low,
                     long long high);
// Sets *problem to "KEY takes VALUES" and returns false, for a parser to return.
bool Refuse(const SetKey& key, QString* problem);

// "800" or "800x1600", each number rounded by rule; notes for the numbers the rule changed. False when the
// text is no such pair.
bool ParseCpiPair(const SetKey& key, const QString& text, uint32_t (*round)(uint32_t), uint32_t& x, uint32_t& y,
                  QStringList& notes);

// on/off keys: number is 1 for on, 0 for off.
SetKeyValues OnOffValues;
SetKeyParser ParseOnOff;
