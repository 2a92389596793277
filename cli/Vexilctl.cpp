#include "cli/Vexilctl.h"

#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "cli/CtlSteps.h"
#include "options/ProgramEnvironment.h"
#include <QCoreApplication>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

// What a script reads must have arrived: output that could not be written (a full disk, /dev/full, a closed
// pipe) fails the run, which would otherwise end with 0 and half a result.
int Finish(int exitCode, QTextStream& out, QTextStream& err) {
    QString why;
    if (!OutputWritten(out, &why)) {
        err << Text::tr("vexilctl: cannot write to standard output: %1\n").arg(why);
        if (exitCode == kExitOk)
            exitCode = kExitDevice;
    }
    err.flush();
    return exitCode;
}

} // namespace

int RunVexilctl(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CtlParseResult parsed = ParseCtlCommandLine(arguments);
    if (parsed.exitNow) {
        out << parsed.stdoutText;
        err << parsed.stderrText;
        return Finish(parsed.exitCode, out, err);
    }
    const CtlRequest& request = parsed.request;
    const CtlCommand* command = FindCtlCommand(request.command);

    // Put back as found when it goes: the program ends right after, but a test runs many lines in one process.
    QString problem;
    const std::unique_ptr<ProgramEnvironment> environment = ProgramEnvironment::Create(request, &problem);
    if (!environment) {
        // A --simulate FILE that cannot be used is bad input like any other: the same words and pointer.
        err << UsageProblemText(QStringLiteral("vexilctl"), problem);
        return kExitUsage;
    }

    CtlContext context{request, out, err, environment->Simulator()};
    return Finish(command->run(context), out, err);
}
