#include "pages/CMouseSet.h"

#include "controls/DialogBuilder.h"
#include "controls/ModalDialog.h"
#include "device/MouseSettings.h"
#include "pages/ActionCaptionText.h"
#include "pages/ButtonMappingPageTemplate.h"
#include "pages/CFixedCPI.h"
#include "pages/CKeyboard.h"
#include "pages/MainWindowLink.h"
#include "rules/ButtonActions.h"
#include "rules/KeyTables.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

namespace Ids = ButtonMappingPageIds;

struct RowLayout {
    int buttonId;
    int entry; // row 1's entry follows the mode
    bool wheel;
};

// The position here is the index into m_rows. Row 1 must stay first, because index 0 is what marks
// the row that follows the mode.
constexpr std::array<RowLayout, 6> kRowLayout{{
    {Ids::kRow1Button, kSlotRight, false},
    {Ids::kMiddleButton, kSlotMiddle, false},
    {Ids::kForwardButton, kSlotForward, false},
    {Ids::kBackButton, kSlotBack, false},
    {Ids::kWheelUpButton, kSlotWheelUp, true},
    {Ids::kWheelDownButton, kSlotWheelDown, true},
}};

// The first row's label, under the template's context: "Right Button" is the template's own text.
QString LeftButtonText() {
    //: Label of the first row in left-handed mode: the mouse's left button; fits 63 px
    return QCoreApplication::translate("ButtonMappingPage", "Left Button");
}

QString RightButtonText() {
    return QCoreApplication::translate("ButtonMappingPage", "Right Button");
}

constexpr int kLeftEntry = kSlotLeft;
constexpr int kRightEntry = kSlotRight;

// "FIXED CPI" for a wheel direction makes no sense to the mouse, so the wheel rows never offer it.
void RemoveCommand(QMenu* menu, QAction* action) {
    // actions() returns a copy of the list, so removing during the loop is fine. Removal does not
    // delete the action: the page is its parent.
    for (QAction* item : menu->actions()) {
        if (item == action)
            menu->removeAction(action);
        else if (QMenu* sub = item->menu())
            RemoveCommand(sub, action);
    }
}

// A submenu lists its actions in the order of the actions table.
QMenu* BuildSubmenu(QMenu* root, const QString& title, ActionMenu group, const std::map<int, QAction*>& actions) {
    auto* submenu = new QMenu(title, root);
    for (const AssignableAction& action : AssignableActions()) {
        if (action.menu == group)
            submenu->addAction(actions.at(action.commandId));
    }
    return submenu;
}

} // namespace

CMouseSet::CMouseSet(QWidget* parent) : QWidget(parent) {
    BuildDialog(this, kButtonMappingPageTemplate);
    m_leftHandedBox = FindControl<QCheckBox>(this, Ids::kLeftHanded);
    m_row1Label = FindControl<QLabel>(this, Ids::kRow1Label);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        row.button = FindControl<QPushButton>(this, kRowLayout[i].buttonId);
        row.entry = kRowLayout[i].entry;
        row.wheel = kRowLayout[i].wheel;
        connect(row.button, &QPushButton::clicked, this, [this, i] { OnRowClicked(i); });
    }
    // clicked comes from the user only, so the setChecked calls here and in LoadFromSettings never
    // swap the buttons' settings.
    connect(m_leftHandedBox, &QCheckBox::clicked, this, &CMouseSet::OnLeftHandedClicked);

    BuildMenus();
    m_selectedEntry = 0;
    m_leftHanded = false;
    m_leftHandedBox->setChecked(false);
}

void CMouseSet::BuildMenus() {
    m_menu = new QMenu(this);
    for (const AssignableAction& action : AssignableActions()) {
        auto* item = new QAction(ActionText(action.menuText), this);
        item->setData(action.commandId);
        const int id = action.commandId;
        connect(item, &QAction::triggered, this, [this, id] { OnMenuCommand(id); });
        m_actions[id] = item;
    }
    m_fixedCpiAction = m_actions.at(ActionCommand::FixedCpi);

    //: Submenu of the button actions: the mouse's own clicks and wheel steps
    m_menu->addMenu(BuildSubmenu(m_menu, tr("MOUSE"), ActionMenu::Mouse, m_actions));
    m_menu->addAction(m_actions.at(ActionCommand::KeyboardKey));
    //: Submenu of the button actions that change the CPI (counts per inch)
    m_cpiMenu = BuildSubmenu(m_menu, tr("CPI"), ActionMenu::Cpi, m_actions);
    m_menu->addMenu(m_cpiMenu);
    //: Submenu of the button actions that are media and launch keys
    m_menu->addMenu(BuildSubmenu(m_menu, tr("MEDIA"), ActionMenu::Media, m_actions));
    m_menu->addAction(m_actions.at(ActionCommand::Disable));
}

QPushButton* CMouseSet::RowButton(int controlId) const {
    for (const Row& row : m_rows) {
        if (ControlIdOf(row.button) == controlId)
            return row.button;
    }
    return nullptr;
}

void CMouseSet::LoadFromSettings() {
    const bool leftHanded = IsLeftHanded(g_workSettings);
    m_leftHanded = leftHanded;
    m_leftHandedBox->setChecked(leftHanded);
    m_selectedEntry = leftHanded ? kLeftEntry : kRightEntry;
    m_row1Label->setText(leftHanded ? LeftButtonText() : RightButtonText());

    for (size_t i = 0; i < m_rows.size(); ++i) {
        const int entry = i == 0 ? m_selectedEntry : m_rows[i].entry;
        // Kept as the mouse's own tool does: a combination the tool never assigns has no caption, and the
        // button keeps what it showed before.
        if (const std::optional<QString> caption = ActionCaptionText(g_workSettings.button[entry]))
            m_rows[i].button->setText(*caption);
    }
}

void CMouseSet::EnableControls(bool enabled) {
    m_leftHandedBox->setEnabled(enabled);
    for (const Row& row : m_rows)
        row.button->setEnabled(enabled);
}

// The entry is recorded before the menu opens: popup() returns at once and the choice reaches
// OnMenuCommand later.
void CMouseSet::OnRowClicked(size_t index) {
    const Row& row = m_rows[index];
    m_selectedEntry = index == 0 ? (m_leftHandedBox->isChecked() ? kLeftEntry : kRightEntry) : row.entry;
    // The submenu's size stands in for whether "FIXED CPI" is present, which works while the
    // submenu has at most one other action. With one other, a wheel row takes the size from 2 to
    // 1, the next button row brings it back to 2, and further button rows add nothing.
    if (row.wheel)
        RemoveCommand(m_menu, m_fixedCpiAction);
    else if (m_cpiMenu->actions().size() < 2)
        m_cpiMenu->addAction(m_fixedCpiAction);
    m_menu->popup(row.button->mapToGlobal(QPoint(0, row.button->height())));
}

// Row 1 answers to both the left and the right entry, since it shows whichever of them the mode
// selects.
void CMouseSet::SetCaption(int entry, const QString& caption) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const bool target = i == 0 ? (entry == kLeftEntry || entry == kRightEntry) : m_rows[i].entry == entry;
        if (target)
            m_rows[i].button->setText(caption);
    }
}

void CMouseSet::OnMenuCommand(int commandId) {
    const AssignableAction* action = FindAssignableAction(commandId);
    if (action == nullptr)
        return;
    ButtonEntry& entry = g_workSettings.button[static_cast<size_t>(m_selectedEntry)];
    if (commandId == ActionCommand::KeyboardKey) {
        CKeyboard dialog(this);
        if (RunModalDialog(dialog) == QDialog::Accepted && !g_keyText.empty()) {
            SetCaption(m_selectedEntry, QString::fromStdString(g_keyText));
            EncodeKeyAssignment(entry, g_lastVirtualKey, g_keyModifiers);
        }
    } else if (commandId == ActionCommand::FixedCpi) {
        CFixedCPI dialog(this);
        if (RunModalDialog(dialog) == QDialog::Accepted) {
            SetCaption(m_selectedEntry, FixedCpiCaptionText(g_fixedCpiX, g_fixedCpiY));
            AssignFixedCpi(entry, g_fixedCpiX, g_fixedCpiY);
        }
    } else {
        AssignAction(entry, *action);
        SetCaption(m_selectedEntry, ActionText(action->caption));
    }
    CheckForChanges();
}

void CMouseSet::OnLeftHandedClicked() {
    m_leftHanded = m_leftHandedBox->isChecked();
    // Row 1's caption stays: the action it names moves to the entry that row 1 now edits.
    if (m_leftHanded) {
        m_selectedEntry = kLeftEntry;
        m_row1Label->setText(LeftButtonText());
        SetLeftHanded(g_workSettings, true);
    } else {
        m_selectedEntry = kRightEntry;
        m_row1Label->setText(RightButtonText());
        SetLeftHanded(g_workSettings, false);
    }
    CheckForChanges();
    m_leftHandedBox->setChecked(m_leftHanded);
}

void CMouseSet::keyPressEvent(QKeyEvent* event) {
    // Esc would travel on to the main window and close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // The base class ignores ordinary keys, which lets them travel on to the parent widget.
    QWidget::keyPressEvent(event);
}
