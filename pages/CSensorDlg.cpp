#include "CSensorDlg.h"

#include "BasicPageTemplate.h"
#include "DialogBuilder.h"
#include "MouseSettings.h"

CSensorDlg::CSensorDlg(QWidget* parent) : QWidget(parent) {
    BuildDialog(this, kBasicPageTemplate);
}

void CSensorDlg::LoadFromSettings() {}

void CSensorDlg::EnableControls(bool) {}

void CSensorDlg::StoreToSettings(MouseSettings&) {}
