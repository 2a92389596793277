/*
 * Checks how a launch time is read from a startup id, and how a window is brought forward for an
 * InstanceRequest. The second runs as a table: each row puts the window into a starting state,
 * calls BringForward with a token or an empty one, and waits for Qt to report the window active.
 * The token travels in an environment variable shared by the whole process, so both tests that
 * call BringForward first create an ActivationTokenSlot, which clears it and restores it on
 * leaving.
 */
#include "app/WindowActivation.h"
#include "tests/support/PumpUntil.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(WindowActivation, ReadsTheLaunchTimeOfAStartupId) {
    struct Case {
        const char* id;
        std::optional<std::uint32_t> time;
    };
    // The last "_TIME" counts, so "a_TIME1_TIME2" gives 2. 4294967295 is the largest 32-bit value;
    // one more gives no time, as do 0, a sign and trailing letters.
    const Case cases[] = {
        {"launcher-1234-host-vexil-config-0_TIME56789", 56789u},
        {"a_TIME1_TIME2", 2u},
        {"x_TIME4294967295", 4294967295u},
        {"x_TIME4294967296", std::nullopt}, // beyond an X server time
        {"x_TIME0", std::nullopt},
        {"x_TIME", std::nullopt},
        {"x_TIME12ab", std::nullopt},
        {"x_TIME-5", std::nullopt},
        {"no-time-here", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartupIdTime(c.id), c.time) << c.id;
}

// The token slot of the environment as the test found it, put back afterwards.
class ActivationTokenSlot {
public:
    // The value is copied before unsetenv, which may invalidate the pointer from getenv. An unset
    // variable leaves m_saved without a value, which the destructor tells apart from a variable
    // set to an empty string.
    ActivationTokenSlot() {
        if (const char* value = std::getenv("XDG_ACTIVATION_TOKEN"))
            m_saved = value;
        ::unsetenv("XDG_ACTIVATION_TOKEN");
    }
    ~ActivationTokenSlot() {
        if (m_saved)
            ::setenv("XDG_ACTIVATION_TOKEN", m_saved->c_str(), 1);
        else
            ::unsetenv("XDG_ACTIVATION_TOKEN");
    }

private:
    std::optional<std::string> m_saved;
};

enum class Start { Hidden, Minimized, Behind };

struct ActivationCase {
    const char* name;
    Start start;
    const char* token;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name for a failing case.
void PrintTo(const ActivationCase& c, std::ostream* os) {
    *os << c.name;
}

class BringForwardTest : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(BringForwardTest, WindowEndsUpShownAndActiveAndTheTokenIsSpent) {
    const ActivationCase& c = GetParam();
    ActivationTokenSlot slot;
    QWidget window;
    window.setWindowTitle("owner of the mouse");
    window.resize(300, 200);
    QWidget other;
    other.setWindowTitle("another window");
    other.resize(300, 200);

    // Hidden needs no step, since a QWidget stays hidden until shown. Behind waits until the other
    // window is active; otherwise the final check could be met by the activation that came with
    // window.show().
    switch (c.start) {
    case Start::Hidden:
        break;
    case Start::Minimized:
        window.showMinimized();
        break;
    case Start::Behind:
        window.show();
        other.show();
        other.activateWindow();
        ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == &other; }));
        break;
    }

    InstanceRequest request;
    request.activationToken = c.token;
    request.startupId = "launcher-9_TIME1000";
    BringForward(window, request);

    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    // Activation is reported by the window system through the event loop, so it is polled for,
    // while visibility is checked directly.
    EXPECT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == &window; }));
    // A token serves one activation: none is left for a later one to present again.
    EXPECT_EQ(std::getenv("XDG_ACTIVATION_TOKEN"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, BringForwardTest,
                         ::testing::Values(ActivationCase{"hiddenTrayWindow", Start::Hidden, "token-1"},
                                           ActivationCase{"minimized", Start::Minimized, "token-2"},
                                           ActivationCase{"behindAnotherWindow", Start::Behind, "token-3"},
                                           ActivationCase{"hiddenWithoutToken", Start::Hidden, ""},
                                           ActivationCase{"behindWithoutToken", Start::Behind, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowActivation, WithoutATokenTheEnvironmentIsLeftAsItWas) {
    // The slot comes before setenv because its constructor clears the variable. Its destructor
    // later replaces the test's token with what was there before.
    ActivationTokenSlot slot;
    // This copy's own launch token, which Qt has not used yet: not ours to take away.
    ::setenv("XDG_ACTIVATION_TOKEN", "own-launch-token", 1);
    QWidget window;
    BringForward(window, InstanceRequest{});
    EXPECT_TRUE(window.isVisible());
    ASSERT_NE(std::getenv("XDG_ACTIVATION_TOKEN"), nullptr);
    EXPECT_STREQ(std::getenv("XDG_ACTIVATION_TOKEN"), "own-launch-token");
}

} // namespace
