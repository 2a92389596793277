/*
 * Puts a handler in place of the real message box and checks what it is given, what answer comes
 * back, and how handlers are swapped.
 */
#include "controls/MessageBox.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, HandlerAnswersInsteadOfTheRealBoxAndCanBeStacked) {
    struct Call {
        QWidget* parent;
        QString text;
        QString title;
        QMessageBox::StandardButtons buttons;
    };
    std::vector<Call> calls;
    QWidget parent;
    // The lambda keeps a reference to calls, so this handler must not stay installed after the
    // test ends.
    const MessageBoxHandler previous =
        SetMessageBoxHandler([&](QWidget* p, const QString& text, const QString& title, auto buttons) {
            calls.push_back({p, text, title, buttons});
            return static_cast<int>(QMessageBox::Ok);
        });
    EXPECT_FALSE(previous);

    EXPECT_EQ(ShowMessageBox(&parent, QStringLiteral("RegisterDeviceNotification Failed!"), QStringLiteral("t")),
              QMessageBox::Ok);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].parent, &parent);
    EXPECT_EQ(calls[0].text, QStringLiteral("RegisterDeviceNotification Failed!"));
    EXPECT_EQ(calls[0].title, QStringLiteral("t"));
    EXPECT_EQ(calls[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    const MessageBoxHandler first = SetMessageBoxHandler(
        [](QWidget*, const QString&, const QString&, auto) { return static_cast<int>(QMessageBox::Cancel); });
    ASSERT_TRUE(first); // the handler set above comes back
    EXPECT_EQ(ShowMessageBox(nullptr, {}, {}, QMessageBox::Ok | QMessageBox::Cancel), QMessageBox::Cancel);
    // Still one call: the second handler replaced the first and does not pass calls on to it.
    EXPECT_EQ(calls.size(), 1u);

    // Clears the shared handler; the second call gets back an empty one, which shows that nothing
    // is left for later tests.
    SetMessageBoxHandler(nullptr);
    EXPECT_FALSE(SetMessageBoxHandler(nullptr));
}

} // namespace
