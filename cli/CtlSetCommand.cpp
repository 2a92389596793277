#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "cli/SetKeys.h"
#include "device/MouseSettings.h"

#include <QCoreApplication>
#include <array>

// vexilctl set KEY=VALUE...: changes settings by the pages' own rules (cli/SetKeys) and writes them.

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

constexpr std::array<CtlFlag, 1> kSetFlags{
    {{.name = "acknowledge-multiclick",
      .description = QT_TRANSLATE_NOOP(
          "vexilctl", "confirm that the multiclick filter is not a traditional debounce slider (needed to change a "
                      "multiclick filter until the mouse holds the confirmation)")}}};

// Each problem on a line of its own, then the one verdict: the mouse has not been written to.
int RefuseAll(CtlContext& context, const QStringList& problems) {
    for (const QString& problem : problems)
        context.err << QStringLiteral("vexilctl: %1\n").arg(problem);
    return Failure(context, kExitUsage, Text::tr("nothing was written."));
}

int RunSet(CtlContext& context) {
    // Every argument is judged before the mouse is opened: one bad argument and nothing is sent.
    const SetParseResult parsed = ParseSetArguments(context.request.arguments);
    if (!parsed.problems.isEmpty())
        return RefuseAll(context, parsed.problems);
    if (!Connect(context) || !ReadSettings(context))
        return kExitDevice;
    const MouseSettings before = g_workSettings;
    const SetApplyResult applied =
        ApplySetArguments(parsed.arguments, before, context.request.HasFlag("acknowledge-multiclick"));
    if (!applied.problems.isEmpty())
        return RefuseAll(context, applied.problems);
    for (const SetArgument& argument : parsed.arguments) {
        for (const QString& note : argument.notes)
            //: A note of 'vexilctl set' on stderr; %1 is the note ("cpi2: 805 rounded to 810").
            context.err << Text::tr("vexilctl: note: %1\n").arg(note);
    }
    const QStringList lines = DescribeSetChanges(before, applied.settings, parsed.arguments);
    if (!SettingsDiffer(before, applied.settings)) {
        context.out << lines.join(QLatin1Char('\n')) << QLatin1Char('\n')
                    << Text::tr("Nothing to write: the mouse holds these settings already.\n");
        return kExitOk;
    }
    if (!WriteSettings(context, applied.settings))
        return kExitDevice;
    context.out << lines.join(QLatin1Char('\n')) << QLatin1Char('\n');
    return kExitOk;
}

} // namespace

constinit const CtlCommand kSetCommand{
    .name = "set",
    .arguments = {.syntax = "KEY=VALUE...", .min = 1, .max = -1},
    .summary = QT_TRANSLATE_NOOP("vexilctl", "Change the named settings as the window would, and write them."),
    .flags = kSetFlags,
    .run = &RunSet,
    .moreHelp = &SetKeysHelp};
