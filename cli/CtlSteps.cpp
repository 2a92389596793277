/*
 * Carries out the steps of a vexilctl command against the mouse and turns each failure into one
 * stderr message through Failure. Connect comes first, since the reads and the write talk to the
 * mouse it opened. ReadSettings leaves its result in the shared g_workSettings, which
 * BackupFromMouse encodes and WriteSettings replaces. OutputWritten stands apart: it checks the
 * text stream, not the mouse.
 */
#include "cli/CtlSteps.h"

#include "cli/CtlCommandLine.h"
#include "device/BuildInfo.h"
#include "device/Commands.h"
#include "device/ConfigWriter.h"
#include "device/DeviceLink.h"
#include "device/VendorIdText.h"

#include <QFileDevice>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

} // namespace

QString ProductName() {
    return QStringLiteral("Morvane Vexil 8k v2");
}

QString HexText(uint16_t id) {
    return QString::fromStdString(HexId(id));
}

int Failure(CtlContext& context, int code, const QString& message) {
    context.err << QStringLiteral("vexilctl: %1\n").arg(message);
    // Bad usage or bad input, as a refused command line: the same pointer to the help, that command's own.
    if (code == kExitUsage)
        context.err << Text::tr("Try 'vexilctl %1 --help' for more information.\n").arg(context.request.command);
    return code;
}

bool Connect(CtlContext& context) {
    ConfigOpenRefusal refusal;
    if (OpenConfigInterface(kVexilProductId, &refusal))
        return true;
    // There, but closed to this user: saying "not found" would send them looking for the wrong trouble.
    if (refusal.error == EACCES || refusal.error == EPERM) {
        // The returned code is dropped here because Connect answers with a bool; passing
        // kExitDevice still matters, as it keeps the help pointer out of the message.
        Failure(context, kExitDevice,
                Text::tr("the %1 is plugged in, but this user may not open its configuration node %2 (%3). "
                         "'vexilctl doctor' shows the command that fixes it.")
                    .arg(ProductName(), QString::fromStdString(refusal.path),
                         QString::fromLocal8Bit(std::strerror(refusal.error))));
        return false;
    }
    Failure(context, kExitDevice,
            Text::tr("no %1 found (USB id %2:%3, usage page FF01). 'vexilctl doctor' tells why.")
                .arg(ProductName(), HexText(g_vendorId), HexText(kVexilProductId)));
    return false;
}

bool ReadFirmware(CtlContext& context, QString& firmware) {
    DeviceInfo info;
    if (GetDeviceInfo(info) != kResultOk) {
        Failure(context, kExitDevice, Text::tr("the mouse did not answer the device information request."));
        return false;
    }
    // Assigned only after the mouse has answered, so a failed call leaves the caller's string as
    // it was.
    firmware = QString::fromStdString(FormatFirmwareVersion(info.FirmwareVersion()));
    return true;
}

bool ReadSettings(CtlContext& context) {
    if (ReadConfiguration() != kResultOk) {
        Failure(context, kExitDevice, Text::tr("the mouse did not send its configuration."));
        return false;
    }
    return true;
}

std::optional<Backup> BackupFromMouse(CtlContext& context) {
    Backup backup;
    backup.productId = kVexilProductId;
    // The || chain stops at the first step that fails, so one message is printed and no later step
    // runs on a mouse that was not reached.
    if (!Connect(context) || !ReadFirmware(context, backup.firmware) || !ReadSettings(context))
        return std::nullopt;
    backup.settings = EncodeSettingsBytes(g_workSettings);
    return backup;
}

bool WriteSettings(CtlContext& context, const MouseSettings& settings) {
    if (g_configWriter.Write(settings) != WriteOutcome::Accepted) {
        //: %1 is the number of tries, always 3.
        Failure(context, kExitDevice,
                Text::tr("the mouse did not accept the settings (%1 tries).").arg(kApplyWriteWaitsMs.size()));
        return false;
    }
    // Runs only after an accepted write: a refused one returns above and leaves g_workSettings as
    // it was. The assignment precedes CopyWorkingToDevice, which would otherwise copy the old
    // settings.
    g_workSettings = settings;
    CopyWorkingToDevice();
    return true;
}

bool OutputWritten(QTextStream& out, QString* why) {
    // QTextStream buffers its text, so a full disk may show in status() only after this flush.
    out.flush();
    if (out.status() == QTextStream::Ok)
        return true;
    if (why != nullptr) {
        // The cast gives null when the stream has no device or one that is not a file; the generic
        // text then stands in.
        const auto* file = qobject_cast<QFileDevice*>(out.device());
        //: Why the output could not be written, when the system gives no reason.
        *why = file != nullptr && !file->errorString().isEmpty() ? file->errorString() : Text::tr("write error");
    }
    return false;
}
