#include "options/GlobalOptions.h"

#include "device/DeviceLink.h"
#include "device/UiText.h"
#include "device/VendorIdText.h"

namespace {

const QString kSimulate = QStringLiteral("--simulate");
const QString kSimulateWithFile = QStringLiteral("--simulate=");

} // namespace

GlobalOptions::GlobalOptions(QCommandLineParser& parser)
    : m_parser(parser), m_simulate(QStringLiteral("simulate")),
      m_vendorId(QStringLiteral("vendor-id"), QString(), QStringLiteral("HEX")), m_verbose(QStringLiteral("verbose")),
      m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")}), m_version(QStringLiteral("version")) {
    parser.addOptions({m_simulate, m_vendorId, m_verbose, m_help, m_version});
}

std::optional<QStringList> GlobalOptions::Prepare(const QStringList& arguments, const QString& program,
                                                  QString* problem) {
    QStringList forParser;
    bool afterDashDash = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i > 0 && !afterDashDash && argument.startsWith(kSimulateWithFile)) {
            const QString file = argument.mid(kSimulateWithFile.size());
            if (file.isEmpty()) {
                //: A refused command line, printed after "vexil-config: " or "vexilctl: "; starts lower-case.
                *problem =
                    QString::fromStdString(Translated("GlobalOptions", "missing file name after '--simulate='."));
                return std::nullopt;
            }
            if (m_simulateFile && *m_simulateFile != file) {
                //: A refused command line, printed after "vexil-config: " or "vexilctl: "; starts lower-case.
                *problem = QString::fromStdString(
                               Translated("GlobalOptions", "--simulate given two different files ('%1' and '%2')."))
                               .arg(*m_simulateFile, file);
                return std::nullopt;
            }
            m_simulateFile = file;
            forParser << kSimulate;
            continue;
        }
        if (i > 0 && argument == QLatin1String("--"))
            afterDashDash = true;
        forParser << argument;
    }
    if (forParser.isEmpty())
        forParser << program;
    return forParser;
}

bool GlobalOptions::Parse(const QStringList& arguments, const QString& program, QString* problem) {
    const std::optional<QStringList> forParser = Prepare(arguments, program, problem);
    if (!forParser)
        return false;
    if (m_parser.parse(*forParser))
        return true;
    // In the programs' own words: "unknown option '--bogus'.", as every other message starts lower-case.
    // The option is named as it was typed ("-platform" stays whole, though the parser saw "-p" first).
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        QString typed = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        for (const QString& argument : forParser->mid(1)) {
            if (argument == QLatin1String("--"))
                break;
            const QString bare = argument.section(QLatin1Char('='), 0, 0);
            if (bare == QLatin1String("--") + name ||
                (!bare.startsWith(QLatin1String("--")) && bare.startsWith(QLatin1Char('-')) &&
                 bare.mid(1).startsWith(name))) {
                typed = bare;
                break;
            }
        }
        //: A refused command line, printed after "vexil-config: " or "vexilctl: "; starts lower-case.
        *problem = QString::fromStdString(Translated("GlobalOptions", "unknown option '%1'.")).arg(typed);
    } else {
        *problem = m_parser.errorText();
        if (!problem->isEmpty())
            (*problem)[0] = problem->at(0).toLower();
    }
    return false;
}

bool GlobalOptions::Read(ProgramOptions* options, QString* problem) const {
    *options = ProgramOptions{};
    options->simulate = Simulate();
    options->simulateFile = SimulateFile();
    options->verbose = Verbose();
    if (!m_parser.isSet(m_vendorId))
        return true;
    const QString text = m_parser.value(m_vendorId);
    VendorIdProblem why = VendorIdProblem::None;
    options->vendorId = ParseVendorIdText(text.toStdString(), &why);
    if (options->vendorId)
        return true;
    if (why == VendorIdProblem::OutOfRange)
        //: A refused command line, printed after "vexil-config: " or "vexilctl: "; starts lower-case.
        *problem = QString::fromStdString(
                       Translated("GlobalOptions", "vendor id '%1' is out of range: it must be from 1 to FFFF."))
                       .arg(text);
    else
        //: A refused command line, printed after "vexil-config: " or "vexilctl: "; starts lower-case.
        *problem = QString::fromStdString(
                       Translated("GlobalOptions", "invalid vendor id '%1': expected a hex number such as 0x%2."))
                       .arg(text, DefaultVendorIdText());
    return false;
}

QString DefaultVendorIdText() {
    return QString::fromStdString(HexId(DefaultVendorId()));
}

QString VersionText(const QString& program) {
    return QStringLiteral("%1 %2\n").arg(program, QString::fromLatin1(kVexilVersion));
}

QString GlobalOptionsHelp() {
    // Said before the application object exists (--help ends the program there).
    //: Part of --help of both programs. Keep the option names and FILE, HEX as they are, the second column
    //: where it starts, and lines no longer than the English ones.
    return QString::fromStdString(
               Translated(
                   "GlobalOptions",
                   "Options:\n"
                   "  --simulate[=FILE]  Work with a built-in simulated mouse instead of the real one. With FILE,\n"
                   "                     the simulated mouse keeps its 1024-byte configuration memory in FILE\n"
                   "                     across runs (created with the factory settings when absent).\n"
                   "  --vendor-id HEX    USB vendor id of the mouse, hex with or without 0x, 1 to FFFF\n"
                   "                     (default 0x%1).\n"
                   "  --verbose          Trace every report exchanged with the mouse on stderr.\n"
                   "  -h, --help         Show this help and exit.\n"
                   "  --version          Show the version and exit.\n"))
        .arg(DefaultVendorIdText());
}
