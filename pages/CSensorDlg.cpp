#include "pages/CSensorDlg.h"

#include "controls/BusyCursor.h"
#include "controls/CDhsStatic.h"
#include "controls/DialogBuilder.h"
#include "controls/DialogKeys.h"
#include "controls/MessageBox.h"
#include "device/ConfigWriter.h"
#include "device/MouseSettings.h"
#include "pages/BasicPageTemplate.h"
#include "pages/MainWindowLink.h"
#include "rules/CpiRules.h"
#include "rules/LeadingInteger.h"
#include "rules/SensorOptions.h"
#include "rules/StoreRules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <optional>
#include <span>

using namespace SensorOptions;
using namespace StoreRules;

namespace {

constexpr std::array<uint32_t, CSensorDlg::kStages> kSetUpCpi{400, 800, 1600, 3200};
constexpr int kSliderMin = 1;
constexpr int kSliderMax = 1400;
// A click beside a trackbar's thumb moves it by a fifth of the range.
constexpr int kSliderPageStep = (kSliderMax - kSliderMin + 1) / 5;
constexpr int kWheelStep = 10;
constexpr int kWheelNotch = 120;

QStringList ItemsOf(std::span<const char* const> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromLatin1(item);
    return list;
}

// A committed box: empty means the smallest value; otherwise a C-style integer conversion, which saturates,
// read back as unsigned, so that a negative number lands above the range and rounds to its top.
uint32_t ParseCommitText(const QString& text) {
    if (text.isEmpty())
        return static_cast<uint32_t>(kMinCpi);
    const LeadingInteger n = ScanLeadingInteger(text.toStdString());
    const int64_t magnitude = static_cast<int64_t>(n.magnitude);
    const int64_t value = std::clamp<int64_t>(n.negative ? -magnitude : magnitude, INT_MIN, INT_MAX);
    return static_cast<uint32_t>(static_cast<int32_t>(value));
}

// Reading the boxes wants a number at the start; a negative one wraps as an unsigned conversion does.
std::optional<uint32_t> ParseReadText(const QString& text) {
    const LeadingInteger n = ScanLeadingInteger(text.toStdString());
    if (!n.hasDigits)
        return std::nullopt;
    return n.negative ? 0u - n.wrapped : n.wrapped;
}

CSensorDlg::Axis Partner(CSensorDlg::Axis axis) {
    return axis == CSensorDlg::AxisX ? CSensorDlg::AxisY : CSensorDlg::AxisX;
}

// Counts a nesting level for as long as it lives.
class Nesting {
public:
    explicit Nesting(int& level) : m_level(level) { ++m_level; }
    ~Nesting() { --m_level; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& m_level;
};

} // namespace

CSensorDlg::CSensorDlg(QWidget* parent) : QWidget(parent) {
    BuildDialog(this, kBasicPageTemplate, [](const DialogControl& entry, QWidget* owner) -> QWidget* {
        return entry.kind == ControlKind::OwnerDrawLabel ? new CDhsStatic(owner) : nullptr;
    });
    m_pollingRate = FindControl<QComboBox>(this, BasicPageIds::kPollingRate);
    m_checkPollingRate = FindControl<QPushButton>(this, BasicPageIds::kCheckPollingRate);
    m_angleSnapping = FindControl<QCheckBox>(this, BasicPageIds::kAngleSnapping);
    m_disableLed = FindControl<QCheckBox>(this, BasicPageIds::kDisableLedOnLiftOff);
    m_liftOff = FindControl<QComboBox>(this, BasicPageIds::kLiftOff);
    m_cpiLevels = FindControl<QComboBox>(this, BasicPageIds::kCpiLevels);
    m_separateBox = FindControl<QCheckBox>(this, BasicPageIds::kSeparateXY);
    m_rippleControl = FindControl<QCheckBox>(this, BasicPageIds::kRippleControl);
    for (int i = 0; i < kStages; ++i) {
        const StageRow& ids = kStageRows[i];
        StageControls& row = m_rows[i];
        row.radio = FindControl<QRadioButton>(this, ids.radio);
        row.label = FindControl<QLabel>(this, ids.label);
        row.swatch = FindControl<CDhsStatic>(this, ids.swatch);
        row.axisLabel = {FindControl<QLabel>(this, ids.xLabel), FindControl<QLabel>(this, ids.yLabel)};
        row.slider = {FindControl<QSlider>(this, ids.xSlider), FindControl<QSlider>(this, ids.ySlider)};
        row.edit = {FindControl<QLineEdit>(this, ids.xEdit), FindControl<QLineEdit>(this, ids.yEdit)};
    }

    m_rippleControl->hide();
    m_cpiLevels->setCurrentIndex(CpiLevelsIndex(kCpiStageCount));
    m_pollingRate->addItems(ItemsOf(kPollingItems));
    m_pollingRate->setCurrentIndex(static_cast<int>(kPollingItems.size()) - 1);
    m_liftOff->addItems(ItemsOf(kLiftOffItems));
    m_liftOff->setCurrentIndex(kLiftOffFallbackIndex);

    for (int i = 0; i < kStages; ++i) {
        StageControls& row = m_rows[i];
        row.radio->show();
        row.swatch->m_backColor = kStageRows[i].colour;
        for (QSlider* slider : row.slider) {
            slider->setRange(kSliderMin, kSliderMax);
            slider->setTickInterval(1);
            slider->setPageStep(kSliderPageStep);
            slider->setValue(static_cast<int>(SliderPosFromCpi(kSetUpCpi[i])));
        }
        m_values[i] = {kSetUpCpi[i], kSetUpCpi[i]};
    }
    m_separate = false;
    RefreshControls();
    WireControls();
}

void CSensorDlg::WireControls() {
    // activated and clicked, not the changed signals: only the user's choices are edits, a load is not.
    connect(m_pollingRate, &QComboBox::activated, this, &CSensorDlg::OnPollingRateChosen);
    // The window opens the check: it knows the mouse and its rate, and the check window is not a page.
    connect(m_checkPollingRate, &QPushButton::clicked, this, [] {
        if (MainWindowLink* window = MainWindowInstance())
            window->OpenPollingRateCheck();
    });
    connect(m_liftOff, &QComboBox::activated, this, &CSensorDlg::OnLiftOffChosen);
    connect(m_cpiLevels, &QComboBox::activated, this, &CSensorDlg::OnCpiLevelsChosen);
    connect(m_angleSnapping, &QCheckBox::clicked, this, &CSensorDlg::OnAngleSnappingClicked);
    connect(m_disableLed, &QCheckBox::clicked, this, &CSensorDlg::OnDisableLedClicked);
    connect(m_separateBox, &QCheckBox::clicked, this, &CSensorDlg::OnSeparateClicked);

    for (int i = 0; i < kStages; ++i) {
        StageControls& row = m_rows[i];
        connect(row.radio, &QRadioButton::clicked, this, [this, i](bool checked) { OnRadioClicked(i, checked); });
        connect(row.swatch, &CDhsStatic::clicked, this, [this, i] { OnStageLabelClicked(i); });
        row.label->installEventFilter(this);
        for (Axis axis : {AxisX, AxisY}) {
            QSlider* slider = row.slider[axis];
            // actionTriggered covers drags, keys and clicks beside the thumb (before the value follows the
            // new position); the release ends a drag. A position the page sets itself triggers neither.
            connect(slider, &QSlider::actionTriggered, this,
                    [this, i, axis, slider](int) { OnSliderMoved(i, axis, slider->sliderPosition()); });
            connect(slider, &QSlider::sliderReleased, this,
                    [this, i, axis, slider] { OnSliderMoved(i, axis, slider->value()); });
            connect(row.edit[axis], &QLineEdit::textChanged, this, [this, i, axis] { OnEditChanged(i, axis); });
            row.edit[axis]->installEventFilter(this);
        }
    }
}

void CSensorDlg::LoadFromSettings() {
    const MouseSettings& work = g_workSettings;
    const bool limited = IsLimited(work);
    m_disableLed->setChecked(LiftOffLedDisabled(work.ledOnLiftOff));
    m_liftOff->clear();
    m_liftOff->addItems(ItemsOf(LiftOffItems(limited)));
    m_liftOff->setCurrentIndex(LiftOffIndexFromCode(work.lodCode, limited));
    m_angleSnapping->setChecked(work.angleSnapping == 1);
    m_cpiLevels->setCurrentIndex(CpiLevelsIndex(work.cpiStageCount));
    m_pollingRate->setCurrentIndex(PollingIndexFromCode(work.pollingRateCode));
    // A mouse in limited mode runs at 125 Hz whatever its code says; the code itself is left alone.
    if (limited)
        m_pollingRate->setCurrentIndex(kPolling125HzIndex);
    m_pollingRate->setEnabled(!limited);

    // There is one link box for all stages; the first stage's flag decides it.
    m_separate = work.cpiStage[0].separateXY != 0;
    for (int i = 0; i < kStages; ++i) {
        for (Axis axis : {AxisX, AxisY}) {
            const uint16_t stored = axis == AxisX ? work.cpiStage[i].x : work.cpiStage[i].y;
            m_values[i][axis] = RoundStageCpi(stored);
            SetSliderPos(i, axis, m_values[i][axis]);
        }
    }
    ShowStageRows(work.cpiStageCount, work.activeCpiStage);
    RefreshControls();
}

void CSensorDlg::EnableControls(bool enabled) {
    Nesting quiet(m_rearranging);
    SetRadioChecks(-1);
    for (StageControls& row : m_rows)
        row.radio->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{m_liftOff, m_cpiLevels, m_angleSnapping, m_disableLed,
                                                            m_rippleControl, m_separateBox, m_checkPollingRate})
        control->setEnabled(enabled);
    // Only a load lifts the lock that limited mode puts on the polling list.
    if (!enabled)
        m_pollingRate->setEnabled(false);
    for (StageControls& row : m_rows) {
        for (Axis axis : {AxisX, AxisY}) {
            row.slider[axis]->setEnabled(enabled);
            row.edit[axis]->setEnabled(enabled);
        }
    }
    RefreshControls();
}

void CSensorDlg::StoreToSettings(MouseSettings& settings) {
    ReadControls();
    settings.lodCode = LiftOffCodeFromIndex(m_liftOff->currentIndex(), IsLimited(g_workSettings));
    settings.angleSnapping = FlagByte(m_angleSnapping->isChecked());
    settings.ledOnLiftOff = LedOnLiftOffFromDisabled(m_disableLed->isChecked());
    settings.cpiStageCount = CpiStageCountFromIndex(m_cpiLevels->currentIndex(), settings.cpiStageCount);
    for (int i = 0; i < kStages; ++i)
        StoreStage(settings.cpiStage[i], m_values[i][AxisX], m_values[i][AxisY]);
    for (int i = 0; i < kStages; ++i) {
        if (m_rows[i].radio->isChecked())
            settings.activeCpiStage = static_cast<uint8_t>(i);
    }
}

void CSensorDlg::OnDeviceStageChanged(uint8_t stage) {
    g_workSettings.activeCpiStage = stage;
    g_deviceSettings.activeCpiStage = stage;
    SetRadioChecks(stage < kStages ? stage : 1);
}

void CSensorDlg::OnDevicePollingChanged(uint8_t code) {
    const auto& codes = SensorOptions::kPollingCodes;
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found == codes.end())
        return;
    // Selecting by program does not run the list's own handler (it listens to user choices only).
    m_pollingRate->setCurrentIndex(static_cast<int>(found - codes.begin()));
    g_workSettings.pollingRateCode = code;
    g_deviceSettings.pollingRateCode = code;
}

void CSensorDlg::RefreshControls() {
    Nesting quiet(m_exchanging);
    for (int i = 0; i < kStages; ++i) {
        for (Axis axis : {AxisX, AxisY}) {
            const QString text = QString::number(m_values[i][axis]);
            if (m_rows[i].edit[axis]->text() != text)
                m_rows[i].edit[axis]->setText(text);
        }
    }
    m_separateBox->setChecked(m_separate);
}

bool CSensorDlg::ReadControls() {
    Nesting quiet(m_exchanging);
    for (Axis axis : {AxisX, AxisY}) {
        for (int i = 0; i < kStages; ++i) {
            QLineEdit* edit = m_rows[i].edit[axis];
            const std::optional<uint32_t> value = ParseReadText(edit->text());
            if (!value) {
                //: Message when a CPI box holds no number
                ShowMessageBox(this, tr("Enter a positive integer."), window()->windowTitle(), QMessageBox::Ok);
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
                return false;
            }
            m_values[i][axis] = *value;
        }
    }
    m_separate = m_separateBox->isChecked();
    return true;
}

void CSensorDlg::ShowStageRows(int count, int stage) {
    Nesting quiet(m_rearranging);
    const bool known = count >= 1 && count <= kStages;
    for (int i = 0; i < kStages; ++i) {
        const bool shown = !known || i < count;
        StageControls& row = m_rows[i];
        for (QWidget* control :
             std::initializer_list<QWidget*>{row.radio, row.label, row.swatch, row.axisLabel[0], row.axisLabel[1],
                                             row.slider[0], row.slider[1], row.edit[0], row.edit[1]})
            control->setVisible(shown);
    }
    // With one level and a stage off the list, the only row's radio is checked and the other radios are not
    // touched.
    if (count == 1 && (stage < 0 || stage >= kStages))
        CheckRadioOnly(0);
    else if (const int checked = CheckedStageAfterLoad(static_cast<uint8_t>(std::clamp(count, 0, 255)),
                                                       static_cast<uint8_t>(stage < 0 ? 255 : std::min(stage, 255)));
             checked >= 0)
        SetRadioChecks(checked);
    RefreshControls();
}

void CSensorDlg::WriteSelectedStage() {
    // Kept as the mouse's own tool does: a choice made while "APPLY" runs stays on the page and is not sent;
    // it shows no wait cursor either.
    if (g_configWriter.Busy())
        return;
    BusyCursor cursor;
    MouseSettings& work = g_workSettings;
    MouseSettings& device = g_deviceSettings;
    const uint8_t active = work.activeCpiStage;
    const WriteOutcome outcome = g_configWriter.Write({.prepare = [&]() -> const MouseSettings& {
        HoldBackForStageWrite(work, device, active);
        return work;
    }});
    // The device copy learns the new stage only from a write the mouse accepted; otherwise it still
    // holds what the mouse has, and the change check keeps seeing the unsent choice as a change.
    if (outcome != WriteOutcome::Accepted)
        return;
    LearnStageWrite(device, work, active);
    MainWindowLink* window = MainWindowInstance();
    if (work.multiclickAcknowledged == 1 && window != nullptr)
        window->HideAcknowledgeBox();
    if (window != nullptr)
        window->StageWritten();
}

bool CSensorDlg::SelectStage(int stage) {
    if (stage < 0 || stage >= kStages)
        return false;
    m_rows[stage].radio->setChecked(true);
    ChooseStage(stage);
    return g_deviceSettings.activeCpiStage == stage;
}

bool CSensorDlg::eventFilter(QObject* watched, QEvent* event) {
    int stage = 0;
    Axis axis = AxisX;
    if (FindEdit(watched, stage, axis)) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // A popup (the box's context menu) borrows the focus without the box losing it; hiding and
            // disabling move Qt's focus where the platform's would have stayed put.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && m_rearranging == 0)
                Commit(stage, axis, CommitBy::Focus);
            return false;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Commit(stage, axis, CommitBy::Enter);
                return true;
            }
            return key == Qt::Key_Escape;
        }
        case QEvent::Wheel: {
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || (focus != this && !isAncestorOf(focus)))
                return false;
            // A notch is 120 units. Smooth wheels and touchpads send fractions of one: they add up
            // until a whole notch is reached, so they step no faster than a notched wheel. A purely
            // horizontal scroll adds nothing.
            if (m_wheelStage != stage || m_wheelAxis != axis) {
                m_wheelStage = stage;
                m_wheelAxis = axis;
                m_wheelRemainder = 0;
            }
            m_wheelRemainder += static_cast<QWheelEvent*>(event)->angleDelta().y();
            while (m_wheelRemainder >= kWheelNotch || m_wheelRemainder <= -kWheelNotch) {
                const int notch = m_wheelRemainder > 0 ? kWheelNotch : -kWheelNotch;
                m_wheelRemainder -= notch;
                OnWheel(stage, axis, notch);
            }
            return true;
        }
        default:
            return false;
        }
    }
    for (int i = 0; i < kStages; ++i) {
        if (watched != m_rows[i].label)
            continue;
        // The stage labels take clicks, so a press on them is no press on the page background.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && m_rows[i].label->rect().contains(mouse->position().toPoint()))
                OnStageLabelClicked(i);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSensorDlg::keyPressEvent(QKeyEvent* event) {
    if (!SwallowDialogKey(event))
        QWidget::keyPressEvent(event);
}

void CSensorDlg::mousePressEvent(QMouseEvent* event) {
    int stage = 0;
    Axis axis = AxisX;
    if (event->button() == Qt::LeftButton && FindEdit(QApplication::focusWidget(), stage, axis))
        Commit(stage, axis, CommitBy::Background);
    // The press ends here: the window behind the page would take it for a drag of its caption.
    event->accept();
}

bool CSensorDlg::FindEdit(const QObject* object, int& stage, Axis& axis) const {
    if (object == nullptr)
        return false;
    for (int i = 0; i < kStages; ++i) {
        for (Axis a : {AxisX, AxisY}) {
            if (m_rows[i].edit[a] == object) {
                stage = i;
                axis = a;
                return true;
            }
        }
    }
    return false;
}

bool CSensorDlg::Linked() const {
    return !m_separateBox->isChecked();
}

uint16_t& CSensorDlg::RecordField(MouseSettings& settings, int stage, Axis axis) const {
    return axis == AxisX ? settings.cpiStage[stage].x : settings.cpiStage[stage].y;
}

void CSensorDlg::SetSliderPos(int stage, Axis axis, uint32_t cpi) {
    m_rows[stage].slider[axis]->setValue(static_cast<int>(std::min<uint32_t>(SliderPosFromCpi(cpi), INT_MAX)));
}

void CSensorDlg::SetEditText(int stage, Axis axis, const QString& text) {
    QLineEdit* edit = m_rows[stage].edit[axis];
    // Setting a box's text counts as a change even when it reads the same, so its record field follows.
    if (edit->text() == text)
        OnEditChanged(stage, axis);
    else
        edit->setText(text);
}

void CSensorDlg::SetRadioChecks(int checkedStage) {
    // An exclusive group refuses to uncheck its last checked button; the page decides alone here.
    QButtonGroup* group = m_rows[0].radio->group();
    if (group != nullptr)
        group->setExclusive(false);
    for (int i = 0; i < kStages; ++i)
        m_rows[i].radio->setChecked(i == checkedStage);
    if (group != nullptr)
        group->setExclusive(true);
}

void CSensorDlg::CheckRadioOnly(int stage) {
    QButtonGroup* group = m_rows[0].radio->group();
    if (group != nullptr)
        group->setExclusive(false);
    m_rows[stage].radio->setChecked(true);
    if (group != nullptr)
        group->setExclusive(true);
}

void CSensorDlg::OnPollingRateChosen(int index) {
    g_workSettings.pollingRateCode = PollingCodeFromIndex(index);
    CheckForChanges();
}

void CSensorDlg::OnLiftOffChosen(int index) {
    g_workSettings.lodCode = LiftOffCodeFromIndex(index, IsLimited(g_workSettings));
    CheckForChanges();
}

void CSensorDlg::OnCpiLevelsChosen(int index) {
    if (index < 0)
        return;
    const int levels = index + 1;
    ShowStageRows(levels, g_workSettings.activeCpiStage);
    g_workSettings.cpiStageCount = static_cast<uint8_t>(levels);
    CheckForChanges();
}

void CSensorDlg::OnAngleSnappingClicked(bool checked) {
    g_workSettings.angleSnapping = FlagByte(checked);
    CheckForChanges();
}

void CSensorDlg::OnDisableLedClicked(bool checked) {
    g_workSettings.ledOnLiftOff = LedOnLiftOffFromDisabled(checked);
    CheckForChanges();
}

void CSensorDlg::OnSeparateClicked() {
    ReadControls();
    if (m_separateBox->isChecked())
        return;
    // Linking again: every stage takes its X for Y. The records follow at the next edit or store.
    for (int i = 0; i < kStages; ++i) {
        m_rows[i].slider[AxisY]->setValue(m_rows[i].slider[AxisX]->value());
        m_values[i][AxisY] = m_values[i][AxisX];
    }
    RefreshControls();
}

void CSensorDlg::OnEditChanged(int stage, Axis axis) {
    if (m_exchanging != 0)
        return;
    ReadControls();
    // The box keeps what was typed; the value and the record take the rounded number.
    m_values[stage][axis] = RoundStageCpi(m_values[stage][axis]);
    RecordField(g_workSettings, stage, axis) = static_cast<uint16_t>(m_values[stage][axis]);
    CheckForChanges();
}

void CSensorDlg::Commit(int stage, Axis axis, CommitBy by) {
    const uint32_t value = RoundStageCpi(ParseCommitText(m_rows[stage].edit[axis]->text()));
    m_values[stage][axis] = value;
    SetSliderPos(stage, axis, value);
    const QString text = QString::number(value);
    SetEditText(stage, axis, text);
    if (Linked()) {
        const Axis partner = Partner(axis);
        m_values[stage][partner] = value;
        // After Enter the partner's box follows in the refresh below, which is no edit of it.
        if (by != CommitBy::Enter)
            SetEditText(stage, partner, text);
        SetSliderPos(stage, partner, value);
    }
    if (by != CommitBy::Focus)
        RefreshControls();
}

void CSensorDlg::OnWheel(int stage, Axis axis, int delta) {
    // Kept as the mouse's own tool does: turning the wheel towards the user counts up.
    const int step = delta <= 0 ? kWheelStep : -kWheelStep;
    const int64_t sum = int64_t{static_cast<int32_t>(m_values[stage][axis])} + step;
    const uint32_t value = RoundStageCpi(static_cast<uint32_t>(std::clamp<int64_t>(sum, kMinCpi, kMaxCpi)));
    const QString text = QString::number(value);
    for (Axis a : {axis, Partner(axis)}) {
        if (a != axis && !Linked())
            break;
        m_values[stage][a] = value;
        SetEditText(stage, a, text);
        SetSliderPos(stage, a, value);
        RecordField(g_workSettings, stage, a) = static_cast<uint16_t>(value);
    }
    CheckForChanges();
}

void CSensorDlg::OnSliderMoved(int stage, Axis axis, int position) {
    const uint32_t value = CpiFromSliderPos(static_cast<uint32_t>(position));
    m_values[stage][axis] = value;
    RecordField(g_workSettings, stage, axis) = static_cast<uint16_t>(value);
    if (Linked()) {
        const Axis partner = Partner(axis);
        m_values[stage][partner] = value;
        m_rows[stage].slider[partner]->setValue(position);
        RecordField(g_workSettings, stage, partner) = static_cast<uint16_t>(value);
    }
    RefreshControls();
    CheckForChanges();
}

void CSensorDlg::OnRadioClicked(int stage, bool checked) {
    // A click on the checked radio chooses its stage again and sends it again.
    if (checked)
        ChooseStage(stage);
}

void CSensorDlg::OnStageLabelClicked(int stage) {
    if (m_rows[stage].radio->isChecked())
        return;
    m_rows[stage].radio->setChecked(true);
    ChooseStage(stage);
}

void CSensorDlg::ChooseStage(int stage) {
    ReadControls();
    SetRadioChecks(stage);
    MouseSettings& work = g_workSettings;
    work.activeCpiStage = static_cast<uint8_t>(stage);
    work.cpiStageCount = CpiStageCountFromIndex(m_cpiLevels->currentIndex(), work.cpiStageCount);
    // The stage is marked separate by the values as stored, in 16 bits.
    StoreStage(work.cpiStage[stage], static_cast<uint16_t>(m_values[stage][AxisX]),
               static_cast<uint16_t>(m_values[stage][AxisY]));
    WriteSelectedStage();
}
