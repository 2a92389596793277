#pragma once

#include <QWidget>

struct MouseSettings;

// The "Basic" page: polling rate, lift-off distance and the CPI stages.
class CSensorDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSensorDlg(QWidget* parent = nullptr);

    // Shows g_workSettings.
    void LoadFromSettings();
    void EnableControls(bool enabled);
    void StoreToSettings(MouseSettings& settings);
};
