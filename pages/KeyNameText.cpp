#include "pages/KeyNameText.h"

#include "rules/KeyTables.h"

#include <QCoreApplication>

#include <array>
#include <string>

namespace {

// The names of rules/KeyTables.cpp that hold words, for lupdate to collect. The key dialog's label is
// 93 px wide; a caption on the "Button Mapping" page has more room.
constexpr std::array kMarkedKeyNames{
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the mouse's own button); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Left Button"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the mouse's own button); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Right Button"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the mouse's own button); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Middle Button"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the Backspace key); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Back"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Tab"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Clear"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Enter"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Pause"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Caps Lock"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Esc"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Space"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Page Up"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Page Down"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "End"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Home"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Left Arrow"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); keep the blank at the end; fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Up Arrow "),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Right Arrow"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Down Arrow"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Select"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Print"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Execute"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Print Screen"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (Insert); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Ins"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (Delete); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Del"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Help"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the Windows or Super key); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Left Window"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the Windows or Super key); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Right Window"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the context menu key); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Application"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Num Lock"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Scroll Lock"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Left Shift"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Right Shift"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Left Control"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Right Control"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Left Alt"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Right Alt"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Browser Back"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Browser Forward"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Browser Refresh"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Volume Down"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); keep the blank at the end; fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Volume Up "),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyTables", "Fn"),
};

} // namespace

QString KeyNameText(uint16_t vk) {
    const std::string name(VirtualKeyName(vk));
    if (name.empty())
        return {};
    return QCoreApplication::translate("KeyTables", name.c_str());
}

std::span<const char* const> MarkedKeyNames() {
    return kMarkedKeyNames;
}
