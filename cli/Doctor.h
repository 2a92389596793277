#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdint>

// `doctor`: why the tool cannot reach the mouse, and the command that fixes it. Looks, never changes: it needs
// neither the mouse nor root.
struct DoctorSetup {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    // The directories udev reads rules from, the one that wins first.
    QStringList ruleDirectories;
    QString ruleName;
    // Where the printed command puts the rule: udev's directory for local rules, which wins over every
    // packaged copy of the same name.
    QString localRuleDirectory;
    // The rule this build installs.
    QString expectedRule;
    // The mouse is the simulated one: its node paths are made up, and it has no USB link to read.
    bool simulated = false;
};

// The directories and rule of this build.
DoctorSetup DefaultDoctorSetup(uint16_t vendorId);

// Prints the findings and the fixes; kExitOk when nothing needs fixing, kExitDevice otherwise. The mouse's
// nodes come from the current HID backend.
int RunDoctor(const DoctorSetup& setup, QTextStream& out);

// The lines of a rules file that udev acts on: comments and blank lines dropped, continuations joined,
// blanks trimmed. Two files with the same lines are the same rule.
QStringList RuleLines(const QString& text);
