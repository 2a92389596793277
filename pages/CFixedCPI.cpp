#include "pages/CFixedCPI.h"

#include "controls/DialogBuilder.h"
#include "pages/FixedCpiDialogTemplate.h"
#include "rules/CpiRules.h"
#include "rules/LeadingInteger.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <limits>
#include <optional>

uint32_t g_fixedCpiX = 0;
uint32_t g_fixedCpiY = 0;

namespace {

constexpr int kSliderMin = 1;
constexpr int kSliderMax = 1400;
constexpr uint32_t kStartCpi = 400;
// The sliders are linear: a position stands for ten times as much CPI.
constexpr uint32_t kCpiPerPosition = 10;
// A number too long for 32 bits is still just "too big": it rounds to the top of the range.
constexpr uint32_t kAboveRange = 30001;

// The boxes accept digits only; nullopt for an empty box.
std::optional<uint64_t> DigitsValue(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return ScanLeadingInteger(text.toStdString(), LeadingSign::DigitsOnly).magnitude;
}

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

CFixedCPI::CFixedCPI(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const std::vector<QWidget*> controls = BuildDialog(this, kFixedCpiDialogTemplate);
    setFixedSize(size());
    m_separateBox = FindControl<QCheckBox>(this, FixedCpiDialogIds::kSeparateXY);
    m_edit[0] = FindControl<QLineEdit>(this, FixedCpiDialogIds::kXEdit);
    m_edit[1] = FindControl<QLineEdit>(this, FixedCpiDialogIds::kYEdit);
    m_slider[0] = FindControl<QSlider>(this, FixedCpiDialogIds::kXSlider);
    m_slider[1] = FindControl<QSlider>(this, FixedCpiDialogIds::kYSlider);
    m_ok = FindControl<QPushButton>(this, FixedCpiDialogIds::kOk);

    for (int axis = 0; axis < 2; ++axis) {
        const QSignalBlocker blocker(m_slider[axis]);
        m_slider[axis]->setRange(kSliderMin, kSliderMax);
        m_slider[axis]->setTickInterval(1);
        m_slider[axis]->setValue(static_cast<int>(kStartCpi / kCpiPerPosition));
        // Only the user moves a slider with signals on; the dialog's own moves are blocked.
        connect(m_slider[axis], &QSlider::valueChanged, this, [this, axis](int pos) { OnSliderMoved(axis, pos); });
    }
    m_value[0] = m_value[1] = kStartCpi;
    RefreshControls();

    connect(m_separateBox, &QCheckBox::clicked, this, &CFixedCPI::OnSeparateClicked);
    connect(m_ok, &QPushButton::clicked, this, &CFixedCPI::OnOk);
    // Every control's keys pass here first, so Enter and Esc mean the same wherever the focus is.
    for (QWidget* control : controls)
        control->installEventFilter(this);
}

CFixedCPI::~CFixedCPI() {
    // The focus leaving a box while the children go must not commit into half-destroyed controls.
    for (QObject* child : children())
        child->removeEventFilter(this);
}

void CFixedCPI::RefreshControls() {
    for (int axis = 0; axis < 2; ++axis)
        m_edit[axis]->setText(QString::number(m_value[axis]));
    m_separateBox->setChecked(m_separate);
}

void CFixedCPI::ReadControls() {
    for (int axis = 0; axis < 2; ++axis) {
        // A box emptied and never left keeps its value: every way out of a box commits it anyway.
        if (const std::optional<uint64_t> v = DigitsValue(m_edit[axis]->text()))
            m_value[axis] = static_cast<uint32_t>(std::min<uint64_t>(*v, std::numeric_limits<uint32_t>::max()));
    }
    m_separate = m_separateBox->isChecked();
}

void CFixedCPI::SetSliderPosition(int axis, uint32_t position) {
    const QSignalBlocker blocker(m_slider[axis]);
    m_slider[axis]->setValue(static_cast<int>(std::min<uint32_t>(position, kSliderMax)));
}

void CFixedCPI::Commit(int axis) {
    const std::optional<uint64_t> typed = DigitsValue(m_edit[axis]->text());
    uint32_t raw = kMinCpi;
    if (typed)
        raw = *typed > std::numeric_limits<uint32_t>::max() ? kAboveRange : static_cast<uint32_t>(*typed);
    const uint32_t v = RoundFixedCpi(raw);
    const QString text = QString::number(v);

    auto apply = [this, v, &text](int a) {
        m_value[a] = v;
        SetSliderPosition(a, v / kCpiPerPosition);
        if (m_edit[a]->text() != text)
            m_edit[a]->setText(text);
    };
    apply(axis);
    if (!m_separateBox->isChecked())
        apply(1 - axis);
}

void CFixedCPI::OnSliderMoved(int axis, int position) {
    const uint32_t v = static_cast<uint32_t>(position) * kCpiPerPosition;
    if (m_separateBox->isChecked()) {
        m_value[axis] = v;
    } else {
        m_value[0] = m_value[1] = v;
        SetSliderPosition(1 - axis, static_cast<uint32_t>(position));
    }
    RefreshControls();
}

void CFixedCPI::OnSeparateClicked() {
    ReadControls();
    if (m_separate)
        return;
    SetSliderPosition(1, static_cast<uint32_t>(m_slider[0]->value()));
    m_value[1] = m_value[0];
    RefreshControls();
}

void CFixedCPI::OnEnter() {
    QWidget* focus = focusWidget();
    for (int axis = 0; axis < 2; ++axis) {
        if (focus == m_edit[axis])
            Commit(axis);
    }
    RefreshControls();
    // Enter never closes the dialog by itself; it presses "OK" only when the user has put the focus there.
    if (focus == m_ok)
        m_ok->click();
}

void CFixedCPI::OnOk() {
    ReadControls();
    g_fixedCpiX = m_value[0];
    g_fixedCpiY = m_value[1];
    accept();
}

bool CFixedCPI::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A popup (the box's context menu) borrows the focus without the box losing it: the edit goes on.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            break;
        for (int axis = 0; axis < 2; ++axis) {
            if (watched == m_edit[axis])
                Commit(axis);
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key)) {
            OnEnter();
            return true;
        }
        if (key->key() == Qt::Key_Escape)
            return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void CFixedCPI::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        OnEnter();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void CFixedCPI::mousePressEvent(QMouseEvent* event) {
    // Clicking the background does not move the focus, so it would never end an edit on its own.
    if (event->button() == Qt::LeftButton) {
        if (focusWidget() == m_edit[0])
            Commit(0);
        else if (focusWidget() == m_edit[1])
            Commit(1);
    }
    QDialog::mousePressEvent(event);
}
