#include "ratecheck/PollingRateCheckWindow.h"
#include "ratecheck/RatePlotsModule.h"

#include "cli/PollingRateMeter.h"
#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "motion/MotionReader.h"
#include "motion/PollingRateStats.h"
#include "sim/SimulatedMouse.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/PumpUntil.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

// The check window on the simulated mouse, moved by the simulated hand in real time (a polling rate is
// measured in real time by nature); the device layer's waits stay on the virtual clock. The windows are not
// shown: these tests also run under ThreadSanitizer, where the threads Qt paints large images with (Qt is
// not built for it) now and then report on Qt's own allocations. The window as shown is looked at in
// tests/app (light and dark).

namespace {

constexpr uint64_t kMs = 1'000'000;

std::vector<uint64_t> Steady(uint64_t startNs, uint64_t intervalNs, size_t count) {
    std::vector<uint64_t> stamps;
    for (size_t i = 0; i < count; ++i)
        stamps.push_back(startNs + i * intervalNs);
    return stamps;
}

std::vector<uint64_t> Join(std::vector<uint64_t> a, const std::vector<uint64_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RateCheckWindow : public ::testing::Test {
protected:
    PollingRateCheckWindow::Setup SimulatedSetup(int seconds = 10) {
        PollingRateCheckWindow::Setup setup;
        setup.configuredHz = 8000;
        setup.vendorId = g_vendorId;
        setup.productId = kVexilProductId;
        setup.simulator = &mouse;
        setup.seconds = seconds;
        return setup;
    }

    VirtualClock clock;
    SimulatedMouse mouse{g_vendorId};
    DeviceTestSession session{clock, mouse};
};

// The window's figures are `vexilctl rate`'s for the same stamps, line for line: the same statistics, the
// same words; its plots hold the same measurement.
TEST_F(RateCheckWindow, ShowsTheFiguresRateGivesForTheSameStamps) {
    const uint64_t start = 7'000 * kMs;
    const struct {
        const char* what;
        uint32_t configuredHz;
        std::vector<uint64_t> stamps;
    } cases[] = {
        {"steady 8000", 8000, Steady(start, 125'000, 8000)},
        {"a hub passing 1000 of 8000", 8000, Steady(start, 1'000'000, 1500)},
        {"two bursts at 1000", 1000, Join(Steady(start, 1'000'000, 700), Steady(start + 1'500 * kMs, 1'000'000, 700))},
        // Every 40th report missing.
        {"lost reports", 1000,
         [&] {
             std::vector<uint64_t> stamps;
             for (uint64_t i = 0; i < 2000; ++i)
                 if (i % 40 != 39)
                     stamps.push_back(start + i * 1'000'000);
             return stamps;
         }()},
        // The one-of-a-kind wordings: a single lost report; the reader away once for 20 ms, 96 reports dropped.
        {"one lost report", 1000, Join(Steady(start, 1'000'000, 700), Steady(start + 701 * kMs, 1'000'000, 700))},
        {"the reader fell behind once", 8000,
         [&] {
             std::vector<uint64_t> stamps = Steady(start, 125'000, 4000);
             const uint64_t wake = stamps.back() + 160 * 125'000;
             for (uint64_t i = 0; i < 64; ++i)
                 stamps.push_back(wake + i * 500);
             for (uint64_t i = 1; i <= 4000; ++i)
                 stamps.push_back(wake + 63 * 500 + i * 125'000);
             return stamps;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PollingRateCheckWindow::Setup setup = SimulatedSetup();
        setup.configuredHz = c.configuredHz;
        setup.simulator = nullptr;
        PollingRateCheckWindow window(setup);
        window.ShowStamps(c.stamps);
        const PollingRateStats expected = MeasurePollingRate(c.stamps, c.configuredHz);
        ASSERT_TRUE(expected.Measured());
        EXPECT_EQ(window.FiguresText().toStdString(),
                  (RateSummaryText(expected) + RateLinkText(window.Link(), c.configuredHz)).toStdString());
        EXPECT_EQ(window.Stats().measuredHz, expected.measuredHz);
        EXPECT_EQ(window.Stats().p99Us, expected.p99Us);
        // The text the reader gets is the text on screen.
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (child->property("controlId").toInt() == RateCheckIds::kFigures) {
                EXPECT_EQ(qobject_cast<QPlainTextEdit*>(child)->toPlainText(), window.FiguresText());
            }
        }

        const IntervalHistogram& histogram = window.Histogram();
        const uint64_t binned = std::accumulate(histogram.counts.begin(), histogram.counts.end(), histogram.beyond);
        EXPECT_EQ(binned, expected.reportsInMotion);
        // Reports per second of each 200 ms frame: all of them at the steady rates.
        const std::vector<double> points = window.RatePoints();
        const double total =
            std::accumulate(points.begin(), points.end(), 0.0) * PollingRateCheckWindow::kFrameMs / 1000.0;
        EXPECT_DOUBLE_EQ(total, static_cast<double>(c.stamps.size()));
    }
}

// A measurement on the simulated mouse: the hand moves it, the figures and plots fill, the link says there is
// none to read; closing the window stops the reader at once, before the window object goes.
TEST_F(RateCheckWindow, MeasuresTheSimulatedMouseAndClosingStopsTheReader) {
    PollingRateCheckWindow window(SimulatedSetup());
    ASSERT_TRUE(window.Start()) << window.PromptText().toStdString();
    EXPECT_TRUE(window.Measuring());
    // The thread counts itself once it runs.
    EXPECT_TRUE(PumpUntil([] { return MotionReaderThreadsAlive() == 1; }));
    EXPECT_TRUE(window.PromptText().startsWith("The simulated mouse moves in bursts"))
        << window.PromptText().toStdString();
    ASSERT_TRUE(PumpUntil([&] { return window.Stats().Measured() && !window.RatePoints().empty(); }, 10000));
    EXPECT_TRUE(window.FiguresText().contains("Measured polling rate:")) << window.FiguresText().toStdString();
    EXPECT_TRUE(window.FiguresText().contains("USB link:                 none to read: the simulated mouse has no "
                                              "USB link"))
        << window.FiguresText().toStdString();

    // Escape closes it, as the close button does, also from the figures, where Tab stops first.
    QWidget* figures = nullptr;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->property("controlId").toInt() == RateCheckIds::kFigures)
            figures = child;
    }
    ASSERT_NE(figures, nullptr);
    QTest::keyClick(figures, Qt::Key_Escape);
    EXPECT_FALSE(window.Measuring());
    EXPECT_EQ(MotionReaderThreadsAlive(), 0);
    // What was measured stays shown, and the prompt no longer counts down.
    EXPECT_TRUE(window.PromptText().startsWith("Measurement stopped after ")) << window.PromptText().toStdString();
    EXPECT_TRUE(window.Stats().Measured());
    EXPECT_TRUE(window.FiguresText().contains("Measured polling rate:"));
}

// The mouse unplugged mid-measurement: the reader's read fails and the window stops it within a frame, or the
// main window tells it first. Either way no reader is left.
TEST_F(RateCheckWindow, UnpluggingTheMouseStopsTheMeasurement) {
    for (const bool toldByTheMainWindow : {false, true}) {
        SCOPED_TRACE(toldByTheMainWindow);
        mouse.PlugIn();
        PollingRateCheckWindow window(SimulatedSetup());
        ASSERT_TRUE(window.Start()) << window.PromptText().toStdString();
        ASSERT_TRUE(PumpUntil([&] { return window.Stats().reports > 0 || !window.RatePoints().empty(); }, 5000));
        mouse.Unplug();
        if (toldByTheMainWindow) {
            window.OnMouseGone();
            EXPECT_FALSE(window.Measuring());
        }
        EXPECT_TRUE(PumpUntil([&] { return !window.Measuring(); }, 2000));
        EXPECT_EQ(MotionReaderThreadsAlive(), 0);
        EXPECT_EQ(window.PromptText(), QStringLiteral("The mouse went away: the measurement stopped."));
        // Measuring again without the mouse says why it cannot.
        EXPECT_FALSE(window.Start());
        EXPECT_EQ(window.PromptText(), QStringLiteral("Cannot read the mouse's motion: the mouse is not connected."));
        EXPECT_EQ(MotionReaderThreadsAlive(), 0);
    }
    mouse.PlugIn();
}

// A measurement runs for its seconds and ends by itself, reader stopped, with its figures.
TEST_F(RateCheckWindow, EndsAfterItsSeconds) {
    PollingRateCheckWindow window(SimulatedSetup(1));
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(PumpUntil([&] { return !window.Measuring(); }, 5000));
    EXPECT_EQ(MotionReaderThreadsAlive(), 0);
    EXPECT_EQ(window.PromptText(), QStringLiteral("Measured for 1 s. \"Measure again\" starts a new measurement."));
    EXPECT_TRUE(window.Stats().Measured());
}

// Every control has its id and a name a screen reader says; the figures are text it reads, the buttons and
// the figures are reached by Tab, the plots say what they show.
TEST_F(RateCheckWindow, ItsTextsAndControlsAreNamedForScreenReaders) {
    PollingRateCheckWindow window(SimulatedSetup());
    window.ShowStamps(Steady(7'000 * kMs, 125'000, 4000));
    const struct {
        int id;
        QAccessible::Role role;
        const char* name;
        bool tab;
    } expected[] = {
        {RateCheckIds::kPrompt, QAccessible::StaticText, nullptr, false},
        {RateCheckIds::kRatePlot, QAccessible::Client, "Reports per second over time", false},
        {RateCheckIds::kIntervalPlot, QAccessible::Client, "Histogram of report intervals", false},
        {RateCheckIds::kFigures, QAccessible::EditableText, "Figures", true},
        {RateCheckIds::kMeasureAgain, QAccessible::Button, "Measure again", true},
        {RateCheckIds::kClose, QAccessible::Button, "Close", true},
    };
    std::vector<int> seen;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        const QVariant id = child->property("controlId");
        if (id.isValid())
            seen.push_back(id.toInt());
    }
    EXPECT_EQ(seen.size(), std::size(expected));
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        QWidget* control = nullptr;
        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (child->property("controlId").toInt() == e.id)
                control = child;
        }
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty());
        if (e.name) {
            EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(e.name));
        }
        EXPECT_EQ((control->focusPolicy() & Qt::TabFocus) != 0, e.tab);
    }
    // The figures, the histogram's marks among them, as a reader gets them.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        const int id = child->property("controlId").toInt();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
        if (id == RateCheckIds::kFigures) {
            EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), window.FiguresText());
            EXPECT_TRUE(window.FiguresText().contains("p50 125.0 us")) << window.FiguresText().toStdString();
        }
        if (id == RateCheckIds::kIntervalPlot) {
            EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("p50 125.0 us, p99 125.0 us"));
        }
    }
}

// Without the plots module (not installed, damaged, or of another version) the window measures all the same:
// the figures, the verdict and the buttons are there, the plots are not, and the figures say so in one line
// above what `rate` would print.
TEST_F(RateCheckWindow, WithoutThePlotsModuleShowsTheFiguresAndSaysThePlotsAreMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notALibrary = dir.filePath(QStringLiteral("libvexil_rateplots.so"));
    {
        QFile file(notALibrary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a shared object\n");
    }
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"no file", dir.filePath(QStringLiteral("missing/libvexil_rateplots.so"))},
        {"not a library", notALibrary},
        // A library that loads but has no entry point of this version (Qt's own, already loaded).
        {"another version", QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath("libQt6Core.so.6")},
    };
    const QString note = QStringLiteral("The plots are not installed: the figures below are the measurement.\n");
    const std::vector<uint64_t> stamps = Steady(7'000 * kMs, 125'000, 8000);
    const QString ownModule = RatePlotsModulePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetRatePlotsModulePath(c.path);
        PollingRateCheckWindow::Setup setup = SimulatedSetup();
        setup.simulator = nullptr;
        PollingRateCheckWindow window(setup);
        EXPECT_FALSE(window.HasPlots());
        for (QWidget* child : window.findChildren<QWidget*>()) {
            const int id = child->property("controlId").toInt();
            EXPECT_TRUE(id != RateCheckIds::kRatePlot && id != RateCheckIds::kIntervalPlot) << id;
        }
        EXPECT_TRUE(window.FiguresText().startsWith(note)) << window.FiguresText().toStdString();
        window.ShowStamps(stamps);
        const PollingRateStats expected = MeasurePollingRate(stamps, setup.configuredHz);
        EXPECT_EQ(window.FiguresText().toStdString(),
                  (note + RateSummaryText(expected) + RateLinkText(window.Link(), setup.configuredHz)).toStdString());
    }

    // A measurement runs as with the plots.
    PollingRateCheckWindow window(SimulatedSetup(1));
    ASSERT_FALSE(window.HasPlots());
    ASSERT_TRUE(window.Start()) << window.PromptText().toStdString();
    ASSERT_TRUE(PumpUntil([&] { return !window.Measuring(); }, 5000));
    EXPECT_TRUE(window.Stats().Measured());
    EXPECT_TRUE(window.FiguresText().startsWith(note + QStringLiteral("Configured polling rate:  8000 Hz\n")))
        << window.FiguresText().toStdString();
    EXPECT_TRUE(window.FiguresText().contains(QStringLiteral("This machine receives the configured 8000 Hz.\n")))
        << window.FiguresText().toStdString();

    // With the module back the next window has its plots again.
    SetRatePlotsModulePath(ownModule);
    PollingRateCheckWindow withPlots(SimulatedSetup());
    EXPECT_TRUE(withPlots.HasPlots());
    EXPECT_FALSE(withPlots.FiguresText().contains(note));
}

} // namespace
