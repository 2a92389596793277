#pragma once

#include <QString>
#include <QTextStream>

#include <span>

struct CtlRequest;
class SimulatedMouse;

// What a command is given to run with: its request and the two streams it prints to.
struct CtlContext {
    const CtlRequest& request;
    QTextStream& out;
    QTextStream& err;
    // The mouse behind --simulate, for a command that has to act as the hand on it; nullptr without.
    SimulatedMouse* simulator = nullptr;
};

// A switch that belongs to one command (given after the command name or anywhere on the line).
struct CtlFlag {
    const char* name;
    const char* description;
    // The name of the value it takes, as the help shows it ("N"); nullptr for a plain switch.
    const char* valueName = nullptr;
};

// The arguments a command takes after its name.
struct CtlArguments {
    const char* syntax = ""; // as the help shows it, without the switches
    int min = 0;
    int max = 0; // -1: no limit
};

// One file to read or write, as backup and restore take it.
inline constexpr CtlArguments kFileArgument{.syntax = "FILE", .min = 1, .max = 1};

// One command of vexilctl: what the parser, the help text and the man page's synopsis know of it, and the
// function that runs it. Each command is defined in a file of its own, cli/Ctl<Name>Command.cpp.
struct CtlCommand {
    const char* name;
    CtlArguments arguments = {}; // none unless given
    const char* summary;
    std::span<const CtlFlag> flags = {};
    int (*run)(CtlContext& context);
    // More help shown by `vexilctl COMMAND --help`, such as the keys of `set`; nullptr for none.
    QString (*moreHelp)() = nullptr;
};
