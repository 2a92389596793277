#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;

// What "OK" of the "FIXED CPI" dialog leaves for the page; nothing else writes them.
extern uint32_t g_fixedCpiX;
extern uint32_t g_fixedCpiY;

// The "FIXED CPI" dialog of the Button Mapping page: asks for the X and Y CPI of a fixed-CPI button action.
// Starts at 400 x 400 each time, linked axes. Kept as the mouse's own tool does: the sliders are linear
// (position x 10), so they reach 14000 while the boxes take up to 30000.
class CFixedCPI : public QDialog {
    Q_OBJECT
public:
    explicit CFixedCPI(QWidget* parent = nullptr);
    ~CFixedCPI() override;

    // Values to the boxes and the separate flag to "X/Y Settings".
    void RefreshControls();
    // The boxes' texts to the values and "X/Y Settings" to the separate flag.
    void ReadControls();

    uint32_t XValue() const { return m_value[0]; }
    uint32_t YValue() const { return m_value[1]; }
    QCheckBox* SeparateBox() const { return m_separateBox; }
    QLineEdit* XEdit() const { return m_edit[0]; }
    QLineEdit* YEdit() const { return m_edit[1]; }
    QSlider* XSlider() const { return m_slider[0]; }
    QSlider* YSlider() const { return m_slider[1]; }
    QPushButton* OkButton() const { return m_ok; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Index 0 is X, 1 is Y; each axis's partner is the other index.
    void Commit(int axis);
    void SetSliderPosition(int axis, uint32_t position);
    void OnSliderMoved(int axis, int position);
    void OnSeparateClicked();
    void OnEnter();
    void OnOk();

    QCheckBox* m_separateBox = nullptr;
    QLineEdit* m_edit[2] = {};
    QSlider* m_slider[2] = {};
    QPushButton* m_ok = nullptr;
    uint32_t m_value[2] = {400, 400};
    // Mirrors "X/Y Settings": set means X and Y are edited separately.
    bool m_separate = false;
};
