#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QDBusPendingCallWatcher;

// The short bubble the status icon shows when the mouse changes: org.freedesktop.Notifications over D-Bus.
// There is only ever one: each notification replaces the one before instead of piling up. Without a
// notification service on the bus, or without a session bus, nothing is sent and nothing is shown.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // Shows summary (and body) in place of the notification shown before. Returns at once: the call is
    // answered later; a notification asked for before that answer waits for it, so that it still replaces.
    void Show(const QString& summary, const QString& body = QString());

    // The id the service gave the last notification (0 before the first answer).
    uint32_t LastId() const { return m_lastId; }
    // Whether a call waits for its answer.
    bool Waiting() const { return m_waiting; }

    static constexpr int kExpireMs = 3000;

signals:
    // The service answered a Notify call (id 0: it answered with an error).
    void Answered(uint32_t id);

private:
    bool ServiceThere();
    void Send(const QString& summary, const QString& body);
    void OnAnswer(QDBusPendingCallWatcher* watcher);

    struct Pending {
        QString summary;
        QString body;
    };

    QDBusConnection m_bus;
    uint32_t m_lastId = 0;
    bool m_waiting = false;
    std::optional<Pending> m_next;
};
