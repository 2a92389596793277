#pragma once

#include <QTextStream>

#include <span>

struct CtlRequest;

// What a command is given to run with: its request and the two streams it prints to.
struct CtlContext {
    const CtlRequest& request;
    QTextStream& out;
    QTextStream& err;
};

// A switch that belongs to one command (given after the command name or anywhere on the line).
struct CtlFlag {
    const char* name;
    const char* description;
};

// One command of vexilctl. The parser, the help text and the man page's synopsis all follow this table;
// a new command is one more row and one more function.
struct CtlCommand {
    const char* name;
    const char* argumentSyntax; // as the help shows it, without the switches
    const char* summary;
    int minArguments;
    int maxArguments; // -1: no limit
    std::span<const CtlFlag> flags;
    int (*run)(CtlContext& context);
    // More help shown by `vexilctl COMMAND --help`, such as the keys of `set`; nullptr for none.
    QString (*moreHelp)() = nullptr;
};

std::span<const CtlCommand> CtlCommands();
// nullptr for a name the table does not hold.
const CtlCommand* FindCtlCommand(const QString& name);
