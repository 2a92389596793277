/*
 * Prints the mouse's name, firmware version and USB ids, then one line for each HID collection the
 * backend lists under those ids. The connection and the firmware read come first, so a failure in
 * either ends the command with kExitDevice before anything goes to stdout. The settings are not
 * read.
 */
#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "device/BuildInfo.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/MotionCollection.h"

// vexilctl info: the firmware version, the USB ids and what each of the mouse's HID collections is for.

namespace {

int RunInfo(CtlContext& context) {
    if (!Connect(context))
        return kExitDevice;
    QString firmware;
    if (!ReadFirmware(context, firmware))
        return kExitDevice;
    context.out << QStringLiteral("Device:           %1\n").arg(ProductName());
    context.out << QStringLiteral("Firmware version: %1\n").arg(firmware);
    context.out << QStringLiteral("Vendor id:        %1\n").arg(HexText(g_vendorId));
    context.out << QStringLiteral("Product id:       %1\n").arg(HexText(kVexilProductId));
    for (const HidCollection& collection : CurrentHidBackend().Enumerate(g_vendorId, kVexilProductId)) {
        // This label stays for a collection that matches none of the pairs below. Usage page and
        // usage must both match, since a usage number has meaning only within its page.
        QString role = QStringLiteral("Collection:      ");
        if (collection.usagePage == kConfigUsagePage && collection.usage == kConfigUsage)
            role = QStringLiteral("Configuration:   ");
        else if (collection.usagePage == kEventUsagePage && collection.usage == kEventUsage)
            role = QStringLiteral("Events:          ");
        else if (collection.usagePage == kMotionUsagePage && collection.usage == kMotionUsage)
            role = QStringLiteral("Motion:          ");
        context.out << QStringLiteral("%1 %2 (usage page %3, usage %4)\n")
                           .arg(role, QString::fromStdString(collection.path), HexText(collection.usagePage))
                           .arg(collection.usage);
    }
    return kExitOk;
}

} // namespace

// With arguments and flags left at their defaults, max is 0 and the command line parser refuses
// any argument.
constinit const CtlCommand kInfoCommand{
    .name = "info",
    .summary = "Show the firmware version, the USB ids and the hidraw node of each collection.",
    .run = &RunInfo};
