#pragma once

#include "options/ParseResult.h"
#include "options/ProgramOptions.h"

#include <QString>
#include <QStringList>

// What the user asked for on the command line: the shared options, and whether to run as a status icon.
struct CommandLineOptions : ProgramOptions {
    // --tray: the status icon, with the window hidden until asked for.
    bool tray = false;
};

// Either options to run with, or "end now with this code and these texts" (--help, --version, errors).
struct CommandLineResult : ParseResult {
    CommandLineOptions options;
};

// arguments[0] is the program itself, as in argv. Needs no application object, so --help and --version
// work without a display.
CommandLineResult ParseCommandLine(const QStringList& arguments);

QString UsageText();
