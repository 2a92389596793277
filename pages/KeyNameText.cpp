/*
 * Looks up a key code's English name and translates it for display.
 */
#include "pages/KeyNameText.h"

#include "rules/KeyTables.h"

#include <QCoreApplication>

#include <string>

QString KeyNameText(uint16_t vk) {
    const std::string name(VirtualKeyName(vk));
    if (name.empty())
        return {};
    // Without a matching translation, the English name comes back.
    return QCoreApplication::translate("KeyTables", name.c_str());
}
