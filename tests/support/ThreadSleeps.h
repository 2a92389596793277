#pragma once

#include <fstream>
#include <string>

#include <sys/types.h>

// How often a thread of this process has gone to sleep and been woken since it started; -1 once it has
// ended. A thread that waits without a time-out keeps this number while nothing happens.
inline long SleepsOf(pid_t thread) {
    std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    }
    return -1;
}
