#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "cli/TerminalColumns.h"
#include "device/BuildInfo.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/MotionCollection.h"
#include <QCoreApplication>

#include <algorithm>
#include <vector>

// vexilctl info: the firmware version, the USB ids and what each of the mouse's HID collections is for.

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

struct InfoLine {
    QString label;
    QString value;
};

int RunInfo(CtlContext& context) {
    if (!Connect(context))
        return kExitDevice;
    QString firmware;
    if (!ReadFirmware(context, firmware))
        return kExitDevice;
    const std::vector<HidCollection> collections = CurrentHidBackend().Enumerate(g_vendorId, kVexilProductId);
    std::vector<InfoLine> lines{
        //: A label of 'vexilctl info', before the product's name; the values line up after the longest label.
        {Text::tr("Device:"), ProductName()},
        //: A label of 'vexilctl info', before the firmware version (V1.07).
        {Text::tr("Firmware version:"), firmware},
        //: A label of 'vexilctl info', before the USB vendor id (four hex digits).
        {Text::tr("Vendor id:"), HexText(g_vendorId)},
        //: A label of 'vexilctl info', before the USB product id (four hex digits).
        {Text::tr("Product id:"), HexText(kVexilProductId)},
    };
    for (const HidCollection& collection : collections) {
        //: A label of 'vexilctl info', before the hidraw node of a HID collection the tool has no use for.
        QString role = Text::tr("Collection:");
        if (collection.usagePage == kConfigUsagePage && collection.usage == kConfigUsage)
            //: A label of 'vexilctl info', before the hidraw node of the mouse's configuration interface.
            role = Text::tr("Configuration:");
        else if (collection.usagePage == kEventUsagePage && collection.usage == kEventUsage)
            //: A label of 'vexilctl info', before the hidraw node of the mouse's event interface.
            role = Text::tr("Events:");
        else if (collection.usagePage == kMotionUsagePage && collection.usage == kMotionUsage)
            //: A label of 'vexilctl info', before the hidraw node the mouse's motion reports come from.
            role = Text::tr("Motion:");
        //: After a label of 'vexilctl info': %1 is a hidraw node (/dev/hidraw3), %2 and %3 hex numbers.
        lines.push_back({role, Text::tr("%1 (usage page %2, usage %3)")
                                   .arg(QString::fromStdString(collection.path), HexText(collection.usagePage))
                                   .arg(collection.usage)});
    }
    // The values start in one column, one blank after the longest label, in whatever language the labels are.
    int width = 0;
    for (const InfoLine& line : lines)
        width = std::max(width, TerminalColumns(line.label));
    for (const InfoLine& line : lines)
        context.out << PaddedToColumns(line.label, width) << QLatin1Char(' ') << line.value << QLatin1Char('\n');
    return kExitOk;
}

} // namespace

constinit const CtlCommand kInfoCommand{
    .name = "info",
    .summary =
        QT_TRANSLATE_NOOP("vexilctl", "Show the firmware version, the USB ids and the hidraw node of each collection."),
    .run = &RunInfo};
