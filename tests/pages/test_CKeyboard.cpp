/*
 * Drives the key-capture dialog with hand-made key events and checks what it shows and what it
 * leaves in the shared g_keyText, g_keyModifiers and g_lastVirtualKey. An event is delivered at
 * once, but the dialog takes the captured key from a queue, so posted events must be flushed
 * before the label or the shared values are checked. The fixture holds one dialog and replaces it
 * on each opening. The shared values outlive a dialog, which is why some tests run two in a row: a
 * key left by an earlier run must not count as captured in the present one.
 */
#include "controls/MessageBox.h"
#include "pages/CKeyboard.h"
#include "rules/KeyTables.h"
#include "tests/support/MessageRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// XKB keycodes (evdev + 8) and keysyms of the keys the tests press.
struct Key {
    int qtKey;
    // For example, the evdev code of A is 30, so its keycode here is 38.
    quint32 scanCode;
    quint32 keysym;
    const char* text;
};
constexpr Key kA{Qt::Key_A, 38, 0x61, "a"};
constexpr Key kB{Qt::Key_B, 56, 0x62, "b"};
constexpr Key kSpace{Qt::Key_Space, 65, 0x20, " "};
constexpr Key kEsc{Qt::Key_Escape, 9, 0xFF1B, "\x1b"};
constexpr Key kReturn{Qt::Key_Return, 36, 0xFF0D, "\r"};
// Both Shift keys share one Qt key code, so only the scan code and the keysym tell left from
// right.
constexpr Key kLeftShift{Qt::Key_Shift, 50, 0xFFE1, ""};
constexpr Key kRightShift{Qt::Key_Shift, 62, 0xFFE2, ""};
constexpr Key kMute{Qt::Key_VolumeMute, 129, 0x1008FF12, ""};

void Send(QWidget* receiver, QEvent::Type type, const Key& key, Qt::KeyboardModifiers modifiers = {},
          bool autoRepeat = false) {
    // This constructor form is needed for the native scan code and keysym; the shorter one would
    // leave them zero.
    QKeyEvent event(type, key.qtKey, modifiers, key.scanCode, key.keysym, 0, QString::fromLatin1(key.text), autoRepeat);
    QApplication::sendEvent(receiver, &event);
}

// Press and release on the widget that has the keyboard focus, then let the dialog take the queued keys.
void Stroke(QWidget* focus, const Key& key, Qt::KeyboardModifiers modifiers = {}) {
    Send(focus, QEvent::KeyPress, key, modifiers);
    Send(focus, QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendPostedEvents();
}

class KeyboardTest : public ::testing::Test {
protected:
    // The marker differs from an empty result, so a test can tell "nothing was written" from "an
    // empty text was written". The other two shared values are not reset and carry over between
    // tests.
    void SetUp() override { g_keyText = "untouched"; }
    void TearDown() override {
        // The dialog goes first, while the recorder still exists. An installer may capture a
        // test's locals by reference, so it must not survive into the next test.
        dialog.reset();
        SetKeyCaptureInstaller(nullptr);
    }

    CKeyboard& Open() {
        // The new dialog is built before the assignment destroys the old one, and a reference from
        // an earlier call dangles afterwards.
        dialog = std::make_unique<CKeyboard>();
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }
    QWidget* Focus() const { return dialog->focusWidget() ? dialog->focusWidget() : dialog.get(); }
    // The point near the corner hits a check box's indicator; the default, the widget's centre,
    // can miss the part of a wide box that reacts to clicks.
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4)); }

    std::unique_ptr<CKeyboard> dialog;
    MessageRecorder recorder;
    std::vector<QString>& messages = recorder.texts;
};

TEST_F(KeyboardTest, OpensEmptyWithTheFourBoxesUnticked) {
    g_lastVirtualKey = 0x41;
    CKeyboard& d = Open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("KEYBOARD KEY"));
    EXPECT_TRUE(d.KeyNameLabel()->text().isEmpty());
    for (QCheckBox* box : {d.ShiftBox(), d.CtrlBox(), d.WinBox(), d.AltBox()})
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    EXPECT_TRUE(d.Capturing());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(g_lastVirtualKey, 0x41); // the shared state outlives the dialog
}

TEST_F(KeyboardTest, CtrlTickedAndAGiveCtrlA) {
    CKeyboard& d = Open();
    Click(d.CtrlBox());
    Stroke(Focus(), kA);
    EXPECT_EQ(d.KeyNameLabel()->text(), QStringLiteral("A"));

    Click(d.OkButton());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(g_keyText, "CTRL+A");
    // The bits, as these tests show them: CTRL 0x01, Shift 0x02, Alt 0x04, and all four boxes
    // 0x0F, which leaves 0x08 for Win.
    EXPECT_EQ(g_keyModifiers, 0x01);
    EXPECT_EQ(g_lastVirtualKey, 0x41);
}

TEST_F(KeyboardTest, AllFourBoxesAndSpaceListEveryPrefixInOrder) {
    CKeyboard& d = Open();
    for (QCheckBox* box : {d.ShiftBox(), d.CtrlBox(), d.WinBox(), d.AltBox()})
        box->setChecked(true);
    // The focus stays off the boxes, so Space names a key and ticks nothing.
    d.OkButton()->setFocus();
    // A release alone is enough to name the key. A press before it would make Space click the
    // focused "OK" and close the dialog.
    Send(d.OkButton(), QEvent::KeyRelease, kSpace);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(d.KeyNameLabel()->text(), QStringLiteral("Space"));

    Click(d.OkButton());
    EXPECT_EQ(g_keyText, "Shift+CTRL+Win+Alt+Space");
    EXPECT_EQ(g_keyModifiers, 0x0F);
    EXPECT_EQ(g_lastVirtualKey, 0x20);
}

TEST_F(KeyboardTest, EscAndEnterAreCapturedWithoutClosing) {
    CKeyboard& d = Open();
    d.ShiftBox()->setFocus();
    Stroke(Focus(), kEsc);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.KeyNameLabel()->text(), QStringLiteral("Esc"));
    EXPECT_EQ(g_lastVirtualKey, 0x1B);

    Stroke(Focus(), kReturn);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.KeyNameLabel()->text(), QStringLiteral("Enter"));
    // The shared text holds the key's name while the dialog is still open, before "OK" is pressed.
    EXPECT_EQ(g_keyText, "Enter");

    // With the focus on "OK", Enter presses it.
    d.OkButton()->setFocus();
    Stroke(Focus(), kReturn);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_keyText, "Enter");
}

TEST_F(KeyboardTest, TheLastEventNamesTheKeyReleasesIncluded) {
    CKeyboard& d = Open();
    QWidget* focus = Focus();
    Send(focus, QEvent::KeyPress, kLeftShift);
    Send(focus, QEvent::KeyPress, kA, Qt::ShiftModifier);
    Send(focus, QEvent::KeyRelease, kA, Qt::ShiftModifier);
    // Shift is let go last, so its release replaces the A named just before.
    Send(focus, QEvent::KeyRelease, kLeftShift, Qt::ShiftModifier);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(d.KeyNameLabel()->text(), QStringLiteral("Left Shift"));
    EXPECT_EQ(g_lastVirtualKey, 0xA0);

    Stroke(focus, kRightShift);
    EXPECT_EQ(d.KeyNameLabel()->text(), QStringLiteral("Right Shift"));
    EXPECT_EQ(g_lastVirtualKey, 0xA1);
}

TEST_F(KeyboardTest, AKeyWithoutANameLeavesTheLabelEmpty) {
    CKeyboard& d = Open();
    Stroke(Focus(), kA);
    Stroke(Focus(), kMute);
    // The unnamed key still replaces the A captured before it: the name is cleared while the
    // virtual key moves on to 0xAD.
    EXPECT_TRUE(d.KeyNameLabel()->text().isEmpty());
    EXPECT_EQ(g_lastVirtualKey, 0xAD);
    Click(d.OkButton());
    EXPECT_EQ(g_keyText, "");

    // A box ticked: the key was captured in this run, so the prefix stands for it.
    CKeyboard& again = Open();
    Stroke(Focus(), kMute);
    Click(again.AltBox());
    Click(again.OkButton());
    EXPECT_EQ(g_keyText, "Alt+");
    EXPECT_EQ(g_keyModifiers, 0x04);
}

TEST_F(KeyboardTest, TickedBoxesWithoutAKeyFromThisRunGiveNothing) {
    CKeyboard& first = Open();
    Stroke(Focus(), kA);
    Click(first.OkButton());
    ASSERT_EQ(g_keyText, "A");

    CKeyboard& second = Open();
    EXPECT_TRUE(second.KeyNameLabel()->text().isEmpty());
    Click(second.CtrlBox());
    Click(second.OkButton());
    EXPECT_EQ(second.result(), QDialog::Accepted);
    // The leftover 0x41 is still in the shared state, yet CTRL alone yields no text because this
    // dialog captured no key.
    EXPECT_EQ(g_keyText, "");
    EXPECT_EQ(g_lastVirtualKey, 0x41);
}

TEST_F(KeyboardTest, EachKeyEventCountsOnceOnItsWayThroughTheWidgets) {
    CKeyboard& d = Open();
    QSignalSpy captured(&d, &CKeyboard::KeyCaptured);
    // A label ignores keys: the press climbs to the dialog and the filter sees it at each stop.
    Send(d.KeyNameLabel(), QEvent::KeyPress, kA);
    Send(d.KeyNameLabel(), QEvent::KeyPress, kA, {}, true); // auto-repeat is not a new key
    Send(d.KeyNameLabel(), QEvent::KeyRelease, kA);
    QCoreApplication::sendPostedEvents();
    // Three events were sent, but only the press and the release count, each once, although both
    // were seen at more than one widget.
    ASSERT_EQ(captured.count(), 2);
    EXPECT_EQ(captured.at(0).at(0).value<quint16>(), 0x41);

    // Through the window, as the platform delivers keys: the window, then the focus widget.
    QTest::keyClick(d.windowHandle(), Qt::Key_B);
    // Two steps are needed: first the window's key events reach the widgets, then the captures
    // they queued reach the dialog.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(captured.count(), 4);
    EXPECT_EQ(d.KeyNameLabel()->text(), QStringLiteral("B"));

    // The same key again after its release is a new key.
    Stroke(Focus(), kB);
    EXPECT_EQ(captured.count(), 6);
}

TEST_F(KeyboardTest, KeysAreNotTakenAwayFromTheirWidget) {
    CKeyboard& d = Open();
    d.ShiftBox()->setFocus();
    // The filter watches without consuming: the same Space both ticks the box and becomes the
    // captured key.
    QTest::keyClick(d.ShiftBox(), Qt::Key_Space);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(d.ShiftBox()->isChecked());
    EXPECT_EQ(d.KeyNameLabel()->text(), QStringLiteral("Space"));
}

struct WayOut {
    const char* name;
    // It takes the owning pointer by reference so that one of the ways can destroy the dialog
    // itself.
    std::function<void(std::unique_ptr<CKeyboard>&)> close;
};

TEST_F(KeyboardTest, CaptureEndsOnEveryWayOut) {
    const std::vector<WayOut> ways = {
        {"OK",
         [](std::unique_ptr<CKeyboard>& d) {
             d->OkButton()->click();
         }},
        {"close box",
         [](std::unique_ptr<CKeyboard>& d) {
             d->close();
         }},
        {"reject",
         [](std::unique_ptr<CKeyboard>& d) {
             d->reject();
         }},
        {"hidden",
         [](std::unique_ptr<CKeyboard>& d) {
             d->hide();
         }},
        {"destroyed while open",
         [](std::unique_ptr<CKeyboard>& d) {
             d.reset();
         }},
    };
    // A widget outside the dialog shows whether a capture filter is still at work in the
    // application.
    QLineEdit elsewhere;
    for (const WayOut& way : ways) {
        Open();
        ASSERT_TRUE(dialog->Capturing()) << way.name;
        way.close(dialog);
        if (dialog) {
            EXPECT_FALSE(dialog->Capturing()) << way.name;
        }
        // Starting from zero, a capture still running would turn this into B's code.
        g_lastVirtualKey = 0;
        Stroke(&elsewhere, kB);
        EXPECT_EQ(g_lastVirtualKey, 0) << way.name;
    }
}

TEST_F(KeyboardTest, WithoutCaptureTheDialogSaysSoAndStillWorks) {
    std::vector<QObject*> offered;
    // The refusing installer must be in place before the dialog opens, since capture starts with
    // the opening.
    SetKeyCaptureInstaller([&offered](QObject* filter) {
        offered.push_back(filter);
        return false;
    });
    CKeyboard& d = Open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QStringLiteral("hook failed."));
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.Capturing());

    Stroke(Focus(), kA);
    EXPECT_TRUE(d.KeyNameLabel()->text().isEmpty());
    Click(d.ShiftBox());
    Click(d.OkButton());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_keyText, "");
    // The ticked Shift is recorded even though the text is empty, so a caller cannot take nonzero
    // modifiers as a sign that a key was given.
    EXPECT_EQ(g_keyModifiers, 0x02);
}

TEST_F(KeyboardTest, ASecondDialogTakesOverTheCapture) {
    CKeyboard& first = Open();
    // Built outside the fixture's pointer, because opening through the fixture would destroy the
    // first dialog.
    auto second = std::make_unique<CKeyboard>();
    second->show();
    EXPECT_TRUE(second->Capturing());
    EXPECT_FALSE(first.Capturing());
    second.reset(); // going away does not bring back the first one's capture, nor break anything
    EXPECT_FALSE(first.Capturing());
}

} // namespace
