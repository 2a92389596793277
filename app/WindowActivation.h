#pragma once

#include "app/InstanceRequest.h"

#include <cstdint>
#include <optional>
#include <string_view>

class QWidget;

// Brings `window` to the front for a second copy's request: shows it when it is hidden or minimised,
// raises it and asks for the focus with the activation token the second copy was started with, so that
// the compositor or window manager lets a window that nobody clicked take the focus:
// - Wayland: Qt's xdg-shell plugin reads XDG_ACTIVATION_TOKEN from the environment when the window asks
//   to be activated, and takes it out once used; it is put there just before and never left behind. A
//   window that was hidden asks once its first frame is out: compositors activate only surfaces they show.
// - X11: the startup id goes to the xcb plugin ("setstartupid") before the window is shown, so that the
//   launcher's startup notification completes, and the time of the launch it carries ("_TIME<n>") becomes
//   the time of the activation request, which window managers with focus-stealing prevention judge by.
// On other platforms (offscreen) the window is shown, raised and activated as Qt does it.
void BringForward(QWidget& window, const InstanceRequest& request);

// The X server time of the launch in a startup notification id ("..._TIME<n>"), if it carries one.
std::optional<std::uint32_t> StartupIdTime(std::string_view startupId);
