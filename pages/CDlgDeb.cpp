#include "pages/CDlgDeb.h"

#include "controls/DialogBuilder.h"
#include "controls/DialogKeys.h"
#include "device/MouseSettings.h"
#include "pages/ButtonsPageTemplate.h"
#include "pages/MainWindowLink.h"
#include "pages/WritingScope.h"
#include "rules/StoreRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>

namespace {

using namespace MulticlickRows;
using StoreRules::FlagByte;
using StoreRules::SetFeatureBit;

// The mode names are wider than the list's text field; the start of a name tells them apart, its end does not.
void ShowTextStart(QComboBox* list) {
    if (QLineEdit* text = list->lineEdit())
        text->setCursorPosition(0);
}

const MulticlickRow& RowOf(int row) {
    return kRows[static_cast<size_t>(row)];
}

bool HasSpdtList(int row) {
    return RowOf(row).spdtId != kNoSpdtList;
}

} // namespace

CDlgDeb::CDlgDeb(QWidget* parent) : QWidget(parent) {
    BuildDialog(this, kButtonsPageTemplate);
    m_slamclick = FindControl<QCheckBox>(this, ButtonsPageIds::kSlamclickFilter);
    m_acknowledge = FindControl<QCheckBox>(this, ButtonsPageIds::kAcknowledge);
    m_values.fill(kDefaultValue);

    for (int row = 0; row < kRowCount; ++row) {
        RowControls& controls = m_rows[static_cast<size_t>(row)];
        controls.slider = FindControl<QSlider>(this, RowOf(row).sliderId);
        controls.edit = FindControl<QLineEdit>(this, RowOf(row).editId);
        controls.slider->setRange(kMinValue, kMaxValue);
        controls.slider->setTickInterval(1);
        MoveRowSlider(row, kDefaultValue);
        if (HasSpdtList(row)) {
            controls.spdt = FindControl<QComboBox>(this, RowOf(row).spdtId);
            // Typed text must never grow the list: only the three modes exist.
            controls.spdt->setInsertPolicy(QComboBox::NoInsert);
            for (const char* item : kSpdtItems)
                controls.spdt->addItem(QCoreApplication::translate("MulticlickRules", item));
            controls.spdt->setCurrentIndex(kSpdtOffIndex);
        }
    }
    m_slamclick->setChecked(true);
    m_acknowledge->setChecked(false);
    m_acknowledge->show();
    // Nothing is acknowledged yet, so the multiclick controls start locked.
    EnableControls(false);

    // clicked and activated, not toggled or index changes: only the user's choices are edits; a load is not.
    connect(m_slamclick, &QCheckBox::clicked, this, &CDlgDeb::OnSlamclickClicked);
    connect(m_acknowledge, &QCheckBox::clicked, this, &CDlgDeb::OnAcknowledgeClicked);
    for (int row = 0; row < kRowCount; ++row) {
        const RowControls& controls = m_rows[static_cast<size_t>(row)];
        // Every scroll stores the position, also one that leaves the handle where it was (a key at the end of
        // the scale, a click on the handle), so that a byte the row cannot show gives way to the one it shows.
        const auto scrolled = [this, row] {
            OnSliderMoved(row, Slider(row)->sliderPosition());
        };
        connect(controls.slider, &QSlider::actionTriggered, this, scrolled);
        connect(controls.slider, &QSlider::sliderReleased, this, scrolled);
        connect(controls.edit, &QLineEdit::textChanged, this,
                [this, row](const QString& text) { OnEditChanged(row, text); });
        if (controls.spdt != nullptr)
            connect(controls.spdt, &QComboBox::activated, this, [this, row](int index) { OnSpdtChosen(row, index); });
    }
}

void CDlgDeb::LoadFromSettings() {
    WritingScope writing(m_textWriting);
    m_slamclick->setChecked((g_workSettings.featureFlags & kSlamclickFilterBit) != 0);
    m_acknowledged = g_workSettings.multiclickAcknowledged == 1;
    m_acknowledge->setChecked(m_acknowledged);
    m_acknowledge->setHidden(m_acknowledged);

    for (int row = 0; row < kRowCount; ++row) {
        const uint8_t stored = FilterByte(g_workSettings, row);
        if (QComboBox* spdt = SpdtList(row)) {
            spdt->setCurrentIndex(SpdtIndexFromByte(stored));
            ShowTextStart(spdt);
        }
        m_values[static_cast<size_t>(row)] = ValueFromByte(stored, HasSpdtList(row));
        MoveRowSlider(row, Value(row));
        SetRowText(row, Value(row));
    }
    EnableControls(m_acknowledged);
}

void CDlgDeb::EnableControls(bool enabled) {
    for (const RowControls& controls : m_rows) {
        // A switch mode takes the place of the filter value, so its row has nothing to edit.
        const bool valueEditable = enabled && (controls.spdt == nullptr || controls.spdt->currentIndex() == 0);
        controls.slider->setEnabled(valueEditable);
        controls.edit->setEnabled(valueEditable);
        if (controls.spdt != nullptr)
            controls.spdt->setEnabled(enabled);
    }
    m_multiclickUnlocked = enabled;
}

void CDlgDeb::StoreToSettings(MouseSettings& settings) {
    SetFeatureBit(settings.featureFlags, kSlamclickFilterBit, m_slamclick->isChecked());
    settings.multiclickAcknowledged = FlagByte(m_acknowledge->isChecked());
    for (int row = 0; row < kRowCount; ++row) {
        const int position = Slider(row)->value();
        const QComboBox* spdt = SpdtList(row);
        FilterByte(settings, row) =
            spdt != nullptr ? ByteFromSpdt(spdt->currentIndex(), position) : static_cast<uint8_t>(position);
    }
}

void CDlgDeb::HideAcknowledgeBox() {
    m_acknowledge->hide();
}

void CDlgDeb::keyPressEvent(QKeyEvent* event) {
    if (!SwallowDialogKey(event))
        QWidget::keyPressEvent(event);
}

void CDlgDeb::OnSlamclickClicked(bool checked) {
    SetFeatureBit(g_workSettings.featureFlags, kSlamclickFilterBit, checked);
    CheckForChanges();
}

void CDlgDeb::OnAcknowledgeClicked(bool checked) {
    m_acknowledged = checked;
    g_workSettings.multiclickAcknowledged = FlagByte(m_acknowledged);
    // Unticking locks the controls again; the values they hold stay.
    EnableControls(m_acknowledged);
    CheckForChanges();
}

void CDlgDeb::OnSpdtChosen(int row, int index) {
    ShowTextStart(SpdtList(row));
    if (index != kSpdtOffIndex) {
        // The row's value waits at the default while the mode replaces it.
        m_values[static_cast<size_t>(row)] = kDefaultValue;
        MoveRowSlider(row, kDefaultValue);
        SetRowText(row, kDefaultValue);
    }
    FilterByte(g_workSettings, row) = ByteFromSpdt(index, Slider(row)->value());
    EnableControls(AcknowledgeTicked());
    CheckForChanges();
}

void CDlgDeb::OnSliderMoved(int row, int position) {
    if (m_sliderWriting)
        return;
    m_values[static_cast<size_t>(row)] = position;
    FilterByte(g_workSettings, row) = static_cast<uint8_t>(position);
    SetRowText(row, position);
    CheckForChanges();
}

void CDlgDeb::OnEditChanged(int row, const QString& text) {
    if (m_textWriting)
        return;
    const std::optional<int> value = ValueFromText(text.toStdString());
    if (!value)
        return;
    m_values[static_cast<size_t>(row)] = *value;
    MoveRowSlider(row, *value);
    FilterByte(g_workSettings, row) = static_cast<uint8_t>(*value);
    // Only a text that reads differently is rewritten, so the cursor stays where the user types.
    if (text != QString::number(*value))
        SetRowText(row, *value);
    CheckForChanges();
}

bool CDlgDeb::AcknowledgeTicked() const {
    return m_acknowledge->isChecked();
}

void CDlgDeb::SetRowText(int row, int value) {
    WritingScope writing(m_textWriting);
    Edit(row)->setText(QString::number(value));
}

void CDlgDeb::MoveRowSlider(int row, int value) {
    WritingScope writing(m_sliderWriting);
    Slider(row)->setValue(value);
}

uint8_t& CDlgDeb::FilterByte(MouseSettings& settings, int row) const {
    return settings.button[RowOf(row).buttonIndex].multiclickFilter;
}
