#pragma once

#include "cli/CtlCommand.h"
#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "tests/support/DeviceTestSession.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// Runs one vexilctl command line in this process, as the program would after its start-up, with whatever
// backend and clock the test has installed. What it prints lands in out and err (cleared first); returns the
// exit code. The configuration interface is forgotten afterwards, as the program's exit would close it.
inline int RunCtlInProcess(const QStringList& line, QString& out, QString& err) {
    out.clear();
    err.clear();
    const CtlParseResult parsed = ParseCtlCommandLine(QStringList{QStringLiteral("vexilctl")} + line);
    if (parsed.exitNow) {
        err = parsed.stderrText;
        return parsed.exitCode;
    }
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CtlContext context{parsed.request, outStream, errStream};
    const int code = FindCtlCommand(parsed.request.command)->run(context);
    outStream.flush();
    errStream.flush();
    DeviceTestSession::ForgetInterface();
    return code;
}
