#include "cli/CtlCommandLine.h"

#include "cli/CtlCommandTable.h"
#include "options/GlobalOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <vector>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

const QString kProgram = QStringLiteral("vexilctl");

CtlParseResult Fail(const QString& problem) {
    return RefuseCommandLine<CtlParseResult>(kProgram, problem);
}

// Each piece starts with a space, so the result can be appended straight to a name: rate gives "
// [--seconds N] [--json]", and a command without switches gives an empty string.
QString FlagSyntax(const CtlCommand& command) {
    QString syntax;
    for (const CtlFlag& flag : command.flags) {
        if (flag.valueName != nullptr)
            syntax += QStringLiteral(" [--%1 %2]").arg(QLatin1String(flag.name), QLatin1String(flag.valueName));
        else
            syntax += QStringLiteral(" [--%1]").arg(QLatin1String(flag.name));
    }
    return syntax;
}

// The command's lines of the help: synopsis, summary and its switches.
QString CommandHelp(const CtlCommand& command) {
    QString synopsis = QLatin1String(command.name);
    if (*command.arguments.syntax != '\0')
        synopsis += QLatin1Char(' ') + QLatin1String(command.arguments.syntax);
    synopsis += FlagSyntax(command);
    QString text = QStringLiteral("  %1\n      %2\n").arg(synopsis, Text::tr(command.summary));
    for (const CtlFlag& flag : command.flags) {
        const QString value = flag.valueName != nullptr ? QLatin1Char(' ') + QLatin1String(flag.valueName) : QString();
        text += QStringLiteral("      --%1%2: %3\n").arg(QLatin1String(flag.name), value, Text::tr(flag.description));
    }
    return text;
}

} // namespace

QString CtlCommandHelpText(const CtlCommand& command) {
    //: The first line of 'vexilctl COMMAND --help'. Only "Usage:" is words; keep OPTIONS, %1 is the program, %2
    //: the command.
    QString usage = Text::tr("Usage: %1 [OPTIONS] %2").arg(kProgram, QLatin1String(command.name));
    if (*command.arguments.syntax != '\0')
        usage += QLatin1Char(' ') + QLatin1String(command.arguments.syntax);
    usage += FlagSyntax(command);
    QString text = usage + QStringLiteral("\n\n") + CommandHelp(command);
    if (command.moreHelp != nullptr)
        text += QLatin1Char('\n') + command.moreHelp();
    return text + QLatin1Char('\n') + GlobalOptionsHelp();
}

QString CtlUsageText() {
    //: The head of 'vexilctl --help'. Keep the option names, FILE, HEX, COMMAND and ARGUMENTS as they are (what
    //: is typed); the second line starts under %1 of the first.
    QString text = Text::tr("Usage: %1 [--simulate[=FILE]] [--vendor-id HEX] [--verbose] COMMAND [ARGUMENTS]\n"
                            "       %1 --help | --version\n")
                       .arg(kProgram);
    text += QLatin1Char('\n') + Text::tr("Reads and changes the settings of the Morvane Vexil 8k v2 mouse.\n") +
            QLatin1Char('\n');
    //: The heading of the list of commands in 'vexilctl --help'.
    text += Text::tr("Commands:\n");
    for (const CtlCommand& command : CtlCommands())
        text += CommandHelp(command);
    text += QLatin1Char('\n') + GlobalOptionsHelp() + QLatin1Char('\n');
    //: The end of 'vexilctl --help'. Keep the commands in quotes as they are typed.
    text += Text::tr("'vexilctl COMMAND --help' shows the help of one command; 'vexilctl set --help' lists the\n"
                     "keys of set.\n"
                     "When the mouse is plugged in but cannot be opened, 'vexilctl doctor' tells why.\n");
    text += QLatin1Char('\n');
    //: The exit codes, at the end of 'vexilctl --help'.
    text += Text::tr("Exit status: 0 success; 1 the mouse is absent or did not accept a command (doctor: a problem\n"
                     "was found), or the output could not be written; 2 bad usage or bad input, with nothing sent\n"
                     "to the mouse.\n");
    return text;
}

CtlParseResult ParseCtlCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    GlobalOptions options(parser);
    QString problem;
    // Every command's switches are known everywhere on the line; whether one fits the command is checked below,
    // so that a misplaced switch gets a message that names its command.
    QStringList flagNames;
    for (const CtlCommand& command : CtlCommands()) {
        for (const CtlFlag& flag : command.flags) {
            const QString name = QLatin1String(flag.name);
            if (!flagNames.contains(name)) {
                flagNames << name;
                if (flag.valueName != nullptr)
                    parser.addOption(QCommandLineOption(name, QString(), QLatin1String(flag.valueName)));
                else
                    parser.addOption(QCommandLineOption(name));
            }
        }
    }

    if (!options.Parse(arguments, kProgram, &problem))
        return Fail(problem);

    // Asking for help or the version is answered even when the rest of the line is wrong.
    // "vexilctl COMMAND --help" tells about that command alone.
    if (options.Help()) {
        const QStringList positional = parser.positionalArguments();
        const CtlCommand* command = positional.isEmpty() ? nullptr : FindCtlCommand(positional.first());
        return AnswerCommandLine<CtlParseResult>(command != nullptr ? CtlCommandHelpText(*command) : CtlUsageText());
    }
    if (options.Version())
        return AnswerCommandLine<CtlParseResult>(VersionText(kProgram));

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return Fail(Text::tr("no command given."));

    CtlParseResult result;
    CtlRequest& request = result.request;
    request.command = positional.takeFirst();
    request.arguments = positional;
    const CtlCommand* command = FindCtlCommand(request.command);
    if (command == nullptr) {
        QStringList names;
        for (const CtlCommand& known : CtlCommands())
            names << QLatin1String(known.name);
        return Fail(Text::tr("unknown command '%1'; the commands are: %2.")
                        .arg(request.command, names.join(QStringLiteral(", "))));
    }

    const auto count = request.arguments.size();
    const QString synopsis =
        QStringLiteral("%1 %2").arg(request.command, QLatin1String(command->arguments.syntax)).trimmed() +
        FlagSyntax(*command);
    if (count < command->arguments.min)
        //: %1 is the command, %2 how it is used ("backup FILE [--force]").
        return Fail(Text::tr("'%1' needs more arguments: %2").arg(request.command, synopsis));
    if (command->arguments.max >= 0 && count > command->arguments.max)
        return Fail(Text::tr("unexpected argument '%1' for '%2'; usage: %3")
                        .arg(request.arguments.at(command->arguments.max), request.command, synopsis));

    for (const QString& name : flagNames) {
        if (!parser.isSet(name))
            continue;
        bool belongs = false;
        for (const CtlFlag& flag : command->flags)
            belongs = belongs || name == QLatin1String(flag.name);
        if (!belongs)
            return Fail(Text::tr("option --%1 does not apply to '%2'.").arg(name, request.command));
        request.flags << name;
        if (!parser.values(name).isEmpty())
            request.flagValues[name] = parser.values(name).constLast();
    }

    if (!options.Read(&request, &problem))
        return Fail(problem);
    return result;
}
