/*
 * Reads a backup from a file or standard input, merges it with the settings the mouse holds now,
 * and writes the result. The steps run from harmless to lasting: a backup that is refused, a
 * failed connection or a failed read each end the command before WriteSettings.
 */
#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "device/BuildInfo.h"
#include "device/MouseSettings.h"
#include "profiles/BackupFile.h"
#include "rules/SensorOptions.h"

#include <QFile>

#include <QCoreApplication>
#include <optional>

// vexilctl restore FILE: writes a backup's settings back, as the window would store them for this mouse.

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

using SensorOptions::IsLimited;

int RunRestore(CtlContext& context) {
    // "-": the backup comes from standard input.
    const bool fromIn = context.request.arguments.at(0) == QLatin1String("-");
    //: Stands for the file in the messages of 'vexilctl restore -', which reads the backup from standard input.
    const QString path = fromIn ? Text::tr("standard input") : context.request.arguments.at(0);
    // The whole file is judged before the mouse is touched.
    BackupRead read;
    // Both branches fill the same BackupRead, a failed open of standard input included, so the
    // checks below need not know the source.
    if (fromIn) {
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            read = ReadBackup(in, kVexilProductId);
        else
            read = {.backup = std::nullopt,
                    .unreadable = true,
                    .problem = in.errorString(),
                    .problemAsWritten = in.errorString()};
    } else {
        read = ReadBackupFile(path, kVexilProductId);
    }
    // Tested before the backup itself, which is empty in this case too; the other order would call
    // an unreadable file a refused one.
    if (read.unreadable)
        return Failure(context, kExitUsage, Text::tr("cannot read '%1': %2").arg(path, read.problem));
    const std::optional<Backup>& backup = read.backup;
    if (!backup)
        return Failure(context, kExitUsage,
                       Text::tr("'%1' cannot be restored: %2. Nothing was written.").arg(path, read.problem));

    if (!Connect(context))
        return kExitDevice;
    QString firmware;
    if (!ReadFirmware(context, firmware) || !ReadSettings(context))
        return kExitDevice;
    if (firmware != backup->firmware)
        context.err << Text::tr("vexilctl: note: the backup was made with firmware %1, the mouse has %2.\n")
                           .arg(backup->firmware, firmware);
    const MouseSettings saved = DecodeSettingsBytes(backup->settings);
    // Needs g_workSettings as ReadSettings has just filled it, because the result depends on the
    // mouse's present state as well as on the backup.
    const MouseSettings restored = SettingsToRestore(saved, g_workSettings);
    // A note is due when the two states differ; with both limited or both not, nothing is printed.
    // The saved state then picks the wording.
    if (IsLimited(saved) != IsLimited(g_workSettings))
        context.err << (IsLimited(saved)
                            ? Text::tr("vexilctl: note: the backup was made with the mouse in limited mode and it is "
                                       "out of limited mode now: the polling rate and lift-off distance follow what "
                                       "it allows.\n")
                            : Text::tr("vexilctl: note: the backup was made with the mouse out of limited mode and "
                                       "it is in limited mode now: the polling rate and lift-off distance follow "
                                       "what it allows.\n"));
    // The one step that changes the settings. Unlike 'profile use', it runs even when the mouse
    // holds the same settings already.
    if (!WriteSettings(context, restored))
        return kExitDevice;
    context.out << Text::tr("Restored the settings from %1.\n").arg(path);
    return kExitOk;
}

} // namespace

constinit const CtlCommand kRestoreCommand{
    .name = "restore",
    .arguments = kFileArgument,
    .summary =
        QT_TRANSLATE_NOOP("vexilctl", "Write the settings saved in FILE (- for standard input) back to the mouse."),
    .run = &RunRestore};
