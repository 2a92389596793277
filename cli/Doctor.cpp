#include "cli/Doctor.h"

#include "cli/CtlCommandLine.h"
#include "cli/GeneratedUdevRule.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/MotionCollection.h"
#include "device/VendorIdText.h"
#include "motion/UsbLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

QString Role(const HidCollection& collection) {
    if (collection.usagePage == kConfigUsagePage && collection.usage == kConfigUsage)
        //: What a hidraw node of the mouse is for, in 'vexilctl doctor'.
        return Text::tr("configuration interface");
    if (collection.usagePage == kEventUsagePage && collection.usage == kEventUsage)
        //: What a hidraw node of the mouse is for, in 'vexilctl doctor'.
        return Text::tr("event interface");
    if (collection.usagePage == kMotionUsagePage && collection.usage == kMotionUsage)
        //: What a hidraw node of the mouse is for, in 'vexilctl doctor'.
        return Text::tr("motion interface");
    //: What a hidraw node of the mouse is for, in 'vexilctl doctor': one the tool does not use.
    return Text::tr("other collection");
}

QString ShellQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// A path as a shell word: as it stands when nothing in it means anything to the shell.
QString ShellWord(const QString& text) {
    for (QChar c : text) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && !QStringLiteral("/._-+").contains(c))
            return ShellQuoted(text);
    }
    return text;
}

const QString kReloadAndTrigger = QStringLiteral(
    "sudo udevadm control --reload-rules && sudo udevadm trigger --subsystem-match=hidraw --action=change");

} // namespace

DoctorSetup DefaultDoctorSetup(uint16_t vendorId) {
    DoctorSetup setup;
    setup.vendorId = vendorId;
    setup.productId = kVexilProductId;
    setup.ruleDirectories = {QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
                             QStringLiteral("/usr/lib/udev/rules.d"), QStringLiteral("/lib/udev/rules.d")};
    setup.ruleName = QStringLiteral("70-vexil8k.rules");
    setup.localRuleDirectory = QStringLiteral("/etc/udev/rules.d");
    setup.expectedRule = QString::fromUtf8(kGeneratedUdevRule);
    // A mouse looked for under another vendor id (--vendor-id) needs the rule for that id: the build's
    // rule would not match it, however well installed.
    if (vendorId != DefaultVendorId()) {
        const auto match = [](uint16_t id) {
            return QStringLiteral("ATTRS{idVendor}==\"%1\"").arg(id, 4, 16, QLatin1Char('0'));
        };
        setup.expectedRule.replace(match(DefaultVendorId()), match(vendorId));
    }
    return setup;
}

QStringList RuleLines(const QString& text) {
    QStringList lines;
    QString pending;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        if (pending.isEmpty() && (line.isEmpty() || line.startsWith(QLatin1Char('#'))))
            continue;
        if (line.endsWith(QLatin1Char('\\'))) {
            pending += line.chopped(1).trimmed() + QLatin1Char(' ');
            continue;
        }
        line = (pending + line).trimmed();
        pending.clear();
        if (!line.isEmpty())
            lines << line;
    }
    if (!pending.trimmed().isEmpty())
        lines << pending.trimmed();
    return lines;
}

int RunDoctor(const DoctorSetup& setup, QTextStream& out) {
    QStringList fixes;
    bool problem = false;
    const QString usbId = QStringLiteral("%1:%2").arg(QString::fromStdString(HexId(setup.vendorId)),
                                                      QString::fromStdString(HexId(setup.productId)));

    // --- the mouse's hidraw nodes and whether this user may open them ---
    const std::vector<HidCollection> collections = CurrentHidBackend().Enumerate(setup.vendorId, setup.productId);
    bool deniedNode = false;
    bool configFound = false;
    if (collections.empty()) {
        problem = true;
        out << Text::tr("Mouse: no device with USB id %1 is connected.\n").arg(usbId);
        out << Text::tr("  Plug the mouse in. If it is plugged in, 'lsusb' shows its vendor id; a mouse sold "
                        "under another vendor id needs --vendor-id.\n");
    } else {
        out << Text::tr("Mouse: USB id %1\n").arg(usbId);
        for (const HidCollection& collection : collections) {
            int error = 0;
            // `rate` only ever reads the motion node, so reading is all it needs; the tool's own interfaces
            // are opened for reading and writing.
            const bool motion = collection.usagePage == kMotionUsagePage && collection.usage == kMotionUsage;
            const bool opened = motion ? CurrentHidBackend().OpenInputReader(collection.path, &error) != nullptr
                                       : CurrentHidBackend().Open(collection.path, &error) != nullptr;
            const bool needed =
                motion || collection.usagePage == kConfigUsagePage || collection.usagePage == kEventUsagePage;
            configFound = configFound || (collection.usagePage == kConfigUsagePage && collection.usage == kConfigUsage);
            const QString why = QString::fromLocal8Bit(std::strerror(error));
            QString access;
            if (motion)
                access = opened ? Text::tr("this user can open it for reading")
                                //: %1 is the system's reason ("Permission denied").
                                : Text::tr("this user cannot open it for reading (%1)").arg(why);
            else
                access = opened ? Text::tr("this user can open it for reading and writing")
                                //: %1 is the system's reason ("Permission denied").
                                : Text::tr("this user cannot open it for reading and writing (%1)").arg(why);
            //: A line of 'vexilctl doctor' for one hidraw node: %1 the node, %2 what it is for, %3 and %4 hex
            //: numbers, %5 whether this user can open it.
            out << Text::tr("  %1  %2 (usage page %3, usage %4): %5\n")
                       .arg(QString::fromStdString(collection.path), Role(collection),
                            QString::fromStdString(HexId(collection.usagePage)))
                       .arg(collection.usage)
                       .arg(access);
            if (!opened && needed) {
                problem = true;
                deniedNode = deniedNode || error == EACCES || error == EPERM;
            }
        }
        // What the link lets through: for the motion node, whose reports the polling rate is about. Told, not
        // judged: a mouse set to 1000 Hz has nothing to fix on a full-speed link.
        const auto motion = std::find_if(collections.begin(), collections.end(), [](const HidCollection& c) {
            return c.usagePage == kMotionUsagePage && c.usage == kMotionUsage;
        });
        if (motion != collections.end()) {
            const UsbLink link = setup.simulated ? SimulatedUsbLink() : ReadUsbLink(motion->path);
            out << Text::tr("  USB link: %1\n").arg(QString::fromStdString(UsbLinkVerdict(link)));
        }
        if (!configFound) {
            problem = true;
            out << Text::tr("  None of these is the configuration interface (usage page FF01, usage 2).\n");
        }
    }

    // --- the udev rule: the first directory holding the name is the copy udev uses ---
    const QStringList expected = RuleLines(setup.expectedRule);
    QString effective;
    QStringList seen;
    for (const QString& directory : setup.ruleDirectories) {
        const QString path = QDir(directory).filePath(setup.ruleName);
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        // Where /lib is a link to /usr/lib, one file shows up under two names.
        const QString canonical = info.canonicalFilePath();
        if (seen.contains(canonical))
            continue;
        seen << canonical;
        if (effective.isEmpty())
            effective = path;
        else
            out << Text::tr("udev rule: %1 is also there, but udev uses %2.\n").arg(path, effective);
    }
    const QString target = QDir(setup.localRuleDirectory).filePath(setup.ruleName);
    QStringList quotedLines;
    for (const QString& line : expected)
        quotedLines << ShellQuoted(line);
    // install puts a new file in place of whatever is at the target; tee would write through a link there
    // (a mask to /dev/null, or a link to a packaged copy) and change nothing udev reads, or the packaged file.
    const QString installRule = QStringLiteral("printf '%s\\n' %1 | sudo install -D -m 0644 /dev/stdin %2 && %3")
                                    .arg(quotedLines.join(QLatin1Char(' ')), ShellWord(target), kReloadAndTrigger);
    bool ruleCurrent = false;
    if (effective.isEmpty()) {
        problem = true;
        out << Text::tr("udev rule: %1 is not installed (looked in %2).\n")
                   .arg(setup.ruleName, setup.ruleDirectories.join(QStringLiteral(", ")));
        fixes << installRule;
    } else {
        QFile file(effective);
        if (!file.open(QIODevice::ReadOnly)) {
            problem = true;
            out << Text::tr("udev rule: %1 cannot be read (%2).\n").arg(effective, file.errorString());
            fixes << installRule;
        } else if (RuleLines(QString::fromUtf8(file.readAll())) != expected) {
            problem = true;
            out << Text::tr("udev rule: %1 is installed but is not the rule of this version "
                            "(an older version, or another vendor id).\n")
                       .arg(effective);
            fixes << installRule;
        } else {
            ruleCurrent = true;
            out << Text::tr("udev rule: %1 is installed and current.\n").arg(effective);
        }
    }
    // A current rule acts when udev next looks at the nodes: after a trigger, or when the mouse is plugged in.
    if (ruleCurrent && deniedNode) {
        fixes << QStringLiteral("sudo udevadm trigger --subsystem-match=hidraw --action=change");
        out << Text::tr("The rule grants access to the user at the seat (a local desktop session); "
                        "from a remote login the mouse stays closed.\n");
    }

    if (!problem) {
        out << Text::tr("Everything is in order.\n");
        return kExitOk;
    }
    if (!fixes.isEmpty()) {
        out << QLatin1Char('\n') << Text::tr("To fix this, run:\n");
        for (const QString& fix : fixes)
            out << QStringLiteral("  %1\n").arg(fix);
    }
    return kExitDevice;
}
