#pragma once

#include <QWidget>

class QCheckBox;
struct MouseSettings;

// The "Buttons" page: the click filters. The multiclick controls stay locked until the user has confirmed
// the notice in the acknowledgement box; once the mouse holds that confirmation, the box is not shown.
class CDlgDeb : public QWidget {
    Q_OBJECT
public:
    explicit CDlgDeb(QWidget* parent = nullptr);

    // Shows g_workSettings.
    void LoadFromSettings();
    // The lock of the multiclick controls; "Slamclick Filter" and the acknowledgement box are the main
    // window's to enable.
    void EnableControls(bool enabled);
    void StoreToSettings(MouseSettings& settings);

    void HideAcknowledgeBox();
    QCheckBox* SlamclickBox() const { return m_slamclick; }
    QCheckBox* AcknowledgeBox() const { return m_acknowledge; }
    // What the last EnableControls call left the multiclick controls at.
    bool MulticlickUnlocked() const { return m_multiclickUnlocked; }

private:
    void OnSlamclickClicked(bool checked);
    void OnAcknowledgeClicked(bool checked);

    QCheckBox* m_slamclick = nullptr;
    QCheckBox* m_acknowledge = nullptr;
    // Mirrors the acknowledgement box.
    int m_acknowledged = 0;
    bool m_multiclickUnlocked = false;
};
