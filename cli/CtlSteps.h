#pragma once

#include "cli/CtlCommand.h"
#include "device/MouseSettings.h"
#include "profiles/BackupFile.h"

#include <QString>
#include <QTextStream>

#include <cstdint>
#include <optional>

// The steps several commands share: reaching the mouse, reading what it holds, writing to it, and saying why
// a step failed. Each step that fails has printed its message; the caller returns kExitDevice.

// The product as the messages name it.
QString ProductName();
// A USB id or usage page as the messages show it: four upper-case hex digits (HexId).
QString HexText(uint16_t id);

// Prints "vexilctl: message" on stderr and returns code, for a command to return; bad usage or input
// (kExitUsage) also gets the pointer to the command's help, as a refused command line does.
int Failure(CtlContext& context, int code, const QString& message);

// Flushes out; false when what was written to it did not all arrive (a full disk, /dev/full, a closed pipe),
// with the reason in *why. The program's end says so on stderr and exits with kExitDevice.
bool OutputWritten(QTextStream& out, QString* why = nullptr);

// Opens the mouse's configuration interface; every command that talks to the mouse starts here.
bool Connect(CtlContext& context);
// The firmware version as the window shows it (V1.07).
bool ReadFirmware(CtlContext& context, QString& firmware);
// Reads the mouse's settings into g_workSettings.
bool ReadSettings(CtlContext& context);
// What `backup` and `profile save` keep of the mouse: connects, reads its firmware version and its settings
// (into g_workSettings too). Nothing after a message (kExitDevice).
std::optional<Backup> BackupFromMouse(CtlContext& context);
// Writes settings with the three tries; once the mouse took them, both records hold them.
bool WriteSettings(CtlContext& context, const MouseSettings& settings);
