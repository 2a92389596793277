#include "ratecheck/PollingRateCheckWindow.h"

#include "motion/MotionReader.h"
#include "ratecheck/RatePlots.h"
#include "ratecheck/RatePlotsModule.h"
#include "sim/MotionGenerator.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr uint64_t kSecondNs = 1'000'000'000;
constexpr uint64_t kFrameNs = static_cast<uint64_t>(PollingRateCheckWindow::kFrameMs) * 1'000'000;
// The figures and the histogram are worked out again once a second: a pass over every stamp so far.
constexpr int kFramesPerFigures = 1000 / PollingRateCheckWindow::kFrameMs;
// Without motion for this long, the prompt reminds the user to move.
constexpr uint64_t kRemindAfterNs = 2 * kSecondNs;
// The histogram: bins of a tenth of the configured interval, up to four intervals.
constexpr int kBinsPerInterval = 10;
constexpr int kHistogramIntervals = 4;

void Name(QWidget* widget, int id, const QString& name) {
    widget->setProperty("controlId", id);
    widget->setAccessibleName(name);
}

QString Number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

} // namespace

PollingRateCheckWindow::PollingRateCheckWindow(const Setup& setup, QWidget* parent)
    : QWidget(parent, Qt::Window), m_setup(setup) {
    setWindowTitle(tr("Polling rate check"));
    m_stats.configuredHz = setup.configuredHz;

    m_prompt = new QLabel(this);
    m_prompt->setWordWrap(true);
    QFont promptFont = m_prompt->font();
    promptFont.setBold(true);
    m_prompt->setFont(promptFont);
    //: Name for screen readers of the bold line that tells what to do while measuring.
    Name(m_prompt, RateCheckIds::kPrompt, tr("Prompt"));

    // The plots, from their module: loaded when the first check window opens.
    QString whyNoPlots;
    m_plots = CreateRatePlots(this, setup.seconds, &whyNoPlots);
    if (m_plots) {
        //: Names for screen readers of the two plots.
        Name(m_plots->RateView(), RateCheckIds::kRatePlot, tr("Reports per second over time"));
        Name(m_plots->IntervalView(), RateCheckIds::kIntervalPlot, tr("Histogram of report intervals"));
    } else {
        //: On the terminal when the plots' module is missing; %1 says why it could not be loaded.
        qWarning().noquote() << tr("Polling rate check: the plots are not installed: %1").arg(whyNoPlots);
    }

    // The figures as text: what a screen reader reads and what copy-paste takes.
    m_figures = new QPlainTextEdit(this);
    m_figures->setReadOnly(true);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_figures->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_figures->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The figure lines of `rate` fit whole; only the explanations wrap.
    m_figures->setMinimumWidth(m_figures->fontMetrics().horizontalAdvance(QString(76, QLatin1Char('0'))) + 24);
    //: Name for screen readers of the box with the measured figures.
    Name(m_figures, RateCheckIds::kFigures, tr("Figures"));

    //: Buttons of the polling rate check window.
    m_measureAgain = new QPushButton(tr("Measure again"), this);
    Name(m_measureAgain, RateCheckIds::kMeasureAgain, tr("Measure again"));
    m_close = new QPushButton(tr("Close"), this);
    Name(m_close, RateCheckIds::kClose, tr("Close"));
    connect(m_measureAgain, &QPushButton::clicked, this, [this] { Start(); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_measureAgain);
    buttons->addWidget(m_close);
    auto* side = new QVBoxLayout;
    side->addWidget(m_figures, 1);
    side->addLayout(buttons);
    auto* body = new QHBoxLayout;
    if (m_plots) {
        auto* plots = new QVBoxLayout;
        plots->addWidget(m_plots->RateView(), 1);
        plots->addWidget(m_plots->IntervalView(), 1);
        body->addLayout(plots, 3);
        for (QWidget* plot : {m_plots->RateView(), m_plots->IntervalView()})
            plot->setFocusPolicy(Qt::NoFocus);
    }
    body->addLayout(side, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addLayout(body, 1);
    setTabOrder(m_figures, m_measureAgain);
    setTabOrder(m_measureAgain, m_close);

    ApplyConfiguredRate();
    m_frames = new QTimer(this);
    m_frames->setTimerType(Qt::PreciseTimer);
    connect(m_frames, &QTimer::timeout, this, &PollingRateCheckWindow::OnFrame);
    ApplyPalette();
    ShowFigures();
    resize(1000, 620);
}

PollingRateCheckWindow::~PollingRateCheckWindow() {
    Stop();
}

bool PollingRateCheckWindow::Measuring() const {
    return m_reader != nullptr;
}

bool PollingRateCheckWindow::Start() {
    Stop();
    m_stamps.clear();
    m_frameCounts.clear();
    m_framesSinceFigures = 0;
    m_stats = PollingRateStats{};
    m_stats.configuredHz = m_setup.configuredHz;
    ApplyConfiguredRate();

    auto reader = std::make_unique<MotionReader>();
    int error = 0;
    const MotionReader::Status status = reader->Start(m_setup.vendorId, m_setup.productId, &error);
    // The simulated mouse's node paths are made up: the machine's own sysfs must not be asked about them.
    m_link = m_setup.simulator ? SimulatedUsbLink() : UsbLink{};
    if (status != MotionReader::Status::Reading) {
        QString why;
        switch (status) {
        case MotionReader::Status::NoMouse:
            why = tr("Cannot read the mouse's motion: the mouse is not connected.");
            break;
        case MotionReader::Status::NoMotionInterface:
            why = tr("Cannot read the mouse's motion: it shows no motion collection to read.");
            break;
        case MotionReader::Status::CannotOpen:
            why = tr("Cannot read the mouse's motion: %1 does not open for reading (%2). 'vexilctl doctor' tells "
                     "why.")
                      .arg(QString::fromStdString(reader->Path()), QString::fromLocal8Bit(std::strerror(error)));
            break;
        case MotionReader::Status::CannotStart:
        case MotionReader::Status::Reading:
            why = tr("Cannot read the mouse's motion (%1).").arg(QString::fromLocal8Bit(std::strerror(error)));
            break;
        }
        m_prompt->setText(why);
        RedrawRate();
        RedrawHistogram();
        ShowFigures();
        return false;
    }
    if (!m_setup.simulator)
        m_link = ReadUsbLink(reader->Path());
    m_reader = std::move(reader);
    // The hand starts once the reader is open: nothing it moves is lost to a reader not yet there.
    if (m_setup.simulator) {
        m_hand = std::make_unique<MotionGenerator>(*m_setup.simulator, MotionPattern{});
        m_hand->Start();
    }
    m_startNs = MotionReader::NowNs();
    m_frames->start(kFrameMs);
    OnFrame();
    return true;
}

void PollingRateCheckWindow::Stop() {
    if (m_frames)
        m_frames->stop();
    m_hand.reset();
    if (!m_reader)
        return;
    m_reader->Stop();
    m_prompt->setText(tr("Measurement stopped after %1 s.")
                          .arg(Number(static_cast<double>(MotionReader::NowNs() - m_startNs) / kSecondNs, 0)));
    const std::vector<uint64_t> rest = m_reader->TakeStamps();
    m_stamps.insert(m_stamps.end(), rest.begin(), rest.end());
    m_reader.reset();
    Recompute();
    RedrawRate();
    RedrawHistogram();
    ShowFigures();
}

void PollingRateCheckWindow::SetConfiguredHz(uint32_t hz) {
    if (hz == m_setup.configuredHz)
        return;
    m_setup.configuredHz = hz;
    // A measurement that runs starts again at the new rate; a finished one stays as it was measured, figures and
    // plots alike, and the next one is judged against the new rate.
    if (Measuring())
        Start();
}

void PollingRateCheckWindow::ApplyConfiguredRate() {
    const uint32_t hz = m_setup.configuredHz;
    const double intervalUs = hz > 0 ? 1e6 / hz : 1000;
    m_histogram.binUs = intervalUs / kBinsPerInterval;
    m_histogram.counts.assign(kBinsPerInterval * kHistogramIntervals, 0);
    m_histogram.beyond = 0;
    if (m_plots)
        m_plots->SetConfiguredRate(hz, m_setup.seconds,
                                   m_histogram.binUs * static_cast<double>(m_histogram.counts.size()), intervalUs);
}

void PollingRateCheckWindow::OnMouseGone() {
    if (Measuring())
        Finish(tr("The mouse went away: the measurement stopped."));
}

void PollingRateCheckWindow::Finish(const QString& prompt) {
    Stop();
    m_prompt->setText(prompt);
}

void PollingRateCheckWindow::ShowStamps(std::vector<uint64_t> stamps) {
    Stop();
    m_stamps = std::move(stamps);
    m_startNs = m_stamps.empty() ? 0 : *std::min_element(m_stamps.begin(), m_stamps.end());
    m_frameCounts.clear();
    for (uint64_t stamp : m_stamps) {
        const size_t frame = stamp >= m_startNs ? static_cast<size_t>((stamp - m_startNs) / kFrameNs) : 0;
        if (frame >= m_frameCounts.size())
            m_frameCounts.resize(frame + 1, 0);
        ++m_frameCounts[frame];
    }
    Recompute();
    RedrawRate();
    RedrawHistogram();
    ShowFigures();
}

void PollingRateCheckWindow::OnFrame() {
    if (!m_reader)
        return;
    const std::vector<uint64_t> taken = m_reader->TakeStamps();
    for (uint64_t stamp : taken) {
        const size_t frame = stamp >= m_startNs ? static_cast<size_t>((stamp - m_startNs) / kFrameNs) : 0;
        if (frame >= m_frameCounts.size())
            m_frameCounts.resize(frame + 1, 0);
        ++m_frameCounts[frame];
    }
    m_stamps.insert(m_stamps.end(), taken.begin(), taken.end());
    const uint64_t now = MotionReader::NowNs();

    if (!m_reader->Reading()) {
        const int readError = m_reader->ReadError();
        Finish(readError != 0 ? tr("The mouse went away: the measurement stopped.") : tr("The measurement stopped."));
        return;
    }
    const uint64_t endNs = m_startNs + static_cast<uint64_t>(m_setup.seconds) * kSecondNs;
    if (now >= endNs) {
        Stop();
        m_prompt->setText(
            m_stats.Measured()
                ? tr("Measured for %1 s. \"Measure again\" starts a new measurement.").arg(m_setup.seconds)
                : tr("No motion seen: move the mouse while measuring. \"Measure again\" starts a new "
                     "measurement."));
        return;
    }

    const int left = static_cast<int>((endNs - now + kSecondNs - 1) / kSecondNs);
    const uint64_t lastMotion = m_stamps.empty() ? m_startNs : m_stamps.back();
    if (m_setup.simulator)
        m_prompt->setText(tr("The simulated mouse moves in bursts: %1 s left.").arg(left));
    else if (now - std::min(now, lastMotion) >= kRemindAfterNs)
        m_prompt->setText(tr("No motion: move the mouse in quick circles (%1 s left).").arg(left));
    else
        m_prompt->setText(tr("Move the mouse in quick circles: %1 s left.").arg(left));

    RedrawRate();
    if (++m_framesSinceFigures >= kFramesPerFigures) {
        m_framesSinceFigures = 0;
        Recompute();
        RedrawHistogram();
        ShowFigures();
    }
}

void PollingRateCheckWindow::Recompute() {
    m_stats = MeasurePollingRate(m_stamps, m_setup.configuredHz, m_histogram);
}

std::vector<double> PollingRateCheckWindow::RatePoints() const {
    // The frame still filling is left out: it would show as a dip.
    const size_t complete = m_reader && !m_frameCounts.empty() ? m_frameCounts.size() - 1 : m_frameCounts.size();
    std::vector<double> points;
    for (size_t i = 0; i < complete; ++i)
        points.push_back(static_cast<double>(m_frameCounts[i]) * kSecondNs / kFrameNs);
    return points;
}

void PollingRateCheckWindow::RedrawRate() {
    if (!m_plots)
        return;
    const std::vector<double> rates = RatePoints();
    std::vector<double> seconds;
    std::vector<double> shownRates;
    double highest = m_setup.configuredHz * 1.25;
    // Reports stamped after the end (read while the reader stopped) stay out of the plot, not of the figures.
    const size_t shown = std::min(rates.size(), static_cast<size_t>(m_setup.seconds) * kSecondNs / kFrameNs);
    for (size_t i = 0; i < shown; ++i) {
        seconds.push_back(static_cast<double>(i + 1) * kFrameNs / kSecondNs);
        shownRates.push_back(rates[i]);
        highest = std::max(highest, rates[i] * 1.1);
    }
    m_plots->SetRates(seconds, shownRates, highest);
}

void PollingRateCheckWindow::RedrawHistogram() {
    if (!m_plots)
        return;
    std::vector<double> counts;
    uint64_t highest = 1;
    for (uint64_t count : m_histogram.counts) {
        counts.push_back(static_cast<double>(count));
        highest = std::max(highest, count);
    }
    m_plots->SetHistogram(m_histogram.binUs, counts, static_cast<double>(highest) * 1.05);
    m_plots->SetMarks(m_stats.Measured(), m_stats.p50Us, m_stats.p99Us);
    m_plots->IntervalView()->setAccessibleDescription(
        m_stats.Measured() ? tr("p50 %1 us, p99 %2 us").arg(Number(m_stats.p50Us, 1), Number(m_stats.p99Us, 1))
                           : QString());
}

QString PollingRateCheckWindow::PromptText() const {
    return m_prompt->text();
}

// The same lines as the summary of `vexilctl rate`, then what the USB link allows.
QString PollingRateCheckWindow::FiguresText() const {
    const PollingRateStats& s = m_stats;
    // Where the plots would be, the figures stand alone: say why once, above them.
    QString text = m_plots ? QString() : tr("The plots are not installed: the figures below are the measurement.\n");
    //: The figures: a label, then the figure in a column; the labels are padded with spaces so that the figures
    //: of all lines start in one column (26 characters in English). Keep them lined up in the translation.
    text += tr("Configured polling rate:  %1 Hz\n").arg(s.configuredHz);
    if (!s.Measured() && Measuring()) {
        text += tr("No motion measured yet.\n");
    } else if (s.Measured()) {
        // English says "1 burst" and "2 bursts" from two texts, and shows no translation of its own: each
        // text counts with %n for the languages whose forms go by the number.
        text +=
            (s.bursts == 1
                 //: A figure line (label padded as the others): %1 the rate measured, %2 the count of reports,
                 //: %3 the seconds the mouse moved, %n the count of bursts of motion (here: 1).
                 ? tr("Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n burst)\n", nullptr, s.bursts)
                 //: A figure line (label padded as the others): %1 the rate measured, %2 the count of reports,
                 //: %3 the seconds the mouse moved, %n the count of bursts of motion (more than 1).
                 : tr("Measured polling rate:    %1 Hz (%2 reports in %3 s of motion, %n bursts)\n", nullptr, s.bursts))
                .arg(Number(s.measuredHz, 0))
                .arg(s.reportsInMotion)
                .arg(Number(static_cast<double>(s.motionNs) / kSecondNs, 2));
        text += tr("At the configured rate:   %1% of the time in motion (within %2%)\n")
                    .arg(Number(s.onRateShare * 100, 0), Number(kOnRateTolerance * 100, 0));
        text += tr("Report intervals:         p50 %1 us, p99 %2 us, max %3 us\n")
                    .arg(Number(s.p50Us, 1), Number(s.p99Us, 1), Number(s.maxUs, 1));
        if (s.lostGaps == 0)
            //: A figure line (label padded as the others): %1 the count of gaps in the reports, here 0.
            text += tr("Gaps like lost reports:   %1\n").arg(s.lostGaps);
        else
            text += (s.lostReports == 1
                         //: A figure line (label padded as the others): %1 the count of gaps in the reports, %n the
                         //: count of reports they would have held (here: 1).
                         ? tr("Gaps like lost reports:   %1 (about %n report)\n", nullptr, s.lostReports)
                         //: A figure line (label padded as the others): %1 the count of gaps in the reports, %n the
                         //: count of reports they would have held (more than 1).
                         : tr("Gaps like lost reports:   %1 (about %n reports)\n", nullptr, s.lostReports))
                        .arg(s.lostGaps);
        if (s.readerFellBehind > 0) {
            // Two counts in one sentence: each comes as a phrase of its own, in its plural form.
            const QString times = s.readerFellBehind == 1
                                      //: Fills %1 of "This tool fell behind %1 (the computer was busy)...".
                                      ? tr("1 time")
                                      //: Fills %1 of "This tool fell behind %1 (the computer was busy)...".
                                      : tr("%n times", nullptr, s.readerFellBehind);
            const QString missed = s.readerDropped == 1
                                       //: Fills %2 of "...and missed about %2 it had received...".
                                       ? tr("1 report")
                                       //: Fills %2 of "...and missed about %2 it had received...".
                                       : tr("%n reports", nullptr, s.readerDropped);
            //: %1 says how often (e.g. "3 times"), %2 how many reports (e.g. "40 reports").
            text += tr("This tool fell behind %1 (the computer was busy) and missed about %2 it had received; they "
                       "count as received.\n")
                        .arg(times, missed);
        }
        if (s.ReachedConfigured()) {
            text += tr("This machine receives the configured %1 Hz.\n").arg(s.configuredHz);
        } else {
            text += tr("This machine did NOT receive the configured %1 Hz: %2 Hz measured.\n")
                        .arg(s.configuredHz)
                        .arg(Number(s.measuredHz, 0));
            text += tr("What usually limits it: a USB hub (or a hub inside a monitor, dock or keyboard) between the "
                       "mouse and the computer, the USB controller or the port it is on, or the kernel's polling of "
                       "the device; a mouse moved slowly also sends fewer reports. This measurement cannot tell "
                       "which.\n");
        }
    }
    // Before the reader opened the node there is nothing of the link to tell.
    if (m_link.found || IsSimulatedUsbLink(m_link) || Measuring() || s.reports > 0) {
        text += tr("USB link:                 %1\n").arg(QString::fromStdString(UsbLinkVerdict(m_link)));
        if (UsbLinkAllows(m_link, s.configuredHz) == false)
            text += tr("The USB link allows at most %1 Hz, less than the configured %2 Hz: that limits it here.\n")
                        .arg(*m_link.maxRateHz)
                        .arg(s.configuredHz);
    }
    return text;
}

void PollingRateCheckWindow::ShowFigures() {
    const QString text = FiguresText();
    if (m_figures->toPlainText() != text)
        m_figures->setPlainText(text);
    m_figures->setAccessibleDescription(text);
}

void PollingRateCheckWindow::closeEvent(QCloseEvent* event) {
    // The reader stops with the window, not when the window object goes.
    Stop();
    QWidget::closeEvent(event);
}

// Escape closes it, as it closes a dialog.
void PollingRateCheckWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PollingRateCheckWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        ApplyPalette();
    QWidget::changeEvent(event);
}

// The plots follow the window's palette: a dark desktop gets dark plots.
void PollingRateCheckWindow::ApplyPalette() {
    if (m_plots)
        m_plots->ApplyPalette(palette());
}
