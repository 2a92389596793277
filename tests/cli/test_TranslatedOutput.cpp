// What vexilctl prints in another language: the words change, what scripts read does not, and columns
// padded to a width are padded to the width of the translated words.

#include "cli/CtlCommandLine.h"
#include "cli/PollingRateMeter.h"
#include "cli/SettingsReport.h"
#include "cli/TerminalColumns.h"
#include "device/UiText.h"
#include "motion/PollingRateStats.h"
#include "motion/UsbLink.h"
#include "rules/SensorOptions.h"
#include "sim/SimulatedMouse.h"
#include "tests/cli/InProcessCtl.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/ProfileFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>

namespace {

// A language whose words are the English ones in brackets: long enough to push every column out, and
// recognisable in what is printed.
class BracketTranslator final : public QTranslator {
public:
    BracketTranslator(QString open = QStringLiteral("[["), QString close = QStringLiteral("]]"))
        : m_open(std::move(open)), m_close(std::move(close)) {}
    QString translate(const char*, const char* sourceText, const char*, int n) const override {
        // The brackets go inside a line's end, as a translator keeps it.
        QString source = QString::fromUtf8(sourceText);
        const bool line = source.endsWith(QLatin1Char('\n'));
        if (line)
            source.chop(1);
        QString text = m_open + source + m_close + (line ? QStringLiteral("\n") : QString());
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        return text;
    }
    bool isEmpty() const override { return false; }

private:
    QString m_open;
    QString m_close;
};

std::string FromQt(const char* context, const char* text, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

// Both ways texts are looked up in the programs: Qt's translators and, for the layers without Qt, the text
// source the loader installs. Both are taken away again at the end.
class TranslatedOutput : public ::testing::Test {
protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "vexil_cli_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr)
            new QCoreApplication(argc, argv);
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator));
        SetTextSource(&FromQt);
    }
    void TearDown() override {
        SetTextSource(nullptr);
        QCoreApplication::removeTranslator(&m_translator);
    }

private:
    BracketTranslator m_translator;
};

// Where the value of a "label   value" line starts: after the label and the blanks that pad it.
qsizetype ValueColumn(const QString& line, const QString& label) {
    qsizetype at = line.indexOf(label);
    if (at < 0)
        return -1;
    at += label.size();
    while (at < line.size() && line.at(at) == QLatin1Char(' '))
        ++at;
    return at;
}

MouseSettings LimitedMouse() {
    MouseSettings settings;
    DecodeConfigImage(SimulatedMouse::FactoryImage(), settings);
    settings.limitedMode = 1;
    return settings;
}

TEST_F(TranslatedOutput, ShowTranslatesLabelsAndItsOwnWordsButItsJsonStaysEnglish) {
    const MouseSettings limited = LimitedMouse();
    ASSERT_TRUE(SensorOptions::IsLimited(limited));
    const std::vector<ReadableRow> rows = ReadableSettings(limited);

    const QString json = QString::fromUtf8(QJsonDocument(ReadableToJson(rows)).toJson());
    EXPECT_TRUE(json.contains(QStringLiteral("\"125Hz (limited mode; stored code "))) << json.toStdString();
    EXPECT_FALSE(json.contains(QStringLiteral("[["))) << json.toStdString();

    // The text: translated labels, the value's own words translated too, the names `set` takes kept.
    const QString text = ReadableToText(rows);
    for (const char* shown : {"[[Polling rate]]: ", "[[125Hz (limited mode; stored code ", "[[CPI stage 3]]: ",
                              "[[Multiclick left button]]: ", "[[Multiclick notice confirmed]]: ", "[[no]]",
                              "[[Left button]]: ", "LEFT CLICK\n", "Ripple Control Off\n"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << text.toStdString();

    // Every value starts in one column, one blank after the longest translated label and its colon.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(rows.size()));
    qsizetype longest = 0;
    for (const ReadableRow& row : rows)
        longest = std::max(longest, row.label.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString& line = lines[static_cast<qsizetype>(i)];
        EXPECT_TRUE(line.startsWith(rows[i].label + QLatin1Char(':'))) << line.toStdString();
        EXPECT_EQ(ValueColumn(line, rows[i].label + QLatin1Char(':')), longest + 2) << line.toStdString();
    }
}

TEST_F(TranslatedOutput, RateSummaryPadsToTheTranslatedLabelsAndItsJsonVerdictStaysEnglish) {
    PollingRateStats stats;
    stats.configuredHz = 8000;
    stats.reports = stats.reportsInMotion = 16000;
    stats.bursts = 2;
    stats.motionNs = 2'000'000'000;
    stats.measuredHz = 8000;
    stats.onRateShare = 1;
    UsbLink link;
    link.found = true;
    link.mouse.speedMbps = 12;
    link.hubs = {UsbHop{.name = "1-4", .speedMbps = 12}};
    link.maxRateHz = 1000;
    link.complete = true;

    const QString text = RateSummaryText(stats) + RateLinkText(link, stats.configuredHz);
    const QStringList labels{"[[Configured polling rate:]]", "[[Measured polling rate:]]",
                             "[[At the configured rate:]]",  "[[Report intervals:]]",
                             "[[Gaps like lost reports:]]",  "[[USB link:]]"};
    qsizetype longest = 0;
    for (const QString& label : labels)
        longest = std::max(longest, label.size());
    for (const QString& label : labels) {
        const QString line = text.split(QLatin1Char('\n')).filter(label).value(0);
        EXPECT_TRUE(line.startsWith(label)) << label.toStdString() << "\n" << text.toStdString();
        EXPECT_EQ(ValueColumn(line, label), longest + 2) << line.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("[[%1 Hz (%2 reports in %3 s of motion, 2 bursts)]]")
                                  .arg(QStringLiteral("8000"), QStringLiteral("16000"), QStringLiteral("2.00"))))
        << text.toStdString();
    // The verdict is translated clause by clause, and its numbers kept.
    EXPECT_TRUE(text.contains(QStringLiteral("[[12 Mb/s through a hub]][[: allows at most 1000Hz]]")))
        << text.toStdString();

    // What scripts read is English: the same verdict as without a language.
    const QString verdict = UsbLinkJson(link, stats.configuredHz).value(QStringLiteral("verdict")).toString();
    SetTextSource(nullptr);
    EXPECT_EQ(verdict, QString::fromStdString(UsbLinkVerdict(link)));
    EXPECT_EQ(verdict.toStdString(), UsbLinkVerdictAsWritten(link));
    EXPECT_FALSE(verdict.contains(QStringLiteral("[["))) << verdict.toStdString();
}

// The commands themselves, on a simulated mouse.
class TranslatedCommands : public TranslatedOutput {
protected:
    int Run(const QStringList& line) { return RunCtlInProcess(line, out, err); }

    VirtualClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
    QString out;
    QString err;
};

TEST_F(TranslatedCommands, InfoLinesUpItsValuesAfterTheLongestTranslatedLabel) {
    ASSERT_EQ(Run({"info"}), kExitOk) << err.toStdString();
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList labels{"[[Device:]]",        "[[Firmware version:]]", "[[Vendor id:]]", "[[Product id:]]",
                             "[[Configuration:]]", "[[Events:]]",           "[[Motion:]]"};
    ASSERT_EQ(lines.size(), labels.size()) << out.toStdString();
    qsizetype longest = 0;
    for (const QString& label : labels)
        longest = std::max(longest, label.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].startsWith(labels[i])) << lines[i].toStdString();
        EXPECT_EQ(ValueColumn(lines[i], labels[i]), longest + 1) << lines[i].toStdString();
    }
    EXPECT_TRUE(out.contains(
        QStringLiteral("[[%1 (usage page FF01, usage 2)]]").arg(QString::fromStdString(mouse.ConfigPath()))))
        << out.toStdString();
}

// A language written in wide characters: every letter of the English one in its fullwidth form, so that
// labels of different lengths differ by twice as many terminal columns as characters.
class WideTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char*, int n) const override {
        QString text = QString::fromUtf8(sourceText);
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        for (QChar& c : text) {
            if (c.isLetter() && c.unicode() < 0x80)
                c = QChar(c.unicode() - 0x21 + 0xFF01);
        }
        return text;
    }
    bool isEmpty() const override { return false; }
};

// Chinese, Japanese and Korean characters take two columns of a terminal: the values still start in one
// column, counted in columns, not characters.
TEST_F(TranslatedCommands, InfoLinesUpItsValuesInTerminalColumnsWhenLabelsAreWide) {
    WideTranslator wide;
    ASSERT_TRUE(QCoreApplication::installTranslator(&wide));
    ASSERT_EQ(Run({"info"}), kExitOk) << err.toStdString();
    QCoreApplication::removeTranslator(&wide);
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << out.toStdString();
    std::set<int> valueColumns;
    for (const QString& line : lines) {
        // The label ends at its colon (a narrow one, as the translation keeps it).
        const qsizetype labelEnd = line.indexOf(QLatin1Char(':')) + 1;
        ASSERT_GT(labelEnd, 0) << line.toStdString();
        valueColumns.insert(TerminalColumns(line.left(ValueColumn(line, line.left(labelEnd)))));
    }
    EXPECT_EQ(valueColumns.size(), 1u) << out.toStdString();
}

TEST(TerminalColumnsTest, WideCharactersTakeTwoColumnsAndMarksNone) {
    const struct {
        const char* text;
        int columns;
    } cases[] = {
        {"", 0},
        {"Polling rate:", 13},
        {"Größe", 5},
        {"Частота опроса:", 15},
        {"ポーリングレート:", 17}, // katakana wide, the colon narrow
        {"回报率：", 8},           // a fullwidth colon
        {"폴링 레이트:", 12},      // Hangul syllables wide, the blank narrow
        {"e\u0301", 1},            // e and a combining acute accent
        {"\U0002000B", 2},         // beyond the basic plane
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TerminalColumns(text), c.columns) << c.text;
        EXPECT_EQ(TerminalColumns(PaddedToColumns(text, 20)), std::max(20, c.columns)) << c.text;
    }
}

TEST_F(TranslatedCommands, SetSaysItsChangesAndNotesInTheLanguageButKeepsKeysAndValues) {
    ASSERT_EQ(Run({"set", "cpi2=805", "angleSnapping=on"}), kExitOk) << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[[%1: %2 -> %3]]")
                                 .arg(QStringLiteral("[[CPI stage 2]]"), QStringLiteral("800"), QStringLiteral("810"))))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains(QStringLiteral("[[%1: %2 -> %3]]")
                         .arg(QStringLiteral("[[Angle snapping]]"), QStringLiteral("off"), QStringLiteral("on"))))
        << out.toStdString();
    EXPECT_EQ(err, QStringLiteral("[[vexilctl: note: [[cpi2: 805 rounded to 810]]]]\n"));

    // A refusal: each problem in the language, the key and the values it takes as typed.
    ASSERT_EQ(Run({"set", "angleSnapping=maybe"}), kExitUsage);
    EXPECT_TRUE(err.startsWith(
        QStringLiteral("vexilctl: [['%1': %2]]\n")
            .arg(QStringLiteral("angleSnapping=maybe"), QStringLiteral("[[angleSnapping takes on|off]]"))))
        << err.toStdString();
}

TEST_F(TranslatedCommands, ADamagedProfileIsToldInTheLanguageAndInEnglishInTheJson) {
    const ProfileFolder folder;
    ASSERT_EQ(Run({"profile", "save", "bad"}), kExitOk) << err.toStdString();
    QFile damaged(ProfileStore().PathOf(QStringLiteral("bad")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("[]");
    damaged.close();

    ASSERT_EQ(Run({"profile", "list"}), kExitOk) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("  bad  [[(damaged: [[it is not a vexilctl backup (not a JSON object)]])]]\n"));
    ASSERT_EQ(Run({"profile", "list", "--json"}), kExitOk) << err.toStdString();
    const QJsonArray list = QJsonDocument::fromJson(out.toUtf8()).object().value(QStringLiteral("profiles")).toArray();
    ASSERT_EQ(list.size(), 1) << out.toStdString();
    EXPECT_EQ(list[0].toObject().value(QStringLiteral("problem")).toString(),
              QStringLiteral("it is not a vexilctl backup (not a JSON object)"));
    // restore names the same problem in the language.
    EXPECT_EQ(Run({"restore", ProfileStore().PathOf(QStringLiteral("bad"))}), kExitUsage);
    EXPECT_TRUE(err.contains(QStringLiteral("[[it is not a vexilctl backup (not a JSON object)]]")))
        << err.toStdString();
}

} // namespace
