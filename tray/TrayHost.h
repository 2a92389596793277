#pragma once

#include "device/MouseSettings.h"

#include <cstdint>

// Where a change of what the mouse holds came from, as the status icon is told of it: the icon notifies the
// user of what happened on the mouse or by its plug, not of what the user just did in the window.
enum class MouseChange {
    OnMouse,  // the mouse's own CPI or polling button
    InWindow, // "APPLY", "Factory Reset", a stage chosen on the Basic page, a reload
    Arrived,  // plugged in and loaded
    Removed,  // unplugged
};

// What the status icon asks of the part of the program that owns the mouse (the main window, shown or not).
// Every write goes through the window's one write path, so the icon and the window never disagree about
// what the mouse holds.
class TrayHost {
public:
    virtual ~TrayHost() = default;

    // Whether the mouse is there and open, and what we believe it holds (what it last reported or accepted).
    virtual bool MouseConnected() const = 0;
    virtual const MouseSettings& MouseHolds() const = 0;

    // Makes stage (0-based, below the level count) the active one, written as the Basic page's stage choice
    // writes it. True when the mouse accepted.
    virtual bool ChooseStage(int stage) = 0;
    // Writes a polling-rate code (one of the polling list's). Refused, with nothing sent, while the mouse is
    // in limited mode or another write runs. True when the mouse accepted.
    virtual bool ChooseRate(uint8_t code) = 0;
    // Writes a saved profile's settings as `vexilctl profile use` does and shows them on the pages. True when
    // the mouse accepted (or already held them).
    virtual bool ApplyProfile(const MouseSettings& saved) = 0;

    // "Open configuration": the main window shown, loaded from the mouse, and brought forward.
    virtual void OpenConfiguration() = 0;
    // "Polling rate check...": the window that measures the reports per second this computer receives.
    virtual void OpenPollingRateCheck() = 0;
    // "Quit": ends the program as closing its window ends a window copy.
    virtual void Quit() = 0;
};
