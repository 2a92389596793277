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
#include <QtGui/qguiapplication_platform.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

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

// An X11 system tray of the old kind is the owner of the selection _NET_SYSTEM_TRAY_S<screen>. Asked of the
// X server directly: Qt's own question would settle its D-Bus choice for good.
bool X11SystemTrayThere() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return false;
    // The screen of DISPLAY (":0.1" is screen 1), the one the icon would go to.
    int screen = 0;
    if (const char* display = std::getenv("DISPLAY")) {
        const char* colon = std::strrchr(display, ':');
        const char* dot = colon != nullptr ? std::strchr(colon, '.') : nullptr;
        if (dot != nullptr)
            screen = std::atoi(dot + 1);
    }
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace

TrayLink::TrayLink(CUpdaterDlg& window) : m_window(window) {}

TrayLink::~TrayLink() = default;

bool TrayLink::HostAvailable() {
    if (StatusNotifierHostRegistered())
        return true;
    // X11 desktops without the D-Bus protocol may still have a system tray of the old kind.
    return QGuiApplication::platformName() == QLatin1String("xcb") && X11SystemTrayThere();
}

void TrayLink::Start() {
    if (m_started)
        return;
    m_started = true;
    // The icon's menu and its notifications work from here on; the icon itself goes up where there is a
    // place for it.
    m_icon = std::make_unique<TrayIcon>(static_cast<TrayHost&>(*this));
    connect(&m_window, &CUpdaterDlg::MouseChanged, m_icon.get(),
            [this](MouseChange change) { m_icon->OnMouseChanged(change); });
    if (HostAvailable() && m_icon->Show())
        return;
    //: On the terminal of `vexil-config --tray`, after "vexil-config: ". Keep StatusNotifierWatcher and
    //: 'vexil-config' as they are.
    std::fprintf(stderr, "vexil-config: %s\n",
                 qPrintable(QCoreApplication::translate(
                     "TrayLink", "this desktop shows no status icons (no StatusNotifierWatcher on the session bus, no "
                                 "system tray): running without the icon until one appears; 'vexil-config' opens the "
                                 "window.")));
    std::fflush(stderr);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // A panel's watcher registers its name first and tells of its host a moment later: either may be the
    // moment a host is there.
    m_watcher = new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayLink::OnHostMaybeThere);
    bus.connect(kWatcherService, QStringLiteral("/StatusNotifierWatcher"), kWatcherService,
                QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(OnHostMaybeThere()));
}

void TrayLink::OnHostMaybeThere() {
    if (m_icon && !Shown() && HostAvailable())
        m_icon->Show();
}

bool TrayLink::Shown() const {
    return m_icon != nullptr && m_icon->Shown();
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

void TrayLink::OpenPollingRateCheck() {
    m_window.OpenPollingRateCheck();
}

void TrayLink::Quit() {
    QCoreApplication::quit();
}
