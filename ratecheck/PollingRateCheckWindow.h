#pragma once

#include "motion/PollingRateStats.h"
#include "motion/UsbLink.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class MotionGenerator;
class MotionReader;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class RatePlots;
class SimulatedMouse;

namespace RateCheckIds {
constexpr int kPrompt = 2401;
constexpr int kRatePlot = 2402;
constexpr int kIntervalPlot = 2403;
constexpr int kFigures = 2404;
constexpr int kMeasureAgain = 2405;
constexpr int kClose = 2406;
} // namespace RateCheckIds

// The "Polling rate check" window: measures the polling rate this computer really receives while the user
// moves the mouse, as `vexilctl rate` does, and shows it as it comes: reports per second over time against
// the configured rate, a histogram of the report intervals with p50 and p99 marked, the figures `rate` prints
// (from the same statistics, so the same stamps give the same figures) and what the mouse's USB link allows.
// The figures and the link's verdict are text beside the plots, for screen readers and copy-paste.
//
// The motion reader runs only while a measurement does: closing the window, or the mouse going away, stops
// it at once. The plots are redrawn at a steady, low frame rate whatever the rate of the reports. They come
// from the plots module (ratecheck/RatePlotsModule.h); without it the window measures all the same and says
// in its figures that the plots are not installed.
class PollingRateCheckWindow : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        uint32_t configuredHz = 0;
        uint16_t vendorId = 0;
        uint16_t productId = 0;
        // With the simulated mouse, a simulated hand moves it while measuring; it has no USB link to read.
        SimulatedMouse* simulator = nullptr;
        int seconds = 10;
    };

    static constexpr int kFrameMs = 200;

    explicit PollingRateCheckWindow(const Setup& setup, QWidget* parent = nullptr);
    ~PollingRateCheckWindow() override;

    // Starts a measurement (after stopping one that runs). False when the mouse's motion cannot be read: the
    // prompt says why.
    bool Start();
    // Ends the measurement: reader and hand stop, the figures of what was measured stay.
    void Stop();
    // The mouse went away (unplugged): the measurement ends at once.
    void OnMouseGone();
    // The mouse is now set to another rate (its polling button, APPLY, a reset, a reload): a measurement that
    // runs starts again at it, since its figures compare with the rate the mouse is set to; otherwise the last
    // measurement stays as it was measured and the next one is judged against the new rate.
    void SetConfiguredHz(uint32_t hz);
    bool Measuring() const;

    // What the window shows, as text.
    QString PromptText() const;
    QString FiguresText() const;
    const PollingRateStats& Stats() const { return m_stats; }
    const UsbLink& Link() const { return m_link; }
    // The plots' contents: reports per second of each frame so far, the histogram's bins.
    std::vector<double> RatePoints() const;
    const IntervalHistogram& Histogram() const { return m_histogram; }
    // Whether the plots module was there to draw the plots.
    bool HasPlots() const { return m_plots != nullptr; }

    // Shows these stamps as if they had been measured (stops a measurement that runs).
    void ShowStamps(std::vector<uint64_t> stamps);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnFrame();
    // The figures, the histogram and its marks from every stamp so far.
    void Recompute();
    void RedrawRate();
    void RedrawHistogram();
    void ShowFigures();
    void ApplyPalette();
    // The configured rate's line, the histogram's bins and their axis.
    void ApplyConfiguredRate();
    void Finish(const QString& prompt);

    Setup m_setup;
    std::unique_ptr<MotionReader> m_reader;
    std::unique_ptr<MotionGenerator> m_hand;
    QTimer* m_frames = nullptr;

    std::vector<uint64_t> m_stamps;
    uint64_t m_startNs = 0;
    std::vector<uint32_t> m_frameCounts; // reports per frame, by stamp time
    int m_framesSinceFigures = 0;
    PollingRateStats m_stats;
    IntervalHistogram m_histogram;
    UsbLink m_link;

    QLabel* m_prompt = nullptr;
    std::unique_ptr<RatePlots> m_plots;
    QPlainTextEdit* m_figures = nullptr;
    QPushButton* m_measureAgain = nullptr;
    QPushButton* m_close = nullptr;
};
