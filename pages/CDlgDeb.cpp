#include "CDlgDeb.h"

#include "ButtonsPageTemplate.h"
#include "DialogBuilder.h"
#include "MainWindowLink.h"
#include "MouseSettings.h"

#include <QCheckBox>

namespace {

void SetBit(uint8_t& flags, uint8_t bit, bool on) {
    flags = static_cast<uint8_t>(on ? (flags | bit) : (flags & ~bit));
}

} // namespace

CDlgDeb::CDlgDeb(QWidget* parent) : QWidget(parent) {
    BuildDialog(this, kButtonsPageTemplate);
    m_slamclick = FindControl<QCheckBox>(this, ButtonsPageIds::kSlamclickFilter);
    m_acknowledge = FindControl<QCheckBox>(this, ButtonsPageIds::kAcknowledge);

    m_slamclick->setChecked(true);

    // clicked, not toggled: only the user's clicks are edits; a load that ticks the boxes is not.
    connect(m_slamclick, &QCheckBox::clicked, this, &CDlgDeb::OnSlamclickClicked);
    connect(m_acknowledge, &QCheckBox::clicked, this, &CDlgDeb::OnAcknowledgeClicked);
}

void CDlgDeb::LoadFromSettings() {
    m_slamclick->setChecked((g_workSettings.featureFlags & kSlamclickFilterBit) != 0);
    m_acknowledged = g_workSettings.multiclickAcknowledged == 1 ? 1 : 0;
    m_acknowledge->setChecked(m_acknowledged != 0);
    m_acknowledge->setHidden(m_acknowledged != 0);
    EnableControls(m_acknowledged != 0);
}

void CDlgDeb::EnableControls(bool enabled) {
    m_multiclickUnlocked = enabled;
}

void CDlgDeb::StoreToSettings(MouseSettings& settings) {
    SetBit(settings.featureFlags, kSlamclickFilterBit, m_slamclick->isChecked());
    settings.multiclickAcknowledged = m_acknowledge->isChecked() ? 1 : 0;
}

void CDlgDeb::HideAcknowledgeBox() {
    m_acknowledge->hide();
}

void CDlgDeb::OnSlamclickClicked(bool checked) {
    SetBit(g_workSettings.featureFlags, kSlamclickFilterBit, checked);
    CheckForChanges();
}

void CDlgDeb::OnAcknowledgeClicked(bool checked) {
    m_acknowledged = checked ? 1 : 0;
    g_workSettings.multiclickAcknowledged = m_acknowledged != 0 ? 1 : 0;
    EnableControls(m_acknowledged != 0);
    CheckForChanges();
}
