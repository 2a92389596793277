#include "CMouseSet.h"

#include "ButtonMappingPageTemplate.h"
#include "DialogBuilder.h"

CMouseSet::CMouseSet(QWidget* parent) : QWidget(parent) {
    BuildDialog(this, kButtonMappingPageTemplate);
}

void CMouseSet::LoadFromSettings() {}

void CMouseSet::EnableControls(bool) {}
