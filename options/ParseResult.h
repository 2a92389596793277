#pragma once

#include <QString>

// Exit code of both programs for anything the user typed wrong.
constexpr int kUsageExitCode = 2;

// The part of a parsed command line that says whether the program ends at once, and how: --help and
// --version answer on stdout with 0, a wrong line is refused on stderr with kUsageExitCode. Each program's
// result adds what it runs with.
struct ParseResult {
    bool exitNow = false;
    int exitCode = 0;
    QString stdoutText;
    QString stderrText;
};

// What both programs print on stderr for a wrong command line: the problem and where to find help.
QString UsageProblemText(const QString& program, const QString& problem);

// Refuses the line: "program: problem" and the pointer to --help on stderr.
template <class Result> Result RefuseCommandLine(const QString& program, const QString& problem) {
    Result result;
    result.exitNow = true;
    result.exitCode = kUsageExitCode;
    result.stderrText = UsageProblemText(program, problem);
    return result;
}

// Ends at once with text on stdout and exit code 0 (--help, --version).
template <class Result> Result AnswerCommandLine(const QString& text) {
    Result result;
    result.exitNow = true;
    result.stdoutText = text;
    return result;
}
