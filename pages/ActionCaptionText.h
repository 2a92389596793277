#pragma once

#include "device/MouseSettings.h"

#include <QString>

#include <cstdint>
#include <optional>

// What the "Button Mapping" page shows for the actions, in the user's language: the popup menu's items and
// the captions on the row buttons. The rules keep the English texts (vexilctl shows and reads them); in
// English these give exactly the rules' texts.

// An action's menu text or caption (AssignableAction::menuText, ::caption).
QString ActionText(const char* english);
// FixedCpiCaption, translated: "CPI: 800" when both axes agree, else "X: 800, Y: 1600".
QString FixedCpiCaptionText(uint32_t x, uint32_t y);
// ActionCaption, translated: nothing for a combination the tool never assigns. A keyboard-key caption
// also leaves its key in g_lastVirtualKey, as ActionCaption does.
std::optional<QString> ActionCaptionText(const ButtonEntry& entry);
