#pragma once

// What the pages and the device-event handling need from the one main window, without knowing its class.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    virtual void SetApplyEnabled(bool enabled) = 0;
    // The multiclick acknowledgement is stored in the mouse: its tick box goes away.
    virtual void HideAcknowledgeBox() = 0;
    // "Check..." beside the polling rate: the window opens the "Polling rate check" window (or brings it up).
    virtual void OpenPollingRateCheck() {}
    // The Basic page wrote a chosen stage and the mouse took it: what the mouse holds has changed.
    virtual void StageWritten() {}
};

// The window registers itself when it is built and unregisters when it goes; unregistering a window that
// is not the registered one changes nothing.
void RegisterMainWindow(MainWindowLink* window);
void UnregisterMainWindow(MainWindowLink* window);
// nullptr while no window is registered.
MainWindowLink* MainWindowInstance();

// "APPLY" is enabled exactly while the working settings differ from what the mouse holds. Without a
// registered window there is nothing to enable and nothing happens.
void CheckForChanges();
