#pragma once

#include "pages/MainWindowLink.h"
#include "tray/TrayHost.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>

#include <cstdint>
#include <memory>

class CDlgDeb;
class EarlyMouseLoad;
class HotplugHearing;
class DeviceEventRelay;
class CMouseSet;
struct MouseLoad;
class CSensorDlg;
class CSupportDlg;
struct MouseSettings;
class ProfilesMenu;
class PollingRateCheckWindow;
class QLabel;
class QPushButton;
class QTabWidget;

// The tool's only top-level window: the version box, the four settings pages on a tab control, "Factory
// Reset" and "APPLY".
class CUpdaterDlg : public QDialog, public MainWindowLink {
    Q_OBJECT
public:
    explicit CUpdaterDlg(QWidget* parent = nullptr);
    ~CUpdaterDlg() override;

    // The opening sequence: pages, defaults, then whatever the mouse says about itself.
    bool OnInitDialog();
    // Lets OnInitDialog take the mouse's answers (and what the hotplug source heard) from a load begun
    // before the window, instead of asking the mouse itself. Not owned; used up by OnInitDialog.
    void SetEarlyLoad(EarlyMouseLoad* early) { m_earlyLoad = early; }
    void BuildPages();
    void EnableDeviceControls(bool enabled);

    void OnApply();
    void OnFactoryReset();

    // Arrival and removal of HID devices (kDeviceArrival / kDeviceRemoveComplete with the device path);
    // acts only on the mouse's own paths. Returns true for every notification.
    bool OnDeviceChange(unsigned event, const QString& path);
    // A change made on the mouse itself, as the event listener reports it (user-interface thread).
    void HandleDeviceEvent(uint8_t code, uint8_t value);

    // Writes from outside the pages (the status icon's menu), through the one write path. The pages follow
    // what the mouse took; "APPLY" lights or darkens as the records then differ.
    // A polling-rate code of the list; refused with nothing sent in limited mode or while a write runs.
    bool WritePollingRate(uint8_t code);
    // A saved profile's settings, as `vexilctl profile use` writes them: nothing when the mouse holds them
    // already. The pages then show the profile (changes not applied yet give way to it).
    bool WriteProfile(const MouseSettings& saved);
    // Reads everything from the mouse again, as an arrival does, and shows it (the window being opened again
    // after it was closed to the status icon). Without a mouse nothing is asked.
    void ReloadFromMouse();

    // MainWindowLink
    void SetApplyEnabled(bool enabled) override;
    void HideAcknowledgeBox() override;
    void OpenPollingRateCheck() override;
    void StageWritten() override;
    // The "Polling rate check" window while it is open; nullptr otherwise.
    PollingRateCheckWindow* PollingRateCheck() const;

    CSensorDlg* BasicPage() const { return m_basicPage; }
    CSupportDlg* AdvancedSensorPage() const { return m_advancedSensorPage; }
    CDlgDeb* ButtonsPage() const { return m_buttonsPage; }
    CMouseSet* ButtonMappingPage() const { return m_buttonMappingPage; }
    ProfilesMenu* Profiles() const { return m_profiles; }

signals:
    // What the mouse holds (or whether it is there) changed, and why. The status icon follows it.
    void MouseChanged(MouseChange change);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The firmware label and the pages from what a load brought back; what it did not bring stays shown.
    void ShowLoaded(const MouseLoad& load);
    // The line in the version box that says the mouse is there but closed to this user, and what to run;
    // shown and, when stderr is a terminal, printed there too, once each time it appears.
    void ShowAccessProblem(const MouseLoad& load);
    void HideAccessProblem();
    void LoadPages();
    // What the pages show, edits not applied yet included: what "APPLY" would store.
    MouseSettings ShownSettings();
    // A record on the pages as changes not applied yet ("APPLY" lights when it differs from the mouse).
    void LoadUnapplied(const MouseSettings& settings);
    void OnDeviceArrival();
    void OnDeviceRemoval();
    // (Re)starts the listener with events posted to this window.
    void StartListening();
    // The rate check judges what it measures against the rate the mouse is set to: told whenever what we
    // believe the mouse holds changes (APPLY, "Factory Reset", a reload, the mouse's polling button).
    void FollowRateInCheck();

    QIcon m_icon;
    // Owned by the tab control once BuildPages has run.
    CSensorDlg* m_basicPage = nullptr;
    CSupportDlg* m_advancedSensorPage = nullptr;
    CDlgDeb* m_buttonsPage = nullptr;
    CMouseSet* m_buttonMappingPage = nullptr;
    QLabel* m_firmwareVersion = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_softwareVersion = nullptr;
    QLabel* m_accessProblem = nullptr;
    QPushButton* m_factoryReset = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_profilesButton = nullptr;
    ProfilesMenu* m_profiles = nullptr;
    // Brings the listener's events over to this window's thread.
    DeviceEventRelay* m_events = nullptr;
    EarlyMouseLoad* m_earlyLoad = nullptr;
    QPointer<PollingRateCheckWindow> m_rateCheck;
};

// Has the window told about HID devices coming and going, from the hotplug source chosen at start-up,
// for the life of the window, beginning with what `hearing` heard before (when given). False when the
// source cannot watch.
bool RegisterForDeviceNotifications(CUpdaterDlg* window, std::unique_ptr<HotplugHearing> hearing = nullptr);

// The "Software Version" label's text, derived from the project version.
QString SoftwareVersionText();
