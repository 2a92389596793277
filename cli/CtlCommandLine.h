#pragma once

#include "options/ParseResult.h"
#include "options/ProgramOptions.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Exit codes of vexilctl, the same for every command.
constexpr int kExitOk = 0;
// The mouse is absent, cannot be opened, or did not accept a command (doctor: it found a problem).
constexpr int kExitDevice = 1;
// Bad usage or bad input; nothing has been sent to the mouse.
constexpr int kExitUsage = kUsageExitCode;

// One command line, taken apart: the global options, the command and what follows it.
struct CtlRequest : ProgramOptions {
    QString command;
    QStringList arguments;
    // The command's own switches that were given, by long name ("json", "force").
    QStringList flags;
    // The values of those that take one, by the same name.
    QMap<QString, QString> flagValues;

    bool HasFlag(const char* name) const { return flags.contains(QLatin1String(name)); }
    QString FlagValue(const char* name) const { return flagValues.value(QLatin1String(name)); }
};

// Either a request to run, or "end now with this code and these texts" (--help, --version, errors).
struct CtlParseResult : ParseResult {
    CtlRequest request;
};

// arguments[0] is the program itself, as in argv. Checks everything that can be checked without the mouse:
// the command, the number of its arguments, and that each switch belongs to the command it is given with.
CtlParseResult ParseCtlCommandLine(const QStringList& arguments);

struct CtlCommand;

QString CtlUsageText();
// The help of one command, with what it adds to the general help (the keys of `set`).
QString CtlCommandHelpText(const CtlCommand& command);
