#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// Puts the key-capture filter in place; false when it cannot be. The real one filters the application's
// events; a test may refuse, to see the dialog carry on without capture.
using KeyCaptureInstaller = std::function<bool(QObject* filter)>;
// Returns the installer that was in place before; nullptr puts the real one back.
KeyCaptureInstaller SetKeyCaptureInstaller(KeyCaptureInstaller installer);

// The "KEYBOARD KEY" dialog: shows the name of every key pressed or released while it is open, and four
// boxes add Shift, Ctrl, Win and Alt. "OK" leaves the choice in g_keyText, g_keyModifiers and
// g_lastVirtualKey. Keys are seen by an application-wide event filter that never takes a key away from
// its widget, and sees nothing of other programs.
class CKeyboard : public QDialog {
    Q_OBJECT
public:
    explicit CKeyboard(QWidget* parent = nullptr);
    ~CKeyboard() override;

    void done(int result) override;

    // Whether this dialog's key capture is in place.
    bool Capturing() const;
    QLabel* KeyNameLabel() const { return m_keyName; }
    QCheckBox* ShiftBox() const { return m_shift; }
    QCheckBox* CtrlBox() const { return m_ctrl; }
    QCheckBox* WinBox() const { return m_win; }
    QCheckBox* AltBox() const { return m_alt; }
    QPushButton* OkButton() const { return m_ok; }

signals:
    // Once per key press or release seen while the dialog is open, after the label shows it.
    void KeyCaptured(quint16 vk);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class KeyCaptureFilter;

    void StartCapture();
    void StopCapture();
    void OnKeyCaptured(uint16_t vk);
    // True when the key was Enter or Esc, which the dialog keeps for itself.
    bool HandleDialogKey(const QKeyEvent* key);
    void OnOk();

    QLabel* m_keyName = nullptr;
    QCheckBox* m_shift = nullptr;
    QCheckBox* m_ctrl = nullptr;
    QCheckBox* m_win = nullptr;
    QCheckBox* m_alt = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_setUp = false;
    // A key seen during this run; without one, "OK" assigns nothing rather than an older key.
    bool m_keyCaptured = false;
};
