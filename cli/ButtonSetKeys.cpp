#include "cli/ButtonSetKeys.h"

#include "cli/SetKeyParsing.h"
#include "rules/ButtonActions.h"
#include "rules/CpiRules.h"
#include "rules/KeyTables.h"
#include "rules/StoreRules.h"

#include <QCoreApplication>
#include <array>
#include <string_view>
#include <vector>

namespace ButtonSetKeys {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(vexilctl)
};

// Relies on the slot order: every index from kSlotWheelUp upward counts as wheel.
bool IsWheel(const SetKey& key) {
    return key.index >= kSlotWheelUp;
}

// Plain keys before the keypad's, so that "1" or "-" names the key of the main block.
uint16_t FindVirtualKey(const QString& name) {
    std::vector<uint16_t> order;
    // Every code the key table can name: virtual-key codes are one byte.
    for (uint16_t vk = 1; vk <= 0xFF; ++vk) {
        // Keypad codes are held back here because the next loop appends them; taking them in both
        // would list them twice.
        if ((vk < VirtualKey::Keypad0 || vk > VirtualKey::KeypadLast) && IsCapturableKey(vk))
            order.push_back(vk);
    }
    for (uint16_t vk = VirtualKey::Keypad0; vk <= VirtualKey::KeypadLast; ++vk)
        order.push_back(vk);
    // The strict pass covers every code before the loose one starts, so a loose match early in the
    // order cannot hide an exact match further down.
    for (bool loose : {false, true}) {
        for (uint16_t vk : order) {
            const std::string_view keyName = VirtualKeyName(vk);
            if (keyName.empty())
                continue;
            const QString text = QString::fromUtf8(keyName.data(), static_cast<qsizetype>(keyName.size()));
            const bool same =
                loose ? SameName(name, text) : name.trimmed().compare(text.trimmed(), Qt::CaseInsensitive) == 0;
            if (same)
                return vk;
        }
    }
    // The search starts at 1, which leaves 0 free to mean that no key has this name.
    return 0;
}

// "key:ctrl+shift+A": the modifiers in front, each ending in '+', then a name of the key table.
bool ParseKeyAssignment(const QString& text, ButtonEntry& entry) {
    struct Prefix {
        const char* text;
        uint8_t bit;
    };
    constexpr std::array<Prefix, 4> kPrefixes{{{"ctrl+", KeyModifier::Ctrl},
                                               {"shift+", KeyModifier::Shift},
                                               {"win+", KeyModifier::Win},
                                               {"alt+", KeyModifier::Alt}}};
    QString rest = text;
    uint8_t modifiers = 0;
    // Passes repeat until one strips nothing, so modifiers may come in any order. With
    // "shift+ctrl+A" the first pass removes only "shift+", since "ctrl+" was tried before it; the
    // second removes "ctrl+", and the third finds nothing and leaves "A". A repeated modifier just
    // sets its bit again.
    for (bool found = true; found;) {
        found = false;
        for (const Prefix& prefix : kPrefixes) {
            const QString p = Latin(prefix.text);
            // "ctrl++" is Ctrl with the "+" key: a prefix needs a name after it.
            if (rest.size() > p.size() && rest.startsWith(p, Qt::CaseInsensitive)) {
                rest = rest.mid(p.size());
                modifiers |= prefix.bit;
                found = true;
            }
        }
    }
    const uint16_t vk = FindVirtualKey(rest);
    if (vk == 0)
        return false;
    EncodeKeyAssignment(entry, vk, modifiers);
    return true;
}

} // namespace

bool ApplyLeftHanded(const SetKey&, const SetValue& value, MouseSettings& s, QString*) {
    StoreRules::StoreLeftHanded(s, value.number != 0);
    return true;
}

QString ActionValues(const SetKey& key) {
    QStringList values;
    for (const AssignableAction& action : AssignableActions()) {
        if (action.HasFixedCodes())
            values << DashedName(Latin(action.menuText));
    }
    if (!IsWheel(key))
        values << QStringLiteral("fixed-cpi:X[xY]");
    values << QStringLiteral("key:[ctrl+][shift+][win+][alt+]NAME");
    return values.join(QLatin1Char('|'));
}

bool ParseAction(const SetKey& key, const QString& text, SetValue& value, QStringList& notes, QString* problem) {
    const QString trimmed = text.trimmed();
    const QString fixedCpi = QStringLiteral("fixed-cpi:");
    const QString keyPrefix = QStringLiteral("key:");
    if (trimmed.startsWith(fixedCpi, Qt::CaseInsensitive)) {
        uint32_t x = 0;
        uint32_t y = 0;
        if (IsWheel(key)) {
            //: A problem of 'vexilctl set': %1 the key (button.wheelUp), %2 the values it takes. FIXED CPI is the
            //: action's name in the window.
            *problem = Text::tr("%1: FIXED CPI is not offered for the wheel; %1 takes %2")
                           .arg(KeyName(key), ActionValues(key));
            return false;
        }
        if (!ParseCpiPair(key, trimmed.mid(fixedCpi.size()), &RoundFixedCpi, x, y, notes)) {
            //: A problem of 'vexilctl set': keep fixed-cpi, X and XxY (what is typed); %2..%3 the range.
            *problem = Text::tr("%1: fixed-cpi takes X or XxY, %2..%3 (steps of 10)")
                           .arg(KeyName(key))
                           .arg(kMinCpi)
                           .arg(kMaxCpi);
            return false;
        }
        AssignFixedCpi(value.action, x, y);
        return true;
    }
    if (trimmed.startsWith(keyPrefix, Qt::CaseInsensitive)) {
        if (ParseKeyAssignment(trimmed.mid(keyPrefix.size()), value.action))
            return true;
        //: A problem of 'vexilctl set': keep key:, [ctrl+][shift+][win+][alt+] and the key names (what is typed).
        *problem = Text::tr("%1: '%2' names no key; key: takes [ctrl+][shift+][win+][alt+] and a key name "
                            "such as A, F5, Space, Page-Up, Left-Shift or Volume-Up")
                       .arg(KeyName(key), trimmed.mid(keyPrefix.size()));
        return false;
    }
    for (const AssignableAction& action : AssignableActions()) {
        if (action.HasFixedCodes() && SameName(trimmed, Latin(action.menuText))) {
            AssignAction(value.action, action);
            return true;
        }
    }
    return Refuse(key, problem);
}

bool ApplyAction(const SetKey& key, const SetValue& value, MouseSettings& s, QString* problem) {
    // The window edits the left button's entry only in left-handed mode and the right button's only outside
    // it; the other one clicks left.
    const bool leftHanded = IsLeftHanded(s);
    if (key.index == kSlotLeft && !leftHanded) {
        //: A problem of 'vexilctl set': LEFT CLICK is the action's name in the window; keep leftHanded=on as typed.
        *problem = Text::tr("%1: the left button clicks LEFT CLICK unless left-handed mode is on (add "
                            "leftHanded=on)")
                       .arg(KeyName(key));
        return false;
    }
    if (key.index == kSlotRight && leftHanded) {
        //: A problem of 'vexilctl set': LEFT CLICK is the action's name in the window; keep leftHanded=off as typed.
        *problem = Text::tr("%1: in left-handed mode the right button clicks LEFT CLICK (add leftHanded=off)")
                       .arg(KeyName(key));
        return false;
    }
    ButtonEntry& entry = s.button[key.index];
    const uint8_t filter = entry.multiclickFilter;
    entry = value.action;
    entry.multiclickFilter = filter;
    return true;
}

} // namespace ButtonSetKeys
