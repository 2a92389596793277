#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QVariantMap>

#include <vector>

// One Notify call as the stand-in recorded it.
struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QVariantMap hints;
    int expireTimeout = 0;
};

// python3-dbusmock's notification daemon, standing in for the desktop's notification service on a test's
// private session bus (never the desktop's): it answers Notify with a new id, or with replaces_id when one is
// given, and records every call. `bus` is the test's connection to that bus; the stand-in is started with
// `environment`, whose DBUS_SESSION_BUS_ADDRESS names the same bus.
class NotificationStandIn {
public:
    static constexpr int kWaitMs = 15000;
    static inline const QString kService = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

    explicit NotificationStandIn(QDBusConnection bus = QDBusConnection::sessionBus(),
                                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~NotificationStandIn();
    NotificationStandIn(const NotificationStandIn&) = delete;
    NotificationStandIn& operator=(const NotificationStandIn&) = delete;

    bool Running() const { return m_running; }
    // Every Notify call so far.
    std::vector<NotifyCall> Calls() const;
    // Waits until the stand-in has recorded `count` calls (a failure of the test when it does not).
    std::vector<NotifyCall> CallsWhen(size_t count) const;

private:
    bool Owned() const;

    QDBusConnection m_bus;
    QProcess m_process;
    bool m_running = false;
};
