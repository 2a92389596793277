#include "app/CommandLine.h"

#include "device/UiText.h"
#include "options/GlobalOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString kProgram = QStringLiteral("vexil-config");

CommandLineResult Fail(const QString& problem) {
    return RefuseCommandLine<CommandLineResult>(kProgram, problem);
}

} // namespace

// Said before the application object exists: the texts come through Translated().
QString UsageText() {
    //: First lines of vexil-config --help. %1 is the program's name; keep the options in brackets as they are.
    return QString::fromStdString(Translated("CommandLine", "Usage: %1 [--tray] [--simulate[=FILE]] [--vendor-id HEX] "
                                                            "[--verbose] [--help] [--version]\n"
                                                            "\n"
                                                            "Configures the Morvane Vexil 8k v2 mouse.\n"
                                                            "\n"))
               .arg(kProgram) +
           GlobalOptionsHelp() +
           //: Part of vexil-config --help, under "Options:". Keep --tray, the second column where it starts, and
           //: lines no longer than the English ones.
           QString::fromStdString(Translated(
               "CommandLine", "  --tray             Run as a status icon that shows the CPI stage; its menu\n"
                              "                     switches stages, rates and profiles.\n")) +
           //: Last lines of vexil-config --help. Keep 'vexilctl doctor' and vexil-config(1); lines no longer than
           //: the English ones.
           QString::fromStdString(Translated(
               "CommandLine", "\n"
                              "When the mouse is plugged in but the window stays greyed out, 'vexilctl doctor'\n"
                              "tells why and prints the command that fixes it. See vexil-config(1).\n"));
}

CommandLineResult ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    GlobalOptions options(parser);
    const QCommandLineOption tray(QStringLiteral("tray"));
    parser.addOption(tray);
    QString problem;
    if (!options.Parse(arguments, kProgram, &problem))
        return Fail(problem);

    // Asking for help or the version is answered even when the rest of the line is wrong.
    if (options.Help())
        return AnswerCommandLine<CommandLineResult>(UsageText());
    if (options.Version())
        return AnswerCommandLine<CommandLineResult>(VersionText(kProgram));

    if (!parser.positionalArguments().isEmpty()) {
        const QString stray = parser.positionalArguments().first();
        //: A refused command line, printed after "vexil-config: "; starts lower-case.
        problem = QString::fromStdString(Translated("CommandLine", "unexpected argument '%1'.")).arg(stray);
        if (options.Simulate() && !options.HasSimulateFile()) {
            //: Follows "unexpected argument '...'." when --simulate came just before: a sentence of its own.
            const QString hint = QString::fromStdString(
                Translated("CommandLine", "To keep the simulated mouse in a file, write --simulate=%1."));
            problem += QLatin1Char(' ') + hint.arg(stray);
        }
        return Fail(problem);
    }

    CommandLineResult result;
    if (!options.Read(&result.options, &problem))
        return Fail(problem);
    result.options.tray = parser.isSet(tray);
    return result;
}
