#pragma once

#include "device/MouseSettings.h"

#include <QJsonObject>
#include <QString>

#include <vector>

// The mouse's settings as `show` prints them: the record's raw values under its own field names, and the
// readable forms the window's pages show for them.

// One readable line. Rows of a group (a CPI stage, a button, a multiclick filter) share the group's key.
struct ReadableRow {
    QString group; // empty for a setting of its own; else "cpiStage", "button" or "multiclickFilter"
    QString key;   // the JSON key: within its group, or at the top
    QString label; // what the text output calls it
    QString text;  // the readable value, as JSON carries it: English whatever the language
    QString shown; // the same as people read it: in the user's language where it holds words of the tool's own
};

std::vector<ReadableRow> ReadableSettings(const MouseSettings& settings);

// Every field of the record, in declaration order, with its raw value.
QJsonObject SettingsToJson(const MouseSettings& settings);
// The version `show --json` carries beside those fields. Fields may be added; one that changes its meaning
// raises the version (vexilctl(1), JSON OUTPUT).
constexpr int kShowJsonFormatVersion = 1;
// The readable rows as one object: groups become objects keyed by the rows' keys.
QJsonObject ReadableToJson(const std::vector<ReadableRow>& rows);
// The readable rows as aligned "label: value" lines (labels and values as shown).
QString ReadableToText(const std::vector<ReadableRow>& rows);
