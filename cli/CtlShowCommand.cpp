#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "cli/SettingsReport.h"
#include "device/MouseSettings.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <vector>

// vexilctl show: every setting the mouse holds, readable, or as one JSON object with the raw values too.

namespace {

constexpr std::array<CtlFlag, 1> kShowFlags{
    {{.name = "json",
      .description = QT_TRANSLATE_NOOP("vexilctl", "print one JSON object with the raw values and readable forms")}}};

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
        //: A label of 'vexilctl show', before the firmware version (V1.07); the values line up after the longest label.
        {QString(), QStringLiteral("firmware"), QCoreApplication::translate("vexilctl", "Firmware version"), firmware,
         firmware}};
    lines.insert(lines.end(), readable.begin(), readable.end());
    context.out << ReadableToText(lines);
    return kExitOk;
}

} // namespace

constinit const CtlCommand kShowCommand{.name = "show",
                                        .summary = QT_TRANSLATE_NOOP("vexilctl", "Show every setting, readable."),
                                        .flags = kShowFlags,
                                        .run = &RunShow};
