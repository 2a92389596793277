#include "tray/DesktopNotifier.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kAppId = QStringLiteral("io.github.vexil8k.VexilConfig");
// A question to the bus daemon itself is answered at once; a daemon that does not answer is not waited for long.
constexpr int kBusQuestionMs = 1000;

bool BusSays(QDBusConnection& bus, const QString& method, const QVariantList& arguments, QVariant* answer) {
    QDBusMessage question =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), method);
    question.setArguments(arguments);
    const QDBusMessage reply = bus.call(question, QDBus::Block, kBusQuestionMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    *answer = reply.arguments().constFirst();
    return true;
}

} // namespace

DesktopNotifier::DesktopNotifier(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {}

bool DesktopNotifier::ServiceThere() {
    if (!m_bus.isConnected())
        return false;
    QVariant answer;
    if (BusSays(m_bus, QStringLiteral("NameHasOwner"), {kService}, &answer) && answer.toBool())
        return true;
    // A service the bus starts on the first call counts as there.
    return BusSays(m_bus, QStringLiteral("ListActivatableNames"), {}, &answer) &&
           answer.toStringList().contains(kService);
}

void DesktopNotifier::Show(const QString& summary, const QString& body) {
    // A second change before the first answer: only the newest is still worth showing, and it has to carry the
    // id the first one gets.
    if (m_waiting) {
        m_next = Pending{.summary = summary, .body = body};
        return;
    }
    if (!ServiceThere())
        return;
    Send(summary, body);
}

void DesktopNotifier::Send(const QString& summary, const QString& body) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("urgency"), QVariant::fromValue(uint8_t{0})},
        {QStringLiteral("transient"), true},
        {QStringLiteral("desktop-entry"), kAppId},
    };
    //: The name a desktop notification gives as its sender: "Morvane Vexil 8k v2" stays as it is.
    call << QCoreApplication::translate("DesktopNotifier", "Morvane Vexil 8k v2 Configuration Tool")
         << static_cast<uint>(m_lastId) << kAppId << summary << body << QStringList() << hints << int{kExpireMs};
    m_waiting = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotifier::OnAnswer);
}

void DesktopNotifier::OnAnswer(QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    m_waiting = false;
    const QDBusPendingReply<uint> reply = *watcher;
    const uint32_t id = reply.isValid() ? reply.value() : 0;
    // A service that failed keeps the id of the last bubble it showed, which may still be up.
    if (id != 0)
        m_lastId = id;
    emit Answered(id);
    if (m_next) {
        const Pending next = std::move(*m_next);
        m_next.reset();
        Show(next.summary, next.body);
    }
}
