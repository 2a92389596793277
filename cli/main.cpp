#include "cli/Vexilctl.h"
#include "l10n/Translations.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    // For the locale-aware argument and file-name decoding, and the event loop of `watch`.
    QCoreApplication application(argc, argv);
    Translations::LoadForEnvironment();
    Translations::Install(application);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunVexilctl(QCoreApplication::arguments(), out, err);
}
