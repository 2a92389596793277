#pragma once

#include "app/InstanceRequest.h"
#include "tray/TrayHost.h"

#include <QObject>

#include <memory>

class CUpdaterDlg;
class QDBusServiceWatcher;
class TrayIcon;

// The status icon of a `--tray` copy (or of a window copy asked for the icon), tied to the main window: the
// window owns the mouse and tells of every change; the icon's menu writes through the window.
class TrayLink final : public QObject, public TrayHost {
    Q_OBJECT
public:
    explicit TrayLink(CUpdaterDlg& window);
    ~TrayLink() override;

    // Puts the icon up when the desktop has a place for it. Without one, says so on stderr and waits for a
    // StatusNotifierWatcher to appear on the session bus (a panel started after us at login); the icon goes
    // up then. Either way the copy counts as a tray copy from here on.
    void Start();
    // Start() was called: closing the window hides it instead of ending the program.
    bool Started() const { return m_started; }
    // The icon is up.
    bool Shown() const;

    // The window brought forward (for the menu, or for a second copy with its activation tokens): a window
    // closed to the icon is loaded from the mouse again and shown.
    void BringWindowForward(const InstanceRequest& request);

    // TrayHost
    bool MouseConnected() const override;
    const MouseSettings& MouseHolds() const override;
    bool ChooseStage(int stage) override;
    bool ChooseRate(uint8_t code) override;
    bool ApplyProfile(const MouseSettings& saved) override;
    void OpenConfiguration() override;
    void OpenPollingRateCheck() override;
    void Quit() override;

    // Whether a status-icon host is there now: a StatusNotifierWatcher with a host registered on the session
    // bus, or (X11) a system tray. Asks the bus before Qt does: Qt decides once per process whether icons go
    // over D-Bus, so asking Qt first while the panel is not up yet would keep the icon off D-Bus for good.
    static bool HostAvailable();

private slots:
    void OnHostMaybeThere();

private:
    CUpdaterDlg& m_window;
    std::unique_ptr<TrayIcon> m_icon;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_started = false;
};
