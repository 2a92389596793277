#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What both programs take from the options they share: which mouse to talk to and how.
struct ProgramOptions {
    bool simulate = false;
    // With --simulate=FILE: where the simulated mouse keeps its configuration memory. Empty: in memory only.
    QString simulateFile;
    std::optional<uint16_t> vendorId;
    bool verbose = false;
};
