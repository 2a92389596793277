/*
 * Feeds whole command lines to ParseCommandLine and checks the CommandLineResult that comes back,
 * without starting the application. Two tables drive most of it: RunCase rows must yield options
 * and no output, ExitCase rows must end the run with an exit code and text on one stream. The
 * tests after them look at the wording of errors and help. The last group swaps the text source
 * with SetTextSource, which stays set between calls, so its fixture puts it back after each test.
 */
#include "app/CommandLine.h"

#include "device/UiText.h"
#include "options/GlobalOptions.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One line that must be accepted, with the options it should give. Rows fill the fields by
// position, so a new field belongs at the end with a default, as tray has; otherwise each existing
// row would need changing.
struct RunCase {
    const char* name;
    QStringList arguments;
    bool simulate;
    // Empty when --simulate comes without a file; simulate is then still true, so the two fields
    // have to be checked separately.
    QString simulateFile;
    // Stays nullopt when the line has no --vendor-id. An empty optional never equals one with a
    // value, so a parser that filled in a default id here would fail those rows.
    std::optional<uint16_t> vendorId;
    bool verbose;
    bool tray = false;
};

class CommandLineRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(CommandLineRuns, GivesOptions) {
    const RunCase& c = GetParam();
    // The program name goes first, as in argv, so the rows list only what the user types after it.
    const CommandLineResult result = ParseCommandLine(QStringList{"vexil-config"} + c.arguments);
    // Stops the row here when the line was refused, since comparing options would then only add
    // noise; the error text is printed as the reason.
    ASSERT_FALSE(result.exitNow) << result.stderrText.toStdString();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.stdoutText.isEmpty());
    EXPECT_TRUE(result.stderrText.isEmpty());
    EXPECT_EQ(result.options.simulate, c.simulate);
    EXPECT_EQ(result.options.simulateFile, c.simulateFile);
    EXPECT_EQ(result.options.vendorId, c.vendorId);
    EXPECT_EQ(result.options.verbose, c.verbose);
    EXPECT_EQ(result.options.tray, c.tray);
}

// The vendor rows fix how an id is read: hex with or without a prefix, in either case, and limited
// by value rather than length, so the ten digits of 000000ffff still give 0xFFFF. The lambda turns
// each row's name into a test name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRuns,
    ::testing::Values(
        RunCase{"nothing", {}, false, {}, std::nullopt, false},
        RunCase{"simulate", {"--simulate"}, true, {}, std::nullopt, false},
        RunCase{"simulateFile", {"--simulate=/tmp/mouse.bin"}, true, "/tmp/mouse.bin", std::nullopt, false},
        // Only the first '=' separates: the rest belongs to the file name.
        RunCase{"simulateFileWithEquals", {"--simulate=a=b"}, true, "a=b", std::nullopt, false},
        RunCase{"simulateTwiceSameFile", {"--simulate=m", "--simulate=m"}, true, "m", std::nullopt, false},
        RunCase{"vendorPlain", {"--vendor-id", "3a7e"}, false, {}, 0x3A7E, false},
        RunCase{"vendorPrefixed", {"--vendor-id", "0X3A7E"}, false, {}, 0x3A7E, false},
        RunCase{"vendorEquals", {"--vendor-id=0x1"}, false, {}, 0x0001, false},
        RunCase{"vendorMax", {"--vendor-id", "0xffff"}, false, {}, 0xFFFF, false},
        RunCase{"vendorLeadingZeros", {"--vendor-id", "000000ffff"}, false, {}, 0xFFFF, false},
        RunCase{"verbose", {"--verbose"}, false, {}, std::nullopt, true},
        RunCase{"tray", {"--tray"}, false, {}, std::nullopt, false, true},
        RunCase{"all",
                {"--verbose", "--vendor-id", "abcd", "--simulate=x.bin", "--tray"},
                true,
                "x.bin",
                0xABCD,
                true,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

// One line that must end the run, whether by request (help, version) or through a usage error.
struct ExitCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    // Must appear in the text of the stream named below.
    QString expected;
    // Picks the stream that must carry the text; the test also requires the other one to be empty.
    bool onStdout;
};

class CommandLineExits : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CommandLineExits, EndsWithCodeAndText) {
    const ExitCase& c = GetParam();
    const CommandLineResult result = ParseCommandLine(QStringList{"vexil-config"} + c.arguments);
    ASSERT_TRUE(result.exitNow);
    EXPECT_EQ(result.exitCode, c.exitCode);
    const QString& text = c.onStdout ? result.stdoutText : result.stderrText;
    const QString& other = c.onStdout ? result.stderrText : result.stdoutText;
    EXPECT_TRUE(text.contains(c.expected)) << text.toStdString();
    EXPECT_TRUE(other.isEmpty()) << other.toStdString();
    EXPECT_TRUE(text.endsWith('\n'));
    // Only usage errors carry this prefix: help opens with "Usage:" and the version line has no
    // colon after the program name.
    if (c.exitCode == kUsageExitCode) {
        EXPECT_TRUE(text.startsWith("vexil-config: ")) << text.toStdString();
    }
}

// Ids fail in two ways: 3g7e, 0x and -1 are invalid as numbers, while 0 and 0x10000 are read but
// lie outside 1 to 0xFFFF. The -1 row also shows that the word after --vendor-id is taken as its
// value even with a leading dash. The last two rows show that help and version still win, with
// code 0, over a stray argument or a bad id. Two rows contain the version number and must change
// along with it.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineExits,
    ::testing::Values(
        ExitCase{"version", {"--version"}, 0, "vexil-config 1.0.7\n", true},
        ExitCase{"help", {"--help"}, 0, "Usage: vexil-config [--tray] [--simulate[=FILE]]", true},
        ExitCase{"helpShort", {"-h"}, 0, "--vendor-id HEX", true},
        // Help wins over whatever else is on the line, as long as the line parses.
        ExitCase{"helpWithOthers", {"--simulate", "--help"}, 0, "Usage:", true},
        ExitCase{"unknownOption", {"--frobnicate"}, 2, "vexil-config: unknown option '--frobnicate'.\n", false},
        ExitCase{"unknownShort", {"-x"}, 2, "unknown option '-x'.", false},
        ExitCase{"qtStyleOption", {"-platform", "offscreen"}, 2, "unknown option '-platform'.", false},
        ExitCase{"badHex", {"--vendor-id", "3g7e"}, 2, "invalid vendor id '3g7e'", false},
        ExitCase{"bareHexPrefix", {"--vendor-id", "0x"}, 2, "invalid vendor id '0x'", false},
        ExitCase{"negative", {"--vendor-id", "-1"}, 2, "invalid vendor id '-1'", false},
        ExitCase{"zero", {"--vendor-id", "0"}, 2, "'0' is out of range", false},
        ExitCase{"tooBig", {"--vendor-id", "0x10000"}, 2, "'0x10000' is out of range", false},
        // 2^32 + 1 must not wrap around to a valid id.
        ExitCase{"wraps", {"--vendor-id", "100000001"}, 2, "out of range", false},
        ExitCase{"vendorWithoutValue", {"--vendor-id"}, 2, "missing value after '--vendor-id'.", false},
        ExitCase{"simulateEmptyFile", {"--simulate="}, 2, "missing file name after '--simulate='", false},
        ExitCase{"simulateTwoFiles", {"--simulate=a", "--simulate=b"}, 2, "two different files", false},
        ExitCase{"flagWithValue", {"--verbose=1"}, 2, "--verbose", false},
        ExitCase{"stray", {"extra"}, 2, "unexpected argument 'extra'", false},
        // The classic slip: a file after a space is not taken as --simulate's value, and the message says how.
        ExitCase{"simulateSpaceFile", {"--simulate", "mouse.bin"}, 2, "write --simulate=mouse.bin", false},
        // After "--" even --simulate=FILE is just an argument.
        ExitCase{"afterDashDash", {"--", "--simulate=x"}, 2, "unexpected argument '--simulate=x'", false},
        ExitCase{"helpWithStray", {"--help", "extra"}, 0, "Usage:", true},
        ExitCase{"versionWithBadId", {"--vendor-id", "zz", "--version"}, 0, "1.0.7", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, ErrorsPointToHelp) {
    const CommandLineResult result = ParseCommandLine({"vexil-config", "--nope"});
    EXPECT_TRUE(result.stderrText.contains("Try 'vexil-config --help'"));
}

TEST(CommandLine, HelpDescribesEveryOption) {
    const QString help = ParseCommandLine({"vexil-config", "--help"}).stdoutText;
    // An option added to the parser is not noticed here by itself; it has to be added to this list
    // too.
    for (const char* option : {"--tray", "--simulate[=FILE]", "--vendor-id HEX", "--verbose", "--help", "--version"})
        EXPECT_TRUE(help.contains(option)) << option;
}

// A window greyed out for want of access is the most common trouble; the help leads to the command that
// diagnoses it.
TEST(CommandLine, HelpLeadsToTheDoctor) {
    const QString help = ParseCommandLine({"vexil-config", "--help"}).stdoutText;
    EXPECT_TRUE(help.contains("'vexilctl doctor'")) << help.toStdString();
}

// The line is read before the application object exists, so its texts come from the text source, not from
// Qt's translators: a source that marks every text shows each sentence whole, and in English nothing but the
// source text.
std::string Marked(const char*, const char* text, const char*, int) {
    // The brackets show where each looked-up text begins and ends. Whatever stands outside them in
    // a result, such as the "vexil-config: " prefix, did not pass through the source.
    return std::string("<") + text + ">";
}

class CommandLineLanguage : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early. Without it Marked would stay in place,
    // and later tests in the same process would find brackets in their texts.
    void TearDown() override { SetTextSource(nullptr); }
};

TEST_F(CommandLineLanguage, RefusalsAreWholeSentencesFromTheTextSource) {
    // Each row holds the same message twice, differing only in the brackets. The vendor id row
    // builds its example from DefaultVendorIdText(), so it follows a change of that default.
    const struct {
        const char* what;
        QStringList arguments;
        QString english;
        QString marked;
    } cases[] = {
        {"a file after a space",
         {"--simulate", "mouse.bin"},
         "vexil-config: unexpected argument 'mouse.bin'. To keep the simulated mouse in a file, write "
         "--simulate=mouse.bin.\nTry 'vexil-config --help' for more information.\n",
         "vexil-config: <unexpected argument 'mouse.bin'.> <To keep the simulated mouse in a file, write "
         "--simulate=mouse.bin.>\n<Try 'vexil-config --help' for more information.>\n"},
        {"a vendor id that is no number",
         {"--vendor-id", "zz"},
         QStringLiteral("vexil-config: invalid vendor id 'zz': expected a hex number such as 0x%1.\nTry "
                        "'vexil-config --help' for more information.\n")
             .arg(DefaultVendorIdText()),
         QStringLiteral("vexil-config: <invalid vendor id 'zz': expected a hex number such as 0x%1.>\n<Try "
                        "'vexil-config --help' for more information.>\n")
             .arg(DefaultVendorIdText())},
        {"an unknown option",
         {"--bogus"},
         "vexil-config: unknown option '--bogus'.\nTry 'vexil-config --help' for more information.\n",
         "vexil-config: <unknown option '--bogus'.>\n<Try 'vexil-config --help' for more information.>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList line = QStringList{"vexil-config"} + c.arguments;
        // Needed on every round, not just the first: the previous one leaves Marked set.
        SetTextSource(nullptr);
        EXPECT_EQ(ParseCommandLine(line).stderrText.toStdString(), c.english.toStdString());
        SetTextSource(&Marked);
        EXPECT_EQ(ParseCommandLine(line).stderrText.toStdString(), c.marked.toStdString());
    }
}

TEST_F(CommandLineLanguage, HelpComesFromTheTextSource) {
    SetTextSource(&Marked);
    const QString help = ParseCommandLine({"vexil-config", "--help"}).stdoutText;
    EXPECT_TRUE(help.startsWith("<Usage: vexil-config [--tray] [--simulate[=FILE]]")) << help.toStdString();
    // Help is several texts joined with nothing between them, so "><" marks each seam and the line
    // breaks must lie inside the texts. The first part, for example, shows that the usage text
    // ends with its own blank line and that the "Options:" heading shares a text with the first
    // option.
    for (const char* part : {"\n\n><Options:\n  --simulate[=FILE]", ".\n><  --tray ", ".\n><\nWhen the mouse"})
        EXPECT_TRUE(help.contains(part)) << part << "\n" << help.toStdString();
    EXPECT_TRUE(help.endsWith("See vexil-config(1).\n>")) << help.toStdString();
}

} // namespace
