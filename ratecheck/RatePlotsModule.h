#pragma once

#include "ratecheck/RatePlots.h"

#include <QString>
#include <QStringList>

#include <memory>

// Where the rate check window gets its plots: the plots module (Qt Charts), loaded when the first check window
// opens and kept loaded from then on. Start-up never maps it.

// The plots as children of `parent`, for a measurement of `seconds`. Null when the module cannot be loaded or
// is not this version's; `why` then gets the loader's reason.
std::unique_ptr<RatePlots> CreateRatePlots(QWidget* parent, int seconds, QString* why = nullptr);

// The files the module is looked for in, in order: the installed one (relative to the program, as installed),
// then the one beside the program (the build tree). A path set here replaces them (the tests and the benchmark
// run away from the program's directory); an empty path brings them back.
QStringList RatePlotsModuleCandidates();
void SetRatePlotsModulePath(const QString& path);
QString RatePlotsModulePath();
