/*
 * Checks how ParseCtlCommandLine turns a vexilctl line into either a request to run or an
 * immediate exit with a code and a text. A table covers accepted and refused lines, each row going
 * through the same test body. Separate tests cover the global options, and the help and version
 * texts, which also exit at once but with success. The tests look only at the parse result and run
 * no command.
 */
#include "cli/CtlCommandLine.h"
#include "cli/CtlCommandTable.h"
#include "device/BuildInfo.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// exitNow decides which of the later fields are compared; the others stay empty in the table.
// Flags are listed by name without their dashes, so "--json" is expected as "json". Accepted rows
// expect exit code 0 and refused rows 2.
struct ParseCase {
    const char* name;
    QStringList arguments; // without the program name
    int exitCode;
    bool exitNow;
    const char* command;     // when the line is accepted
    QStringList commandArgs; // when the line is accepted
    QStringList flags;       // when the line is accepted
    const char* stderrPart;  // when the line is refused
};

class CtlParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CtlParse, AcceptsOrRefusesWithTheRightCode) {
    const ParseCase& c = GetParam();
    const CtlParseResult result = ParseCtlCommandLine(QStringList{QStringLiteral("vexilctl")} + c.arguments);
    EXPECT_EQ(result.exitNow, c.exitNow);
    EXPECT_EQ(result.exitCode, c.exitCode);
    // A refused line is judged by its message alone, and its request is not looked at. stderrPart
    // need only occur somewhere in the text, but the pointer to --help must be there in every
    // refusal.
    if (c.exitNow) {
        EXPECT_TRUE(result.stderrText.contains(QLatin1String(c.stderrPart))) << result.stderrText.toStdString();
        EXPECT_TRUE(result.stderrText.contains(QLatin1String("Try 'vexilctl --help'")));
        return;
    }
    EXPECT_EQ(result.request.command, QLatin1String(c.command));
    EXPECT_EQ(result.request.arguments, c.commandArgs);
    EXPECT_EQ(result.request.flags, c.flags);
}

const QString F = QStringLiteral("--force");

// After "--" an option is plain text, so restore gets a file called "--force". Vendor ids are read
// as hexadecimal and must fit 16 bits: 0x10000 is one more than the largest, 0xFFFF, and 0 is
// refused as well. An option alone is not a command, so "--simulate" by itself is refused. Parts
// that end in a newline also pin down where the message line ends. GoogleTest builds the test
// names from the name field, so each must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CtlParse,
    ::testing::Values(
        ParseCase{"Info", {"info"}, 0, false, "info", {}, {}, ""},
        ParseCase{"ShowJsonAfterCommand", {"show", "--json"}, 0, false, "show", {}, {"json"}, ""},
        ParseCase{"FlagBeforeCommand", {"--json", "show"}, 0, false, "show", {}, {"json"}, ""},
        ParseCase{"BackupWithForce", {"backup", "b.json", "--force"}, 0, false, "backup", {"b.json"}, {"force"}, ""},
        ParseCase{"DashDashMakesAFileName", {"restore", "--", "--force"}, 0, false, "restore", {"--force"}, {}, ""},
        ParseCase{"NoCommand", {"--simulate"}, 2, true, "", {}, {}, "no command given"},
        ParseCase{"UnknownCommand", {"frobnicate"}, 2, true, "", {}, {}, "unknown command 'frobnicate'"},
        ParseCase{"CommandListNamesEveryCommand",
                  {"frobnicate"},
                  2,
                  true,
                  "",
                  {},
                  {},
                  "info, show, reset, backup, restore, doctor"},
        ParseCase{"MissingFile", {"backup"}, 2, true, "", {}, {}, "'backup' needs more arguments: backup FILE"},
        ParseCase{"ExtraArgument", {"backup", "a", "b"}, 2, true, "", {}, {}, "unexpected argument 'b' for 'backup'"},
        ParseCase{"ExtraArgumentShowsTheSwitches",
                  {"show", "extra"},
                  2,
                  true,
                  "",
                  {},
                  {},
                  "unexpected argument 'extra' for 'show'; usage: show [--json]\n"},
        ParseCase{"ArgumentToInfo", {"info", "now"}, 2, true, "", {}, {}, "unexpected argument 'now' for 'info'"},
        ParseCase{
            "FlagOfAnotherCommand", {"info", "--json"}, 2, true, "", {}, {}, "option --json does not apply to 'info'"},
        ParseCase{"ForceWithRestore",
                  {"restore", "b.json", "--force"},
                  2,
                  true,
                  "",
                  {},
                  {},
                  "option --force does not apply to 'restore'"},
        ParseCase{"UnknownOption", {"--bogus", "info"}, 2, true, "", {}, {}, "vexilctl: unknown option '--bogus'.\n"},
        ParseCase{"VendorIdNotHex", {"--vendor-id", "zz", "info"}, 2, true, "", {}, {}, "invalid vendor id 'zz'"},
        ParseCase{"VendorIdTooLarge",
                  {"--vendor-id", "0x10000", "info"},
                  2,
                  true,
                  "",
                  {},
                  {},
                  "vendor id '0x10000' is out of range"},
        ParseCase{"VendorIdZero", {"--vendor-id", "0", "info"}, 2, true, "", {}, {}, "vendor id '0' is out of range"},
        ParseCase{"VendorIdMissing",
                  {"info", "--vendor-id"},
                  2,
                  true,
                  "",
                  {},
                  {},
                  "vexilctl: missing value after '--vendor-id'.\n"},
        ParseCase{"EmptySimulateFile", {"--simulate=", "info"}, 2, true, "", {}, {}, "missing file name"},
        ParseCase{
            "TwoSimulateFiles", {"--simulate=a", "--simulate=b", "info"}, 2, true, "", {}, {}, "two different files"}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The options stand after the command here, one with its value behind "=" and one with its value
// as the next word. Both forms must reach the request without becoming arguments of show.
TEST(CtlParseOptions, GlobalOptionsAnywhereOnTheLine) {
    const CtlParseResult result =
        ParseCtlCommandLine({QStringLiteral("vexilctl"), QStringLiteral("show"), QStringLiteral("--simulate=mem.bin"),
                             QStringLiteral("--vendor-id"), QStringLiteral("0x4d"), QStringLiteral("--verbose")});
    // ASSERT stops the test here, as the request is worth comparing only when the line was
    // accepted.
    ASSERT_FALSE(result.exitNow) << result.stderrText.toStdString();
    EXPECT_TRUE(result.request.simulate);
    EXPECT_EQ(result.request.simulateFile, QStringLiteral("mem.bin"));
    EXPECT_EQ(result.request.vendorId, std::optional<uint16_t>(0x4D));
    EXPECT_TRUE(result.request.verbose);
    EXPECT_EQ(result.request.command, QStringLiteral("show"));
}

// A file name for --simulate has to be attached with "=". The word after a plain "--simulate" is
// therefore left to be the command: "info" does not end up in simulateFile, and the line is
// accepted.
TEST(CtlParseOptions, PlainSimulateKeepsTheMouseInMemory) {
    const CtlParseResult result =
        ParseCtlCommandLine({QStringLiteral("vexilctl"), QStringLiteral("--simulate"), QStringLiteral("info")});
    ASSERT_FALSE(result.exitNow);
    EXPECT_TRUE(result.request.simulate);
    EXPECT_TRUE(result.request.simulateFile.isEmpty());
    // Without the option the vendor id stays without a value, which cannot be confused with a
    // given 0, since that is refused.
    EXPECT_FALSE(result.request.vendorId.has_value());
}

// The table above expects "frobnicate" to be refused with code 2. With --help on the same line the
// result is kExitOk and nothing on stderr.
TEST(CtlParseOptions, HelpAndVersionWinOverAWrongLine) {
    const CtlParseResult help =
        ParseCtlCommandLine({QStringLiteral("vexilctl"), QStringLiteral("frobnicate"), QStringLiteral("--help")});
    EXPECT_TRUE(help.exitNow);
    EXPECT_EQ(help.exitCode, kExitOk);
    EXPECT_TRUE(help.stderrText.isEmpty());
    // The help is made from the command table: every command and every switch appears in it.
    for (const CtlCommand& command : CtlCommands()) {
        // The newline and two spaces tie the match to the start of an indented help line, so a
        // command mentioned only inside another sentence does not count. Switches may appear
        // anywhere in the text.
        EXPECT_TRUE(help.stdoutText.contains(QStringLiteral("\n  %1").arg(QLatin1String(command.name))))
            << command.name;
        for (const CtlFlag& flag : command.flags)
            EXPECT_TRUE(help.stdoutText.contains(QStringLiteral("--%1").arg(QLatin1String(flag.name))));
    }

    // --version needs no command beside it, although a line without one is otherwise refused. Its
    // text is compared whole, including the final newline.
    const CtlParseResult version = ParseCtlCommandLine({QStringLiteral("vexilctl"), QStringLiteral("--version")});
    EXPECT_TRUE(version.exitNow);
    EXPECT_EQ(version.exitCode, kExitOk);
    EXPECT_EQ(version.stdoutText, QStringLiteral("vexilctl %1\n").arg(QString::fromLatin1(kVexilVersion)));
}

} // namespace
