#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "cli/SettingsReport.h"
#include "device/MouseSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <vector>

// vexilctl show: every setting the mouse holds, readable, or as one JSON object with the raw values too.

namespace {

constexpr std::array<CtlFlag, 1> kShowFlags{
    {{.name = "json", .description = "print one JSON object with the raw values and readable forms"}}};

int RunShow(CtlContext& context) {
    if (!Connect(context))
        return kExitDevice;
    QString firmware;
    if (!ReadFirmware(context, firmware) || !ReadSettings(context))
        return kExitDevice;
    const std::vector<ReadableRow> readable = ReadableSettings(g_workSettings);
    if (context.request.HasFlag("json")) {
        QJsonObject json = SettingsToJson(g_workSettings);
        json[QStringLiteral("formatVersion")] = kShowJsonFormatVersion;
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

} // namespace

constinit const CtlCommand kShowCommand{
    .name = "show", .summary = "Show every setting, readable.", .flags = kShowFlags, .run = &RunShow};
