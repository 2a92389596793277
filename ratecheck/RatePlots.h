#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

// The two plots of the "Polling rate check" window: reports per second over time against the configured rate,
// and the histogram of the report intervals with p50 and p99 marked. They are drawn with Qt Charts in a module
// of their own (libvexil_rateplots.so) that the window loads when it first opens, so that the tool's start-up
// does not map Qt Charts for a window few people open.
//
// Only Qt types and plain numbers cross this line: the module links Qt and nothing of ours (a copy of our
// libraries in it would bring a second copy of the process-wide state).
class RatePlots {
public:
    virtual ~RatePlots() = default;

    // The two plots, children of the widget the module was given.
    virtual QWidget* RateView() const = 0;
    virtual QWidget* IntervalView() const = 0;

    // The configured rate's line across the `seconds` of a measurement, and the histogram's x axis: from 0 to
    // `histogramEndUs`, a tick at every configured interval (`intervalUs`).
    virtual void SetConfiguredRate(uint32_t hz, int seconds, double histogramEndUs, double intervalUs) = 0;
    // Reports per second at the end of each frame: the points (seconds[i], rates[i]); the y axis reaches at
    // least `highest`.
    virtual void SetRates(const std::vector<double>& seconds, const std::vector<double>& rates, double highest) = 0;
    // The histogram's bins, `binUs` wide from 0, as steps; the y axis reaches at least `highest`.
    virtual void SetHistogram(double binUs, const std::vector<double>& counts, double highest) = 0;
    // The p50 and p99 marks across the histogram; without a measurement there are none (their names still show
    // the figures).
    virtual void SetMarks(bool measured, double p50Us, double p99Us) = 0;
    // Light or dark plots, in the colours of this palette (the window's).
    virtual void ApplyPalette(const QPalette& palette) = 0;
};

// The module's one entry point: the plots as children of `parent`, owned by the caller.
using RatePlotsFactory = RatePlots* (*)(QWidget* parent, int seconds);
// The factory's name in the module. It carries the interface's version: a module built for another version
// of RatePlots is not found rather than called wrongly.
inline constexpr char kRatePlotsFactoryName[] = "vexil_create_rate_plots_v1";
