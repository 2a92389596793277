#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "device/BuildInfo.h"
#include "device/MouseSettings.h"
#include "profiles/BackupFile.h"

#include <QFileInfo>

#include <QCoreApplication>
#include <array>

// vexilctl backup FILE: the mouse's settings and firmware version, saved in the backup format.

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

constexpr std::array<CtlFlag, 1> kBackupFlags{
    {{.name = "force", .description = QT_TRANSLATE_NOOP("vexilctl", "overwrite FILE when it exists")}}};

// "-": the backup goes to standard output, for a pipe or a redirection of the caller's choosing.
bool ToStandardOutput(const QString& path) {
    return path == QLatin1String("-");
}

int RunBackup(CtlContext& context) {
    const QString path = context.request.arguments.at(0);
    const bool toOut = ToStandardOutput(path);
    const bool overwrite = context.request.HasFlag("force");
    const QString exists = Text::tr("'%1' exists; add --force to overwrite it.").arg(path);
    // Refused before the mouse is asked, so that a mistyped name costs nothing. A dangling link counts: writing
    // through it would create a file somewhere else.
    if (!toOut && !overwrite && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        return Failure(context, kExitUsage, exists);
    const std::optional<Backup> read = BackupFromMouse(context);
    if (!read)
        return kExitDevice;
    const Backup& backup = *read;
    if (toOut) {
        // Standard output is the backup alone; what would be said about it goes to stderr.
        context.out << QString::fromUtf8(BackupToJson(backup));
        // Said saved only once it has arrived; the program's end says why it did not.
        if (!OutputWritten(context.out))
            return kExitDevice;
        context.err
            << Text::tr("Saved the settings of the mouse (firmware %1) to standard output.\n").arg(backup.firmware);
        return kExitOk;
    }

    // Written in one piece: an interrupted backup never leaves half a file over a good one.
    QString problem;
    switch (SaveBackupFile(path, BackupToJson(backup), overwrite, &problem)) {
    case SaveOutcome::kSaved:
        break;
    case SaveOutcome::kExists:
        return Failure(context, kExitUsage, exists);
    case SaveOutcome::kFailed:
        return Failure(context, kExitUsage, Text::tr("cannot write '%1': %2").arg(path, problem));
    }
    context.out << Text::tr("Saved the settings of the mouse (firmware %1) to %2.\n").arg(backup.firmware, path);
    return kExitOk;
}

} // namespace

constinit const CtlCommand kBackupCommand{
    .name = "backup",
    .arguments = kFileArgument,
    .summary = QT_TRANSLATE_NOOP("vexilctl", "Save the settings of the mouse to FILE (- for standard output)."),
    .flags = kBackupFlags,
    .run = &RunBackup};
