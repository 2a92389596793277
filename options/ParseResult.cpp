/*
 * Builds the two-line message for a command line that is refused.
 */
#include "options/ParseResult.h"

QString UsageProblemText(const QString& program, const QString& problem) {
    return QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, problem);
}
