#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
struct MouseSettings;

// The "Advanced Sensor" page: motion sync, the forced sensor frame rate, the angle tuning and the two tuning
// lists. The motion jitter filter has a box that stays hidden, so its bit passes through the page unchanged.
class CSupportDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSupportDlg(QWidget* parent = nullptr);

    // Shows g_workSettings.
    void LoadFromSettings();
    void EnableControls(bool enabled);
    void StoreToSettings(MouseSettings& settings);

    QCheckBox* MotionSyncBox() const { return m_motionSyncBox; }
    QCheckBox* MotionJitterFilterBox() const { return m_motionJitterFilterBox; }
    QCheckBox* ForceMaxSensorFpsBox() const { return m_forceMaxSensorFpsBox; }
    QSlider* AngleSlider() const { return m_angleSlider; }
    QLineEdit* AngleEdit() const { return m_angleEdit; }
    QComboBox* DownshiftList() const { return m_downshiftList; }
    QComboBox* SmoothingList() const { return m_smoothingList; }
    bool MotionSyncValue() const { return m_motionSync; }
    int AngleValue() const { return m_angle; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnMotionSyncClicked(bool checked);
    void OnMotionJitterFilterClicked(bool checked);
    void OnForceMaxSensorFpsClicked(bool checked);
    void OnAngleSliderMoved(int position);
    void OnAngleTextChanged(const QString& text);
    void OnTuningListChosen();

    // Writes the box without running the edit handling.
    void SetAngleText(const QString& text);
    void MoveAngleSlider(int position);

    QCheckBox* m_motionSyncBox = nullptr;
    QCheckBox* m_motionJitterFilterBox = nullptr;
    QCheckBox* m_forceMaxSensorFpsBox = nullptr;
    QSlider* m_angleSlider = nullptr;
    QLineEdit* m_angleEdit = nullptr;
    QComboBox* m_downshiftList = nullptr;
    QComboBox* m_smoothingList = nullptr;

    // Mirrors of the motion sync box and of the angle slider and box.
    bool m_motionSync = false;
    int m_angle = 0;
    // Set while the page itself writes the angle box or moves the slider: only the user's changes are edits.
    bool m_pageWriting = false;
};
