/*
 * Raises real signals in the test process and checks that TerminationSignals closes the dialog it
 * was made for. exec() blocks until a dialog ends, so each dialog test starts the watchdog and
 * queues the raise first, then reads the outcome afterwards. The last test compares the handler
 * installed for SIGTERM before, during and after a watcher's life.
 */
#include "app/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Ends the loops that the signal failed to end, a dialog's over the window included, so a broken watcher
// fails the test instead of hanging it.
void Watchdog(QDialog& dialog, bool& fired) {
    QTimer::singleShot(5000, &dialog, [&dialog, &fired] {
        fired = true;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* open = qobject_cast<QDialog*>(window); open != nullptr && open->isVisible())
                open->done(QDialog::Accepted);
        }
    });
}

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, ClosesTheWindowFromItsEventLoop) {
    QDialog window;
    TerminationSignals watcher(window);
    ASSERT_TRUE(watcher.Installed());
    bool watchdog = false;
    Watchdog(window, watchdog);
    // A zero timer fires only once exec() runs the loop, so the signal always finds a loop to end.
    QTimer::singleShot(0, &window, [] { std::raise(GetParam()); });

    const int result = window.exec();

    EXPECT_FALSE(watchdog);
    EXPECT_EQ(result, QDialog::Rejected) << "closed as its close button does";
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(watcher.Received(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST(TerminationSignals, CancelsADialogOpenOverTheWindowAndThenClosesTheWindow) {
    QDialog window;
    TerminationSignals watcher(window);
    bool watchdog = false;
    Watchdog(window, watchdog);
    // Neither Accepted (1) nor Rejected (0), so a question that never ran cannot pass for a
    // cancelled one.
    int inner = -1;
    QTimer::singleShot(0, &window, [&] {
        QDialog question(&window);
        QTimer::singleShot(0, &question, [] { std::raise(SIGTERM); });
        inner = question.exec();
    });

    window.exec();

    EXPECT_FALSE(watchdog);
    EXPECT_EQ(inner, QDialog::Rejected) << "the dialog over the window is cancelled, never accepted";
    EXPECT_FALSE(window.isVisible());
}

extern "C" void CountingHandler(int) {}

TEST(TerminationSignals, PutsThePreviousHandlingBackAndAllowsOnlyOneWatcher) {
    struct sigaction mine = {};
    mine.sa_handler = CountingHandler;
    sigemptyset(&mine.sa_mask);
    struct sigaction before = {};
    ASSERT_EQ(sigaction(SIGTERM, &mine, &before), 0);
    {
        // This scope destroys the watcher before the handler is read again.
        QDialog window;
        TerminationSignals watcher(window);
        ASSERT_TRUE(watcher.Installed());
        struct sigaction during = {};
        sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, &CountingHandler);

        TerminationSignals second(window);
        EXPECT_FALSE(second.Installed()) << "a second watcher would steal the first one's signals";
    }
    struct sigaction after = {};
    // One call does two jobs: it gives the test runner its own handling back and reports in
    // `after` what the watcher left.
    sigaction(SIGTERM, &before, &after);
    EXPECT_EQ(after.sa_handler, &CountingHandler);
}

} // namespace
