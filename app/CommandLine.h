#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the user asked for on the command line.
struct CommandLineOptions {
    bool simulate = false;
    // With --simulate=FILE: where the simulated mouse keeps its configuration memory. Empty: in memory only.
    QString simulateFile;
    std::optional<uint16_t> vendorId;
    bool verbose = false;
};

// Either options to run with, or "end now with this code and these texts" (--help, --version, errors).
struct CommandLineResult {
    CommandLineOptions options;
    bool exitNow = false;
    int exitCode = 0;
    QString stdoutText;
    QString stderrText;
};

// Exit code for anything the user typed wrong.
constexpr int kUsageExitCode = 2;

// arguments[0] is the program itself, as in argv. Needs no application object, so --help and --version
// work without a display.
CommandLineResult ParseCommandLine(const QStringList& arguments);

// "3A7E", "0x3a7e", "0X3A7E" -> 0x3A7E; nothing for anything that is not hex or not in 1..0xFFFF.
std::optional<uint16_t> ParseVendorId(const QString& text);

QString UsageText();
