/*
 * Brings up a dbus-daemon in the constructor, connects to it under a private name and starts
 * dbusmock processes on request. The constructor reports no error: each failed step returns early
 * and leaves m_connection empty, which Started shows. Check Started before using Connection,
 * StartNotificationServer or NotifyCalls, since they dereference that pointer. The destructor
 * takes things down in reverse: the mocks, the connection, then the daemon.
 */
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

// A session bus of the test's own (dbus-daemon with no service directory, so nothing is started behind the
// test's back), never the desktop's, and python3-dbusmock's stand-ins on it. Programs started by the test get
// its address in DBUS_SESSION_BUS_ADDRESS; the test itself reads the stand-ins through a connection of its own.
class PrivateSessionBus {
public:
    // One Notify call as the stand-in recorded it.
    struct NotifyCall {
        uint replacesId = 0;
        QString summary;
        QString body;
        QVariantMap hints;
        int timeout = 0;
    };

    PrivateSessionBus() {
        if (!m_dir.isValid())
            return;
        const QString config = m_dir.filePath("bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                  " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                  "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                  "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();
        // Without forking, the daemon stays the very process QProcess started, so killing m_daemon
        // ends the bus. Descriptor 1 is its standard output, which the loop below reads the
        // address from.
        m_daemon.start("dbus-daemon", {"--nofork", "--print-address=1", "--config-file=" + config});
        if (!m_daemon.waitForStarted(10000))
            return;
        // Gives up when the daemon exits or stays silent for 10 s; the address is then still
        // empty.
        while (m_address.isEmpty() && m_daemon.state() == QProcess::Running && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (m_address.isEmpty())
            return;
        // connectToBus returns an object even when connecting fails, which is why Started asks
        // isConnected as well as testing the pointer.
        m_connection = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(m_address, ConnectionName()));
    }

    ~PrivateSessionBus() {
        // Includes mocks whose name did not appear in time, as StartMock stores them before it
        // waits.
        for (auto& process : m_services) {
            process->kill();
            process->waitForFinished(5000);
        }
        if (m_connection)
            QDBusConnection::disconnectFromBus(ConnectionName());
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool Started() const { return m_connection && m_connection->isConnected(); }
    const QString& Address() const { return m_address; }
    QDBusConnection& Connection() { return *m_connection; }

    // The environment a program on this bus gets: the base one with the bus's address.
    QProcessEnvironment For(QProcessEnvironment env) const {
        // Replaces an address inherited from the desktop session. The environment was passed by
        // value, so the caller's own copy stays as it was.
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_address);
        return env;
    }

    // python3-dbusmock's notification server; true once its name is on the bus.
    bool StartNotificationServer() {
        return StartMock({"--template", "notification_daemon"}, kNotifications);
    }

    // Asks the mock for the calls of one method, so entries carry no method name. A failed call
    // gives an empty list, the same as no notifications: check that the server started before
    // reading anything into an empty result.
    std::vector<NotifyCall> NotifyCalls() {
        std::vector<NotifyCall> calls;
        QDBusMessage get = QDBusMessage::createMethodCall(kNotifications, "/org/freedesktop/Notifications",
                                                          "org.freedesktop.DBus.Mock", "GetMethodCalls");
        get << QStringLiteral("Notify");
        const QDBusMessage reply = m_connection->call(get, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return calls;
        // a(tav): the time, then Notify's arguments (app_name, replaces_id, icon, summary, body, actions, hints,
        // timeout).
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            qulonglong time = 0;
            QVariantList args;
            list.beginStructure();
            list >> time;
            list.beginArray();
            // Each argument is wrapped in a variant of its own. For replaces_id 7 the loop reads a
            // variant holding 7 and appends the bare value, so args[1].toUInt() gives 7.
            while (!list.atEnd()) {
                QDBusVariant value;
                list >> value;
                args << value.variant();
            }
            list.endArray();
            list.endStructure();
            // The highest index read below is 7, so a shorter entry is left out. Its structure is
            // already closed, and the loop goes on with the next one.
            if (args.size() < 8)
                continue;
            NotifyCall call;
            call.replacesId = args[1].toUInt();
            call.summary = args[3].toString();
            call.body = args[4].toString();
            // The hints are a map inside a variant and arrive as an undecoded QDBusArgument; the
            // cast turns them into a QVariantMap.
            call.hints = qdbus_cast<QVariantMap>(args[6]);
            call.timeout = args[7].toInt();
            calls.push_back(call);
        }
        list.endArray();
        return calls;
    }

private:
    static constexpr const char* kNotifications = "org.freedesktop.Notifications";

    // The folder's path is unique, so two buses alive at once get separate connections. Connecting
    // and disconnecting both build the name here and have to agree.
    QString ConnectionName() const { return "vexil-test-bus-" + m_dir.path(); }

    bool StartMock(const QStringList& arguments, const QString& name) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(For(QProcessEnvironment::systemEnvironment()));
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Debian's python with its python3-dbusmock, whatever python3 comes first on PATH.
        process->start("/usr/bin/python3", QStringList{"-m", "dbusmock"} + arguments);
        if (!process->waitForStarted(10000))
            return false;
        // Handed over before the wait, so the destructor ends the process even when this method
        // returns false. From here on it is reached through m_services.back(), as the local
        // pointer is empty.
        m_services.push_back(std::move(process));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // A started process is not yet a service on the bus: python has to load the mock and claim
        // the name first. The bus is asked every 20 ms, for about 20 s at most.
        while (!m_connection->interface()->isServiceRegistered(name)) {
            if (std::chrono::steady_clock::now() > deadline || m_services.back()->state() != QProcess::Running)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // Declared first and so destroyed last: the folder with the configuration and the socket is
    // removed after the other members are gone.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_connection;
    std::vector<std::unique_ptr<QProcess>> m_services;
};
