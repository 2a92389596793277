#pragma once

#include <QWidget>

#include <array>
#include <map>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

// The "Button Mapping" page. Its choices go into the working settings as they are made, so it has no store step.
class CMouseSet : public QWidget {
    Q_OBJECT
public:
    explicit CMouseSet(QWidget* parent = nullptr);

    // Shows g_workSettings.
    void LoadFromSettings();
    void EnableControls(bool enabled);

    // A choice from the popup menu, for the entry the last row click (or the mode) selected.
    void OnMenuCommand(int commandId);

    // The entry of g_workSettings.button that the next menu choice writes.
    int SelectedEntry() const { return m_selectedEntry; }
    QMenu* Menu() const { return m_menu; }
    QMenu* CpiMenu() const { return m_cpiMenu; }
    QCheckBox* LeftHandedBox() const { return m_leftHandedBox; }
    QLabel* Row1Label() const { return m_row1Label; }
    // By control id, 1039 to 1044.
    QPushButton* RowButton(int controlId) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        QPushButton* button = nullptr;
        int entry = 0;
        bool wheel = false;
    };

    void BuildMenus();
    void OnRowClicked(size_t row);
    void OnLeftHandedClicked();
    void SetCaption(int entry, const QString& caption);

    std::array<Row, 6> m_rows{};
    QCheckBox* m_leftHandedBox = nullptr;
    QLabel* m_row1Label = nullptr;
    QMenu* m_menu = nullptr;
    QMenu* m_cpiMenu = nullptr;
    // Kept while it is out of the menu, so the wheel rows can lend it back to the button rows.
    QAction* m_fixedCpiAction = nullptr;
    std::map<int, QAction*> m_actions;
    int m_selectedEntry = 0;
    // Mirrors "Left-handed Mode".
    bool m_leftHanded = false;
};
