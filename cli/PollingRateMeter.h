#pragma once

#include "motion/PollingRateStats.h"

#include <QJsonObject>
#include <QString>
#include <QTextStream>

#include <cstdint>
#include <optional>

class SimulatedMouse;
struct UsbLink;

// `vexilctl rate`: measures the polling rate this machine really receives from the mouse, by stamping every
// report of its motion collection as hidraw hands it over (the pointer keeps working meanwhile).

struct RateMeterSetup {
    int seconds = 10;
    uint32_t configuredHz = 0;
    bool json = false;
    // With a simulated mouse, a simulated hand moves it in bursts while measuring.
    SimulatedMouse* simulator = nullptr;
    // The live line is redrawn in place on a terminal of this many columns; else one plain line a second.
    bool terminal = false;
    int columns = 80;
};

constexpr int kRateDefaultSeconds = 10;
constexpr int kRateMaxSeconds = 3600;

// A whole number of seconds, 1 to kRateMaxSeconds; nothing for anything else.
std::optional<int> ParseRateSeconds(const QString& text);

// Measures and prints; the exit code (kExitOk measured, kExitDevice no motion collection, no access, no
// motion or the mouse gone). Live lines go to `out`, or to `err` with json, so that stdout stays one JSON
// object. SIGINT and SIGTERM end the measurement early with the summary of what was measured.
int RunPollingRateMeter(const RateMeterSetup& setup, QTextStream& out, QTextStream& err);

// One second of the live display: the reports it brought and a bar against the configured rate, at most
// `columns` - 1 characters.
QString RateLiveLine(int second, uint64_t reports, uint32_t configuredHz, int columns);
// The summary: figures, then whether the machine received the configured rate and, when not, what usually
// limits it.
QString RateSummaryText(const PollingRateStats& stats);
// The summary as `rate --json` prints it. Fields may be added; one that changes its meaning raises the
// version (vexilctl(1), JSON OUTPUT).
constexpr int kRateJsonFormatVersion = 1;
QJsonObject RateSummaryJson(const PollingRateStats& stats, const QString& node);

// What the mouse's USB link allows, after the summary: its verdict, and when the link itself keeps the rate
// below the configured one, that this is what limits it.
QString RateLinkText(const UsbLink& link, uint32_t configuredHz);
// The link as `rate --json` gives it (its "link" object): the figures as numbers (null where unknown), yes or
// no as booleans, and the verdict.
QJsonObject UsbLinkJson(const UsbLink& link, uint32_t configuredHz);
