#pragma once

#include <QWidget>

struct MouseSettings;

// The "Advanced Sensor" page: the sensor fine tuning.
class CSupportDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSupportDlg(QWidget* parent = nullptr);

    // Shows g_workSettings.
    void LoadFromSettings();
    void EnableControls(bool enabled);
    void StoreToSettings(MouseSettings& settings);
};
