#include "CommandLine.h"

#include "DeviceLink.h"
#include "VendorIdText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

const QString kProgram = QStringLiteral("vexil-config");
const QString kSimulate = QStringLiteral("--simulate");
const QString kSimulateWithFile = QStringLiteral("--simulate=");

CommandLineResult Fail(const QString& problem) {
    CommandLineResult result;
    result.exitNow = true;
    result.exitCode = kUsageExitCode;
    result.stderrText = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(kProgram, problem);
    return result;
}

QString DefaultVendorIdText() {
    return QStringLiteral("%1").arg(DefaultVendorId(), 4, 16, QLatin1Char('0')).toUpper();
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
    return QStringLiteral(
               "Usage: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] [--help] [--version]\n"
               "\n"
               "Configures the Morvane Vexil 8k v2 mouse.\n"
               "\n"
               "Options:\n"
               "  --simulate[=FILE]  Work with a built-in simulated mouse instead of the real one. With FILE,\n"
               "                     the simulated mouse keeps its 1024-byte configuration memory in FILE\n"
               "                     across runs (created with the factory settings when absent).\n"
               "  --vendor-id HEX    USB vendor id of the mouse, hex with or without 0x, 1 to FFFF\n"
               "                     (default 0x%2).\n"
               "  --verbose          Trace every report exchanged with the mouse on stderr.\n"
               "  -h, --help         Show this help and exit.\n"
               "  --version          Show the version and exit.\n")
        .arg(kProgram, DefaultVendorIdText());
}

CommandLineResult ParseCommandLine(const QStringList& arguments) {
    // The parser knows no options with an optional value, so --simulate=FILE is taken out here and only a
    // plain --simulate reaches it. Everything after "--" is an argument, never an option.
    QStringList forParser;
    std::optional<QString> simulateFile;
    bool afterDashDash = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i > 0 && !afterDashDash && argument.startsWith(kSimulateWithFile)) {
            const QString file = argument.mid(kSimulateWithFile.size());
            if (file.isEmpty())
                return Fail(QStringLiteral("missing file name after '--simulate='."));
            if (simulateFile && *simulateFile != file)
                return Fail(
                    QStringLiteral("--simulate given two different files ('%1' and '%2').").arg(*simulateFile, file));
            simulateFile = file;
            forParser << kSimulate;
            continue;
        }
        if (i > 0 && argument == QLatin1String("--"))
            afterDashDash = true;
        forParser << argument;
    }
    if (forParser.isEmpty())
        forParser << kProgram;

    QCommandLineParser parser;
    const QCommandLineOption simulate(QStringLiteral("simulate"));
    const QCommandLineOption vendorId(QStringLiteral("vendor-id"), QString(), QStringLiteral("HEX"));
    const QCommandLineOption verbose(QStringLiteral("verbose"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({simulate, vendorId, verbose, help, version});

    if (!parser.parse(forParser))
        return Fail(parser.errorText());

    // Asking for help or the version is answered even when the rest of the line is wrong.
    if (parser.isSet(help))
        return Exit(UsageText());
    if (parser.isSet(version))
        return Exit(QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(VEXIL_VERSION)));

    if (!parser.positionalArguments().isEmpty()) {
        const QString stray = parser.positionalArguments().first();
        QString problem = QStringLiteral("unexpected argument '%1'.").arg(stray);
        if (parser.isSet(simulate) && !simulateFile)
            problem += QStringLiteral(" To keep the simulated mouse in a file, write --simulate=%1.").arg(stray);
        return Fail(problem);
    }

    CommandLineResult result;
    if (parser.isSet(vendorId)) {
        const QString text = parser.value(vendorId);
        VendorIdProblem problem = VendorIdProblem::None;
        result.options.vendorId = ParseVendorIdText(text.toStdString(), &problem);
        if (!result.options.vendorId) {
            if (problem == VendorIdProblem::OutOfRange)
                return Fail(QStringLiteral("vendor id '%1' is out of range: it must be from 1 to FFFF.").arg(text));
            return Fail(QStringLiteral("invalid vendor id '%1': expected a hex number such as 0x%2.")
                            .arg(text, DefaultVendorIdText()));
        }
    }
    result.options.simulate = parser.isSet(simulate);
    result.options.simulateFile = simulateFile.value_or(QString());
    result.options.verbose = parser.isSet(verbose);
    return result;
}
