/*
 * Asks the completion script for its replies and compares them with the command table, the set
 * keys and the saved profiles. Complete turns a list of requests into one generated bash script,
 * runs it in a single process and returns one reply list per request, in the same order. The tests
 * rely on that order: they build requests while walking a table, then walk the same table again
 * with a running index into the replies.
 */
#include "cli/CtlCommandTable.h"
#include "cli/SetKeys.h"
#include "device/BuildInfo.h"
#include "profiles/BackupFile.h"
#include "profiles/ProfileStore.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/ProfileFolder.h"
#include "tests/support/SettingsImages.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

// The bash completion, sourced into a real bash and asked as bash asks it: bash splits the line into words at
// its word breaks (COMP_WORDBREAKS, '=' among them) and calls the function with the words up to the cursor.
// What it offers is held against the program's own tables, so that the script's lists cannot drift from them.

namespace {

// Every line of `words` a completion request; its replies, one per line, each request's block ended by "--".
std::vector<QStringList> Complete(const std::vector<QStringList>& requests, bool dequote = false) {
    // If sourcing fails, bash leaves with 3, so the exit code check below reports it instead of
    // the replies just being empty.
    QString script = QStringLiteral("source '%1' || exit 3\n").arg(QStringLiteral(VEXILCTL_COMPLETION));
    // The function sets the variables bash would set, with the last word as the one being
    // completed. For the words vexilctl, set and an empty one, COMP_CWORD is 2, COMP_LINE is
    // "vexilctl set " with its trailing space, and COMP_POINT is 13. COMPREPLY is emptied so that
    // no reply carries over from the request before.
    script +=
        QStringLiteral("ask() { COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE=\"$*\"; "
                       "COMP_POINT=${#COMP_LINE}; COMPREPLY=(); _vexilctl; local r; for r in \"${COMPREPLY[@]}\"; do ");
    script += dequote ? QStringLiteral("eval \"printf '%s\\n' $r\"; ") : QStringLiteral("printf '%s\\n' \"$r\"; ");
    script += QStringLiteral("done; echo --; }\n");
    for (const QStringList& words : requests) {
        script += QStringLiteral("ask");
        // Each word is put in single quotes. A quote inside a word closes the string, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        for (const QString& word : words)
            script += QStringLiteral(" '%1'").arg(QString(word).replace(QLatin1Char('\''), QStringLiteral("'\\''")));
        script += QLatin1Char('\n');
    }
    QProcess bash;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Profile names can hold letters outside ASCII, and the output is decoded as UTF-8 below, so
    // bash must run in a UTF-8 locale.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    bash.setProcessEnvironment(env);
    bash.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), script});
    EXPECT_TRUE(bash.waitForFinished(20000));
    EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
    // One list is open from the start, and each "--" closes it and opens the next. Two requests
    // therefore leave three lists, the last one empty, which pop_back removes.
    std::vector<QStringList> replies(1);
    for (const QString& line : QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line == QStringLiteral("--"))
            replies.emplace_back();
        else if (!line.isEmpty())
            replies.back() << line;
    }
    replies.pop_back();
    EXPECT_EQ(replies.size(), requests.size());
    // After a mismatch the test goes on, so the size is forced to match and the callers' indexes
    // stay in range.
    replies.resize(requests.size());
    return replies;
}

// Comparing as sets ignores the order of the replies and any duplicates.
std::set<QString> AsSet(const QStringList& list) {
    return {list.begin(), list.end()};
}

TEST(Completion, OffersEveryCommandAndItsOptions) {
    // Requests 1 and 2 put a global option with a value before the command, so the value must not
    // be taken for the command. "--simulate=x.bin" arrives as three words because '=' is a word
    // break.
    std::vector<QStringList> requests{
        {"vexilctl", ""}, {"vexilctl", "--vendor-id", "3a7e", "pro"}, {"vexilctl", "--simulate", "=", "x.bin", "pro"}};
    for (const CtlCommand& command : CtlCommands())
        requests.push_back({"vexilctl", QLatin1String(command.name), "--"});
    const std::vector<QStringList> replies = Complete(requests);

    std::set<QString> names;
    for (const CtlCommand& command : CtlCommands())
        names.insert(QLatin1String(command.name));
    EXPECT_EQ(AsSet(replies[0]), names);
    EXPECT_EQ(replies[1], QStringList{QStringLiteral("profile")});
    EXPECT_EQ(replies[2], QStringList{QStringLiteral("profile")});
    // The replies for the commands start after the three fixed requests.
    size_t i = 3;
    for (const CtlCommand& command : CtlCommands()) {
        const std::set<QString> offered = AsSet(replies[i++]);
        for (const char* global : {"--simulate", "--vendor-id", "--verbose", "--help"})
            EXPECT_TRUE(offered.count(QLatin1String(global))) << command.name << " " << global;
        for (const CtlFlag& flag : command.flags)
            EXPECT_TRUE(offered.count(QStringLiteral("--") + QLatin1String(flag.name)))
                << command.name << " " << flag.name;
    }
}

TEST(Completion, OffersEverySetKeyAndEachNamedValueInAFormSetReads) {
    std::vector<QStringList> requests{{"vexilctl", "set", ""}};
    // With the cursor just behind "key=", bash passes the key, "=" and an empty word separately.
    for (const SetKey& key : SetKeys())
        requests.push_back({"vexilctl", "set", QLatin1String(key.name), "=", ""});
    const std::vector<QStringList> replies = Complete(requests);

    std::set<QString> keys;
    for (const SetKey& key : SetKeys())
        keys.insert(QLatin1String(key.name) + QLatin1Char('='));
    EXPECT_EQ(AsSet(replies[0]), keys);
    size_t i = 1;
    for (const SetKey& key : SetKeys()) {
        const QStringList offered = replies[i++];
        // What the help names (ranges and numbers aside) is offered; "key:" and "fixed-cpi:" start a value.
        for (const QString& value : key.accepted(key).split(QLatin1Char('|'))) {
            // A value such as "key:NAME" is cut after its colon, so "key:" must be offered. Other
            // values are looked up as they stand, unless they hold a digit or "(" or start with X.
            if (value.startsWith(QStringLiteral("key:")) || value.startsWith(QStringLiteral("fixed-cpi:"))) {
                EXPECT_TRUE(offered.contains(value.left(value.indexOf(QLatin1Char(':')) + 1))) << key.name;
            } else if (!value.contains(QRegularExpression(QStringLiteral("[0-9]|\\(|^X")))) {
                EXPECT_TRUE(offered.contains(value)) << key.name << "=" << value.toStdString();
            }
        }
        // And whatever it offers, `set` reads.
        for (const QString& value : offered) {
            // A reply ending in a colon is only the start of a value, so it is not given to the
            // parser.
            if (value.endsWith(QLatin1Char(':')))
                continue;
            // The parser gets key and value joined in one argument, as a shell passes them, not
            // split at '=' as in the requests.
            const QString argument = QStringLiteral("%1=%2").arg(QLatin1String(key.name), value);
            EXPECT_TRUE(ParseSetArguments({argument}).problems.isEmpty()) << argument.toStdString();
        }
    }
}

TEST(Completion, OffersTheProfileNamesQuotedForTheShell) {
    const ProfileFolder folder;
    const ProfileStore store;
    Backup backup;
    backup.productId = kVexilProductId;
    backup.settings = EncodeSettingsBytes(Decoded(SimulatedMouse::FactoryImage()));
    // The names hold what a shell would split, expand or treat as syntax, along with a leading
    // dot, a percent sign and a path-like name.
    const QStringList names{"Game 1", "Game 2", "../x", "Spiel für Ältere", "100%", "it's $HOME", ".hidden"};
    for (const QString& name : names)
        ASSERT_EQ(store.Save(name, backup, false, nullptr), SaveOutcome::kSaved) << name.toStdString();

    const std::vector<QStringList> dequoted =
        Complete({{"vexilctl", "profile", "use", ""}, {"vexilctl", "profile", "rename", "Game 2", ""}}, true);
    EXPECT_EQ(AsSet(dequoted[0]), AsSet(names));
    // The second name after rename is the new one, so no saved profile is offered for it.
    EXPECT_TRUE(dequoted[1].isEmpty()) << dequoted[1].join(' ').toStdString();
    const std::vector<QStringList> raw = Complete(
        {{"vexilctl", "profile", "use", "Ga"}, {"vexilctl", "profile", ""}, {"vexilctl", "profile", "delete", "it"}});
    // Here the quoting itself is compared, and the order of the replies counts too. The escaped
    // dollar sign in the last check keeps $HOME as text when the line is run.
    EXPECT_EQ(raw[0], (QStringList{"Game\\ 1", "Game\\ 2"}));
    EXPECT_EQ(AsSet(raw[1]),
              (std::set<QString>{"list", "save", "use", "show", "delete", "rename", "import", "export"}));
    EXPECT_EQ(raw[2], QStringList{"it\\'s\\ \\$HOME"});
}

} // namespace
