#include "CSupportDlg.h"

#include "AdvancedSensorPageTemplate.h"
#include "DialogBuilder.h"
#include "MouseSettings.h"

CSupportDlg::CSupportDlg(QWidget* parent) : QWidget(parent) {
    BuildDialog(this, kAdvancedSensorPageTemplate);
}

void CSupportDlg::LoadFromSettings() {}

void CSupportDlg::EnableControls(bool) {}

void CSupportDlg::StoreToSettings(MouseSettings&) {}
