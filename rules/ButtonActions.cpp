#include "rules/ButtonActions.h"

#include "device/UiText.h"
#include "rules/KeyTables.h"

#include <algorithm>
#include <array>

namespace {

using AC = AssignableAction;
namespace Cmd = ActionCommand;

// The menu texts and captions are English here (vexilctl and the profile files read them); the mapping page
// shows them translated, in the context "ButtonActions". Each caption is its action's menu text.
constexpr AssignableAction kActions[] = {
    //: Action of a mouse button (the primary click), in capitals where the language has them; a menu item and the
    //: caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "LEFT CLICK"), Cmd::LeftClick, ActionMenu::Mouse, ActionKind::MouseButton, 0x01,
       0, 0, "LEFT CLICK"},
    //: Action of a mouse button (the secondary click), in capitals where the language has them; a menu item and the
    //: caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "RIGHT CLICK"), Cmd::RightClick, ActionMenu::Mouse, ActionKind::MouseButton,
       0x02, 0, 0, "RIGHT CLICK"},
    //: Action of a mouse button (a click of the wheel), in capitals where the language has them; a menu item and the
    //: caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "MIDDLE CLICK"), Cmd::MiddleClick, ActionMenu::Mouse, ActionKind::MouseButton,
       0x04, 0, 0, "MIDDLE CLICK"},
    //: Action of a mouse button (the mouse's forward side button), in capitals where the language has them; a menu item
    //: and the caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "FORWARD"), Cmd::Forward, ActionMenu::Mouse, ActionKind::MouseButton, 0x10, 0,
       0, "FORWARD"},
    //: Action of a mouse button (the mouse's back side button), in capitals where the language has them; a menu item
    //: and the caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "BACK"), Cmd::Back, ActionMenu::Mouse, ActionKind::MouseButton, 0x08, 0, 0,
       "BACK"},
    //: Action of a mouse button (a step of the wheel up), in capitals where the language has them; a menu item and the
    //: caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "SCROLL UP"), Cmd::ScrollUp, ActionMenu::Mouse, ActionKind::Wheel, 0x01, 0, 0,
       "SCROLL UP"},
    //: Action of a mouse button (a step of the wheel down), in capitals where the language has them; a menu item and
    //: the caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "SCROLL DOWN"), Cmd::ScrollDown, ActionMenu::Mouse, ActionKind::Wheel, 0xFF, 0,
       0, "SCROLL DOWN"},
    // Consumer page usages below 256 fit the code byte.
    //: Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a
    //: 198 px wide button
    AC{TextToTranslate("ButtonActions", "PLAY/PAUSE"), Cmd::PlayPause, ActionMenu::Media, ActionKind::MediaKey, 0xCD, 0,
       0, "PLAY/PAUSE"},
    //: Action of a mouse button (media key: next track), in capitals where the language has them; a menu item and the
    //: caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "NEXT"), Cmd::Next, ActionMenu::Media, ActionKind::MediaKey, 0xB5, 0, 0,
       "NEXT"},
    //: Action of a mouse button (media key: previous track), in capitals where the language has them; a menu item and
    //: the caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "PREVIOUS"), Cmd::Previous, ActionMenu::Media, ActionKind::MediaKey, 0xB6, 0, 0,
       "PREVIOUS"},
    //: Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a
    //: 198 px wide button
    AC{TextToTranslate("ButtonActions", "MUTE"), Cmd::Mute, ActionMenu::Media, ActionKind::MediaKey, 0xE2, 0, 0,
       "MUTE"},
    //: Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a
    //: 198 px wide button
    AC{TextToTranslate("ButtonActions", "VOLUME UP"), Cmd::VolumeUp, ActionMenu::Media, ActionKind::MediaKey, 0xE9, 0,
       0, "VOLUME UP"},
    //: Action of a mouse button (media key), in capitals where the language has them; a menu item and the caption of a
    //: 198 px wide button
    AC{TextToTranslate("ButtonActions", "VOLUME DOWN"), Cmd::VolumeDown, ActionMenu::Media, ActionKind::MediaKey, 0xEA,
       0, 0, "VOLUME DOWN"},
    // The launch usages 0x196 and 0x194 need two bytes: low byte in the code, high byte in param1.
    //: Action of a mouse button (key that opens the web browser), in capitals where the language has them; a menu item
    //: and the caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "BROWSER"), Cmd::Browser, ActionMenu::Media, ActionKind::LaunchKey, 0x96, 0x01,
       0, "BROWSER"},
    //: Action of a mouse button (key that opens the file manager), in capitals where the language has them; a menu item
    //: and the caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "EXPLORER"), Cmd::Explorer, ActionMenu::Media, ActionKind::LaunchKey, 0x94,
       0x01, 0, "EXPLORER"},
    //: Action of a mouse button (opens the dialog that captures a key; menu item only), in capitals where the language
    //: has them; a menu item and the caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "KEYBOARD KEY"), Cmd::KeyboardKey, ActionMenu::Root, ActionKind::KeyboardKey, 0,
       0, 0, nullptr},
    //: Action of a mouse button (steps through the CPI stages), in capitals where the language has them; a menu item
    //: and the caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "CPI LOOP"), Cmd::CpiLoop, ActionMenu::Cpi, ActionKind::CpiLoop, 0xF1, 0, 0,
       "CPI LOOP"},
    //: Action of a mouse button (switches to a CPI of its own; menu item only), in capitals where the language has
    //: them; a menu item and the caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "FIXED CPI"), Cmd::FixedCpi, ActionMenu::Cpi, ActionKind::FixedCpi, 0, 0, 0,
       nullptr},
    //: Action of a mouse button (the button does nothing), in capitals where the language has them; a menu item and the
    //: caption of a 198 px wide button
    AC{TextToTranslate("ButtonActions", "DISABLE"), Cmd::Disable, ActionMenu::Root, ActionKind::Disabled, 0, 0, 0,
       "DISABLE"},
};

// Both sides of a modifier share one mask bit, so the mask alone cannot tell left from right; only
// the key's own code can.
struct ModifierKey {
    uint16_t left;
    uint16_t right;
    uint8_t bit;
};

// In the order the caption looks for them: the first bit found decides the one prefix shown.
constexpr std::array<ModifierKey, 4> kModifierKeys{{
    {0xA0, 0xA1, KeyModifier::Shift},
    {0xA2, 0xA3, KeyModifier::Ctrl},
    {0x5B, 0x5C, KeyModifier::Win},
    {0xA4, 0xA5, KeyModifier::Alt},
}};

// Alt is the default case, so a fifth modifier in kModifierKeys would read as "Alt+" until it gets
// a case here.
constexpr const char* PrefixOf(uint8_t bit) {
    switch (bit) {
    case KeyModifier::Shift:
        return "Shift+";
    case KeyModifier::Ctrl:
        return "Ctrl+";
    case KeyModifier::Win:
        return "Win+";
    default:
        return "Alt+";
    }
}

// Shows at most one prefix even when the mask holds several bits: usage 0x04 with Shift and Ctrl
// set becomes key 0x41 and reads "Shift+A".
std::string KeyCaption(const ButtonEntry& entry) {
    const uint16_t vk = HidUsageToVirtualKey(entry.param1);
    g_lastVirtualKey = vk;
    std::string caption;
    for (const ModifierKey& modifier : kModifierKeys) {
        if ((entry.actionCode & modifier.bit) == 0)
            continue;
        // The key itself is this modifier: its name already says so.
        if (vk != modifier.left && vk != modifier.right)
            caption = PrefixOf(modifier.bit);
        // Stops at the first set bit even if it gave no prefix, so Left Shift with the Shift and
        // Ctrl bits reads just "Left Shift".
        break;
    }
    caption += VirtualKeyName(vk);
    return caption;
}

// The filter in here is only a filler; SetLeftHanded replaces it before the entry is stored.
constexpr ButtonEntry kLeftClick{TypeCode(ActionKind::MouseButton), 0x01, 0, 0, 0};

} // namespace

std::span<const AssignableAction> AssignableActions() {
    return kActions;
}

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed.
const AssignableAction* FindAssignableAction(int commandId) {
    const auto* found = std::find_if(std::begin(kActions), std::end(kActions),
                                     [commandId](const AssignableAction& a) { return a.commandId == commandId; });
    return found == std::end(kActions) ? nullptr : found;
}

// For the "KEYBOARD KEY" and "FIXED CPI" rows this would write zero codes; their values come from
// EncodeKeyAssignment and AssignFixedCpi.
void AssignAction(ButtonEntry& entry, const AssignableAction& action) {
    entry.actionType = TypeCode(action.kind);
    entry.actionCode = action.actionCode;
    entry.param1 = action.param1;
    entry.param2 = action.param2;
}

void AssignFixedCpi(ButtonEntry& entry, uint32_t x, uint32_t y) {
    entry.actionType = TypeCode(ActionKind::FixedCpi);
    entry.actionCode = 0;
    entry.param1 = static_cast<uint16_t>(x);
    entry.param2 = static_cast<uint16_t>(y);
}

std::string FixedCpiCaption(uint32_t x, uint32_t y) {
    if (x == y)
        return "CPI: " + std::to_string(x);
    return "X: " + std::to_string(x) + ", Y: " + std::to_string(y);
}

// Left Shift (0xA0) with an empty mask is stored as the Shift bit plus usage 0xE1. param2 is
// cleared so that nothing of the previous action stays behind.
void EncodeKeyAssignment(ButtonEntry& entry, uint16_t vk, uint8_t modifiers) {
    for (const ModifierKey& modifier : kModifierKeys) {
        if (vk == modifier.left || vk == modifier.right)
            modifiers |= modifier.bit;
    }
    entry.actionType = TypeCode(ActionKind::KeyboardKey);
    entry.actionCode = modifiers;
    entry.param1 = VirtualKeyToHidUsage(vk);
    entry.param2 = 0;
}

// Keys, fixed CPI and "DISABLE" are answered before the table search, the first two because their
// text depends on the entry's values. An unknown actionType falls through to the search and ends
// as nullopt.
std::optional<std::string> ActionCaption(const ButtonEntry& entry) {
    switch (static_cast<ActionKind>(entry.actionType)) {
    case ActionKind::KeyboardKey:
        return KeyCaption(entry);
    case ActionKind::FixedCpi:
        return FixedCpiCaption(entry.param1, entry.param2);
    case ActionKind::Disabled:
        return FindAssignableAction(ActionCommand::Disable)->caption;
    default:
        break;
    }
    // The other kinds are named by their code alone; a launch key's high byte is not looked at.
    for (const AssignableAction& action : kActions) {
        // The HasFixedCodes test keeps a null caption from ever being turned into a std::string.
        if (action.HasFixedCodes() && TypeCode(action.kind) == entry.actionType &&
            action.actionCode == entry.actionCode)
            return action.caption;
    }
    return std::nullopt;
}

bool IsLeftHanded(const MouseSettings& settings) {
    const ButtonEntry& right = settings.button[kSlotRight];
    return right.actionType == TypeCode(ActionKind::MouseButton) && right.actionCode == 0x01;
}

// Example of entering: left holds LEFT CLICK with filter 3, right holds RIGHT CLICK with filter 5.
// Afterwards left holds RIGHT CLICK with 5 and right holds LEFT CLICK with 3. The call expects a
// real change of mode: entering twice would leave both buttons clicking left.
void SetLeftHanded(MouseSettings& settings, bool on) {
    // Entering, the left entry takes over the right one's action and the right one clicks left; leaving
    // is the mirror image.
    ButtonEntry& takesAction = settings.button[on ? kSlotLeft : kSlotRight];
    ButtonEntry& takesLeftClick = settings.button[on ? kSlotRight : kSlotLeft];
    ButtonEntry leftClick = kLeftClick;
    // Must be read before the next line overwrites takesAction, filter included.
    leftClick.multiclickFilter = takesAction.multiclickFilter;
    takesAction = takesLeftClick;
    takesLeftClick = leftClick;
}
