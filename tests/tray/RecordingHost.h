#pragma once

#include "device/MouseSettings.h"
#include "profiles/ProfileStore.h"
#include "rules/SensorOptions.h"
#include "tests/support/SettingsImages.h"
#include "tray/TrayHost.h"
#include "tray/TrayIcon.h"

#include <string>
#include <vector>

// Stands in for the main window: holds what the mouse holds, takes or refuses each write as told, and records
// what the icon asked of it. Like the window, it tells the icon of each write it made (as echo says).
class RecordingHost : public TrayHost {
public:
    RecordingHost() {
        holds = Defaults();
        holds.cpiStageCount = 4;
        holds.activeCpiStage = 1;
        holds.cpiStage = {{{0, 400, 400}, {0, 800, 800}, {0, 1600, 1600}, {1, 3200, 1600}}};
        holds.pollingRateCode = 1; // 8000 Hz
        holds.limitedMode = 0;
    }

    bool MouseConnected() const override { return connected; }
    const MouseSettings& MouseHolds() const override { return holds; }

    bool ChooseStage(int stage) override {
        calls.push_back("stage " + std::to_string(stage));
        if (!accept)
            return false;
        holds.activeCpiStage = static_cast<uint8_t>(stage);
        Echo();
        return true;
    }
    bool ChooseRate(uint8_t code) override {
        calls.push_back("rate " + std::to_string(code));
        if (!accept || SensorOptions::IsLimited(holds))
            return false;
        holds.pollingRateCode = code;
        Echo();
        return true;
    }
    bool ApplyProfile(const MouseSettings& saved) override {
        calls.push_back("profile");
        if (!accept)
            return false;
        holds = SettingsForProfile(saved, holds);
        Echo();
        return true;
    }
    void OpenConfiguration() override { calls.push_back("open"); }
    void OpenPollingRateCheck() override { calls.push_back("rate check"); }
    void Quit() override { calls.push_back("quit"); }

    bool connected = true;
    bool accept = true;
    MouseSettings holds;
    std::vector<std::string> calls;
    TrayIcon* icon = nullptr;
    // How the host reports its own writes to the icon.
    MouseChange echo = MouseChange::InWindow;

private:
    void Echo() {
        if (icon != nullptr)
            icon->OnMouseChanged(echo);
    }
};
