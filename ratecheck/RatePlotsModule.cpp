#include "ratecheck/RatePlotsModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

struct ModuleState {
    QString path;
    QString loadedFrom;
    RatePlotsFactory factory = nullptr;
};

ModuleState& State() {
    static ModuleState state;
    return state;
}

RatePlotsFactory Load(const QString& file, QString* why) {
    QLibrary library(file);
    // Never unloaded: the plots' code stays mapped as long as a window may hold plots, and a module unloaded
    // at exit leaves LeakSanitizer with allocations from a module it can no longer name.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        *why = library.errorString();
        return nullptr;
    }
    auto factory = reinterpret_cast<RatePlotsFactory>(library.resolve(kRatePlotsFactoryName));
    if (!factory)
        //: Why the rate check's plots could not be loaded: %1 is a file, %2 the name of a function in it.
        *why = QCoreApplication::translate("RatePlotsModule", "%1 has no %2: a plots module of another version")
                   .arg(file, QLatin1String(kRatePlotsFactoryName));
    return factory;
}

} // namespace

QStringList RatePlotsModuleCandidates() {
    if (!State().path.isEmpty())
        return {State().path};
    const QString programDir = QCoreApplication::applicationDirPath();
    // Plain bytes, not a UTF-16 literal: the install check finds the path the program carries.
    return {
        QDir::cleanPath(programDir + QLatin1Char('/') + QLatin1String(VEXIL_RATEPLOTS_FROM_BINDIR)),
        QDir::cleanPath(programDir + QLatin1Char('/') + QLatin1String(VEXIL_RATEPLOTS_FILE_NAME)),
    };
}

void SetRatePlotsModulePath(const QString& path) {
    State().path = path;
}

QString RatePlotsModulePath() {
    return State().path;
}

std::unique_ptr<RatePlots> CreateRatePlots(QWidget* parent, int seconds, QString* why) {
    ModuleState& state = State();
    const QStringList candidates = RatePlotsModuleCandidates();
    if (!state.factory || !candidates.contains(state.loadedFrom)) {
        state.factory = nullptr;
        QStringList reasons;
        for (const QString& file : candidates) {
            QString reason;
            if (RatePlotsFactory factory = Load(file, &reason)) {
                state.factory = factory;
                state.loadedFrom = file;
                break;
            }
            reasons << reason;
        }
        if (!state.factory) {
            if (why)
                *why = reasons.join(QStringLiteral("; "));
            return nullptr;
        }
    }
    return std::unique_ptr<RatePlots>(state.factory(parent, seconds));
}
