/*
 * Builds a settings page for motion sync, jitter filter, sensor frame rate, angle, downshift and
 * smoothing from a dialog template, and keeps its controls in step with g_workSettings.
 * LoadFromSettings copies that record into the controls. From then on the click, scroll, text and
 * list handlers put accepted input into the record and end with CheckForChanges, while
 * StoreToSettings collects the whole page from the controls into a record the caller names. The
 * angle is held in a slider, an edit box and m_angle. m_pageWriting is shared by the code that
 * writes those two controls and the handlers that must ignore such writes.
 */
#include "pages/CSupportDlg.h"

#include "controls/DialogBuilder.h"
#include "controls/DialogKeys.h"
#include "controls/MessageBox.h"
#include "device/MouseSettings.h"
#include "pages/AdvancedSensorPageTemplate.h"
#include "pages/MainWindowLink.h"
#include "pages/MarkedTexts.h"
#include "pages/WritingScope.h"
#include "rules/SensorTuningCodes.h"
#include "rules/StoreRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>

namespace {

using namespace SensorTuningCodes;
using StoreRules::FlagByte;
using StoreRules::SetFeatureBit;

// The constructor refills the downshift list but not the smoothing list, whose items are used by
// index all the same. The build stops here if the template's texts and kSmoothingItems ever
// differ.
static_assert(SameTexts(AdvancedSensorPageTexts::kSmoothingListItems, kSmoothingItems));

} // namespace

CSupportDlg::CSupportDlg(QWidget* parent) : QWidget(parent) {
    using namespace AdvancedSensorPageIds;
    BuildDialog(this, kAdvancedSensorPageTemplate);
    m_motionSyncBox = FindControl<QCheckBox>(this, kMotionSync);
    m_motionJitterFilterBox = FindControl<QCheckBox>(this, kMotionJitterFilter);
    m_forceMaxSensorFpsBox = FindControl<QCheckBox>(this, kForceMaxSensorFps);
    m_angleSlider = FindControl<QSlider>(this, kAngleSlider);
    m_angleEdit = FindControl<QLineEdit>(this, kAngleEdit);
    m_downshiftList = FindControl<QComboBox>(this, kDownshiftList);
    m_smoothingList = FindControl<QComboBox>(this, kSmoothingList);

    m_downshiftList->clear();
    for (const char* item : kDownshiftItems)
        m_downshiftList->addItem(QCoreApplication::translate("SensorTuningCodes", item));
    m_downshiftList->setCurrentIndex(DownshiftIndexFromCode(0));
    m_smoothingList->setCurrentIndex(0);
    // Although hidden here, the box still takes part in loading and storing, so its feature bit
    // survives a trip through the page.
    m_motionJitterFilterBox->hide();
    m_forceMaxSensorFpsBox->show();
    {
        WritingScope writing(m_pageWriting);
        m_angleSlider->setRange(kAngleMin, kAngleMax);
        m_angleSlider->setTickInterval(1);
        m_angleSlider->setValue(0);
        m_angleEdit->setText(QStringLiteral("0"));
    }
    m_motionSyncBox->setChecked(false);

    // clicked, activated and the slider's actions, not toggled or value changes: the page's own writes are no edits.
    connect(m_motionSyncBox, &QCheckBox::clicked, this, &CSupportDlg::OnMotionSyncClicked);
    connect(m_motionJitterFilterBox, &QCheckBox::clicked, this, &CSupportDlg::OnMotionJitterFilterClicked);
    connect(m_forceMaxSensorFpsBox, &QCheckBox::clicked, this, &CSupportDlg::OnForceMaxSensorFpsClicked);
    // Every scroll of the slider stores its position, also one that leaves the handle where it was (a key at
    // the end of the scale, a click on the handle): a record value that the slider cannot show, such as -128,
    // then gives way to the one it shows. valueChanged would miss those.
    const auto scrolled = [this] {
        // Qt emits actionTriggered when the slider position is already new but value() is still
        // the old one, so value() would store the angle from before the scroll.
        OnAngleSliderMoved(m_angleSlider->sliderPosition());
    };
    connect(m_angleSlider, &QSlider::actionTriggered, this, scrolled);
    connect(m_angleSlider, &QSlider::sliderReleased, this, scrolled);
    connect(m_angleEdit, &QLineEdit::textChanged, this, &CSupportDlg::OnAngleTextChanged);
    connect(m_downshiftList, &QComboBox::activated, this, &CSupportDlg::OnTuningListChosen);
    connect(m_smoothingList, &QComboBox::activated, this, &CSupportDlg::OnTuningListChosen);
}

// Only reads the record. The flag bytes count as set at exactly 1, so a value such as 2 shows as
// unchecked, and the record keeps it until a handler or StoreToSettings writes that field.
void CSupportDlg::LoadFromSettings() {
    const MouseSettings& s = g_workSettings;
    m_motionSyncBox->setChecked(s.motionSync == 1);
    m_motionSync = m_motionSyncBox->isChecked();
    m_motionJitterFilterBox->setChecked((s.featureFlags & kMotionJitterFilterBit) != 0);
    m_forceMaxSensorFpsBox->setChecked(s.forceMaxSensorFps == 1);

    m_angle = AngleFromSetting(s.sensorAngleTuning);
    MoveAngleSlider(m_angle);
    SetAngleText(QString::number(m_angle));

    // Both lists are decoded from the one sensorTuning field.
    m_smoothingList->setCurrentIndex(SmoothingIndexOf(s.sensorTuning));
    m_downshiftList->setCurrentIndex(DownshiftIndexOf(s.sensorTuning));
}

void CSupportDlg::EnableControls(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_motionSyncBox, m_motionJitterFilterBox, m_forceMaxSensorFpsBox,
                                         m_angleSlider, m_angleEdit, m_downshiftList, m_smoothingList})
        control->setEnabled(enabled);
}

void CSupportDlg::StoreToSettings(MouseSettings& settings) {
    settings.motionSync = FlagByte(m_motionSyncBox->isChecked());
    SetFeatureBit(settings.featureFlags, kMotionJitterFilterBit, m_motionJitterFilterBox->isChecked());
    settings.forceMaxSensorFps = FlagByte(m_forceMaxSensorFpsBox->isChecked());
    // The slider's own value is used, not m_angle, so the stored angle is within kAngleMin to
    // kAngleMax whatever the edit box holds.
    settings.sensorAngleTuning = static_cast<int8_t>(m_angleSlider->value());
    // The tuning value already in the target record goes in along with both indexes, and the
    // result replaces it.
    settings.sensorTuning =
        ComposeSensorTuning(settings.sensorTuning, m_downshiftList->currentIndex(), m_smoothingList->currentIndex());
}

// A key that SwallowDialogKey takes ends here; the rest get the normal widget handling.
void CSupportDlg::keyPressEvent(QKeyEvent* event) {
    if (!SwallowDialogKey(event))
        QWidget::keyPressEvent(event);
}

void CSupportDlg::OnMotionSyncClicked(bool checked) {
    m_motionSync = checked;
    // The click also takes the angle box into its value. A box the user has just cleared, or begun with a
    // minus sign, holds no integer yet: say so and hand the box back, the angle keeps its value.
    if (const std::optional<int> angle = AngleFromText(m_angleEdit->text().toStdString())) {
        m_angle = *angle;
    } else {
        QString title = window() != nullptr ? window()->windowTitle() : QString();
        if (title.isEmpty())
            title = QGuiApplication::applicationDisplayName();
        //: Message when the sensor angle box holds no number
        ShowMessageBox(this, tr("Enter an integer."), title, QMessageBox::Ok);
        m_angleEdit->setFocus();
        m_angleEdit->selectAll();
    }
    // Runs on both paths: a box without an integer costs the user a message, but the motion sync
    // choice is still stored.
    g_workSettings.motionSync = FlagByte(m_motionSync);
    CheckForChanges();
}

void CSupportDlg::OnMotionJitterFilterClicked(bool checked) {
    SetFeatureBit(g_workSettings.featureFlags, kMotionJitterFilterBit, checked);
    CheckForChanges();
}

void CSupportDlg::OnForceMaxSensorFpsClicked(bool checked) {
    g_workSettings.forceMaxSensorFps = FlagByte(checked);
    CheckForChanges();
}

void CSupportDlg::OnAngleSliderMoved(int position) {
    if (m_pageWriting)
        return;
    m_angle = position;
    g_workSettings.sensorAngleTuning = static_cast<int8_t>(m_angle);
    const QString text = QString::number(m_angle);
    // Setting equal text would still move the cursor and drop the selection, so the box is left
    // alone when it already shows this number.
    if (m_angleEdit->text() != text)
        SetAngleText(text);
    CheckForChanges();
}

void CSupportDlg::OnAngleTextChanged(const QString& text) {
    if (m_pageWriting)
        return;
    const std::optional<int> angle = AngleFromText(text.toStdString());
    // Text such as a lone minus sign is a normal stage of typing, so it passes silently and the
    // record, m_angle and slider keep the last number.
    if (!angle)
        return;
    m_angle = *angle;
    g_workSettings.sensorAngleTuning = static_cast<int8_t>(m_angle);
    MoveAngleSlider(m_angle);
    const QString normalised = QString::number(m_angle);
    // Text that reads as 5 but is spelt differently is rewritten as "5". setText emits textChanged
    // again from inside this handler, and the guard at the top ends that nested call.
    if (text != normalised)
        SetAngleText(normalised);
    CheckForChanges();
}

// Serves both lists and ignores which one was used: the two choices share one field, so both
// current indexes are needed to rebuild it.
void CSupportDlg::OnTuningListChosen() {
    g_workSettings.sensorTuning = ComposeSensorTuning(g_workSettings.sensorTuning, m_downshiftList->currentIndex(),
                                                      m_smoothingList->currentIndex());
    CheckForChanges();
}

// textChanged is emitted during setText, so the scope has to be open before the call; otherwise
// the page's own text would be handled as typing.
void CSupportDlg::SetAngleText(const QString& text) {
    WritingScope writing(m_pageWriting);
    m_angleEdit->setText(text);
}

// setValue limits the position to the slider's range, so for an angle outside it the handle stops
// at the nearest end.
void CSupportDlg::MoveAngleSlider(int position) {
    WritingScope writing(m_pageWriting);
    m_angleSlider->setValue(position);
}
