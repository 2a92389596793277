#include "app/CommandLine.h"

#include "device/DeviceLink.h"
#include "device/VendorIdText.h"
#include "options/GlobalOptions.h"
#include "device/BuildInfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

const QString kProgram = QStringLiteral("vexil-config");

CommandLineResult Fail(const QString& problem) {
    CommandLineResult result;
    result.exitNow = true;
    result.exitCode = kUsageExitCode;
    result.stderrText = UsageProblemText(kProgram, problem);
    return result;
}

CommandLineResult Exit(const QString& text) {
    CommandLineResult result;
    result.exitNow = true;
    result.stdoutText = text;
    return result;
}

} // namespace

std::optional<uint16_t> ParseVendorId(const QString& text) {
    return ParseVendorIdText(text.toStdString());
}

QString UsageText() {
    return QStringLiteral("Usage: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]\n"
                          "\n"
                          "Configures the Morvane Vexil 8k v2 mouse.\n"
                          "\n")
               .arg(kProgram) +
           GlobalOptionsHelp();
}

CommandLineResult ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    GlobalOptions options(parser);
    QString problem;
    const std::optional<QStringList> forParser = options.Prepare(arguments, kProgram, &problem);
    if (!forParser)
        return Fail(problem);

    if (!parser.parse(*forParser))
        return Fail(parser.errorText());

    // Asking for help or the version is answered even when the rest of the line is wrong.
    if (options.Help())
        return Exit(UsageText());
    if (options.Version())
        return Exit(QStringLiteral("%1 %2\n").arg(kProgram, QString::fromLatin1(kVexilVersion)));

    if (!parser.positionalArguments().isEmpty()) {
        const QString stray = parser.positionalArguments().first();
        problem = QStringLiteral("unexpected argument '%1'.").arg(stray);
        if (options.Simulate() && !options.HasSimulateFile())
            problem += QStringLiteral(" To keep the simulated mouse in a file, write --simulate=%1.").arg(stray);
        return Fail(problem);
    }

    CommandLineResult result;
    if (!options.ReadVendorId(&result.options.vendorId, &problem))
        return Fail(problem);
    result.options.simulate = options.Simulate();
    result.options.simulateFile = options.SimulateFile();
    result.options.verbose = options.Verbose();
    return result;
}
