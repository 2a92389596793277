#pragma once

#include <QWidget>

// The "Button Mapping" page. Its choices go into the working settings as they are made, so it has no store step.
class CMouseSet : public QWidget {
    Q_OBJECT
public:
    explicit CMouseSet(QWidget* parent = nullptr);

    // Shows g_workSettings.
    void LoadFromSettings();
    void EnableControls(bool enabled);
};
