#include "app/TrayLink.h"

#include "app/CUpdaterDlg.h"
#include "app/WindowActivation.h"
#include "device/DeviceLink.h"
#include "device/MouseSettings.h"
#include "pages/CSensorDlg.h"
#include "tray/TrayIcon.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QSystemTrayIcon>

#include <cstdio>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// A short answer or none: the bus daemon answers at once, a watcher that hangs must not hold up the start.
constexpr int kWatcherTimeoutMs = 1000;

bool StatusNotifierHostRegistered() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr || !bus.interface()->isServiceRegistered(kWatcherService))
        return false;
    QDBusMessage get =
        QDBusMessage::createMethodCall(kWatcherService, QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, kWatcherTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

} // namespace

TrayLink::TrayLink(CUpdaterDlg& window) : m_window(window) {}

TrayLink::~TrayLink() = default;

bool TrayLink::HostAvailable() {
    if (StatusNotifierHostRegistered())
        return true;
    // X11 desktops without the D-Bus protocol may still have a system tray of the old kind.
    return QGuiApplication::platformName() == QLatin1String("xcb") && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayLink::Start() {
    if (m_started)
        return;
    m_started = true;
    connect(&m_window, &CUpdaterDlg::MouseChanged, this, [this](MouseChange change) {
        if (m_icon)
            m_icon->OnMouseChanged(change);
    });
    if (HostAvailable() && ShowIcon())
        return;
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate(
                     "TrayLink", "vexil-config: this desktop shows no status icons (no StatusNotifierWatcher on the "
                                 "session bus, no system tray): running without the icon until one appears; "
                                 "'vexil-config' opens the window.")));
    std::fflush(stderr);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    m_watcher = new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        // The watcher registers itself before any host has told it of itself: give the host a moment.
        if (!m_icon && HostAvailable())
            ShowIcon();
    });
}

bool TrayLink::ShowIcon() {
    auto icon = std::make_unique<TrayIcon>(static_cast<TrayHost&>(*this));
    if (!icon->Show())
        return false;
    m_icon = std::move(icon);
    return true;
}

bool TrayLink::MouseConnected() const {
    return deviceOpen != 0;
}

const MouseSettings& TrayLink::MouseHolds() const {
    return g_deviceSettings;
}

bool TrayLink::ChooseStage(int stage) {
    if (deviceOpen == 0 || m_window.BasicPage() == nullptr)
        return false;
    if (g_deviceSettings.activeCpiStage == stage)
        return true;
    return m_window.BasicPage()->SelectStage(stage);
}

bool TrayLink::ChooseRate(uint8_t code) {
    return deviceOpen != 0 && m_window.WritePollingRate(code);
}

bool TrayLink::ApplyProfile(const MouseSettings& saved) {
    return deviceOpen != 0 && m_window.WriteProfile(saved);
}

void TrayLink::OpenConfiguration() {
    BringWindowForward(InstanceRequest{});
}

void TrayLink::BringWindowForward(const InstanceRequest& request) {
    if (m_window.isHidden())
        m_window.ReloadFromMouse();
    BringForward(m_window, request);
}

void TrayLink::Quit() {
    QCoreApplication::quit();
}
