// The two programs run in each language: people read their language, scripts read the same bytes as ever.
#include "l10n/Translations.h"

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What one finished process left behind, with the two output streams kept apart so that they can
// be compared separately.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The locale of a user who speaks `language` ("" for English): de -> de_DE.UTF-8.
QString LocaleFor(const QString& language) {
    if (language.isEmpty())
        return QStringLiteral("en_US.UTF-8");
    // A code that already names its country only gets the encoding: zh_CN -> zh_CN.UTF-8.
    if (language.contains(QLatin1Char('_')))
        return language + QStringLiteral(".UTF-8");
    // Only languages whose country code isn't the language code in capitals need an entry: uk ->
    // uk_UA.UTF-8 comes from the map, fr -> fr_FR.UTF-8 from the fallback.
    static const QMap<QString, QString> countries{{QStringLiteral("uk"), QStringLiteral("UA")},
                                                  {QStringLiteral("ja"), QStringLiteral("JP")},
                                                  {QStringLiteral("ko"), QStringLiteral("KR")}};
    return language + QLatin1Char('_') + countries.value(language, language.toUpper()) + QStringLiteral(".UTF-8");
}

// Runs `program` as a user of `language` would; LC_ALL as given.
ProgramRun RunAs(const char* program, const QStringList& arguments, const QString& language, const QString& home,
                 const QString& lcAll = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG for messages, so a value
    // inherited from the tester's shell would otherwise decide the language of the run.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), LocaleFor(language));
    if (!lcAll.isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), lcAll);
    // Replaces the configuration home inherited from the tester with the test's own directory.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromLatin1(program), arguments);
    // False when the program doesn't start or takes longer than 30 seconds. EXPECT rather than
    // ASSERT, since ASSERT can't be used in a function that returns a value; the caller still gets
    // a result.
    EXPECT_TRUE(process.waitForFinished(30000)) << program << " " << arguments.join(' ').toStdString();
    ProgramRun run;
    // exitCode() has a meaning only after a normal exit. A crash becomes -1, which can't pass for
    // the 0 that a successful run returns.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Gives each test a fresh directory holding the simulated memory and the configuration. The runs
// inside one test share both, so a command that changed them would alter what later languages
// print and break the comparison with English.
class ProgramsInEveryLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and keeps the test body from running, so no program is
        // started with paths into a missing directory.
        ASSERT_TRUE(dir.isValid());
        simulate = QStringLiteral("--simulate=") + dir.filePath(QStringLiteral("memory.bin"));
        home = dir.filePath(QStringLiteral("config"));
        // A profile saved beforehand, for `profile list --json` to list.
        ASSERT_EQ(RunAs(VEXILCTL_BINARY,
                        {simulate, QStringLiteral("profile"), QStringLiteral("save"), QStringLiteral("Game")},
                        QString(), home)
                      .exitCode,
                  0);
    }

    QTemporaryDir dir;
    QString simulate;
    QString home;
};

// Help and messages in the user's language; what scripts read (JSON, exit codes) byte for byte the English
// run's; and a "C" locale gives English whatever else is set.
TEST_F(ProgramsInEveryLanguage, PeopleReadTheirLanguageAndScriptsTheSameBytes) {
    // English baselines, taken once with an empty language and compared with each language below.
    const ProgramRun ctlHelp = RunAs(VEXILCTL_BINARY, {QStringLiteral("--help")}, QString(), home);
    const ProgramRun configHelp = RunAs(VEXIL_CONFIG_BINARY, {QStringLiteral("--help")}, QString(), home);
    ASSERT_EQ(ctlHelp.exitCode, 0);
    ASSERT_EQ(configHelp.exitCode, 0);
    const std::vector<QStringList> machineRead{
        {simulate, QStringLiteral("show"), QStringLiteral("--json")},
        {simulate, QStringLiteral("info"), QStringLiteral("--json")},
        {simulate, QStringLiteral("profile"), QStringLiteral("list"), QStringLiteral("--json")},
        {simulate, QStringLiteral("backup"), QStringLiteral("-")},
        {simulate, QStringLiteral("profile"), QStringLiteral("show"), QStringLiteral("Game"), QStringLiteral("--json")},
        {simulate, QStringLiteral("rate"), QStringLiteral("--seconds"), QStringLiteral("0")},
    };
    // Filled in the order of machineRead, so english[i] is the result of machineRead[i]; the loop
    // over languages pairs them by index.
    std::vector<ProgramRun> english;
    for (const QStringList& arguments : machineRead)
        english.push_back(RunAs(VEXILCTL_BINARY, arguments, QString(), home));
    // Usage errors and refusals end with the same codes in every language.
    const std::vector<QStringList> refused{
        {QStringLiteral("show"), QStringLiteral("-x")},
        {simulate, QStringLiteral("set"), QStringLiteral("no.such.key=1")},
        {simulate, QStringLiteral("profile"), QStringLiteral("use"), QStringLiteral("Nothing")},
    };
    std::vector<ProgramRun> englishRefusals;
    for (const QStringList& arguments : refused) {
        englishRefusals.push_back(RunAs(VEXILCTL_BINARY, arguments, QString(), home));
        // Without this, a command that succeeded in English and in the other languages alike would
        // pass the comparison of codes.
        EXPECT_NE(englishRefusals.back().exitCode, 0) << arguments.join(' ').toStdString();
    }

    for (const QString& language : Translations::Available()) {
        // Adds the language to any failure reported inside this pass of the loop.
        SCOPED_TRACE(language.toStdString());
        const ProgramRun help = RunAs(VEXILCTL_BINARY, {QStringLiteral("--help")}, language, home);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out != ctlHelp.out) << "vexilctl --help is English";
        // Empty or unrelated output would also differ from the English help; the program's name,
        // the same in each language, shows that this is the help text.
        EXPECT_TRUE(QString::fromUtf8(help.out).contains(QStringLiteral("vexilctl")));
        const ProgramRun config = RunAs(VEXIL_CONFIG_BINARY, {QStringLiteral("--help")}, language, home);
        EXPECT_EQ(config.exitCode, 0);
        EXPECT_TRUE(config.out != configHelp.out) << "vexil-config --help is English";
        // The C locale wins over the language, as in every other program.
        EXPECT_EQ(RunAs(VEXILCTL_BINARY, {QStringLiteral("--help")}, language, home, QStringLiteral("C")).out,
                  ctlHelp.out);

        for (size_t i = 0; i < machineRead.size(); ++i) {
            const ProgramRun run = RunAs(VEXILCTL_BINARY, machineRead[i], language, home);
            EXPECT_EQ(run.exitCode, english[i].exitCode) << machineRead[i].join(' ').toStdString();
            // Standard output alone has to match here; standard error isn't compared for these
            // commands.
            EXPECT_EQ(run.out.toStdString(), english[i].out.toStdString()) << machineRead[i].join(' ').toStdString();
        }
        for (size_t i = 0; i < refused.size(); ++i) {
            const ProgramRun run = RunAs(VEXILCTL_BINARY, refused[i], language, home);
            EXPECT_EQ(run.exitCode, englishRefusals[i].exitCode) << refused[i].join(' ').toStdString();
            // The reverse of the check on output above: the code stays the same, but the message
            // on standard error has to differ from the English one.
            EXPECT_TRUE(run.err != englishRefusals[i].err) << refused[i].join(' ').toStdString() << " said in English";
        }
    }
}

} // namespace
