#pragma once

#include "device/MouseSettings.h"
#include "profiles/ProfileStore.h"
#include "tray/AutostartEntry.h"
#include "tray/DesktopNotifier.h"
#include "tray/TrayHost.h"
#include "tray/TraySettings.h"

#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QSystemTrayIcon>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

// The status icon of `vexil-config --tray`: the active CPI stage's colour with its number, a tooltip with the
// stage and the polling rate, and a menu that switches stage, rate and profile without the window. It reads
// the mouse and writes to it only through the host, and tells the desktop's notification service of what
// changed on the mouse or through its own menu.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    // The two choices come from TraySettings' file, the autostart entry is the user's, notifications go over bus.
    explicit TrayIcon(TrayHost& host, QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~TrayIcon() override;

    // Puts the icon in the desktop's status area; false (and nothing shown) when the desktop has none.
    bool Show();
    // The host tells of every change of what the mouse holds, and of the mouse coming and going.
    void OnMouseChanged(MouseChange change);

    // Command ids of the menu's items (each item's data); every item ends in OnMenuCommand.
    enum Command : int {
        kOpenConfiguration = 1,
        kShowNotifications = 2, // turns the choice over
        kStartAtLogin = 3,      // the same
        kQuit = 4,
        kPollingRateCheck = 5,
        kFirstStage = 100,       // + the stage, 0-based
        kFirstRate = 200,        // + the polling list's position
        kFirstProfile = 1 << 20, // + the profile's place in the list the menu showed when it last opened
    };
    void OnMenuCommand(int commandId);

    QMenu* Menu() const { return m_menu.get(); }
    // The desktop's icon, made on first use: Qt decides once per process, when the first one is made, whether
    // icons go over D-Bus, so it is not made before a status-icon host is there (Show).
    QSystemTrayIcon& StatusIcon();
    bool Shown() const { return m_icon != nullptr && m_icon->isVisible(); }
    DesktopNotifier& Notifier() { return m_notifier; }
    const TrayChoices& Choices() const { return m_choices; }

    // The icon for a mouse (connected or not), drawn at each size a status area asks for.
    static QIcon IconFor(bool connected, const MouseSettings& settings);
    static QPixmap DrawIcon(bool connected, const MouseSettings& settings, int size);
    static QString ToolTipFor(bool connected, const MouseSettings& settings);
    // "CPI 2: 800 x 800" for a stage (0-based).
    static QString StageText(const MouseSettings& settings, int stage);
    // The polling list's item the mouse runs at: 125Hz in limited mode, whatever its code says.
    static QString RateText(const MouseSettings& settings);

    static constexpr std::array<int, 6> kIconSizes{16, 22, 24, 32, 48, 64};

private:
    // What the icon, tooltip and notifications show of the mouse; a change no one would see is no change.
    struct Glance {
        bool connected = false;
        int stage = -1;
        CpiStage values{};
        QString rate;
        bool operator==(const Glance&) const = default;
    };
    Glance Look() const;

    void BuildMenu();
    void ReadProfiles();
    void Refresh();
    void Notify(const QString& summary, const QString& body = QString());
    void NotifyDifference(const Glance& before, const Glance& after);

    QAction* AddCommand(const QString& text, int commandId, bool checkable);
    // Runs a menu's write; its own report of the change is then the menu's (no second notification).
    bool WriteFromMenu(const std::function<bool()>& write);
    void OnStageChosen(int stage);
    void OnRateChosen(uint8_t code);
    void OnProfileChosen(size_t index);
    void OnNotificationsToggled(bool on);
    void OnStartAtLoginToggled(bool on);
    void SaveChoices();
    void Tell(const QString& text);

    TrayHost& m_host;
    DesktopNotifier m_notifier;
    TraySettings m_settings;
    AutostartEntry m_autostart;
    TrayChoices m_choices;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QIcon m_picture;
    QString m_toolTip;
    std::unique_ptr<QMenu> m_menu;

    std::array<QAction*, kCpiStageCount> m_stageItems{};
    QActionGroup* m_stageGroup = nullptr;
    std::vector<QAction*> m_rateItems;
    QActionGroup* m_rateGroup = nullptr;
    QAction* m_profilesEnd = nullptr;
    std::vector<QAction*> m_profileItems;
    std::vector<StoredProfile> m_profiles;
    QString m_profilesProblem;
    QAction* m_notificationsItem = nullptr;
    QAction* m_startAtLoginItem = nullptr;

    Glance m_last;
    // Set while a menu choice writes: the host's report of that write is the menu's own change.
    bool m_choosing = false;
};
