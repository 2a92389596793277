#pragma once

#include "device/MouseSettings.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <span>
#include <vector>

// The settings `set` changes: one table of keys, each row naming its key, the values it accepts (as the help
// and the error messages show them), how the value is read and how it goes into the record. The parser, the
// help and the change report all follow this table (cli/SetKeys.cpp); a new key is one more row there, and a
// new kind of value adds its functions to the file of what it describes.

// What one value stands for once read. Which members a key uses is its own business.
struct SetValue {
    int number = 0; // on/off as 1/0, a level count or stage, a list position, an angle, a multiclick value
    uint32_t x = 0; // a stage's CPI
    uint32_t y = 0;
    ButtonEntry action{}; // a button's action (the four action members)
};

struct SetKey;

// The three jobs of a key, each a plain function so that a row names them. The files of each kind of key
// (SensorSetKeys, CpiSetKeys, FilterSetKeys, ButtonSetKeys) declare theirs with these types.
// The accepted values, as the help and the error messages show them.
using SetKeyValues = QString(const SetKey& key);
// Reads the text after '='; false with *problem saying why when it is none of the accepted values. A value
// that is accepted but rounded or held to its range adds a note.
using SetKeyParser = bool(const SetKey& key, const QString& text, SetValue& value, QStringList& notes,
                          QString* problem);
// Puts the value into the record; false with *problem when this mouse, as it is now, does not allow it.
using SetKeyApplier = bool(const SetKey& key, const SetValue& value, MouseSettings& settings, QString* problem);

struct SetKey {
    const char* name;
    // The row of `show` (its JSON group and key) that this key changes; the group is "" for a setting of its own.
    const char* readableGroup = "";
    const char* readableKey;
    size_t index = 0;        // the stage, button entry or multiclick row the key is about
    bool multiclick = false; // a change needs the multiclick acknowledgement
    SetKeyValues* accepted;
    SetKeyParser* parse;
    SetKeyApplier* apply;
};

std::span<const SetKey> SetKeys();
// Key names are matched ignoring case; nullptr for a name the table does not hold.
const SetKey* FindSetKey(const QString& name);

// One KEY=VALUE, read and checked.
struct SetArgument {
    const SetKey* key = nullptr;
    QString text; // the argument as given
    SetValue value;
    QStringList notes;
};

// Every argument is read before anything else happens; problems lists each bad one (unknown key, no '=',
// a value not accepted, a key given twice). The arguments come back in the table's order, the order they are
// applied in.
struct SetParseResult {
    std::vector<SetArgument> arguments;
    QStringList problems;
};
SetParseResult ParseSetArguments(const QStringList& arguments);

// Applies the arguments to a copy of the mouse's settings, with the multiclick acknowledgement given on the
// command line or not. Problems: a value this mouse does not allow now (limited mode, a button the window does
// not let change in this handedness), or a multiclick change without the acknowledgement. When the arguments
// change nothing the mouse holds, settings are the mouse's own; otherwise they are what "APPLY" sends after
// these edits, every other value as the pages store it (StoreRules::AsStoredByPages).
struct SetApplyResult {
    MouseSettings settings;
    QStringList problems;
};
SetApplyResult ApplySetArguments(const std::vector<SetArgument>& arguments, const MouseSettings& mouse,
                                 bool acknowledgeMulticlick);

// One line per setting that changed ("Polling rate: 8000Hz -> 1000Hz") and per key given that did not
// ("CPI stage 2: 800 (unchanged)"), in the order `show` prints them.
QStringList DescribeSetChanges(const MouseSettings& before, const MouseSettings& after,
                               const std::vector<SetArgument>& arguments);

// The keys and their accepted values, for `vexilctl set --help`.
QString SetKeysHelp();
