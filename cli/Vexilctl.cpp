#include "cli/Vexilctl.h"

#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "options/ProgramEnvironment.h"

int RunVexilctl(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CtlParseResult parsed = ParseCtlCommandLine(arguments);
    if (parsed.exitNow) {
        out << parsed.stdoutText;
        err << parsed.stderrText;
        return parsed.exitCode;
    }
    const CtlRequest& request = parsed.request;
    const CtlCommand* command = FindCtlCommand(request.command);

    // Put back as found when it goes: the program ends right after, but a test runs many lines in one process.
    QString problem;
    const std::unique_ptr<ProgramEnvironment> environment = ProgramEnvironment::Create(request, &problem);
    if (!environment) {
        err << QStringLiteral("vexilctl: %1\n").arg(problem);
        return kExitUsage;
    }

    CtlContext context{request, out, err, environment->Simulator()};
    const int exitCode = command->run(context);
    out.flush();
    err.flush();
    return exitCode;
}
