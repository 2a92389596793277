#pragma once

#include "options/ParseResult.h"
#include "options/ProgramOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The options vexil-config and vexilctl share: --simulate[=FILE], --vendor-id HEX, --verbose, -h/--help and
// --version. Both programs read them through this one class, so they accept and refuse the same lines.
class GlobalOptions {
public:
    // Adds the options to parser.
    explicit GlobalOptions(QCommandLineParser& parser);

    // QCommandLineParser knows no option with an optional value: every --simulate=FILE is taken out here and
    // a plain --simulate handed on instead. Everything after "--" is an argument, never an option. Returns
    // the arguments for QCommandLineParser::parse, or nothing with *problem set.
    std::optional<QStringList> Prepare(const QStringList& arguments, const QString& program, QString* problem);
    // Prepare() and the parser's parse, for a parser that holds every option the program knows: false with
    // *problem set when the line is refused.
    bool Parse(const QStringList& arguments, const QString& program, QString* problem);

    // After a successful parse: what the shared options ask for, or false with *problem set when the text
    // after --vendor-id is no vendor id.
    bool Read(ProgramOptions* options, QString* problem) const;

    bool Simulate() const { return m_parser.isSet(m_simulate); }
    // Empty when no --simulate=FILE was given.
    QString SimulateFile() const { return m_simulateFile.value_or(QString()); }
    bool HasSimulateFile() const { return m_simulateFile.has_value(); }
    bool Verbose() const { return m_parser.isSet(m_verbose); }
    bool Help() const { return m_parser.isSet(m_help); }
    bool Version() const { return m_parser.isSet(m_version); }

private:
    QCommandLineParser& m_parser;
    const QCommandLineOption m_simulate;
    const QCommandLineOption m_vendorId;
    const QCommandLineOption m_verbose;
    const QCommandLineOption m_help;
    const QCommandLineOption m_version;
    std::optional<QString> m_simulateFile;
};

// The built-in vendor id as help texts and messages print it, e.g. "3A7E".
QString DefaultVendorIdText();

// What both programs print for --version: "program 1.0.7" and a newline.
QString VersionText(const QString& program);

// The "Options:" block of both programs' --help, ending in a newline.
QString GlobalOptionsHelp();
