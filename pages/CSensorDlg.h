#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

class CDhsStatic;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
struct MouseSettings;

// The "Basic" page: polling rate, lift-off distance, level count, angle snapping, the lift-off LED, and
// the editor of the four CPI stages. Choosing a stage writes the configuration to the mouse at once.
class CSensorDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStages = 4;
    enum Axis { AxisX = 0, AxisY = 1 };

    explicit CSensorDlg(QWidget* parent = nullptr);

    // Shows g_workSettings.
    void LoadFromSettings();
    void EnableControls(bool enabled);
    void StoreToSettings(MouseSettings& settings);
    // The mouse switched stages by itself: both records follow, nothing is sent.
    void OnDeviceStageChanged(uint8_t stage);
    // The polling button on the mouse: a code of the list selects its item and goes into both records
    // (so "APPLY" keeps its state); any other code changes nothing.
    void OnDevicePollingChanged(uint8_t code);

    // Edit boxes <- page values (only where the text differs), and the separate flag into its box.
    void RefreshControls();
    // Page values <- edit boxes and the separate flag. False when a box does not start with a number; the
    // user has been told, and that box and everything after it keep their previous values.
    bool ReadControls();
    // Rows for a level count, and the radio of the active stage.
    void ShowStageRows(int count, int stage);
    // The immediate write after a stage was chosen.
    void WriteSelectedStage();
    // A stage chosen from outside the page (the status icon's menu), as a click on its radio chooses it:
    // checked, written at once. True when the mouse now holds it as the active stage.
    bool SelectStage(int stage);

    uint32_t StageValue(int stage, Axis axis) const { return m_values[stage][axis]; }
    bool SeparateXY() const { return m_separate; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct StageControls {
        QRadioButton* radio = nullptr;
        QLabel* label = nullptr;
        CDhsStatic* swatch = nullptr;
        std::array<QLabel*, 2> axisLabel{};
        std::array<QSlider*, 2> slider{};
        std::array<QLineEdit*, 2> edit{};
    };
    enum class CommitBy { Focus, Enter, Background };

    void WireControls();
    // Which stage and axis an edit box belongs to; false for any other widget.
    bool FindEdit(const QObject* object, int& stage, Axis& axis) const;
    bool Linked() const;
    uint16_t& RecordField(MouseSettings& settings, int stage, Axis axis) const;
    void SetSliderPos(int stage, Axis axis, uint32_t cpi);
    // Sets a box's text; its edit-change step runs even when the text was already there.
    void SetEditText(int stage, Axis axis, const QString& text);
    void SetRadioChecks(int checkedStage);
    // Checks one radio and leaves the others as they are.
    void CheckRadioOnly(int stage);

    void OnPollingRateChosen(int index);
    void OnLiftOffChosen(int index);
    void OnCpiLevelsChosen(int index);
    void OnAngleSnappingClicked(bool checked);
    void OnDisableLedClicked(bool checked);
    void OnSeparateClicked();
    void OnEditChanged(int stage, Axis axis);
    void Commit(int stage, Axis axis, CommitBy by);
    void OnWheel(int stage, Axis axis, int delta);
    void OnSliderMoved(int stage, Axis axis, int position);
    void OnRadioClicked(int stage, bool checked);
    void OnStageLabelClicked(int stage);
    void ChooseStage(int stage);

    QComboBox* m_pollingRate = nullptr;
    QPushButton* m_checkPollingRate = nullptr;
    QCheckBox* m_angleSnapping = nullptr;
    QCheckBox* m_disableLed = nullptr;
    QComboBox* m_liftOff = nullptr;
    QComboBox* m_cpiLevels = nullptr;
    QCheckBox* m_separateBox = nullptr;
    QCheckBox* m_rippleControl = nullptr;
    std::array<StageControls, kStages> m_rows{};

    // The page values: X and Y of each stage, and the mirror of "X/Y Settings".
    std::array<std::array<uint32_t, 2>, kStages> m_values{};
    // The box the wheel last turned over, and what it has turned there short of a whole notch.
    int m_wheelStage = -1;
    Axis m_wheelAxis{};
    int m_wheelRemainder = 0;
    bool m_separate = false;
    // Set while the page writes or reads its own boxes, so that those writes are no edits.
    int m_exchanging = 0;
    // Set while the page hides or disables its own controls: Qt moves the focus then, the user did not.
    int m_rearranging = 0;
};
