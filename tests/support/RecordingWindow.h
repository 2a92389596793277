#pragma once

#include "pages/MainWindowLink.h"

// Stands in for the main window while a page is tested on its own: records what the change check asks of
// "APPLY" and counts the hidings of the acknowledgement box. Registered for as long as it lives.
class RecordingWindow final : public MainWindowLink {
public:
    RecordingWindow() { RegisterMainWindow(this); }
    ~RecordingWindow() override { UnregisterMainWindow(this); }
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    void SetApplyEnabled(bool enabled) override {
        applyEnabled = enabled;
        ++calls;
    }
    void HideAcknowledgeBox() override { ++acknowledgeHidden; }

    bool applyEnabled = false;
    int calls = 0;
    int acknowledgeHidden = 0;
};
