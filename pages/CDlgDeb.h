#pragma once

#include "pages/MulticlickRows.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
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
    // Whether the last enable rule unlocked the multiclick controls (the switch-mode lists follow it alone).
    bool MulticlickUnlocked() const { return m_multiclickUnlocked; }

    // The controls of one filter row; SpdtList is nullptr for the rows without a switch-mode list.
    QSlider* Slider(int row) const { return m_rows[static_cast<size_t>(row)].slider; }
    QLineEdit* Edit(int row) const { return m_rows[static_cast<size_t>(row)].edit; }
    QComboBox* SpdtList(int row) const { return m_rows[static_cast<size_t>(row)].spdt; }
    int Value(int row) const { return m_values[static_cast<size_t>(row)]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct RowControls {
        QSlider* slider = nullptr;
        QLineEdit* edit = nullptr;
        QComboBox* spdt = nullptr;
    };

    void OnSlamclickClicked(bool checked);
    void OnAcknowledgeClicked(bool checked);
    void OnSpdtChosen(int row, int index);
    void OnSliderMoved(int row, int position);
    void OnEditChanged(int row, const QString& text);

    bool AcknowledgeTicked() const;
    // Writes a row's box or slider without it counting as the user's edit.
    void SetRowText(int row, int value);
    void MoveRowSlider(int row, int value);
    uint8_t& FilterByte(MouseSettings& settings, int row) const;

    QCheckBox* m_slamclick = nullptr;
    QCheckBox* m_acknowledge = nullptr;
    std::array<RowControls, MulticlickRows::kRowCount> m_rows{};
    // One per row, 0-25; what the sliders and boxes show.
    std::array<int, MulticlickRows::kRowCount> m_values{};
    // Mirrors the acknowledgement box.
    bool m_acknowledged = false;
    // Set while the page itself writes text into one of the edit boxes: the edit handling then does nothing.
    bool m_textWriting = false;
    // The same for the page's own slider moves, which are no scroll by the user.
    bool m_sliderWriting = false;
    bool m_multiclickUnlocked = false;
};
