#include "device/BuildInfo.h"
#include "tests/support/NotificationStandIn.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/ProfileFolder.h"
#include "tests/tray/RecordingHost.h"
#include "tray/DesktopNotifier.h"
#include "tray/TrayIcon.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/types.h>

namespace {

// Waits are bounded: long enough for a sanitizer build on a busy machine, short of hanging the run.
constexpr int kWaitMs = 15000;

const QString& kService = NotificationStandIn::kService;

bool NameOwned(const QString& name) {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value();
}

std::vector<std::string> Summaries(const std::vector<NotifyCall>& calls) {
    std::vector<std::string> summaries;
    for (const NotifyCall& call : calls)
        summaries.push_back(call.summary.toStdString());
    return summaries;
}

// Lets every answer on its way arrive.
void Settle(DesktopNotifier& notifier) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notifier.Waiting(); }, kWaitMs));
}

TEST(DesktopNotifier, OneNotificationThatReplacesTheOneBefore) {
    NotificationStandIn server;
    DesktopNotifier notifier;
    notifier.Show(QStringLiteral("CPI 2: 800 x 800"), QStringLiteral("body"));
    Settle(notifier);
    std::vector<NotifyCall> calls = server.CallsWhen(1);
    ASSERT_EQ(calls.size(), 1u);
    const NotifyCall& first = calls[0];
    EXPECT_EQ(first.appName, QStringLiteral("Morvane Vexil 8k v2 Configuration Tool"));
    EXPECT_EQ(first.replacesId, 0u);
    EXPECT_EQ(first.appIcon, QStringLiteral("io.github.vexil8k.VexilConfig"));
    EXPECT_EQ(first.summary, QStringLiteral("CPI 2: 800 x 800"));
    EXPECT_EQ(first.body, QStringLiteral("body"));
    EXPECT_EQ(first.hints.value(QStringLiteral("urgency")).metaType(), QMetaType::fromType<uchar>());
    EXPECT_EQ(first.hints.value(QStringLiteral("urgency")).toInt(), 0);
    EXPECT_EQ(first.hints.value(QStringLiteral("transient")), QVariant(true));
    EXPECT_EQ(first.hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("io.github.vexil8k.VexilConfig"));
    EXPECT_GT(first.expireTimeout, 0);
    EXPECT_LE(first.expireTimeout, 5000);
    ASSERT_NE(notifier.LastId(), 0u);
    const uint32_t id = notifier.LastId();

    notifier.Show(QStringLiteral("CPI 3: 1600 x 1600"));
    Settle(notifier);
    calls = server.CallsWhen(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].replacesId, id);
    EXPECT_EQ(notifier.LastId(), id);
}

TEST(DesktopNotifier, AChangeBeforeTheFirstAnswerStillReplaces) {
    NotificationStandIn server;
    DesktopNotifier notifier;
    // Both asked for before the event loop runs: the first answer cannot be in yet.
    notifier.Show(QStringLiteral("CPI 1: 400 x 400"));
    notifier.Show(QStringLiteral("CPI 2: 800 x 800"));
    notifier.Show(QStringLiteral("CPI 3: 1600 x 1600"));
    Settle(notifier);
    const std::vector<NotifyCall> calls = server.CallsWhen(2);
    // Only the newest waiting one is still worth showing, and it takes the first one's place.
    EXPECT_EQ(Summaries(calls), (std::vector<std::string>{"CPI 1: 400 x 400", "CPI 3: 1600 x 1600"}));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].replacesId, 0u);
    EXPECT_NE(calls[1].replacesId, 0u);
    EXPECT_EQ(calls[1].replacesId, notifier.LastId());
}

TEST(DesktopNotifier, WithoutAServiceOrABusNothingIsSent) {
    ASSERT_FALSE(NameOwned(kService));
    // A service that turns up later is used from then on, also by a notifier made before it.
    DesktopNotifier early;
    QSignalSpy answered(&early, &DesktopNotifier::Answered);
    early.Show(QStringLiteral("CPI 2: 800 x 800"));
    EXPECT_FALSE(early.Waiting()) << "nothing was sent";
    QTest::qWait(50);
    EXPECT_EQ(answered.count(), 0);

    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("tray-no-bus"));
    {
        DesktopNotifier noBus(none);
        noBus.Show(QStringLiteral("CPI 2: 800 x 800"));
        EXPECT_FALSE(noBus.Waiting());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("tray-no-bus"));

    NotificationStandIn server;
    early.Show(QStringLiteral("Mouse connected"));
    Settle(early);
    EXPECT_EQ(Summaries(server.CallsWhen(1)), std::vector<std::string>{"Mouse connected"});
}

TEST(DesktopNotifier, AServiceTheBusStartsOnTheFirstCallIsUsed) {
    PrivateBus bus;
    ASSERT_TRUE(
        bus.Start({{"org.freedesktop.Notifications", "/usr/bin/python3 -m dbusmock --template notification_daemon"}}))
        << bus.Problem();
    const QString name = QStringLiteral("tray-activating-bus");
    QDBusConnection connection = QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), name);
    ASSERT_TRUE(connection.isConnected());
    ASSERT_FALSE(connection.interface()->isServiceRegistered(kService).value());
    {
        DesktopNotifier notifier(connection);
        QSignalSpy answered(&notifier, &DesktopNotifier::Answered);
        notifier.Show(QStringLiteral("Mouse connected"));
        ASSERT_TRUE(notifier.Waiting()) << "sent, to be started by the bus";
        EXPECT_TRUE(answered.wait(kWaitMs));
        EXPECT_EQ(notifier.LastId(), 1u);
    }
    // The service the bus started ends with the test.
    const QDBusReply<uint> pid = connection.interface()->servicePid(kService);
    if (pid.isValid() && pid.value() > 0) {
        ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !connection.interface()->isServiceRegistered(kService).value(); }, kWaitMs));
    }
    QDBusConnection::disconnectFromBus(name);
}

class TrayNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { host.icon = &icon; }

    // What the stand-in has received once the icon's calls are answered.
    std::vector<std::string> Shown(size_t count) {
        Settle(icon.Notifier());
        return Summaries(server.CallsWhen(count));
    }
    QAction* Item(const QString& text) {
        for (QAction* action : icon.Menu()->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }

    ProfileFolder folder;
    NotificationStandIn server;
    RecordingHost host;
    TrayIcon icon{host};
};

TEST_F(TrayNotificationsTest, ChangesOnTheMouseAndTheMenusOwnChoicesAreShown) {
    // The mouse's CPI button, twice: one bubble, replaced.
    host.holds.activeCpiStage = 2;
    icon.OnMouseChanged(MouseChange::OnMouse);
    EXPECT_EQ(Shown(1), std::vector<std::string>{"CPI 3: 1600 x 1600"});
    host.holds.activeCpiStage = 3;
    icon.OnMouseChanged(MouseChange::OnMouse);
    std::vector<NotifyCall> calls = (Shown(2), server.Calls());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].summary, QStringLiteral("CPI 4: 3200 x 1600"));
    EXPECT_EQ(calls[1].replacesId, icon.Notifier().LastId());
    EXPECT_NE(calls[1].replacesId, 0u);

    // The polling button.
    host.holds.pollingRateCode = 8;
    icon.OnMouseChanged(MouseChange::OnMouse);
    EXPECT_EQ(Shown(3).back(), "Polling rate: 1000Hz");

    // Nothing seen changed, or the change was made in the window: nothing shown.
    icon.OnMouseChanged(MouseChange::OnMouse);
    host.holds.activeCpiStage = 0;
    icon.OnMouseChanged(MouseChange::InWindow);
    host.holds.cpiStage[2] = {0, 5000, 5000}; // another stage than the active one
    icon.OnMouseChanged(MouseChange::OnMouse);

    // The menu's own choices; the host's report of each write (InWindow) adds nothing.
    Item(QStringLiteral("CPI 2: 800 x 800"))->trigger();
    Settle(icon.Notifier()); // each would otherwise wait for the answer and fold into the next
    host.echo = MouseChange::OnMouse;
    Item(QStringLiteral("8000Hz"))->trigger();
    host.echo = MouseChange::InWindow;
    // A host that reports the menu's write as a change on the mouse does not double it.
    host.echo = MouseChange::OnMouse;
    Item(QStringLiteral("CPI 2: 800 x 800"))->trigger(); // the same stage again
    host.echo = MouseChange::InWindow;
    EXPECT_EQ(Shown(5), (std::vector<std::string>{"CPI 3: 1600 x 1600", "CPI 4: 3200 x 1600", "Polling rate: 1000Hz",
                                                  "CPI 2: 800 x 800", "Polling rate: 8000Hz"}));

    // A refused write shows nothing.
    host.accept = false;
    Item(QStringLiteral("CPI 4: 3200 x 1600"))->trigger();

    // Unplugged and plugged in: one each.
    host.accept = true;
    host.connected = false;
    icon.OnMouseChanged(MouseChange::Removed);
    host.connected = true;
    icon.OnMouseChanged(MouseChange::Arrived);
    calls = (Shown(7), server.Calls());
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[5].summary, QStringLiteral("Mouse unplugged"));
    EXPECT_EQ(calls[6].summary, QStringLiteral("Mouse connected"));
    EXPECT_EQ(calls[6].body, QStringLiteral("CPI 2: 800 x 800, 8000Hz"));
    // Every one of them took the place of the one before.
    for (size_t i = 1; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].replacesId, icon.Notifier().LastId()) << i;
}

TEST_F(TrayNotificationsTest, AnAppliedProfileIsShownByName) {
    MouseSettings game = host.holds;
    game.activeCpiStage = 0;
    Backup backup;
    backup.productId = kVexilProductId;
    backup.firmware = QStringLiteral("V1.07");
    backup.settings = EncodeSettingsBytes(game);
    ASSERT_EQ(ProfileStore().Save(QStringLiteral("Game"), backup, false, nullptr), SaveOutcome::kSaved);
    emit icon.Menu()->aboutToShow();
    Item(QStringLiteral("Game"))->trigger();
    // Applied again: the mouse holds it already, nothing changes.
    Item(QStringLiteral("Game"))->trigger();
    const std::vector<NotifyCall> calls = (Shown(1), server.Calls());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].summary, QStringLiteral("Profile 'Game' applied"));
    EXPECT_EQ(calls[0].body, QStringLiteral("CPI 1: 400 x 400, 8000Hz"));
}

TEST_F(TrayNotificationsTest, NoneWhileNotificationsAreOff) {
    Item(QStringLiteral("Show changes as notifications"))->trigger();
    ASSERT_FALSE(icon.Choices().showNotifications);
    host.holds.activeCpiStage = 2;
    icon.OnMouseChanged(MouseChange::OnMouse);
    Item(QStringLiteral("CPI 1: 400 x 400"))->trigger();
    host.connected = false;
    icon.OnMouseChanged(MouseChange::Removed);
    Settle(icon.Notifier());
    QTest::qWait(100);
    EXPECT_TRUE(server.Calls().empty());

    // On again: shown again.
    Item(QStringLiteral("Show changes as notifications"))->trigger();
    host.connected = true;
    icon.OnMouseChanged(MouseChange::Arrived);
    EXPECT_EQ(Shown(1), std::vector<std::string>{"Mouse connected"});
}

} // namespace
