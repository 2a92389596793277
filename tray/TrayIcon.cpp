/*
 * Keeps a status icon, its tooltip and its menu in step with what the host says the mouse holds,
 * and turns menu commands into writes through that host. Refresh redraws everything from the
 * host's current settings and stores a small snapshot in m_last. A change is announced by copying
 * that snapshot first, refreshing, and comparing the two, so the copy has to come before the
 * refresh. Menu items carry only a number, which OnMenuCommand maps back to a stage, a rate, a
 * profile or a plain command. Profiles are read from disk when the menu opens, and the two on/off
 * choices are saved as soon as they change.
 */
#include "tray/TrayIcon.h"

#include "controls/CDhsStatic.h"
#include "controls/MessageBox.h"
#include "controls/ReadablePalette.h"
#include "pages/BasicPageTemplate.h"
#include "profiles/BackupFile.h"
#include "rules/SensorOptions.h"
#include "rules/StoreRules.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFont>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The icon of a status area without a mouse: no stage colour to show.
const QColor kNoMouseGrey(0x80, 0x80, 0x80);

// Refresh hides the stages from this count up, and OnStageChosen refuses them, so both have to use
// the same count.
int LevelCount(const MouseSettings& settings) {
    // As the CPI Levels list shows the count: 1 to 3 as themselves, any other count as 4.
    return StoreRules::CpiLevelsIndex(settings.cpiStageCount) + 1;
}

// An index past the stage table becomes -1, which callers test before they use it to look up a
// stage's values or colour.
int ActiveStage(const MouseSettings& settings) {
    return settings.activeCpiStage < kCpiStageCount ? settings.activeCpiStage : -1;
}

// RateText uses the result as an array index without a check, so it has to be a position in the
// polling list.
int RateIndex(const MouseSettings& settings) {
    return SensorOptions::IsLimited(settings) ? SensorOptions::kPolling125HzIndex
                                              : SensorOptions::PollingIndexFromCode(settings.pollingRateCode);
}

// Picks whichever of black and white contrasts more with the stage colour; a tie goes to black.
QColor ReadableOn(const QColor& back) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, back) >= ContrastRatio(white, back) ? black : white;
}

// A profile's name as a menu item's text: an & in it is a letter, not a shortcut mark.
QString MenuText(const QString& text) {
    // replace() edits in place, hence the copy. "R&D" becomes "R&&D", which the menu shows as
    // "R&D".
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// m_choices is read through m_settings, so m_settings has to stay declared before it in the class.
// BuildMenu comes before Refresh because Refresh dereferences the items it creates.
TrayIcon::TrayIcon(TrayHost& host, QDBusConnection bus, QObject* parent)
    : QObject(parent), m_host(host), m_notifier(std::move(bus)), m_choices(m_settings.Read()),
      m_menu(std::make_unique<QMenu>()) {
    BuildMenu();
    Refresh();
}

// Members are destroyed in reverse order of declaration, so m_menu goes before m_icon. The icon
// does not own its menu, and without this it would briefly hold a pointer to a deleted one.
TrayIcon::~TrayIcon() {
    if (m_icon)
        m_icon->setContextMenu(nullptr);
}

// Refresh skips the icon while there is none, so a new icon starts from the picture and tooltip
// that Refresh has kept in the members.
QSystemTrayIcon& TrayIcon::StatusIcon() {
    if (!m_icon) {
        m_icon = std::make_unique<QSystemTrayIcon>();
        m_icon->setIcon(m_picture);
        m_icon->setToolTip(m_toolTip);
        m_icon->setContextMenu(m_menu.get());
        // Only a plain click opens the window. Qt opens the context menu itself, and other
        // activations such as a double or middle click are ignored here.
        connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                m_host.OpenConfiguration();
        });
    }
    return *m_icon;
}

bool TrayIcon::Show() {
    QSystemTrayIcon& icon = StatusIcon();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    icon.show();
    return true;
}

// stage has to be a valid index into cpiStage, as it is not checked; only the text counts from 1.
QString TrayIcon::StageText(const MouseSettings& settings, int stage) {
    const CpiStage& values = settings.cpiStage[static_cast<size_t>(stage)];
    //: A CPI stage in the status icon's menu, tooltip and notifications: %1 the stage, %2 x %3 its CPI across and down.
    return tr("CPI %1: %2 x %3").arg(stage + 1).arg(values.x).arg(values.y);
}

QString TrayIcon::RateText(const MouseSettings& settings) {
    return QString::fromLatin1(SensorOptions::kPollingItems[static_cast<size_t>(RateIndex(settings))]);
}

// Stage index 1 at 800 x 800 and 1000Hz gives "CPI 2: 800 x 800, 1000Hz". Without a valid active
// stage the rate stands alone.
QString TrayIcon::ToolTipFor(bool connected, const MouseSettings& settings) {
    if (!connected)
        //: Tooltip of the status icon.
        return tr("No mouse connected");
    const int stage = ActiveStage(settings);
    if (stage < 0)
        return RateText(settings);
    //: Tooltip of the status icon: %1 the CPI stage ("CPI 1: 800 x 800"), %2 the polling rate ("1000Hz").
    return tr("%1, %2").arg(StageText(settings, stage), RateText(settings));
}

QPixmap TrayIcon::DrawIcon(bool connected, const MouseSettings& settings, int size) {
    // A missing mouse and a connected one with an invalid stage look the same: grey with a dash.
    const int stage = connected ? ActiveStage(settings) : -1;
    const QColor fill =
        stage >= 0 ? CDhsStatic::ColorFromRef(kStageRows[static_cast<size_t>(stage)].colour) : kNoMouseGrey;
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, and the area outside the rounded corners is never
    // painted, so it has to be cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A thin darker rim keeps the swatch apart from a panel of the same colour.
    const qreal rim = std::max(1.0, size / 24.0);
    // The pen is centred on the path, so half the rim falls outside it. At size 48 the rim is 2
    // wide and the face runs from 1 to 47, which keeps the whole stroke inside the pixmap.
    const QRectF face = QRectF(0, 0, size, size).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    QPainterPath path;
    path.addRoundedRect(face, size / 6.0, size / 6.0);
    painter.fillPath(path, fill);
    painter.setPen(QPen(fill.darker(170), rim));
    painter.drawPath(path);

    QFont font;
    font.setBold(true);
    // Integer arithmetic: size 16 gives 12 pixels and size 22 gives 16. The floor of 8 matters
    // only for sizes below 11.
    font.setPixelSize(std::max(8, size * 3 / 4));
    painter.setFont(font);
    painter.setPen(ReadableOn(fill));
    // Without a mouse there is no stage: a dash says so.
    const QString mark = stage >= 0 ? QString::number(stage + 1) : QStringLiteral("\u2013");
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, mark);
    return pixmap;
}

// Each size is drawn on its own, so the number and the rim are not blurred by scaling one picture.
QIcon TrayIcon::IconFor(bool connected, const MouseSettings& settings) {
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addPixmap(DrawIcon(connected, settings, size));
    return icon;
}

// The menu owns the item, but the caller still has to place it with addAction or insertAction.
// triggered fires when the user picks an item, not on setChecked, so Refresh can set the checks
// without running commands.
QAction* TrayIcon::AddCommand(const QString& text, int commandId, bool checkable) {
    auto* item = new QAction(text, m_menu.get());
    item->setData(commandId);
    item->setCheckable(checkable);
    connect(item, &QAction::triggered, this, [this, commandId] { OnMenuCommand(commandId); });
    return item;
}

void TrayIcon::BuildMenu() {
    QMenu& menu = *m_menu;
    // The mouse's name, never translated.
    menu.setTitle(QStringLiteral("Morvane Vexil 8k v2"));
    menu.setAccessibleName(QStringLiteral("Morvane Vexil 8k v2"));

    // Exclusive groups would keep one item checked once one was; none may be, without a mouse.
    m_stageGroup = new QActionGroup(&menu);
    // Picking the item already checked clears its check in Qt; the Refresh after the choice puts
    // it back.
    m_stageGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (size_t i = 0; i < m_stageItems.size(); ++i) {
        // The text stays empty until Refresh fills in the stage's values.
        m_stageItems[i] = AddCommand(QString(), kFirstStage + static_cast<int>(i), true);
        m_stageItems[i]->setActionGroup(m_stageGroup);
        menu.addAction(m_stageItems[i]);
    }
    menu.addSeparator();

    m_rateGroup = new QActionGroup(&menu);
    m_rateGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // The position links kPollingItems to kPollingCodes: id 202 is the third name here and the
    // third code in OnMenuCommand, so the two lists have to keep the same order.
    for (size_t i = 0; i < SensorOptions::kPollingItems.size(); ++i) {
        QAction* item =
            AddCommand(QString::fromLatin1(SensorOptions::kPollingItems[i]), kFirstRate + static_cast<int>(i), true);
        item->setActionGroup(m_rateGroup);
        menu.addAction(item);
        m_rateItems.push_back(item);
    }
    menu.addSeparator();

    // The profiles go before this separator; the folder is read only when the menu opens.
    m_profilesEnd = menu.addSeparator();
    connect(&menu, &QMenu::aboutToShow, this, [this] {
        // The profile items have to exist before Refresh can enable and check them.
        ReadProfiles();
        Refresh();
    });

    //: Items of the status icon's menu.
    menu.addAction(AddCommand(tr("Open configuration"), kOpenConfiguration, false));
    menu.addAction(AddCommand(tr("Polling rate check..."), kPollingRateCheck, false));
    m_notificationsItem = AddCommand(tr("Show changes as notifications"), kShowNotifications, true);
    menu.addAction(m_notificationsItem);
    m_startAtLoginItem = AddCommand(tr("Start at login"), kStartAtLogin, true);
    menu.addAction(m_startAtLoginItem);
    menu.addSeparator();
    menu.addAction(AddCommand(tr("Quit"), kQuit, false));
}

// The ranges are tested from the highest down: 1048578 is profile 2, 201 is rate 1 and 102 is
// stage 2, all 0-based. An id between the ranges, such as 150, does nothing. The two toggles work
// from m_choices, not from the item's check, which Qt has already flipped.
void TrayIcon::OnMenuCommand(int commandId) {
    const int stages = static_cast<int>(m_stageItems.size());
    const int rates = static_cast<int>(SensorOptions::kPollingCodes.size());
    if (commandId >= kFirstProfile)
        OnProfileChosen(static_cast<size_t>(commandId - kFirstProfile));
    else if (commandId >= kFirstRate && commandId < kFirstRate + rates)
        OnRateChosen(SensorOptions::kPollingCodes[static_cast<size_t>(commandId - kFirstRate)]);
    else if (commandId >= kFirstStage && commandId < kFirstStage + stages)
        OnStageChosen(commandId - kFirstStage);
    else if (commandId == kOpenConfiguration)
        m_host.OpenConfiguration();
    else if (commandId == kPollingRateCheck)
        m_host.OpenPollingRateCheck();
    else if (commandId == kShowNotifications)
        OnNotificationsToggled(!m_choices.showNotifications);
    else if (commandId == kStartAtLogin)
        OnStartAtLoginToggled(!m_choices.startAtLogin);
    else if (commandId == kQuit)
        m_host.Quit();
}

void TrayIcon::ReadProfiles() {
    m_profiles = ProfileStore().List(&m_profilesProblem);
    // Deleting an action also takes it out of the menu. The list is then cleared so that no
    // dangling pointers remain.
    for (QAction* item : m_profileItems)
        delete item;
    m_profileItems.clear();
    if (!m_profilesProblem.isEmpty() || m_profiles.empty()) {
        //: A greyed-out item of the status icon's menu, where the profiles go.
        auto* item = new QAction(m_profilesProblem.isEmpty() ? tr("No profiles saved")
                                                             : tr("Profiles cannot be read: %1").arg(m_profilesProblem),
                                 m_menu.get());
        // This item has no command id and cannot be picked; it only holds the place of the list.
        item->setEnabled(false);
        m_menu->insertAction(m_profilesEnd, item);
        m_profileItems.push_back(item);
        return;
    }
    for (size_t i = 0; i < m_profiles.size(); ++i) {
        // Item i, profile i and id kFirstProfile + i belong together until the next read.
        QAction* item = AddCommand(MenuText(m_profiles[i].name), kFirstProfile + static_cast<int>(i), true);
        m_menu->insertAction(m_profilesEnd, item);
        m_profileItems.push_back(item);
    }
}

// Without a mouse the defaults stand: stage -1 and an empty rate. The values are copied, so a
// later change in the host's settings does not alter a stored glance.
TrayIcon::Glance TrayIcon::Look() const {
    Glance glance;
    glance.connected = m_host.MouseConnected();
    if (!glance.connected)
        return glance;
    const MouseSettings& holds = m_host.MouseHolds();
    glance.stage = ActiveStage(holds);
    if (glance.stage >= 0)
        glance.values = holds.cpiStage[static_cast<size_t>(glance.stage)];
    glance.rate = RateText(holds);
    return glance;
}

// Overwrites m_last, so a caller that wants to compare has to copy it beforehand. MouseHolds is
// also read without a mouse; the items then keep their texts but are disabled and unchecked.
void TrayIcon::Refresh() {
    const bool connected = m_host.MouseConnected();
    const MouseSettings& holds = m_host.MouseHolds();
    m_last = Look();

    m_picture = IconFor(connected, holds);
    m_toolTip = ToolTipFor(connected, holds);
    if (m_icon) {
        m_icon->setIcon(m_picture);
        m_icon->setToolTip(m_toolTip);
    }

    // The checks always say what the mouse holds, also after a write it refused.
    const int levels = LevelCount(holds);
    const int active = ActiveStage(holds);
    for (size_t i = 0; i < m_stageItems.size(); ++i) {
        QAction* item = m_stageItems[i];
        const int stage = static_cast<int>(i);
        item->setText(StageText(holds, stage));
        item->setVisible(stage < levels);
        item->setEnabled(connected);
        // With two levels and an active index of 3, no stage item is checked, because that item is
        // hidden.
        item->setChecked(connected && stage == active && stage < levels);
    }
    const bool limited = SensorOptions::IsLimited(holds);
    const int rate = RateIndex(holds);
    for (size_t i = 0; i < m_rateItems.size(); ++i) {
        // In limited mode the rates are greyed out, while 125Hz stays checked.
        m_rateItems[i]->setEnabled(connected && !limited);
        m_rateItems[i]->setChecked(connected && static_cast<int>(i) == rate);
    }
    // Otherwise m_profileItems is empty or holds just the greyed-out notice, and does not match
    // m_profiles item for item.
    if (!m_profiles.empty() && m_profilesProblem.isEmpty()) {
        for (size_t i = 0; i < m_profiles.size(); ++i) {
            const StoredProfile& profile = m_profiles[i];
            QAction* item = m_profileItems[i];
            item->setEnabled(connected && !profile.Damaged());
            // The damage test has to come first, as it guards the dereference of profile.backup.
            // Several profiles with equal settings can be checked at once.
            item->setChecked(connected && !profile.Damaged() &&
                             ProfileMatches(DecodeSettingsBytes(profile.backup->settings), holds));
            item->setToolTip(profile.Damaged() ? profile.problem : QString());
        }
    }
    // Qt flips these checks on the click itself; setting them from m_choices undoes that when the
    // choice could not be carried out.
    m_notificationsItem->setChecked(m_choices.showNotifications);
    m_startAtLoginItem->setChecked(m_choices.startAtLogin);
}

void TrayIcon::OnMouseChanged(MouseChange change) {
    // A copy, because Refresh replaces m_last.
    const Glance before = m_last;
    Refresh();
    // What the user just did in the window, or through this menu, is already before their eyes.
    if (m_choosing || change == MouseChange::InWindow)
        return;
    if (change == MouseChange::Arrived) {
        // A repeated report stays silent, since the first one already left m_last connected.
        if (!before.connected && m_last.connected)
            //: Title of a desktop notification.
            Notify(tr("Mouse connected"), ToolTipFor(true, m_host.MouseHolds()));
        return;
    }
    if (change == MouseChange::Removed) {
        if (before.connected && !m_last.connected)
            //: Title of a desktop notification.
            Notify(tr("Mouse unplugged"));
        return;
    }
    // Only OnMouse gets this far.
    NotifyDifference(before, m_last);
}

// Compares the active stage and the rate only, so new values for an inactive stage are not
// announced.
void TrayIcon::NotifyDifference(const Glance& before, const Glance& after) {
    if (!after.connected)
        return;
    QStringList lines;
    if (after.stage >= 0 && (after.stage != before.stage || after.values != before.values))
        lines << StageText(m_host.MouseHolds(), after.stage);
    if (after.rate != before.rate)
        //: A line of a desktop notification: %1 is a rate such as "1000Hz".
        lines << tr("Polling rate: %1").arg(after.rate);
    if (lines.isEmpty())
        return;
    // The first line becomes the title and the rest the body. If only the rate changed, "Polling
    // rate: 125Hz" is the title and the body is empty.
    const QString summary = lines.takeFirst();
    Notify(summary, lines.join(QLatin1Char('\n')));
}

void TrayIcon::Notify(const QString& summary, const QString& body) {
    if (m_choices.showNotifications)
        m_notifier.Show(summary, body);
}

// While write runs, a report from the host still refreshes the icon but does not notify. On return
// m_last holds the state after the write, ready for the caller to compare.
bool TrayIcon::WriteFromMenu(const std::function<bool()>& write) {
    m_choosing = true;
    const bool accepted = write();
    m_choosing = false;
    // The checks say what the mouse holds now, also after a write it refused.
    Refresh();
    return accepted;
}

void TrayIcon::OnStageChosen(int stage) {
    // Only the stages the menu shows, and only to a mouse that is there.
    if (!m_host.MouseConnected() || stage >= LevelCount(m_host.MouseHolds())) {
        Refresh();
        return;
    }
    // Picking the stage that is already active is still passed to the host, but the two glances
    // are equal and nothing is announced.
    const Glance before = m_last;
    if (WriteFromMenu([&] { return m_host.ChooseStage(stage); }))
        NotifyDifference(before, m_last);
}

// Limited mode is not tested here; the host refuses the write and returns false.
void TrayIcon::OnRateChosen(uint8_t code) {
    if (!m_host.MouseConnected()) {
        Refresh();
        return;
    }
    const Glance before = m_last;
    if (WriteFromMenu([&] { return m_host.ChooseRate(code); }))
        NotifyDifference(before, m_last);
}

void TrayIcon::OnProfileChosen(size_t index) {
    // The index refers to the list read when the menu last opened, and a damaged profile has no
    // settings to apply.
    if (!m_host.MouseConnected() || index >= m_profiles.size() || m_profiles[index].Damaged()) {
        Refresh();
        return;
    }
    // A copy, so the name and settings stay valid even if m_profiles is read again during the
    // write.
    const StoredProfile profile = m_profiles[index];
    const MouseSettings saved = DecodeSettingsBytes(profile.backup->settings);
    // Has to be worked out before the write, since afterwards the mouse matches in any case.
    // ApplyProfile also returns true when nothing needed changing, and that should not be
    // announced as applied.
    const bool heldAlready = ProfileMatches(saved, m_host.MouseHolds());
    if (WriteFromMenu([&] { return m_host.ApplyProfile(saved); }) && !heldAlready)
        //: Title of a desktop notification: %1 is the profile's name.
        Notify(tr("Profile '%1' applied").arg(profile.name), ToolTipFor(true, m_host.MouseHolds()));
}

// The new choice takes effect even if saving it fails.
void TrayIcon::OnNotificationsToggled(bool on) {
    m_choices.showNotifications = on;
    SaveChoices();
    Refresh();
}

// The autostart entry is changed first, and the choice follows only if that worked; on failure
// Refresh restores the old check. Turning it off succeeds even if the entry is already gone.
void TrayIcon::OnStartAtLoginToggled(bool on) {
    QString error;
    if (on && !m_autostart.Write(&error)) {
        Tell(tr("\"Start at login\" could not be turned on: %1 could not be written (%2).")
                 .arg(m_autostart.Path(), error));
    } else if (!on && !m_autostart.Remove(&error)) {
        Tell(tr("\"Start at login\" could not be turned off: %1 could not be removed (%2).")
                 .arg(m_autostart.Path(), error));
    } else {
        m_choices.startAtLogin = on;
        SaveChoices();
    }
    Refresh();
}

void TrayIcon::SaveChoices() {
    QString error;
    if (!m_settings.Write(m_choices, &error))
        Tell(tr("The choice holds until the tool ends but could not be kept: %1 could not be written (%2).")
                 .arg(m_settings.Path(), error));
}

// The box gets no parent, as the main window may not be shown.
void TrayIcon::Tell(const QString& text) {
    //: Title of a message box: the tool's name; "Morvane Vexil 8k v2" stays as it is.
    ShowMessageBox(nullptr, text, tr("Morvane Vexil 8k v2 Configuration Tool"));
}
