// libvexil_rateplots.so: the rate check window's plots, drawn with Qt Charts. The window loads this module
// when it first opens (ratecheck/RatePlotsModule.cpp); it links Qt only.
#include "ratecheck/RatePlots.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The texts belong to the window: one context for translators, whichever file draws them.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PollingRateCheckWindow)
};

// From 0 to a little above `highest`, in about five round steps (1, 2 or 5 times a power of ten).
void RoundAxis(QValueAxis* axis, double highest) {
    highest = std::max(highest, 1.0);
    const double rough = highest / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double step = power * (rough <= power ? 1 : rough <= 2 * power ? 2 : rough <= 5 * power ? 5 : 10);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setRange(0, std::ceil(highest / step) * step);
}

// The plots with Qt Charts. Views and series are children of the window, the charts belong to their views and
// the axes to their charts: the window going takes all of it, and this object only points at them.
class ChartRatePlots final : public RatePlots {
public:
    ChartRatePlots(QWidget* parent, int seconds) {
        // Reports per second over time, against the configured rate.
        m_rateSeries = new QLineSeries(parent);
        //: Legend of the reports-per-second plot: the reports that came in.
        m_rateSeries->setName(Text::tr("Received"));
        m_configuredSeries = new QLineSeries(parent);
        m_rateChart = new QChart;
        //: Title of the first plot.
        m_rateChart->setTitle(Text::tr("Reports per second"));
        m_rateChart->addSeries(m_configuredSeries);
        m_rateChart->addSeries(m_rateSeries);
        m_rateX = new QValueAxis(m_rateChart);
        m_rateX->setRange(0, seconds);
        //: Axis title of the first plot: seconds since the measurement began.
        m_rateX->setTitleText(Text::tr("Time (s)"));
        m_rateX->setLabelFormat(QStringLiteral("%d"));
        m_rateX->setTickType(QValueAxis::TicksDynamic);
        m_rateX->setTickAnchor(0);
        m_rateX->setTickInterval(std::max(1, seconds / 5));
        m_rateY = new QValueAxis(m_rateChart);
        //: Axis title of the first plot: reports per second.
        m_rateY->setTitleText(Text::tr("Reports/s"));
        m_rateY->setLabelFormat(QStringLiteral("%d"));
        m_rateChart->addAxis(m_rateX, Qt::AlignBottom);
        m_rateChart->addAxis(m_rateY, Qt::AlignLeft);
        for (QLineSeries* series : {m_rateSeries, m_configuredSeries}) {
            series->attachAxis(m_rateX);
            series->attachAxis(m_rateY);
        }
        m_rateView = new QChartView(m_rateChart, parent);
        m_rateView->setRenderHint(QPainter::Antialiasing);
        m_rateView->setMinimumSize(460, 220);
        m_seconds = seconds;

        // The report intervals, p50 and p99 marked.
        m_binsUpper = new QLineSeries(parent);
        m_bins = new QAreaSeries(m_binsUpper);
        //: Legend of the histogram: the times between two reports.
        m_bins->setName(Text::tr("Intervals"));
        m_p50 = new QLineSeries(parent);
        m_p99 = new QLineSeries(parent);
        m_intervalChart = new QChart;
        //: Title of the histogram; µs: microseconds.
        m_intervalChart->setTitle(Text::tr("Report intervals (µs)"));
        m_intervalChart->addSeries(m_bins);
        m_intervalChart->addSeries(m_p50);
        m_intervalChart->addSeries(m_p99);
        m_intervalX = new QValueAxis(m_intervalChart);
        //: Axis title of the histogram: the time between two reports, in microseconds.
        m_intervalX->setTitleText(Text::tr("Interval (µs)"));
        m_intervalX->setLabelFormat(QStringLiteral("%d"));
        m_intervalX->setTickType(QValueAxis::TicksDynamic);
        m_intervalX->setTickAnchor(0);
        m_intervalY = new QValueAxis(m_intervalChart);
        RoundAxis(m_intervalY, 1);
        //: Axis title of the histogram: how many reports came after such an interval.
        m_intervalY->setTitleText(Text::tr("Reports"));
        m_intervalY->setLabelFormat(QStringLiteral("%d"));
        m_intervalChart->addAxis(m_intervalX, Qt::AlignBottom);
        m_intervalChart->addAxis(m_intervalY, Qt::AlignLeft);
        for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{m_bins, m_p50, m_p99}) {
            series->attachAxis(m_intervalX);
            series->attachAxis(m_intervalY);
        }
        m_intervalView = new QChartView(m_intervalChart, parent);
        m_intervalView->setRenderHint(QPainter::Antialiasing);
        m_intervalView->setMinimumSize(460, 220);
    }

    QWidget* RateView() const override { return m_rateView; }
    QWidget* IntervalView() const override { return m_intervalView; }

    void SetConfiguredRate(uint32_t hz, int seconds, double histogramEndUs, double intervalUs) override {
        m_seconds = seconds;
        //: Legend of the first plot: the rate set in the mouse, e.g. "Configured: 1000 Hz".
        m_configuredSeries->setName(Text::tr("Configured: %1 Hz").arg(hz));
        m_configuredSeries->replace(QList<QPointF>{QPointF(0, hz), QPointF(seconds, hz)});
        RoundAxis(m_rateY, hz * 1.25);
        m_intervalX->setRange(0, histogramEndUs);
        m_intervalX->setTickInterval(intervalUs);
    }

    void SetRates(const std::vector<double>& seconds, const std::vector<double>& rates, double highest) override {
        QList<QPointF> points;
        for (size_t i = 0; i < std::min(seconds.size(), rates.size()); ++i)
            points.append(QPointF(seconds[i], rates[i]));
        m_rateSeries->replace(points);
        m_rateX->setRange(0, m_seconds);
        RoundAxis(m_rateY, highest);
    }

    void SetHistogram(double binUs, const std::vector<double>& counts, double highest) override {
        QList<QPointF> steps;
        for (size_t i = 0; i < counts.size(); ++i) {
            steps.append(QPointF(static_cast<double>(i) * binUs, counts[i]));
            steps.append(QPointF(static_cast<double>(i + 1) * binUs, counts[i]));
        }
        m_binsUpper->replace(steps);
        RoundAxis(m_intervalY, highest);
    }

    void SetMarks(bool measured, double p50Us, double p99Us) override {
        const auto mark = [&](QLineSeries* series, const QString& name, double us) {
            QList<QPointF> line;
            if (measured)
                line = {QPointF(us, 0), QPointF(us, m_intervalY->max())};
            series->replace(line);
            series->setName(name.arg(QString::number(us, 'f', 1)));
        };
        //: Legend of the histogram's two marks: the median interval and the 99th percentile, in microseconds.
        mark(m_p50, Text::tr("p50 %1 µs"), p50Us);
        mark(m_p99, Text::tr("p99 %1 µs"), p99Us);
    }

    // The charts follow the window's palette: a dark desktop gets dark plots.
    void ApplyPalette(const QPalette& palette) override {
        const bool dark = palette.color(QPalette::Window).lightness() < 128;
        const QChart::ChartTheme theme = dark ? QChart::ChartThemeDark : QChart::ChartThemeLight;
        for (QChart* chart : {m_rateChart, m_intervalChart}) {
            if (chart->theme() != theme)
                chart->setTheme(theme);
            chart->setBackgroundBrush(palette.brush(QPalette::Base));
            chart->setDropShadowEnabled(false);
            chart->setTitleBrush(palette.brush(QPalette::Text));
            chart->legend()->setLabelColor(palette.color(QPalette::Text));
            for (QAbstractAxis* axis : chart->axes()) {
                axis->setLabelsColor(palette.color(QPalette::Text));
                axis->setTitleBrush(palette.brush(QPalette::Text));
            }
        }
        QPen configured(palette.color(QPalette::Text));
        configured.setStyle(Qt::DashLine);
        configured.setWidthF(1.5);
        m_configuredSeries->setPen(configured);
        QPen received(dark ? QColor(0x4f, 0xc3, 0xf7) : QColor(0x15, 0x65, 0xc0));
        received.setWidthF(2);
        m_rateSeries->setPen(received);
        m_bins->setBrush(dark ? QColor(0x4f, 0xc3, 0xf7, 160) : QColor(0x15, 0x65, 0xc0, 140));
        m_bins->setPen(Qt::NoPen);
        QPen p50(dark ? QColor(0xff, 0xd5, 0x4f) : QColor(0xb2, 0x6a, 0x00));
        p50.setWidthF(2);
        m_p50->setPen(p50);
        QPen p99(dark ? QColor(0xff, 0x80, 0x80) : QColor(0xc6, 0x28, 0x28));
        p99.setWidthF(2);
        p99.setStyle(Qt::DashLine);
        m_p99->setPen(p99);
    }

private:
    int m_seconds = 0;
    QChart* m_rateChart = nullptr;
    QChartView* m_rateView = nullptr;
    QLineSeries* m_rateSeries = nullptr;
    QLineSeries* m_configuredSeries = nullptr;
    QValueAxis* m_rateX = nullptr;
    QValueAxis* m_rateY = nullptr;
    QChart* m_intervalChart = nullptr;
    QChartView* m_intervalView = nullptr;
    QLineSeries* m_binsUpper = nullptr;
    QAreaSeries* m_bins = nullptr;
    QLineSeries* m_p50 = nullptr;
    QLineSeries* m_p99 = nullptr;
    QValueAxis* m_intervalX = nullptr;
    QValueAxis* m_intervalY = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT RatePlots* vexil_create_rate_plots_v1(QWidget* parent, int seconds) {
    return new ChartRatePlots(parent, seconds);
}
