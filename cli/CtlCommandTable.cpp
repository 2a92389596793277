#include "cli/CtlCommandTable.h"

#include <array>

namespace {

// Copies of the commands' own definitions, taken before main(): each of those is constant-initialised, so it
// is complete before any copy is made.
const std::array<CtlCommand, 10> kCommands{
    kInfoCommand,   kShowCommand, kResetCommand, kBackupCommand, kRestoreCommand,
    kDoctorCommand, kSetCommand,  kWatchCommand, kRateCommand,   kProfileCommand,
};

} // namespace

std::span<const CtlCommand> CtlCommands() {
    return kCommands;
}

const CtlCommand* FindCtlCommand(const QString& name) {
    for (const CtlCommand& command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}
