#include "cli/PollingRateMeter.h"

#include "cli/CtlCommandLine.h"
#include "cli/TerminalColumns.h"
#include "device/BuildInfo.h"
#include "device/DeviceLink.h"
#include "device/StopOnSignals.h"
#include "device/StopSignal.h"
#include "device/VendorIdText.h"
#include "motion/MotionReader.h"
#include "motion/UsbLink.h"
#include "sim/MotionGenerator.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

constexpr uint64_t kSecondNs = 1'000'000'000;
// Ticks of the display loop: often enough that a second's line is never late by much.
constexpr auto kTick = std::chrono::milliseconds(100);
// Without motion for this long, the user is reminded to move.
constexpr uint64_t kRemindAfterNs = 2 * kSecondNs;

// The live display: on a terminal one line redrawn in place, else plain lines.
class LiveDisplay {
public:
    LiveDisplay(QTextStream& stream, bool terminal) : m_stream(stream), m_terminal(terminal) {}
    void Show(const QString& line) {
        if (m_terminal) {
            // The carriage return goes back to the first column and the escape sequence clears to
            // the end of the line, so a shorter line leaves no remains of a longer one.
            m_stream << "\r\033[K" << line;
            m_open = true;
        } else {
            m_stream << line << '\n';
        }
        m_stream.flush();
    }
    // A line that stays, after the one redrawn in place.
    void Say(const QString& line) {
        End();
        m_stream << line << '\n';
        m_stream.flush();
    }
    void End() {
        // Only a line redrawn in place lacks its newline. Clearing m_open makes a second End
        // harmless, which matters because both Say and the failure path call it.
        if (m_open)
            m_stream << '\n';
        m_open = false;
        m_stream.flush();
    }

private:
    QTextStream& m_stream;
    bool m_terminal;
    bool m_open = false;
};

QString Number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

QString OpenProblem(MotionReader::Status status, int error, const QString& node) {
    switch (status) {
    case MotionReader::Status::NoMouse:
        return Text::tr("no Morvane Vexil 8k v2 found (USB id %1:%2). 'vexilctl doctor' tells why.")
            .arg(QString::fromStdString(HexId(g_vendorId)), QString::fromStdString(HexId(kVexilProductId)));
    case MotionReader::Status::NoMotionInterface:
        return Text::tr("the mouse shows no motion collection (usage page 01, usage 2) to read. 'vexilctl doctor' "
                        "tells why.");
    case MotionReader::Status::CannotOpen:
        //: %1 is a hidraw node (/dev/hidraw5), %2 the system's reason ("Permission denied").
        return Text::tr("cannot open the mouse's motion node %1 for reading (%2). 'vexilctl doctor' tells why.")
            .arg(node, QString::fromLocal8Bit(std::strerror(error)));
    case MotionReader::Status::CannotStart:
    case MotionReader::Status::Reading:
        break;
    }
    return Text::tr("cannot start reading the mouse's motion (%1).").arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

std::optional<int> ParseRateSeconds(const QString& text) {
    bool ok = false;
    // toInt clears ok for empty text, for fractions such as "1.5" and for numbers too large for an
    // int, so these are refused along with 0 and negative values.
    const int seconds = text.trimmed().toInt(&ok, 10);
    if (!ok || seconds < 1 || seconds > kRateMaxSeconds)
        return std::nullopt;
    return seconds;
}

QString RateLiveLine(int second, uint64_t reports, uint32_t configuredHz, int columns) {
    //: The live line of 'vexilctl rate', once a second: the second, and the reports received in it. Short: a bar
    //: follows on the same line.
    QString line = Text::tr("%1 s  %2 reports/s").arg(second, 4).arg(reports, 6);
    // The bar is full at the configured rate; what lies beyond it shows as a '+'.
    const int room = std::min(40, columns - 1 - static_cast<int>(line.size()) - 3);
    if (room >= 10 && configuredHz > 0) {
        const double share = static_cast<double>(reports) / configuredHz;
        const int filled = static_cast<int>(std::min(1.0, share) * room + 0.5);
        line += QStringLiteral("  |") + QString(filled, QLatin1Char('#')) + QString(room - filled, QLatin1Char(' ')) +
                (share > 1.0 + kOnRateTolerance ? QLatin1Char('+') : QLatin1Char('|'));
    }
    return line.left(std::max(1, columns - 1));
}

namespace {

// The labels of the summary's figures, in the order they are printed; the figures start in one column.
struct SummaryLabels {
    QString configured;
    QString measured;
    QString atRate;
    QString intervals;
    QString gaps;
    QString link;

    SummaryLabels()
        //: A label of the summary of 'vexilctl rate'; the figures line up two blanks after the longest label.
        : configured(Text::tr("Configured polling rate:")),
          //: A label of the summary of 'vexilctl rate'.
          measured(Text::tr("Measured polling rate:")),
          //: A label of the summary of 'vexilctl rate': how much of the time in motion ran at the configured rate.
          atRate(Text::tr("At the configured rate:")),
          //: A label of the summary of 'vexilctl rate': the times between two reports.
          intervals(Text::tr("Report intervals:")),
          //: A label of the summary of 'vexilctl rate': pauses between reports long enough to be reports lost.
          gaps(Text::tr("Gaps like lost reports:")),
          //: A label of the summary of 'vexilctl rate', before what the mouse's USB link allows.
          link(Text::tr("USB link:")) {}

    // A label padded to the figures' column.
    QString Padded(const QString& label) const {
        const int width = std::max({TerminalColumns(configured), TerminalColumns(measured), TerminalColumns(atRate),
                                    TerminalColumns(intervals), TerminalColumns(gaps), TerminalColumns(link)});
        return PaddedToColumns(label, width + 2);
    }
};

} // namespace

QString RateSummaryText(const PollingRateStats& s) {
    const SummaryLabels labels;
    QString text;
    QTextStream out(&text);
    //: A rate in the summary of 'vexilctl rate'; Hz is the unit.
    out << labels.Padded(labels.configured) << Text::tr("%1 Hz").arg(s.configuredHz) << '\n';
    const int bursts = static_cast<int>(s.bursts);
    //: The measured rate in 'vexilctl rate': %1 Hz, %2 reports, %3 seconds; a burst is a stretch of motion.
    const QString measured = bursts == 1
                                 ? Text::tr("%1 Hz (%2 reports in %3 s of motion, %n burst)", nullptr, bursts)
                                 //: The measured rate in 'vexilctl rate', as above, for any other count of bursts.
                                 : Text::tr("%1 Hz (%2 reports in %3 s of motion, %n bursts)", nullptr, bursts);
    out << labels.Padded(labels.measured)
        << measured.arg(Number(s.measuredHz, 0))
               .arg(s.reportsInMotion)
               .arg(Number(static_cast<double>(s.motionNs) / kSecondNs, 2))
        << '\n';
    //: In 'vexilctl rate': %1 a share of the time, %2 the tolerance, both in percent.
    out << labels.Padded(labels.atRate)
        << Text::tr("%1% of the time in motion (within %2%)")
               .arg(Number(s.onRateShare * 100, 0))
               .arg(Number(kOnRateTolerance * 100, 0))
        << '\n';
    //: In 'vexilctl rate': the median, 99th percentile and longest time between two reports, in microseconds.
    out << labels.Padded(labels.intervals)
        << Text::tr("p50 %1 us, p99 %2 us, max %3 us").arg(Number(s.p50Us, 1), Number(s.p99Us, 1), Number(s.maxUs, 1))
        << '\n';
    out << labels.Padded(labels.gaps) << s.lostGaps;
    if (s.lostGaps > 0) {
        const int lost = static_cast<int>(s.lostReports);
        //: After the count of gaps in 'vexilctl rate': how many reports they stand for.
        out << (lost == 1 ? Text::tr(" (about %n report)", nullptr, lost)
                          //: After the count of gaps in 'vexilctl rate', for any other count of reports.
                          : Text::tr(" (about %n reports)", nullptr, lost));
    }
    out << '\n';
    if (s.readerFellBehind > 0) {
        const int times = static_cast<int>(s.readerFellBehind);
        const int dropped = static_cast<int>(s.readerDropped);
        //: Put in the next sentence as %1: how many reports the tool missed.
        const QString missed = dropped == 1 ? Text::tr("about %n report", nullptr, dropped)
                                            //: Put in the next sentence as %1, for any other count of reports.
                                            : Text::tr("about %n reports", nullptr, dropped);
        //: In 'vexilctl rate': %n is how often the tool fell behind, %1 "about 3 reports".
        out << (times == 1 ? Text::tr("This tool fell behind %n time (the computer was busy) and missed %1 it had "
                                      "received; they count as received.\n",
                                      nullptr, times)
                           //: As above, for any other count of times.
                           : Text::tr("This tool fell behind %n times (the computer was busy) and missed %1 it had "
                                      "received; they count as received.\n",
                                      nullptr, times))
                   .arg(missed);
    }
    if (s.ReachedConfigured()) {
        out << Text::tr("This machine receives the configured %1 Hz.\n").arg(s.configuredHz);
    } else {
        out << Text::tr("This machine did NOT receive the configured %1 Hz: %2 Hz measured.\n")
                   .arg(s.configuredHz)
                   .arg(Number(s.measuredHz, 0));
        out << Text::tr(
            "What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the mouse and "
            "the computer, the USB controller or the port it is on, or the kernel's polling of the device; a mouse "
            "moved slowly also sends fewer reports. This measurement cannot tell which.\n");
    }
    out.flush();
    return text;
}

QJsonObject RateSummaryJson(const PollingRateStats& s, const QString& node) {
    QJsonObject intervals;
    intervals[QStringLiteral("p50")] = s.p50Us;
    intervals[QStringLiteral("p99")] = s.p99Us;
    intervals[QStringLiteral("max")] = s.maxUs;
    QJsonObject json;
    json[QStringLiteral("formatVersion")] = kRateJsonFormatVersion;
    json[QStringLiteral("node")] = node;
    json[QStringLiteral("configuredRateHz")] = static_cast<double>(s.configuredHz);
    json[QStringLiteral("measuredRateHz")] = s.measuredHz;
    json[QStringLiteral("reachedConfiguredRate")] = s.ReachedConfigured();
    json[QStringLiteral("onRateShare")] = s.onRateShare;
    json[QStringLiteral("motionSeconds")] = static_cast<double>(s.motionNs) / kSecondNs;
    json[QStringLiteral("reports")] = static_cast<double>(s.reports);
    json[QStringLiteral("reportsInMotion")] = static_cast<double>(s.reportsInMotion);
    json[QStringLiteral("bursts")] = static_cast<double>(s.bursts);
    json[QStringLiteral("intervalsUs")] = intervals;
    json[QStringLiteral("lostReportGaps")] = static_cast<double>(s.lostGaps);
    json[QStringLiteral("lostReports")] = static_cast<double>(s.lostReports);
    // Whether the tool fell behind is a yes or no; how often it found its queue full is the count beside it.
    json[QStringLiteral("readerFellBehind")] = s.readerFellBehind > 0;
    json[QStringLiteral("readerFullQueueWakes")] = static_cast<double>(s.readerFellBehind);
    json[QStringLiteral("readerDropped")] = static_cast<double>(s.readerDropped);
    return json;
}

QString RateLinkText(const UsbLink& link, uint32_t configuredHz) {
    const SummaryLabels labels;
    QString text = labels.Padded(labels.link) + QString::fromStdString(UsbLinkVerdict(link)) + QLatin1Char('\n');
    if (UsbLinkAllows(link, configuredHz) == false)
        text += Text::tr("The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it "
                         "here.\n")
                    .arg(*link.maxRateHz)
                    .arg(configuredHz);
    return text;
}

QJsonObject UsbLinkJson(const UsbLink& link, uint32_t configuredHz) {
    const auto number = [](const auto& value) {
        return value ? QJsonValue(static_cast<double>(*value)) : QJsonValue(QJsonValue::Null);
    };
    const auto hop = [&](const UsbHop& h) {
        QJsonObject object;
        object[QStringLiteral("name")] = QString::fromStdString(h.name);
        object[QStringLiteral("speedMbps")] = number(h.speedMbps);
        return object;
    };
    QJsonObject json;
    json[QStringLiteral("simulated")] = IsSimulatedUsbLink(link);
    json[QStringLiteral("found")] = link.found;
    json[QStringLiteral("device")] =
        link.found ? QJsonValue(QString::fromStdString(link.devicePath)) : QJsonValue(QJsonValue::Null);
    json[QStringLiteral("speedMbps")] = number(link.mouse.speedMbps);
    QJsonArray hubs;
    for (const UsbHop& h : link.hubs)
        hubs.append(hop(h));
    json[QStringLiteral("hubs")] = hubs;
    json[QStringLiteral("throughHub")] = link.ThroughHub();
    json[QStringLiteral("rootHub")] = link.rootHub ? QJsonValue(hop(*link.rootHub)) : QJsonValue(QJsonValue::Null);
    json[QStringLiteral("bInterval")] = number(link.bInterval);
    json[QStringLiteral("intervalUs")] = number(link.intervalUs);
    // What the verdict claims, no more: the rate when every part was read, else only a bound below 8000.
    const bool claimed = link.maxRateHz && (link.complete || *link.maxRateHz < MaxRateAtSpeed(480));
    json[QStringLiteral("maxRateHz")] = claimed ? number(link.maxRateHz) : QJsonValue(QJsonValue::Null);
    json[QStringLiteral("complete")] = link.complete;
    const std::optional<bool> allows = UsbLinkAllows(link, configuredHz);
    json[QStringLiteral("allowsConfiguredRate")] = allows ? QJsonValue(*allows) : QJsonValue(QJsonValue::Null);
    json[QStringLiteral("verdict")] = QString::fromStdString(UsbLinkVerdictAsWritten(link));
    return json;
}

int RunPollingRateMeter(const RateMeterSetup& setup, QTextStream& out, QTextStream& err) {
    QTextStream& liveStream = setup.json ? err : out;
    LiveDisplay live(liveStream, setup.terminal);
    auto fail = [&](const QString& message) {
        live.End();
        err << QStringLiteral("vexilctl: %1\n").arg(message);
        err.flush();
        return kExitDevice;
    };

    MotionReader reader;
    int error = 0;
    const MotionReader::Status status = reader.Start(g_vendorId, kVexilProductId, &error);
    if (status != MotionReader::Status::Reading)
        return fail(OpenProblem(status, error, QString::fromStdString(reader.Path())));
    // Read while the mouse is surely there; the simulated mouse has no USB link to read (and its node paths
    // are made up: the machine's own sysfs must not be asked about them).
    const UsbLink link = setup.simulator ? SimulatedUsbLink() : ReadUsbLink(reader.Path());

    // The simulated hand starts once the reader is open: nothing it moves is lost to a reader not yet there.
    std::unique_ptr<MotionGenerator> hand;
    if (setup.simulator) {
        hand = std::make_unique<MotionGenerator>(*setup.simulator, MotionPattern{});
        hand->Start();
    }

    StopSignal interrupt;
    // Ctrl+C or a SIGTERM ends the measurement, not the program: what was measured is still worth its summary.
    const StopOnSignals interruptScope(interrupt, {SIGINT, SIGTERM});
    live.Say(Text::tr("Configured polling rate: %1 Hz").arg(setup.configuredHz));
    live.Say(Text::tr("Reading the motion reports of %1.").arg(QString::fromStdString(reader.Path())));
    live.Say(setup.simulator
                 ? Text::tr("The simulated mouse moves in bursts for %1 s (Ctrl+C ends early).").arg(setup.seconds)
                 : Text::tr("Move the mouse in quick circles for %1 s (Ctrl+C ends early).").arg(setup.seconds));

    std::vector<uint64_t> stamps;
    const uint64_t start = MotionReader::NowNs();
    const uint64_t end = start + static_cast<uint64_t>(setup.seconds) * kSecondNs;
    uint64_t secondEnd = start + kSecondNs;
    int second = 1;
    size_t counted = 0; // stamps already shown in a second's line
    uint64_t lastMotion = start;
    bool reminded = false;
    bool interrupted = false;

    for (;;) {
        const uint64_t now = MotionReader::NowNs();
        const uint64_t until = std::min(secondEnd, end);
        if (now < until) {
            const auto left = std::chrono::milliseconds((until - now + 999'999) / 1'000'000);
            if (interrupt.WaitFor(std::min<std::chrono::milliseconds>(left, kTick))) {
                interrupted = true;
                break;
            }
        }
        std::vector<uint64_t> taken = reader.TakeStamps();
        stamps.insert(stamps.end(), taken.begin(), taken.end());
        if (!reader.Reading())
            break;
        const uint64_t later = MotionReader::NowNs();
        while (later >= secondEnd && secondEnd <= end) {
            const size_t from = counted;
            while (counted < stamps.size() && stamps[counted] < secondEnd)
                ++counted;
            if (counted > from) {
                lastMotion = stamps[counted - 1];
                reminded = false;
                live.Show(RateLiveLine(second, counted - from, setup.configuredHz, setup.columns));
            } else if (!reminded && secondEnd - lastMotion >= kRemindAfterNs) {
                reminded = true;
                //: The live line of 'vexilctl rate' for a second without motion; %1 is the second.
                live.Show(Text::tr("%1 s  no motion: move the mouse in quick circles").arg(second, 4));
            }
            secondEnd += kSecondNs;
            ++second;
        }
        if (later >= end)
            break;
    }

    reader.Stop();
    hand.reset();
    const std::vector<uint64_t> rest = reader.TakeStamps();
    stamps.insert(stamps.end(), rest.begin(), rest.end());
    live.End();

    if (const int readError = reader.ReadError(); readError != 0)
        return fail(Text::tr("the mouse went away while measuring (%1).")
                        .arg(QString::fromLocal8Bit(std::strerror(readError))));
    const PollingRateStats stats = MeasurePollingRate(stamps, setup.configuredHz);
    if (!stats.Measured())
        return fail(interrupted ? Text::tr("no motion seen on %1: move the mouse while measuring. If it did move, "
                                           "'vexilctl doctor' tells why nothing arrived.")
                                      .arg(QString::fromStdString(reader.Path()))
                                //: %1 is a hidraw node (/dev/hidraw5), %2 the seconds measured.
                                : Text::tr("no motion seen on %1 in %2 s: move the mouse while measuring. If it did "
                                           "move, 'vexilctl doctor' tells why nothing arrived.")
                                      .arg(QString::fromStdString(reader.Path()), QString::number(setup.seconds)));

    if (setup.json) {
        QJsonObject json = RateSummaryJson(stats, QString::fromStdString(reader.Path()));
        json[QStringLiteral("link")] = UsbLinkJson(link, setup.configuredHz);
        out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    } else {
        out << RateSummaryText(stats) << RateLinkText(link, setup.configuredHz);
    }
    out.flush();
    return kExitOk;
}
