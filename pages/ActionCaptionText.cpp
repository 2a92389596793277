#include "pages/ActionCaptionText.h"

#include "pages/KeyNameText.h"
#include "rules/ButtonActions.h"
#include "rules/KeyTables.h"

#include <QCoreApplication>

#include <string>
#include <string_view>

namespace {

constexpr char kContext[] = "ButtonActions";

// A keyboard-key caption is one modifier's prefix, or none, before the key's name: the prefix as the
// rules write it and the same caption as a sentence around the translated key name.
QString WithModifier(std::string_view englishPrefix, const QString& key) {
    if (englishPrefix == "Shift+")
        //: Caption of a button that presses Shift and a key, %1 the key's name; Shift as printed on
        //: <language> keyboards (Ctrl -> Strg in German)
        return QCoreApplication::translate("ButtonActions", "Shift+%1").arg(key);
    if (englishPrefix == "Ctrl+")
        //: Caption of a button that presses Ctrl and a key, %1 the key's name; Ctrl as printed on
        //: <language> keyboards (Ctrl -> Strg in German)
        return QCoreApplication::translate("ButtonActions", "Ctrl+%1").arg(key);
    if (englishPrefix == "Win+")
        //: Caption of a button that presses the Windows (Super) key and a key, %1 the key's name; Win as
        //: printed on <language> keyboards (Ctrl -> Strg in German)
        return QCoreApplication::translate("ButtonActions", "Win+%1").arg(key);
    if (englishPrefix == "Alt+")
        //: Caption of a button that presses Alt and a key, %1 the key's name; Alt as printed on
        //: <language> keyboards (Ctrl -> Strg in German)
        return QCoreApplication::translate("ButtonActions", "Alt+%1").arg(key);
    return QString::fromStdString(std::string(englishPrefix)) + key;
}

} // namespace

QString ActionText(const char* english) {
    if (english == nullptr || english[0] == '\0')
        return {};
    return QCoreApplication::translate(kContext, english);
}

QString FixedCpiCaptionText(uint32_t x, uint32_t y) {
    if (x == y)
        //: Caption of a button that switches to a fixed CPI, %1 the CPI; fits a 198 px wide button
        return QCoreApplication::translate("ButtonActions", "CPI: %1").arg(x);
    //: Caption of a button that switches to a fixed CPI, X and Y apart; fits a 198 px wide button
    return QCoreApplication::translate("ButtonActions", "X: %1, Y: %2").arg(QString::number(x), QString::number(y));
}

std::optional<QString> ActionCaptionText(const ButtonEntry& entry) {
    const std::optional<std::string> english = ActionCaption(entry);
    if (!english)
        return std::nullopt;
    switch (static_cast<ActionKind>(entry.actionType)) {
    case ActionKind::KeyboardKey: {
        // ActionCaption named the key in g_lastVirtualKey; what stands before its name is the prefix.
        const std::string_view name = VirtualKeyName(g_lastVirtualKey);
        const std::string_view caption(*english);
        if (!caption.ends_with(name))
            return QString::fromStdString(*english);
        return WithModifier(caption.substr(0, caption.size() - name.size()), KeyNameText(g_lastVirtualKey));
    }
    case ActionKind::FixedCpi:
        return FixedCpiCaptionText(entry.param1, entry.param2);
    default:
        return ActionText(english->c_str());
    }
}
