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
    QT_TRANSLATE_NOOP("KeyName", "Left Button"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the mouse's own button); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Right Button"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the mouse's own button); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Middle Button"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the Backspace key); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Back"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Tab"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Clear"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Enter"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Pause"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Caps Lock"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Esc"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Space"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Page Up"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Page Down"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "End"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Home"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Left Arrow"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); keep the blank at the end; fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Up Arrow "),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Right Arrow"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Down Arrow"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Select"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Print"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Execute"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Print Screen"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (Insert); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Ins"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (Delete); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Del"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Help"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the Windows or Super key); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Left Window"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the Windows or Super key); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Right Window"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German) (the context menu key); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Application"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Num Lock"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Scroll Lock"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Left Shift"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Right Shift"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Left Control"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Right Control"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Left Alt"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Right Alt"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Browser Back"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Browser Forward"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Browser Refresh"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Volume Down"),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); keep the blank at the end; fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Volume Up "),
    //: A key name as printed on <language> keyboards (Ctrl -> Strg in German); fits 93 px
    QT_TRANSLATE_NOOP("KeyName", "Fn"),
};

} // namespace

QString KeyNameText(uint16_t vk) {
    const std::string name(VirtualKeyName(vk));
    if (name.empty())
        return {};
    return QCoreApplication::translate("KeyName", name.c_str());
}

std::span<const char* const> MarkedKeyNames() {
    return kMarkedKeyNames;
}
