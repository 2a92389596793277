#include "options/ParseResult.h"

#include "device/UiText.h"

QString UsageProblemText(const QString& program, const QString& problem) {
    // Said before the application object exists.
    //: Second line of a refused command line, after "program: what is wrong". %1 is the program's name.
    const QString pointer = QString::fromStdString(Translated("ParseResult", "Try '%1 --help' for more information."));
    return QStringLiteral("%1: %2\n").arg(program, problem) + pointer.arg(program) + QLatin1Char('\n');
}
