/*
 * Runs the profile subcommands: RunProfile looks the first argument up in kSubcommands, checks the
 * count and the options against that row, and hands the remaining arguments to the row's function.
 * A stored profile carries a Backup, so save, import, use and export pass the same settings bytes
 * around, decoded where they are compared, shown or written. What needs a sound profile gets it
 * through NamedProfile, which prints the message and sets the exit code itself. g_workSettings is
 * shared with the device code and is read here after a successful read of the mouse. Results go to
 * context.out, notes to context.err.
 */
#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "cli/SetKeys.h"
#include "cli/SettingsReport.h"
#include "device/BuildInfo.h"
#include "device/Commands.h"
#include "device/DeviceLink.h"
#include "device/MouseSettings.h"
#include "profiles/BackupFile.h"
#include "profiles/ProfileNames.h"
#include "profiles/ProfileStore.h"
#include "rules/SensorOptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <optional>
#include <vector>

// vexilctl profile ...: named setups kept on this computer (profiles/ProfileStore), saved from the mouse,
// written back to it as restore writes a backup, and shared as files.

namespace {

// Gives the free functions below a tr() in the context "vexilctl". The QT_TRANSLATE_NOOP strings
// are marked with the same context, so Text::tr finds their translations at run time; the two have
// to stay equal.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

// Both options belong to the command as a whole; which subcommand accepts which is decided by the
// json and force fields in kSubcommands. The descriptions name those subcommands by hand, so a
// change to one of these fields needs a change here too.
constexpr std::array<CtlFlag, 2> kProfileFlags{{
    {.name = "json", .description = QT_TRANSLATE_NOOP("vexilctl", "list, show: print JSON")},
    {.name = "force",
     .description = QT_TRANSLATE_NOOP("vexilctl", "save, import, export: replace a profile or FILE of that name")},
}};

// One row of the dispatch table. The rows use designated initializers, so fields must be named
// there in the order they are declared here.
struct Subcommand {
    const char* name;
    const char* syntax; // what follows the name
    // Both bounds count what follows the subcommand's name: "rename OLD NEW" has 2, not 3. The run
    // functions index their arguments without looking at the size, so a bound lowered here must be
    // matched in the function.
    int arguments;      // the least
    int mostArguments;
    // Whether the subcommand accepts --json, and below, --force. Both are off unless a row turns
    // them on, and RunProfile refuses an option that is off instead of ignoring it.
    bool json = false;
    bool force = false;
    int (*run)(CtlContext& context, const QStringList& arguments);
};

// A name in quotes, a control character in it (a refused name can hold one) written as \xNN so that it
// cannot drive the terminal.
QString Quoted(const QString& name) {
    // Other_Control covers U+0000 to U+001F and U+007F to U+009F, so two hex digits are enough: an
    // escape character, 27, is shown as \x1b. Other characters, blanks and letters of any script
    // among them, pass unchanged.
    QString shown;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return QStringLiteral("'%1'").arg(shown);
}

// A name from the command line as the store keeps it; nothing after a message, for the caller to end with
// kExitUsage.
std::optional<QString> NameArgument(CtlContext& context, const QString& typed) {
    // Callers go on with the returned name, not with what was typed, since Checked decides the
    // form the store looks up. The message is printed here, so a caller that printed its own would
    // report the error twice.
    QString problem;
    std::optional<QString> name = ProfileNames::Checked(typed, &problem);
    if (!name)
        Failure(context, kExitUsage, Text::tr("%1 cannot be a profile name: %2.").arg(Quoted(typed), problem));
    return name;
}

// A profile that is there and sound; nothing after a message (exit code in *code).
std::optional<StoredProfile> ExistingProfile(CtlContext& context, const ProfileStore& store, const QString& name,
                                             int* code) {
    // *code is written on the failing paths alone; a caller starts it at kExitOk and reads it when
    // nothing comes back. A name that is not there is a usage error, while a store that cannot be
    // searched or a damaged profile ends with kExitDevice.
    QString problem;
    std::optional<StoredProfile> profile = store.Find(name, &problem);
    // Find returns nothing both for a profile that is missing and for a search that failed; the
    // problem text is what tells them apart. This test has to come first, or a folder that cannot
    // be read would be reported as a missing profile.
    if (!profile && !problem.isEmpty()) {
        *code = kExitDevice;
        Failure(context, kExitDevice,
                Text::tr("cannot look for profile %1 in %2: %3").arg(Quoted(name), store.Folder(), problem));
        return std::nullopt;
    }
    if (!profile) {
        *code = kExitUsage;
        //: Put in "there is no profile %1. %2" as %2.
        QString hint = Text::tr("'vexilctl profile list' shows the profiles.");
        // Looks for a name that differs in case alone: with "Desk" stored, typing "desk" gives the
        // hint "Did you mean 'Desk'?". The first such name in the list wins. List is called
        // without a problem pointer, as a failure here merely leaves the general hint in place.
        for (const StoredProfile& other : store.List()) {
            if (other.name.compare(name, Qt::CaseInsensitive) == 0) {
                //: Put in "there is no profile %1. %2" as %2; %1 here is a profile's name in quotes.
                hint = Text::tr("Did you mean %1?").arg(Quoted(other.name));
                break;
            }
        }
        // Both texts go into one arg() call, here and in the other messages that hold a name.
        // Chained calls would search the inserted text again, so a name containing "%2" would
        // swallow the next value.
        Failure(context, kExitUsage, Text::tr("there is no profile %1. %2").arg(Quoted(name), hint));
        return std::nullopt;
    }
    // Callers dereference profile->backup without a test of their own and rely on damaged profiles
    // being turned away here.
    if (profile->Damaged()) {
        *code = kExitDevice;
        Failure(context, kExitDevice,
                Text::tr("profile %1 cannot be used: %2. Save it again, or delete it ('vexilctl profile delete').")
                    .arg(Quoted(name), profile->problem));
        return std::nullopt;
    }
    return profile;
}

// Returns the exit code that Failure gives, so that save and import can end with it directly.
int SaveFailure(CtlContext& context, const QString& what, const QString& problem) {
    return Failure(context, kExitDevice, Text::tr("cannot save %1: %2").arg(what, problem));
}

// ---- list

int RunList(CtlContext& context, const QStringList&) {
    const ProfileStore store;
    QString problem;
    // An empty list with an empty problem means that nothing is saved yet; a folder that cannot be
    // read sets the problem. Damaged profiles stay in the list and are shown with their reason.
    const std::vector<StoredProfile> profiles = store.List(&problem);
    if (!problem.isEmpty())
        return Failure(context, kExitDevice,
                       Text::tr("cannot read the profiles folder %1: %2").arg(store.Folder(), problem));
    // Which one the mouse holds is told only when there is a mouse to ask; the list is there without one. The
    // JSON tells whether there is one even when no profile is saved.
    const bool json = context.request.HasFlag("json");
    // Stays empty when the interface does not open or the read fails, which is no error for this
    // subcommand. In text mode with no profiles the mouse is not opened at all, as there would be
    // nothing to mark.
    std::optional<MouseSettings> mouse;
    if ((!profiles.empty() || json) && OpenConfigInterface(kVexilProductId) && ReadConfiguration() == kResultOk)
        mouse = g_workSettings;
    // The order of the tests matters: the first two guard the dereferences of mouse and of
    // profile.backup in the third. Without a mouse the answer is false, which the JSON branch has
    // to tell apart from a real mismatch.
    auto matches = [&mouse](const StoredProfile& profile) {
        return mouse && !profile.Damaged() && ProfileMatches(DecodeSettingsBytes(profile.backup->settings), *mouse);
    };

    if (json) {
        QJsonArray list;
        for (const StoredProfile& profile : profiles) {
            QJsonObject entry{{QStringLiteral("name"), profile.name},
                              {QStringLiteral("file"), profile.path},
                              {QStringLiteral("damaged"), profile.Damaged()}};
            // Three values are possible: true, false, and null when no mouse was read. A reader of
            // the JSON can thus tell "differs" from "not known".
            entry[QStringLiteral("matchesMouse")] = mouse ? QJsonValue(matches(profile)) : QJsonValue();
            // An entry holds either "problem" or "firmware", never both, since a damaged profile
            // has no firmware version to take from its backup.
            if (profile.Damaged())
                entry[QStringLiteral("problem")] = profile.problemAsWritten;
            else
                entry[QStringLiteral("firmware")] = profile.backup->firmware;
            list.append(entry);
        }
        // Within this block the name json now means the object and hides the flag above. The
        // object is printed even when the list is empty, so the output is valid JSON in that case
        // as well.
        const QJsonObject json{{QStringLiteral("folder"), store.Folder()},
                               {QStringLiteral("mouseFound"), mouse.has_value()},
                               {QStringLiteral("profiles"), list}};
        context.out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
        return kExitOk;
    }
    if (profiles.empty()) {
        context.out << Text::tr("No profiles saved yet (they go to %1).\n").arg(store.Folder());
        return kExitOk;
    }
    for (const StoredProfile& profile : profiles) {
        // Both prefixes are two characters wide, so the names line up whether marked or not. More
        // than one line can carry the star when several profiles match the mouse.
        QString line = (matches(profile) ? QStringLiteral("* ") : QStringLiteral("  ")) + profile.name;
        if (profile.Damaged())
            //: After a profile's name in 'vexilctl profile list': %1 is why it cannot be used.
            line += QLatin1String("  ") + Text::tr("(damaged: %1)").arg(profile.problem);
        context.out << line << QLatin1Char('\n');
    }
    // Goes to stderr so that stdout holds nothing but the list, and the exit code stays kExitOk.
    if (!mouse)
        context.err << Text::tr("vexilctl: note: no mouse found, so none is marked as the one it holds.\n");
    return kExitOk;
}

// The profile a command line names: checked as a name, then there and sound; nothing after a message (exit
// code in *code).
std::optional<StoredProfile> NamedProfile(CtlContext& context, const QString& typed, int* code) {
    // The name is checked before the store is opened, so a refused name is a usage error whatever
    // state the folder is in.
    const std::optional<QString> name = NameArgument(context, typed);
    if (!name) {
        *code = kExitUsage;
        return std::nullopt;
    }
    return ExistingProfile(context, ProfileStore(), *name, code);
}

// ---- save

int RunSave(CtlContext& context, const QStringList& arguments) {
    const std::optional<QString> name = NameArgument(context, arguments.at(0));
    if (!name)
        return kExitUsage;
    const ProfileStore store;
    const bool replace = context.request.HasFlag("force");
    // Built once because two places need it: the early check below and the kExists outcome of
    // Save.
    const QString exists = Text::tr("profile %1 exists; add --force to replace it.").arg(Quoted(*name));
    // Refused before the mouse is asked, so that a name taken costs nothing.
    if (!replace && store.Find(*name))
        return Failure(context, kExitUsage, exists);
    const std::optional<Backup> backup = BackupFromMouse(context);
    if (!backup)
        return kExitDevice;
    QString problem;
    // Save is told about replace as well and can still answer kExists: the early check ran before
    // the mouse was read, and a profile of that name may have appeared since then.
    switch (store.Save(*name, *backup, replace, &problem)) {
    case SaveOutcome::kSaved:
        break;
    case SaveOutcome::kExists:
        return Failure(context, kExitUsage, exists);
    case SaveOutcome::kFailed:
        //: Put in "cannot save %1: %2" as %1; %1 here is the profile's name in quotes.
        return SaveFailure(context, Text::tr("profile %1").arg(Quoted(*name)), problem);
    }
    context.out << Text::tr("Saved the settings of the mouse as profile %1.\n").arg(Quoted(*name));
    return kExitOk;
}

// ---- use

int RunUse(CtlContext& context, const QStringList& arguments) {
    int code = kExitOk;
    // The profile is fetched before Connect, so a mistyped name or a damaged profile is reported
    // without a mouse attached.
    const std::optional<StoredProfile> profile = NamedProfile(context, arguments.at(0), &code);
    if (!profile)
        return code;
    if (!Connect(context))
        return kExitDevice;
    QString firmware;
    if (!ReadFirmware(context, firmware) || !ReadSettings(context))
        return kExitDevice;
    const MouseSettings saved = DecodeSettingsBytes(profile->backup->settings);
    // A copy, not a reference: the settings from before the write are needed again for the list of
    // changes, whatever g_workSettings holds by then.
    const MouseSettings before = g_workSettings;
    // Flash is not worn for nothing: a profile the mouse holds already is not written again.
    if (ProfileMatches(saved, before)) {
        context.out << Text::tr("Nothing to write: the mouse holds profile %1 already.\n").arg(Quoted(profile->name));
        return kExitOk;
    }
    // A different firmware version is worth a note but does not stop the write. It is compared
    // after the check above, so a profile that is already in place gives no notes.
    if (firmware != profile->backup->firmware)
        context.err << Text::tr("vexilctl: note: the profile was saved with firmware %1, the mouse has %2.\n")
                           .arg(profile->backup->firmware, firmware);
    if (SensorOptions::IsLimited(before))
        context.err << Text::tr("vexilctl: note: the mouse is in limited mode: it keeps its polling rate, and the "
                                "lift-off distance follows what it allows.\n");
    // What gets written is built from the profile and the mouse's present settings together, so it
    // can differ from the saved bytes, for instance in limited mode. The changes printed below
    // therefore compare with after, not with saved.
    const MouseSettings after = SettingsForProfile(saved, before);
    if (!WriteSettings(context, after))
        return kExitDevice;
    // Printed after the write has succeeded, so a failed write does not list changes as made. The
    // list can be empty, and then no blank line is printed.
    const QStringList lines = DescribeSetChanges(before, after, {});
    if (!lines.isEmpty())
        context.out << lines.join(QLatin1Char('\n')) << QLatin1Char('\n');
    context.out << Text::tr("Applied profile %1.\n").arg(Quoted(profile->name));
    return kExitOk;
}

// ---- show

int RunShow(CtlContext& context, const QStringList& arguments) {
    int code = kExitOk;
    const std::optional<StoredProfile> profile = NamedProfile(context, arguments.at(0), &code);
    if (!profile)
        return code;
    // Works from the stored bytes alone; no mouse is needed to show a profile.
    const MouseSettings settings = DecodeSettingsBytes(profile->backup->settings);
    const std::vector<ReadableRow> readable = ReadableSettings(settings);
    if (context.request.HasFlag("json")) {
        // Starts from the settings object and adds three keys to it, so SettingsToJson must not
        // use "name", "firmware" or "readable" for something else: the assignment would replace
        // its value.
        QJsonObject json = SettingsToJson(settings);
        json[QStringLiteral("name")] = profile->name;
        json[QStringLiteral("firmware")] = profile->backup->firmware;
        json[QStringLiteral("readable")] = ReadableToJson(readable);
        context.out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
        return kExitOk;
    }
    // The name and firmware version become rows of the same table, ahead of the settings, so that
    // ReadableToText lines up all the values together. In JSON they are keys of their own and are
    // not repeated under "readable".
    std::vector<ReadableRow> lines{
        //: A label of 'vexilctl profile show', before the profile's name; the values line up after the longest label.
        {QString(), QStringLiteral("name"), Text::tr("Profile"), profile->name, profile->name},
        //: A label of 'vexilctl profile show' and 'vexilctl show', before the firmware version (V1.07).
        {QString(), QStringLiteral("firmware"), Text::tr("Firmware version"), profile->backup->firmware,
         profile->backup->firmware}};
    lines.insert(lines.end(), readable.begin(), readable.end());
    context.out << ReadableToText(lines);
    return kExitOk;
}

// ---- delete, rename

int RunDelete(CtlContext& context, const QStringList& arguments) {
    // Checks the name but does not go through NamedProfile: that would refuse a damaged profile,
    // and its message sends the user to this very subcommand to delete one.
    const std::optional<QString> name = NameArgument(context, arguments.at(0));
    if (!name)
        return kExitUsage;
    QString problem;
    switch (ProfileStore().Remove(*name, &problem)) {
    case ProfileStore::Change::kDone:
        context.out << Text::tr("Deleted profile %1.\n").arg(Quoted(*name));
        return kExitOk;
    case ProfileStore::Change::kMissing:
    case ProfileStore::Change::kExists:
        return Failure(
            context, kExitUsage,
            Text::tr("there is no profile %1. 'vexilctl profile list' shows the profiles.").arg(Quoted(*name)));
    case ProfileStore::Change::kFailed:
        // Leaves the switch for the message below it, which is the only one that uses problem.
        break;
    }
    return Failure(context, kExitDevice, Text::tr("cannot delete profile %1: %2").arg(Quoted(*name), problem));
}

int RunRename(CtlContext& context, const QStringList& arguments) {
    const std::optional<QString> from = NameArgument(context, arguments.at(0));
    if (!from)
        return kExitUsage;
    const std::optional<QString> to = NameArgument(context, arguments.at(1));
    if (!to)
        return kExitUsage;
    // An exact comparison, so renaming "desk" to "Desk" passes and is left to the store. Both
    // names are compared in their checked form.
    if (*from == *to)
        return Failure(context, kExitUsage, Text::tr("%1 is the profile's name already.").arg(Quoted(*to)));
    QString problem;
    switch (ProfileStore().Rename(*from, *to, &problem)) {
    case ProfileStore::Change::kDone:
        context.out << Text::tr("Renamed profile %1 to %2.\n").arg(Quoted(*from), Quoted(*to));
        return kExitOk;
    case ProfileStore::Change::kMissing:
        return Failure(
            context, kExitUsage,
            Text::tr("there is no profile %1. 'vexilctl profile list' shows the profiles.").arg(Quoted(*from)));
    case ProfileStore::Change::kExists:
        // Rename has no --force: its row in kSubcommands leaves the option off, hence the advice
        // to delete the other profile first.
        return Failure(
            context, kExitUsage,
            Text::tr("a profile %1 exists already; delete it first, or choose another name.").arg(Quoted(*to)));
    case ProfileStore::Change::kFailed:
        break;
    }
    return Failure(context, kExitDevice, Text::tr("cannot rename profile %1: %2").arg(Quoted(*from), problem));
}

// ---- import, export

int RunImport(CtlContext& context, const QStringList& arguments) {
    const QString path = arguments.at(0);
    // Two failures are kept apart: unreadable means the file could not be read, while an empty
    // backup without it means the contents were refused. Both are usage errors, and nothing has
    // been saved at this point.
    const BackupRead read = ReadBackupFile(path, kVexilProductId);
    if (read.unreadable)
        return Failure(context, kExitUsage, Text::tr("cannot read '%1': %2").arg(path, read.problem));
    if (!read.backup)
        return Failure(context, kExitUsage,
                       Text::tr("'%1' cannot be imported: %2. Nothing was saved.").arg(path, read.problem));
    // The name given, else the one the file was saved under, else the file's own name.
    QString typed = arguments.size() > 1 ? arguments.at(1) : read.backup->name;
    // Also reached when an empty NAME is typed, which then skips the name stored in the file.
    // completeBaseName cuts at the last dot: "desk.v2.json" gives "desk.v2".
    if (typed.isEmpty())
        typed = QFileInfo(path).completeBaseName();
    // A name taken from the file or its path gets the same check as a typed one, so an import can
    // fail on a name the user did not type; giving NAME avoids that.
    const std::optional<QString> name = NameArgument(context, typed);
    if (!name)
        return kExitUsage;
    QString problem;
    switch (ProfileStore().Save(*name, *read.backup, context.request.HasFlag("force"), &problem)) {
    case SaveOutcome::kSaved:
        break;
    case SaveOutcome::kExists:
        return Failure(
            context, kExitUsage,
            Text::tr("profile %1 exists; give another NAME, or add --force to replace it.").arg(Quoted(*name)));
    case SaveOutcome::kFailed:
        //: Put in "cannot save %1: %2" as %1; %1 here is the profile's name in quotes.
        return SaveFailure(context, Text::tr("profile %1").arg(Quoted(*name)), problem);
    }
    context.out << Text::tr("Imported %1 as profile %2.\n").arg(path, Quoted(*name));
    return kExitOk;
}

int RunExport(CtlContext& context, const QStringList& arguments) {
    int code = kExitOk;
    const std::optional<StoredProfile> profile = NamedProfile(context, arguments.at(0), &code);
    if (!profile)
        return code;
    const QString path = arguments.at(1);
    // Copied because the profile is const and the name is set next. The file carries the profile's
    // present name, which a later import without NAME picks up.
    Backup backup = *profile->backup;
    backup.name = profile->name;
    QString problem;
    switch (SaveBackupFile(path, BackupToJson(backup), context.request.HasFlag("force"), &problem)) {
    case SaveOutcome::kSaved:
        break;
    case SaveOutcome::kExists:
        return Failure(context, kExitUsage, Text::tr("'%1' exists; add --force to overwrite it.").arg(path));
    case SaveOutcome::kFailed:
        return Failure(context, kExitDevice, Text::tr("cannot write '%1': %2").arg(path, problem));
    }
    context.out << Text::tr("Exported profile %1 to %2.\n").arg(Quoted(profile->name), path);
    return kExitOk;
}

// The single list that dispatch, usage texts and help are built from. ProfileHelp pairs its
// descriptions with these rows by position, so a new or moved row needs the same change there.
constexpr std::array<Subcommand, 8> kSubcommands{{
    {.name = "list", .syntax = "[--json]", .arguments = 0, .mostArguments = 0, .json = true, .run = &RunList},
    {.name = "save", .syntax = "NAME [--force]", .arguments = 1, .mostArguments = 1, .force = true, .run = &RunSave},
    {.name = "use", .syntax = "NAME", .arguments = 1, .mostArguments = 1, .run = &RunUse},
    {.name = "show", .syntax = "NAME [--json]", .arguments = 1, .mostArguments = 1, .json = true, .run = &RunShow},
    {.name = "delete", .syntax = "NAME", .arguments = 1, .mostArguments = 1, .run = &RunDelete},
    {.name = "rename", .syntax = "OLD NEW", .arguments = 2, .mostArguments = 2, .run = &RunRename},
    {.name = "import",
     .syntax = "FILE [NAME] [--force]",
     .arguments = 1,
     .mostArguments = 2,
     .force = true,
     .run = &RunImport},
    {.name = "export",
     .syntax = "NAME FILE [--force]",
     .arguments = 2,
     .mostArguments = 2,
     .force = true,
     .run = &RunExport},
}};

// Used in the message for an unknown subcommand, in table order:
// "list|save|use|show|delete|rename|import|export". The syntax in kProfileCommand spells out the
// same names by hand.
QString SubcommandNames() {
    QStringList names;
    for (const Subcommand& sub : kSubcommands)
        names << QLatin1String(sub.name);
    return names.join(QLatin1Char('|'));
}

int RunProfile(CtlContext& context) {
    // A copy, since takeFirst removes the subcommand's name from it. takeFirst needs a list that
    // is not empty, which rests on .min = 1 in kProfileCommand.
    QStringList arguments = context.request.arguments;
    const QString name = arguments.takeFirst();
    const Subcommand* sub = nullptr;
    for (const Subcommand& known : kSubcommands) {
        if (name == QLatin1String(known.name))
            sub = &known;
    }
    if (sub == nullptr)
        return Failure(context, kExitUsage,
                       Text::tr("unknown profile command '%1'; usage: profile %2").arg(name, SubcommandNames()));
    const QString usage =
        QStringLiteral("profile %1 %2").arg(QLatin1String(sub->name), QLatin1String(sub->syntax)).trimmed();
    // "profile import desk.json office" leaves 2 arguments, within import's 1 to 2. "profile
    // rename desk" leaves 1 where 2 are needed and ends with "usage: profile rename OLD NEW".
    if (arguments.size() < sub->arguments || arguments.size() > sub->mostArguments)
        //: %1 is how a profile command is typed ("profile rename OLD NEW"), kept as it is.
        return Failure(context, kExitUsage, Text::tr("usage: %1").arg(usage));
    // One option is named even if both are wrong, --json first: "profile use desk --json --force"
    // complains about json, "profile list --json --force" about force.
    if ((context.request.HasFlag("json") && !sub->json) || (context.request.HasFlag("force") && !sub->force))
        return Failure(
            context, kExitUsage,
            Text::tr("option --%1 does not apply to 'profile %2'; usage: %3")
                .arg(context.request.HasFlag("json") && !sub->json ? QStringLiteral("json") : QStringLiteral("force"),
                     QLatin1String(sub->name), usage));
    return sub->run(context, arguments);
}

QString ProfileHelp() {
    QString text = Text::tr("Profile commands:\n");
    // Must follow the order of kSubcommands. The size is taken from there, so a description too
    // many does not compile, but one too few does and leaves a null pointer at the end.
    const std::array<const char*, kSubcommands.size()> what{
        //: What 'vexilctl profile list' does, in 'vexilctl profile --help'. Keep NAME, FILE, OLD and NEW (what
        //: is typed) in this and the next lines.
        QT_TRANSLATE_NOOP("vexilctl", "the saved profiles; * marks the one the mouse holds"),
        QT_TRANSLATE_NOOP("vexilctl", "save what the mouse holds as profile NAME"),
        QT_TRANSLATE_NOOP("vexilctl", "write profile NAME to the mouse (nothing when it holds it already)"),
        QT_TRANSLATE_NOOP("vexilctl", "the settings of profile NAME, as 'show' prints them"),
        QT_TRANSLATE_NOOP("vexilctl", "delete profile NAME"),
        QT_TRANSLATE_NOOP("vexilctl", "give profile OLD the name NEW"),
        QT_TRANSLATE_NOOP("vexilctl",
                          "a backup or profile file as profile NAME (default: the name in the file, else the file's)"),
        QT_TRANSLATE_NOOP("vexilctl", "write profile NAME to FILE, which 'restore' and 'profile import' read"),
    };
    for (size_t i = 0; i < kSubcommands.size(); ++i)
        text += QStringLiteral("  profile %1 %2\n      %3\n")
                    .arg(QLatin1String(kSubcommands[i].name), QLatin1String(kSubcommands[i].syntax), Text::tr(what[i]));
    // The folder goes in last, so a percent sign in its path is not searched for another
    // placeholder.
    text += Text::tr("Names may hold blanks and any letters (quote them in the shell), up to %1 characters.\n"
                     "Profiles are kept in %2.\n")
                .arg(ProfileNames::kLongestName)
                .arg(ProfileStore::DefaultFolder());
    return text;
}

} // namespace

// The bounds include the subcommand's name: at least that, at most the name and two arguments, as
// in "rename OLD NEW". A subcommand taking three would need .max = 4 as well as its own row.
constinit const CtlCommand kProfileCommand{
    .name = "profile",
    .arguments = {.syntax = "list|save|use|show|delete|rename|import|export [NAME|FILE]...", .min = 1, .max = 3},
    .summary = QT_TRANSLATE_NOOP(
        "vexilctl", "Named setups kept on this computer: save, use, list, share (see 'vexilctl profile --help')."),
    .flags = kProfileFlags,
    .run = &RunProfile,
    .moreHelp = &ProfileHelp};
