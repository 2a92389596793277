#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "cli/PollingRateMeter.h"
#include "device/DeviceLink.h"
#include "device/MouseSettings.h"

#include <QFile>

#include <QCoreApplication>
#include <array>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

// vexilctl rate: the polling rate this computer really receives, against the one the mouse is set to
// (cli/PollingRateMeter).

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

constexpr std::array<CtlFlag, 2> kRateFlags{
    {{.name = "seconds",
      .description = QT_TRANSLATE_NOOP("vexilctl", "how long to measure, 1 to 3600 seconds (default 10)"),
      .valueName = "N"},
     {.name = "json",
      .description =
          QT_TRANSLATE_NOOP("vexilctl", "print one JSON object with the figures (the live lines go to stderr)")}}};

// The columns of the terminal a stream writes to; nothing when it does not write to a terminal, or to one
// that says it cannot move its cursor (TERM unset or "dumb": an editor's shell buffer, a serial console).
std::optional<int> TerminalColumns(QTextStream& stream) {
    const auto* file = qobject_cast<QFile*>(stream.device());
    if (file == nullptr || file->handle() < 0 || !isatty(file->handle()))
        return std::nullopt;
    const QByteArray term = qgetenv("TERM");
    if (term.isEmpty() || term == "dumb")
        return std::nullopt;
    winsize size{};
    if (ioctl(file->handle(), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return static_cast<int>(size.ws_col);
    return 80;
}

int RunRate(CtlContext& context) {
    RateMeterSetup setup;
    setup.seconds = kRateDefaultSeconds;
    if (context.request.HasFlag("seconds")) {
        const std::optional<int> seconds = ParseRateSeconds(context.request.FlagValue("seconds"));
        if (!seconds)
            return Failure(context, kExitUsage,
                           Text::tr("--seconds takes a whole number of seconds from 1 to %1, not '%2'.")
                               .arg(kRateMaxSeconds)
                               .arg(context.request.FlagValue("seconds")));
        setup.seconds = *seconds;
    }
    setup.json = context.request.HasFlag("json");
    // What the mouse is set to comes first: without it there is nothing to compare with.
    if (!Connect(context) || !ReadSettings(context))
        return kExitDevice;
    setup.configuredHz = PollingRateHz(g_workSettings);
    // The measurement reads the motion collection only; the configuration interface is not needed meanwhile.
    CloseConfigInterface();
    setup.simulator = context.simulator;
    // With --json, stdout is the JSON object and the live lines go to stderr: that stream decides.
    const std::optional<int> columns = TerminalColumns(setup.json ? context.err : context.out);
    setup.terminal = columns.has_value();
    setup.columns = columns.value_or(80);
    return RunPollingRateMeter(setup, context.out, context.err);
}

} // namespace

constinit const CtlCommand kRateCommand{
    .name = "rate",
    .summary = QT_TRANSLATE_NOOP(
        "vexilctl", "Measure the polling rate this computer really receives from the mouse while you move it."),
    .flags = kRateFlags,
    .run = &RunRate};
