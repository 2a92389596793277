#pragma once

#include <QStringList>
#include <QTextStream>

// The whole program behind main(): parse, set up the mouse (real or simulated), run the command, clean up.
// Returns the exit code. Uses whatever clock is current, so tests can run it on a virtual one.
int RunVexilctl(const QStringList& arguments, QTextStream& out, QTextStream& err);
