#pragma once

#include <QAction>
#include <QMenu>

// The menu item with a command id, looked for depth first, the way a user looks through the menu;
// nullptr when the menu does not offer it.
inline QAction* FindCommand(QMenu* menu, int id) {
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            if (QAction* found = FindCommand(sub, id))
                return found;
        } else if (action->data().toInt() == id) {
            return action;
        }
    }
    return nullptr;
}
