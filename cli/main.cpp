#include "Vexilctl.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    // Only for the locale-aware argument and file-name decoding; there is no event loop.
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunVexilctl(QCoreApplication::arguments(), out, err);
}
