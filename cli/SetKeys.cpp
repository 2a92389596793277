#include "cli/SetKeys.h"

#include "cli/ButtonSetKeys.h"
#include "cli/CpiSetKeys.h"
#include "cli/FilterSetKeys.h"
#include "cli/SensorSetKeys.h"
#include "cli/SetKeyParsing.h"
#include "cli/SettingsReport.h"
#include "rules/StoreRules.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

using namespace ButtonSetKeys;
using namespace CpiSetKeys;
using namespace FilterSetKeys;
using namespace SensorSetKeys;

// The kinds of row, each naming its fields once.

// A setting of its own: its `show` row has the key's name.
constexpr SetKey OwnKey(const char* name, SetKeyValues* accepted, SetKeyParser* parse, SetKeyApplier* apply) {
    return {.name = name, .readableKey = name, .accepted = accepted, .parse = parse, .apply = apply};
}

constexpr SetKey OnOffKey(const char* name, SetKeyApplier* apply) {
    return OwnKey(name, &OnOffValues, &ParseOnOff, apply);
}

// Keys of a group of `show` rows ("cpiStage", "multiclickFilter", "button") share all but their name, their row
// within the group and the stage or button entry (index) they are about.
struct KeyGroup {
    const char* readableGroup;
    bool multiclick = false;
    SetKeyValues* accepted;
    SetKeyParser* parse;
    SetKeyApplier* apply;
};

constexpr KeyGroup kStageKeys{
    .readableGroup = "cpiStage", .accepted = &CpiValues, .parse = &ParseStageCpi, .apply = &ApplyStageCpi};
constexpr KeyGroup kFilterKeys{.readableGroup = "multiclickFilter",
                               .multiclick = true,
                               .accepted = &MulticlickValues,
                               .parse = &ParseMulticlick,
                               .apply = &ApplyMulticlick};
constexpr KeyGroup kButtonKeys{
    .readableGroup = "button", .accepted = &ActionValues, .parse = &ParseAction, .apply = &ApplyAction};

constexpr SetKey GroupKey(const KeyGroup& group, const char* name, const char* row, size_t index) {
    return {.name = name,
            .readableGroup = group.readableGroup,
            .readableKey = row,
            .index = index,
            .multiclick = group.multiclick,
            .accepted = group.accepted,
            .parse = group.parse,
            .apply = group.apply};
}

// The table. Rows are applied in this order: the level count before the active stage, the handedness before
// the buttons.
constexpr std::array<SetKey, 29> kSetKeys{{
    OwnKey("pollingRate", &PollingValues, &ParsePolling, &ApplyPolling),
    OwnKey("liftOff", &LiftOffValues, &ParseLiftOff, &ApplyLiftOff),
    OnOffKey("liftOffLed", &ApplyLiftOffLed),
    OnOffKey("angleSnapping", &ApplyAngleSnapping),
    OwnKey("cpiLevels", &LevelValues, &ParseOneToFour, &ApplyLevels),
    OwnKey("activeCpiStage", &StageValues, &ParseOneToFour, &ApplyActiveStage),
    GroupKey(kStageKeys, "cpi1", "1", 0),
    GroupKey(kStageKeys, "cpi2", "2", 1),
    GroupKey(kStageKeys, "cpi3", "3", 2),
    GroupKey(kStageKeys, "cpi4", "4", 3),
    OnOffKey("motionSync", &ApplyMotionSync),
    OnOffKey("maxSensorFps", &ApplyMaxSensorFps),
    OwnKey("angleTuning", &AngleValues, &ParseAngle, &ApplyAngle),
    OwnKey("cpiDownshift", &DownshiftValues, &ParseDownshift, &ApplyDownshift),
    OwnKey("smoothing", &SmoothingValues, &ParseSmoothing, &ApplySmoothing),
    OnOffKey("slamclickFilter", &ApplySlamclick),
    GroupKey(kFilterKeys, "multiclickFilter.left", "left", kSlotLeft),
    GroupKey(kFilterKeys, "multiclickFilter.right", "right", kSlotRight),
    GroupKey(kFilterKeys, "multiclickFilter.middle", "middle", kSlotMiddle),
    GroupKey(kFilterKeys, "multiclickFilter.forward", "forward", kSlotForward),
    GroupKey(kFilterKeys, "multiclickFilter.back", "back", kSlotBack),
    OnOffKey("leftHanded", &ApplyLeftHanded),
    GroupKey(kButtonKeys, "button.left", "left", kSlotLeft),
    GroupKey(kButtonKeys, "button.right", "right", kSlotRight),
    GroupKey(kButtonKeys, "button.middle", "middle", kSlotMiddle),
    GroupKey(kButtonKeys, "button.forward", "forward", kSlotForward),
    GroupKey(kButtonKeys, "button.back", "back", kSlotBack),
    GroupKey(kButtonKeys, "button.wheelUp", "wheelUp", kSlotWheelUp),
    GroupKey(kButtonKeys, "button.wheelDown", "wheelDown", kSlotWheelDown),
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
            result.problems << Text::tr("'%1' is not KEY=VALUE").arg(text);
            continue;
        }
        SetArgument argument;
        argument.text = text;
        argument.key = FindSetKey(text.left(equals).trimmed());
        if (argument.key == nullptr) {
            result.problems
                << Text::tr("unknown key '%1' (see 'vexilctl set --help' for the keys)").arg(text.left(equals));
            continue;
        }
        const bool twice = std::any_of(result.arguments.begin(), result.arguments.end(),
                                       [&](const SetArgument& earlier) { return earlier.key == argument.key; });
        if (twice) {
            result.problems << Text::tr("%1 is given twice").arg(KeyName(*argument.key));
            continue;
        }
        QString problem;
        if (!argument.key->parse(*argument.key, text.mid(equals + 1), argument.value, argument.notes, &problem)) {
            //: A problem of 'vexilctl set': %1 the argument as given (cpi1=abc), %2 what is wrong with it.
            result.problems << Text::tr("'%1': %2").arg(text, problem);
            // Kept, so that the same key given again is still reported as given twice.
        }
        result.arguments.push_back(std::move(argument));
    }
    // The keys are rows of one array, so their addresses are in the table's order.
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
        result.problems << Text::tr(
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
            //: A line of 'vexilctl set': %1 a setting, %2 its value before, %3 its value now.
            lines << Text::tr("%1: %2 -> %3").arg(row.label, old[i].shown, row.shown);
        else if (given)
            //: A line of 'vexilctl set': %1 a setting given that kept its value %2.
            lines << Text::tr("%1: %2 (unchanged)").arg(row.label, row.shown);
    }
    return lines;
}

QString SetKeysHelp() {
    //: The heading of the keys in 'vexilctl set --help'; a KEY=VALUES line follows for each key.
    QString text = Text::tr("Keys (any case; in names, '-' or '_' may stand for a blank):\n");
    for (const SetKey& key : kSetKeys)
        text += QStringLiteral("  %1=%2\n").arg(KeyName(key), key.accepted(key));
    return text;
}
