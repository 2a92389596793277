#include "cli/CtlCommandTable.h"

#include "cli/BackupFile.h"
#include "cli/CtlCommandLine.h"
#include "cli/Doctor.h"
#include "cli/MouseWatch.h"
#include "cli/PollingRateMeter.h"
#include "cli/SetKeys.h"
#include "cli/SettingsReport.h"
#include "device/Commands.h"
#include "device/ConfigWriter.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/VendorIdText.h"
#include "motion/MotionReader.h"
#include "motion/PollingRateStats.h"
#include "rules/SensorOptions.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using SensorOptions::IsLimited;

QString Hex(uint16_t id) {
    return QString::fromStdString(HexId(id));
}

QString ProductName() {
    return QStringLiteral("Morvane Vexil 8k v2");
}

int Failure(CtlContext& context, int code, const QString& message) {
    context.err << QStringLiteral("vexilctl: %1\n").arg(message);
    return code;
}

// Every command that talks to the mouse starts here.
bool Connect(CtlContext& context) {
    if (OpenConfigInterface(kVexilProductId))
        return true;
    Failure(context, kExitDevice,
            QStringLiteral("no %1 found (USB id %2:%3, usage page FF01). 'vexilctl doctor' tells why.")
                .arg(ProductName(), Hex(g_vendorId), Hex(kVexilProductId)));
    return false;
}

bool ReadFirmware(CtlContext& context, QString& firmware) {
    DeviceInfo info;
    if (GetDeviceInfo(info) != kResultOk) {
        Failure(context, kExitDevice, QStringLiteral("the mouse did not answer the device information request."));
        return false;
    }
    firmware = QString::fromStdString(FormatFirmwareVersion(info.FirmwareVersion()));
    return true;
}

bool ReadSettings(CtlContext& context) {
    if (ReadConfiguration() != kResultOk) {
        Failure(context, kExitDevice, QStringLiteral("the mouse did not send its configuration."));
        return false;
    }
    return true;
}

int RunInfo(CtlContext& context) {
    if (!Connect(context))
        return kExitDevice;
    QString firmware;
    if (!ReadFirmware(context, firmware))
        return kExitDevice;
    context.out << QStringLiteral("Device:           %1\n").arg(ProductName());
    context.out << QStringLiteral("Firmware version: %1\n").arg(firmware);
    context.out << QStringLiteral("Vendor id:        %1\n").arg(Hex(g_vendorId));
    context.out << QStringLiteral("Product id:       %1\n").arg(Hex(kVexilProductId));
    for (const HidCollection& collection : CurrentHidBackend().Enumerate(g_vendorId, kVexilProductId)) {
        QString role = QStringLiteral("Collection:      ");
        if (collection.usagePage == kConfigUsagePage && collection.usage == kConfigUsage)
            role = QStringLiteral("Configuration:   ");
        else if (collection.usagePage == kEventUsagePage && collection.usage == kEventUsage)
            role = QStringLiteral("Events:          ");
        else if (collection.usagePage == kMotionUsagePage && collection.usage == kMotionUsage)
            role = QStringLiteral("Motion:          ");
        context.out << QStringLiteral("%1 %2 (usage page %3, usage %4)\n")
                           .arg(role, QString::fromStdString(collection.path), Hex(collection.usagePage))
                           .arg(collection.usage);
    }
    return kExitOk;
}

int RunShow(CtlContext& context) {
    if (!Connect(context))
        return kExitDevice;
    QString firmware;
    if (!ReadFirmware(context, firmware) || !ReadSettings(context))
        return kExitDevice;
    const std::vector<ReadableRow> readable = ReadableSettings(g_workSettings);
    if (context.request.HasFlag("json")) {
        QJsonObject json = SettingsToJson(g_workSettings);
        json[QStringLiteral("firmware")] = firmware;
        json[QStringLiteral("readable")] = ReadableToJson(readable);
        context.out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
        return kExitOk;
    }
    std::vector<ReadableRow> lines{
        {QString(), QStringLiteral("firmware"), QStringLiteral("Firmware version"), firmware}};
    lines.insert(lines.end(), readable.begin(), readable.end());
    context.out << ReadableToText(lines);
    return kExitOk;
}

int RunReset(CtlContext& context) {
    if (!Connect(context))
        return kExitDevice;
    if (FactoryReset() != kResultOk)
        return Failure(context, kExitDevice, QStringLiteral("the mouse did not confirm the factory reset."));
    context.out << QStringLiteral("The mouse is back to its factory settings.\n");
    return kExitOk;
}

int RunBackup(CtlContext& context) {
    const QString path = context.request.arguments.at(0);
    const bool overwrite = context.request.HasFlag("force");
    const QString exists = QStringLiteral("'%1' exists; add --force to overwrite it.").arg(path);
    // Refused before the mouse is asked, so that a mistyped name costs nothing. A dangling link counts: writing
    // through it would create a file somewhere else.
    if (!overwrite && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        return Failure(context, kExitUsage, exists);
    if (!Connect(context))
        return kExitDevice;
    Backup backup;
    backup.productId = kVexilProductId;
    if (!ReadFirmware(context, backup.firmware) || !ReadSettings(context))
        return kExitDevice;
    backup.settings = EncodeSettingsBytes(g_workSettings);

    // Written in one piece: an interrupted backup never leaves half a file over a good one.
    QString problem;
    switch (SaveBackupFile(path, BackupToJson(backup), overwrite, &problem)) {
    case SaveOutcome::kSaved:
        break;
    case SaveOutcome::kExists:
        return Failure(context, kExitUsage, exists);
    case SaveOutcome::kFailed:
        return Failure(context, kExitUsage, QStringLiteral("cannot write '%1': %2").arg(path, problem));
    }
    context.out << QStringLiteral("Saved the settings of the mouse (firmware %1) to %2.\n").arg(backup.firmware, path);
    return kExitOk;
}

int RunRestore(CtlContext& context) {
    const QString path = context.request.arguments.at(0);
    // The whole file is judged before the mouse is touched.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(context, kExitUsage, QStringLiteral("cannot read '%1': %2").arg(path, file.errorString()));
    // A backup is a few hundred bytes; reading no more than this keeps a device file or a huge file named by
    // mistake (/dev/zero) from filling the memory before it is refused.
    constexpr qint64 kLargestBackup = 64 * 1024;
    const QByteArray text = file.read(kLargestBackup + 1);
    QString problem;
    const std::optional<Backup> backup =
        text.size() > kLargestBackup ? std::optional<Backup>() : BackupFromJson(text, kVexilProductId, &problem);
    if (text.size() > kLargestBackup)
        problem = QStringLiteral("it is not a vexilctl backup (larger than %1 bytes)").arg(kLargestBackup);
    if (!backup)
        return Failure(context, kExitUsage,
                       QStringLiteral("'%1' cannot be restored: %2. Nothing was written.").arg(path, problem));

    if (!Connect(context))
        return kExitDevice;
    QString firmware;
    if (!ReadFirmware(context, firmware) || !ReadSettings(context))
        return kExitDevice;
    if (firmware != backup->firmware)
        context.err << QStringLiteral("vexilctl: note: the backup was made with firmware %1, the mouse has %2.\n")
                           .arg(backup->firmware, firmware);
    const MouseSettings saved = DecodeSettingsBytes(backup->settings);
    const MouseSettings restored = SettingsToRestore(saved, g_workSettings);
    if (IsLimited(saved) != IsLimited(g_workSettings))
        context.err << QStringLiteral("vexilctl: note: the backup was made with the mouse %1 limited mode and it "
                                      "is %2 now: the polling rate and lift-off distance follow what it allows.\n")
                           .arg(IsLimited(saved) ? QStringLiteral("in") : QStringLiteral("out of"),
                                IsLimited(g_workSettings) ? QStringLiteral("in") : QStringLiteral("out of"));
    if (g_configWriter.Write(restored) != WriteOutcome::Accepted)
        return Failure(
            context, kExitDevice,
            QStringLiteral("the mouse did not accept the settings (%1 tries).").arg(kApplyWriteWaitsMs.size()));
    g_workSettings = restored;
    CopyWorkingToDevice();
    context.out << QStringLiteral("Restored the settings from %1.\n").arg(path);
    return kExitOk;
}

int RunSet(CtlContext& context) {
    // Every argument is judged before the mouse is opened: one bad argument and nothing is sent.
    const SetParseResult parsed = ParseSetArguments(context.request.arguments);
    if (!parsed.problems.isEmpty()) {
        for (const QString& problem : parsed.problems)
            context.err << QStringLiteral("vexilctl: %1\n").arg(problem);
        return Failure(context, kExitUsage, QStringLiteral("nothing was written."));
    }
    if (!Connect(context) || !ReadSettings(context))
        return kExitDevice;
    const MouseSettings before = g_workSettings;
    const SetApplyResult applied =
        ApplySetArguments(parsed.arguments, before, context.request.HasFlag("acknowledge-multiclick"));
    if (!applied.problems.isEmpty()) {
        for (const QString& problem : applied.problems)
            context.err << QStringLiteral("vexilctl: %1\n").arg(problem);
        return Failure(context, kExitUsage, QStringLiteral("nothing was written."));
    }
    for (const SetArgument& argument : parsed.arguments) {
        for (const QString& note : argument.notes)
            context.err << QStringLiteral("vexilctl: note: %1\n").arg(note);
    }
    const QStringList lines = DescribeSetChanges(before, applied.settings, parsed.arguments);
    if (!SettingsDiffer(before, applied.settings)) {
        context.out << lines.join(QLatin1Char('\n'))
                    << QStringLiteral("\nNothing to write: the mouse holds these "
                                      "settings already.\n");
        return kExitOk;
    }
    if (g_configWriter.Write(applied.settings) != WriteOutcome::Accepted)
        return Failure(
            context, kExitDevice,
            QStringLiteral("the mouse did not accept the settings (%1 tries).").arg(kApplyWriteWaitsMs.size()));
    g_workSettings = applied.settings;
    CopyWorkingToDevice();
    context.out << lines.join(QLatin1Char('\n')) << QLatin1Char('\n');
    return kExitOk;
}

int RunDoctorCommand(CtlContext& context) {
    return RunDoctor(DefaultDoctorSetup(g_vendorId), context.out);
}

constexpr std::array<CtlFlag, 1> kShowFlags{{{"json", "print one JSON object with the raw values and readable forms"}}};
constexpr std::array<CtlFlag, 1> kBackupFlags{{{"force", "overwrite FILE when it exists"}}};
constexpr std::array<CtlFlag, 1> kSetFlags{
    {{"acknowledge-multiclick",
      "confirm that the multiclick filter is not a traditional debounce slider (needed to change a multiclick "
      "filter until the mouse holds the confirmation)"}}};

int RunWatch(CtlContext& context) {
    return RunMouseWatch(context.out, context.err);
}

// The columns of the terminal a stream writes to; nothing when it does not write to a terminal.
std::optional<int> TerminalColumns(QTextStream& stream) {
    const auto* file = qobject_cast<QFile*>(stream.device());
    if (file == nullptr || file->handle() < 0 || !isatty(file->handle()))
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
                           QStringLiteral("--seconds takes a whole number of seconds from 1 to %1, not '%2'.")
                               .arg(kRateMaxSeconds)
                               .arg(context.request.FlagValue("seconds")));
        setup.seconds = *seconds;
    }
    setup.json = context.request.HasFlag("json");
    // What the mouse is set to comes first: without it there is nothing to compare with.
    if (!Connect(context) || !ReadSettings(context))
        return kExitDevice;
    setup.configuredHz = PollingRateHz(g_workSettings);
    CloseConfigInterface();
    setup.simulator = context.simulator;
    const std::optional<int> columns = TerminalColumns(setup.json ? context.err : context.out);
    setup.terminal = columns.has_value();
    setup.columns = columns.value_or(80);
    return RunPollingRateMeter(setup, context.out, context.err);
}

constexpr std::array<CtlFlag, 2> kRateFlags{{
    {"seconds", "how long to measure, 1 to 3600 seconds (default 10)", "N"},
    {"json", "print one JSON object with the figures (the live lines go to stderr)"},
}};

const std::array<CtlCommand, 9> kCommands{{
    {"info", "", "Show the firmware version, the USB ids and the hidraw node of each collection.", 0, 0, {}, &RunInfo},
    {"show", "", "Show every setting, readable.", 0, 0, kShowFlags, &RunShow},
    {"reset", "", "Restore the factory settings.", 0, 0, {}, &RunReset},
    {"backup", "FILE", "Save the settings of the mouse to FILE.", 1, 1, kBackupFlags, &RunBackup},
    {"restore", "FILE", "Write the settings saved in FILE back to the mouse.", 1, 1, {}, &RunRestore},
    {"doctor",
     "",
     "Check access to the mouse and the udev rule; print the command that fixes what is missing.",
     0,
     0,
     {},
     &RunDoctorCommand},
    {"set", "KEY=VALUE...",
     "Change the named settings as the window would, and write them (see 'vexilctl set --help' for the keys).", 1, -1,
     kSetFlags, &RunSet, &SetKeysHelp},
    {"watch",
     "",
     "Print stage and polling changes made on the mouse, and its unplugging and plugging in, until Ctrl+C.",
     0,
     0,
     {},
     &RunWatch},
    {"rate", "", "Measure the polling rate this computer really receives from the mouse while you move it.", 0, 0,
     kRateFlags, &RunRate},
}};

} // namespace

std::span<const CtlCommand> CtlCommands() {
    return kCommands;
}

const CtlCommand* FindCtlCommand(const QString& name) {
    for (const CtlCommand& command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}
