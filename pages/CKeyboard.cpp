#include "pages/CKeyboard.h"

#include "controls/DialogBuilder.h"
#include "controls/MessageBox.h"
#include "pages/KeyNameText.h"
#include "pages/KeyboardKeyDialogTemplate.h"
#include "pages/VirtualKeyFromQt.h"
#include "rules/KeyTables.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <utility>

// Sees every key event that reaches the application while a key dialog is open and tells the dialog,
// later and in order, which key it was. It never keeps a key from its widget.
class KeyCaptureFilter final : public QObject {
public:
    explicit KeyCaptureFilter(CKeyboard* target) : m_target(target) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Shortcut overrides are left out: one precedes most presses, and a synthesised one carries no
        // scan code to tell the sides apart.
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() || m_target.isNull())
            return false;
        // One key event is handed from the window to the focus widget and on up to its parents: the
        // filter sees it at each stop. A key cannot go down twice without coming up in between, so a
        // repeat of the last event is the same key.
        const Seen seen{type == QEvent::KeyRelease, key->key(), key->nativeScanCode(), key->nativeVirtualKey()};
        if (seen == m_last)
            return false;
        m_last = seen;
        const uint16_t vk =
            VirtualKeyFromQt(key->key(), key->nativeScanCode(), key->nativeVirtualKey(), key->modifiers());
        QPointer<CKeyboard> target = m_target;
        QMetaObject::invokeMethod(
            m_target, [target, vk] { target->OnKeyCaptured(vk); }, Qt::QueuedConnection);
        return false;
    }

private:
    struct Seen {
        bool release = false;
        int key = 0;
        quint32 scanCode = 0;
        quint32 keysym = 0;
        bool operator==(const Seen&) const = default;
    };

    QPointer<CKeyboard> m_target;
    Seen m_last{false, -1, 0, 0};
};

namespace {

// At most one capture at a time: opening a key dialog replaces a capture that another one left behind.
KeyCaptureFilter* g_captureFilter = nullptr;
CKeyboard* g_captureTarget = nullptr;

bool InstallOnApplication(QObject* filter) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || app->thread() != QThread::currentThread())
        return false;
    app->installEventFilter(filter);
    return true;
}

KeyCaptureInstaller& CurrentInstaller() {
    static KeyCaptureInstaller installer;
    return installer;
}

void RemoveCaptureFilter() {
    if (g_captureFilter == nullptr)
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(g_captureFilter);
    delete g_captureFilter;
    g_captureFilter = nullptr;
    g_captureTarget = nullptr;
}

struct ModifierBox {
    QCheckBox* CKeyboard::*box;
    uint8_t bit;
};

} // namespace

KeyCaptureInstaller SetKeyCaptureInstaller(KeyCaptureInstaller installer) {
    return std::exchange(CurrentInstaller(), std::move(installer));
}

CKeyboard::CKeyboard(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const std::vector<QWidget*> controls = BuildDialog(this, kKeyboardKeyDialogTemplate);
    setFixedSize(size());
    m_keyName = FindControl<QLabel>(this, KeyboardKeyDialogIds::kKeyName);
    m_shift = FindControl<QCheckBox>(this, KeyboardKeyDialogIds::kShift);
    m_ctrl = FindControl<QCheckBox>(this, KeyboardKeyDialogIds::kCtrl);
    m_win = FindControl<QCheckBox>(this, KeyboardKeyDialogIds::kWin);
    m_alt = FindControl<QCheckBox>(this, KeyboardKeyDialogIds::kAlt);
    m_ok = FindControl<QPushButton>(this, KeyboardKeyDialogIds::kOk);
    connect(m_ok, &QPushButton::clicked, this, &CKeyboard::OnOk);
    for (QWidget* control : controls)
        control->installEventFilter(this);
}

CKeyboard::~CKeyboard() {
    StopCapture();
}

bool CKeyboard::Capturing() const {
    return g_captureFilter != nullptr && g_captureTarget == this;
}

void CKeyboard::StartCapture() {
    RemoveCaptureFilter();
    auto* filter = new KeyCaptureFilter(this);
    const KeyCaptureInstaller& installer = CurrentInstaller();
    if (installer ? installer(filter) : InstallOnApplication(filter)) {
        g_captureFilter = filter;
        g_captureTarget = this;
        return;
    }
    delete filter;
    //: Message when the key dialog cannot watch the keyboard
    ShowMessageBox(this, tr("hook failed."), windowTitle(), QMessageBox::Ok);
}

void CKeyboard::StopCapture() {
    if (Capturing())
        RemoveCaptureFilter();
}

void CKeyboard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_setUp) {
        m_setUp = true;
        StartCapture();
    }
}

void CKeyboard::hideEvent(QHideEvent* event) {
    // Minimising hides the window too (a spontaneous hide); the dialog is still open then.
    if (!event->spontaneous())
        StopCapture();
    QDialog::hideEvent(event);
}

void CKeyboard::done(int result) {
    StopCapture();
    QDialog::done(result);
}

void CKeyboard::OnKeyCaptured(uint16_t vk) {
    g_lastVirtualKey = vk;
    const QString name = KeyNameText(vk);
    g_keyText = name.toStdString();
    m_keyName->setText(name);
    m_keyCaptured = true;
    emit KeyCaptured(vk);
}

void CKeyboard::OnOk() {
    static constexpr ModifierBox kBoxes[] = {
        {&CKeyboard::m_shift, KeyModifier::Shift},
        {&CKeyboard::m_ctrl, KeyModifier::Ctrl},
        {&CKeyboard::m_win, KeyModifier::Win},
        {&CKeyboard::m_alt, KeyModifier::Alt},
    };
    g_keyModifiers = 0;
    for (const ModifierBox& b : kBoxes) {
        if ((this->*b.box)->isChecked())
            g_keyModifiers |= b.bit;
    }
    // The caption reads Shift+CTRL+Win+Alt+key for the ticked boxes: each modifier is put around what
    // follows it, from the key outwards, so a language may place it as its keyboards do.
    QString text = m_keyName->text();
    if (g_keyModifiers & KeyModifier::Alt)
        //: Caption of a button that presses Alt with %1 (a key, maybe with other modifiers); Alt as printed on
        //: <language> keyboards (Ctrl -> Strg in German)
        text = tr("Alt+%1").arg(text);
    if (g_keyModifiers & KeyModifier::Win)
        //: Caption of a button that presses the Windows (Super) key with %1 (a key, maybe with other
        //: modifiers); Win as printed on <language> keyboards (Ctrl -> Strg in German)
        text = tr("Win+%1").arg(text);
    if (g_keyModifiers & KeyModifier::Ctrl)
        //: Caption of a button that presses Ctrl with %1 (a key, maybe with other modifiers); CTRL as printed
        //: on <language> keyboards (Ctrl -> Strg in German), in capitals where the language has them
        text = tr("CTRL+%1").arg(text);
    if (g_keyModifiers & KeyModifier::Shift)
        //: Caption of a button that presses Shift with %1 (a key, maybe with other modifiers); Shift as printed
        //: on <language> keyboards (Ctrl -> Strg in German)
        text = tr("Shift+%1").arg(text);
    // Ticked boxes alone would assign whatever key an earlier run or caption left behind.
    g_keyText = m_keyCaptured ? text.toStdString() : std::string();
    accept();
}

bool CKeyboard::HandleDialogKey(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter never closes the dialog by itself; it presses "OK" only when the focus is there.
        if (focusWidget() == m_ok)
            m_ok->click();
        return true;
    default:
        return false;
    }
}

bool CKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleDialogKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void CKeyboard::keyPressEvent(QKeyEvent* event) {
    if (!HandleDialogKey(event))
        QDialog::keyPressEvent(event);
}
