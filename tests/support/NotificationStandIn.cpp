/*
 * Runs python3-dbusmock as a child process and reads back over D-Bus what it was asked to show.
 * The constructor starts the process and waits until the service name has an owner on the bus; the
 * outcome, kept in m_running, decides whether later calls ask the bus at all. Calls fetches and
 * filters the log, CallsWhen repeats that until enough entries are in, and the destructor ends the
 * process and waits for the name to go.
 */
#include "tests/support/NotificationStandIn.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QTest>

#include <gtest/gtest.h>

NotificationStandIn::NotificationStandIn(QDBusConnection bus, const QProcessEnvironment& environment)
    : m_bus(std::move(bus)) {
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's python, which python3-dbusmock installs into (a python of the user's own on the PATH may lack it).
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                     QStringLiteral("notification_daemon")});
    EXPECT_TRUE(m_process.waitForStarted(kWaitMs));
    // Ends early when the process exits, so a missing module does not cost the full wait. As
    // either condition stops the wait, Owned is asked again to tell success from exit.
    m_running =
        QTest::qWaitFor([this] { return Owned() || m_process.state() != QProcess::Running; }, kWaitMs) && Owned();
    EXPECT_TRUE(m_running) << "the stand-in did not start";
}

NotificationStandIn::~NotificationStandIn() {
    m_process.terminate();
    m_process.waitForFinished(kWaitMs);
    // Gone from the bus before the next test looks for it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Owned(); }, kWaitMs));
}

// A connection that was not made has no interface, which counts as not owned.
bool NotificationStandIn::Owned() const {
    return m_bus.interface() != nullptr && m_bus.interface()->isServiceRegistered(kService).value();
}

std::vector<NotifyCall> NotificationStandIn::Calls() const {
    std::vector<NotifyCall> calls;
    if (!m_running)
        return calls;
    const QDBusMessage question = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("GetCalls"));
    const QDBusMessage reply = m_bus.call(question, QDBus::Block, kWaitMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        ADD_FAILURE() << "GetCalls: " << reply.errorMessage().toStdString();
        return calls;
    }
    const QDBusArgument all = reply.arguments().constFirst().value<QDBusArgument>();
    all.beginArray();
    while (!all.atEnd()) {
        qulonglong time = 0;
        QString method;
        QVariantList args;
        // The structure is closed before any entry is skipped, so the next pass starts at the next
        // entry. GetCalls logs other methods too: one GetCapabilities and two Notify calls give
        // two results.
        all.beginStructure();
        all >> time >> method >> args;
        all.endStructure();
        if (method != QLatin1String("Notify") || args.size() != 8)
            continue;
        calls.push_back(NotifyCall{.appName = args[0].toString(),
                                   .replacesId = args[1].toUInt(),
                                   .appIcon = args[2].toString(),
                                   .summary = args[3].toString(),
                                   .body = args[4].toString(),
                                   .hints = qdbus_cast<QVariantMap>(args[6]),
                                   .expireTimeout = args[7].toInt()});
    }
    all.endArray();
    return calls;
}

std::vector<NotifyCall> NotificationStandIn::CallsWhen(size_t count) const {
    std::vector<NotifyCall> calls;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            calls = Calls();
            return calls.size() >= count;
        },
        m_running ? kWaitMs : 0))
        << "recorded " << calls.size() << " of " << count << " calls";
    return calls;
}
