#pragma once

#include "cli/CtlCommand.h"

#include <QString>

#include <span>

// The commands of vexilctl by name, in the order the help lists them. A new command is a new file
// cli/Ctl<Name>Command.cpp and one more row.
std::span<const CtlCommand> CtlCommands();
// nullptr for a name the table does not hold.
const CtlCommand* FindCtlCommand(const QString& name);

// The commands, each defined in its own file.
extern const CtlCommand kInfoCommand;
extern const CtlCommand kShowCommand;
extern const CtlCommand kResetCommand;
extern const CtlCommand kBackupCommand;
extern const CtlCommand kRestoreCommand;
extern const CtlCommand kDoctorCommand;
extern const CtlCommand kSetCommand;
extern const CtlCommand kWatchCommand;
extern const CtlCommand kRateCommand;
extern const CtlCommand kProfileCommand;
