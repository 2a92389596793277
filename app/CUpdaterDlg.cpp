#include "app/CUpdaterDlg.h"

#include "app/EarlyMouseLoad.h"
#include "app/MainDialogTemplate.h"
#include "app/ProfilesMenu.h"
#include "controls/BusyCursor.h"
#include "controls/DialogBuilder.h"
#include "controls/DialogKeys.h"
#include "controls/MessageBox.h"
#include "device/BuildInfo.h"
#include "device/Clock.h"
#include "device/Commands.h"
#include "device/ConfigWriter.h"
#include "device/DeviceLink.h"
#include "device/DevicePath.h"
#include "device/EventListener.h"
#include "device/MouseLoad.h"
#include "device/MouseSettings.h"
#include "hotplug/DeviceEventRelay.h"
#include "hotplug/HotplugSource.h"
#include "pages/CDlgDeb.h"
#include "pages/CMouseSet.h"
#include "pages/CSensorDlg.h"
#include "pages/CSupportDlg.h"
#include "profiles/ProfileStore.h"
#include "ratecheck/PollingRateCheckWindow.h"
#include "rules/SensorOptions.h"
#include "sim/SimulatedMouse.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include <array>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

// After an arrival the mouse gets a moment to settle, then a few tries for each question.
constexpr uint32_t kArrivalSettleMs = 900;
constexpr int kArrivalTries = 5;
constexpr uint32_t kArrivalRetryMs = 100;

// Writes a record ready before the mouse is opened, the wait cursor up while the mouse takes it.
WriteOutcome WriteWithWaitCursor(const MouseSettings& settings) {
    return g_configWriter.Write({
        .prepare = [&settings]() -> const MouseSettings& { return settings; },
        .aroundWait =
            [](const std::function<void()>& step) {
                BusyCursor busy;
                step();
            },
    });
}

} // namespace

// The icon lives in a static library, whose resources nothing would pull into the program otherwise.
static void LoadResources() {
    Q_INIT_RESOURCE(vexil);
}

CUpdaterDlg::CUpdaterDlg(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    BuildDialog(this, kMainDialogTemplate);
    m_firmwareVersion = FindControl<QLabel>(this, MainDialogIds::kFirmwareVersion);
    m_tabs = FindControl<QTabWidget>(this, MainDialogIds::kTabs);
    m_softwareVersion = FindControl<QLabel>(this, MainDialogIds::kSoftwareVersion);
    m_factoryReset = FindControl<QPushButton>(this, MainDialogIds::kFactoryReset);
    m_apply = FindControl<QPushButton>(this, MainDialogIds::kApply);
    m_accessProblem = FindControl<QLabel>(this, MainDialogIds::kAccessProblem);
    m_accessProblem->setTextFormat(Qt::PlainText);
    m_accessProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_accessProblem->hide();

    connect(m_apply, &QPushButton::clicked, this, &CUpdaterDlg::OnApply);
    connect(m_factoryReset, &QPushButton::clicked, this, &CUpdaterDlg::OnFactoryReset);
    // The profiles' menu reads its folder only when it opens; a chosen profile goes on the pages, not out.
    m_profilesButton = FindControl<QPushButton>(this, MainDialogIds::kProfiles);
    //: The button that opens the Profiles menu, left of "APPLY": fits a 60 dialog units wide button.
    m_profilesButton->setText(tr("Profiles"));
    m_profiles = new ProfilesMenu(m_profilesButton, {.shown = [this] { return ShownSettings(); },
                                                     .load = [this](const MouseSettings& s) { LoadUnapplied(s); },
                                                     .firmware =
                                                         [this] {
                                                             return m_firmwareVersion->text();
                                                         }});
    RegisterMainWindow(this);
}

CUpdaterDlg::~CUpdaterDlg() {
    // Joins the reader: no event is posted to this window from here on, and the ones already posted die
    // with it.
    StopEventListener();
    UnregisterMainWindow(this);
}

QString SoftwareVersionText() {
    // Project version 1.0.7 reads "V1.07", the form the label has always had.
    return QStringLiteral("V%1.%2%3").arg(kVexilVersionMajor).arg(kVexilVersionMinor).arg(kVexilVersionPatch);
}

bool RegisterForDeviceNotifications(CUpdaterDlg* window, std::unique_ptr<HotplugHearing> hearing) {
    return CurrentHotplugSource().WatchFrom(std::move(hearing), window, [window](unsigned event, const QString& path) {
        window->OnDeviceChange(event, path);
    });
}

bool CUpdaterDlg::OnInitDialog() {
    LoadResources();
    m_icon = QIcon(QStringLiteral(":/vexil.png"));
    setWindowIcon(m_icon);
    // The caption as the window was built with it, in the user's language.
    const QString title = windowTitle();
    EarlyMouseLoad* const early = std::exchange(m_earlyLoad, nullptr);
    // Without notifications the tool still works; it just does not see the mouse come and go. A load begun
    // before the window was heard from its first report on: what came and went meanwhile follows below.
    if (!RegisterForDeviceNotifications(this, early != nullptr ? early->TakeHearing() : nullptr))
        //: A message box when the tool cannot follow the mouse being plugged in and out.
        ShowMessageBox(this, tr("RegisterDeviceNotification Failed!"), title, QMessageBox::Ok);
    BuildPages();

    ApplyDefaults(g_workSettings);
    ApplyDefaults(g_deviceSettings);

    BusyCursor busy;
    // A load begun before the window has spent the mouse's waits while the pages were built; the reports,
    // their order and their waits are the same either way.
    const MouseLoad load = early != nullptr ? early->Take() : FetchFromMouse(1, 0);
    TakeLoadedConfiguration(load);
    EnableDeviceControls(load.firmwareVersion.has_value());
    ShowLoaded(load);
    StartListening();
    SetApplyEnabled(false);
    return true;
}

void CUpdaterDlg::StartListening() {
    if (m_events == nullptr)
        m_events = new DeviceEventRelay([this](uint8_t code, uint8_t value) { HandleDeviceEvent(code, value); }, this);
    StartEventListener(m_events->Sink(), kVexilProductId);
}

void CUpdaterDlg::HandleDeviceEvent(uint8_t code, uint8_t value) {
    // Both records change together, so an event never lights or darkens "APPLY".
    switch (code) {
    case kEventStageChanged:
        m_basicPage->OnDeviceStageChanged(value);
        break;
    case kEventPollingChanged:
        m_basicPage->OnDevicePollingChanged(value);
        FollowRateInCheck();
        break;
    default:
        return;
    }
    emit MouseChanged(MouseChange::OnMouse);
}

bool CUpdaterDlg::OnDeviceChange(unsigned event, const QString& path) {
    if ((event != kDeviceArrival && event != kDeviceRemoveComplete) ||
        !IsMouseDevicePath(path.toStdString(), g_vendorId, kVexilProductId))
        return true;
    if (event == kDeviceArrival)
        OnDeviceArrival();
    else
        OnDeviceRemoval();
    return true;
}

void CUpdaterDlg::OnDeviceArrival() {
    // The mouse announces each of its interfaces; the first arrival that opens it does the work.
    if (deviceOpen == 1)
        return;
    BusyCursor busy;
    SleepMs(kArrivalSettleMs);
    EnableDeviceControls(true);
    SetApplyEnabled(false);
    ShowLoaded(LoadFromMouse(kArrivalTries, kArrivalRetryMs));
    FollowRateInCheck();
    StartListening();
    emit MouseChanged(MouseChange::Arrived);
}

void CUpdaterDlg::ReloadFromMouse() {
    if (deviceOpen == 0)
        return;
    BusyCursor busy;
    const MouseLoad load = LoadFromMouse(1, 0);
    EnableDeviceControls(load.firmwareVersion.has_value());
    SetApplyEnabled(false);
    ShowLoaded(load);
    FollowRateInCheck();
    emit MouseChanged(MouseChange::InWindow);
}

void CUpdaterDlg::OnDeviceRemoval() {
    // A mouse closed to this user was never opened, but its going ends what the line says.
    HideAccessProblem();
    if (deviceOpen == 0)
        return;
    m_firmwareVersion->setText(QString());
    EnableDeviceControls(false);
    if (m_rateCheck)
        m_rateCheck->OnMouseGone();
    // Kept as the mouse's own tool does: the handle and the listener stay as they are; the next open and the
    // next start replace them.
    deviceOpen = 0;
    emit MouseChanged(MouseChange::Removed);
}

void CUpdaterDlg::BuildPages() {
    if (m_basicPage != nullptr)
        return;
    m_softwareVersion->setText(SoftwareVersionText());
    m_basicPage = new CSensorDlg(m_tabs);
    m_advancedSensorPage = new CSupportDlg(m_tabs);
    m_buttonsPage = new CDlgDeb(m_tabs);
    m_buttonMappingPage = new CMouseSet(m_tabs);
    // The tab control shows the page of the selected tab and hides the others.
    // Each title stands between two spaces each side, whatever its language.
    const QString tabTitle = QStringLiteral("  %1  ");
    //: Titles of the main window's four tabs; the tabs widen with their titles, but keep them short.
    m_tabs->addTab(m_basicPage, tabTitle.arg(tr("Basic")));
    m_tabs->addTab(m_advancedSensorPage, tabTitle.arg(tr("Advanced Sensor")));
    m_tabs->addTab(m_buttonsPage, tabTitle.arg(tr("Buttons")));
    m_tabs->addTab(m_buttonMappingPage, tabTitle.arg(tr("Button Mapping")));
    m_tabs->setCurrentIndex(0);
    // Tab goes through the window as it is laid out: the pages' controls were made after "APPLY", but they
    // stand above it and "Profiles", which stands left of it.
    QWidget::setTabOrder(previousInFocusChain(), m_profilesButton);
    QWidget::setTabOrder(m_profilesButton, m_apply);
    // The tabs are drawn as push buttons, the selected one pressed in. Greyed out, they all lie on the button
    // face, the selected one keeping its dark border, with the palette's greyed-out text, which stays readable
    // there; frame colours (mid, dark) as text, or as the face behind it, would not on every palette.
    m_tabs->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { background: palette(button); border: 1px solid palette(mid);"
                       " border-radius: 2px; padding: 3px 6px; margin: 0px 3px 0px 0px; }"
                       "QTabBar::tab:enabled { color: palette(button-text); }"
                       "QTabBar::tab:selected { background: palette(mid); border-color: palette(shadow); }"
                       "QTabBar::tab:selected:!enabled { background: palette(button); }"));
}

void CUpdaterDlg::ShowLoaded(const MouseLoad& load) {
    ShowAccessProblem(load);
    if (load.firmwareVersion)
        m_firmwareVersion->setText(QString::fromStdString(FormatFirmwareVersion(*load.firmwareVersion)));
    if (load.configurationRead)
        LoadPages();
}

void CUpdaterDlg::ShowAccessProblem(const MouseLoad& load) {
    if (!load.accessDenied) {
        HideAccessProblem();
        return;
    }
    //: In the main window's info box (wraps over two lines of a narrow box) and on the terminal. %1 is a device
    //: node such as /dev/hidraw3; keep 'vexilctl doctor'.
    const QString line = tr("The mouse is plugged in, but this user may not open it (%1): 'vexilctl doctor' shows "
                            "the command that fixes it.");
    const QString node = QString::fromStdString(load.deniedNode);
    const QString text = line.arg(node);
    // The mouse announces each of its nodes, and each arrival that finds it closed loads again: the line
    // reaches the terminal once.
    if (!m_accessProblem->isHidden() && m_accessProblem->accessibleName() == text)
        return;
    // Wrapped where the box needs it, but never inside the node's path: a word joiner after each slash, in
    // what is shown only.
    QString unbroken = node;
    unbroken.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
    m_accessProblem->setText(line.arg(unbroken));
    m_accessProblem->setAccessibleName(text);
    m_accessProblem->show();
    if (isatty(STDERR_FILENO)) {
        std::fprintf(stderr, "vexil-config: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

void CUpdaterDlg::HideAccessProblem() {
    m_accessProblem->hide();
    m_accessProblem->clear();
    m_accessProblem->setAccessibleName(QString());
}

void CUpdaterDlg::LoadPages() {
    m_advancedSensorPage->LoadFromSettings();
    m_basicPage->LoadFromSettings();
    m_buttonsPage->LoadFromSettings();
    m_buttonMappingPage->LoadFromSettings();
}

MouseSettings CUpdaterDlg::ShownSettings() {
    MouseSettings shown = g_workSettings;
    m_advancedSensorPage->StoreToSettings(shown);
    m_basicPage->StoreToSettings(shown);
    m_buttonsPage->StoreToSettings(shown);
    return shown;
}

void CUpdaterDlg::LoadUnapplied(const MouseSettings& settings) {
    g_workSettings = settings;
    LoadPages();
    CheckForChanges();
}

void CUpdaterDlg::EnableDeviceControls(bool enabled) {
    m_tabs->setEnabled(enabled);
    m_factoryReset->setEnabled(enabled);
    m_apply->setEnabled(enabled);
    m_profilesButton->setEnabled(enabled);
    m_advancedSensorPage->EnableControls(enabled);
    m_buttonsPage->SlamclickBox()->setEnabled(enabled);
    m_buttonsPage->AcknowledgeBox()->setEnabled(enabled);
    m_buttonsPage->EnableControls(enabled && m_buttonsPage->AcknowledgeBox()->isChecked());
    m_basicPage->EnableControls(enabled);
    m_buttonMappingPage->EnableControls(enabled);
}

PollingRateCheckWindow* CUpdaterDlg::PollingRateCheck() const {
    return m_rateCheck.data();
}

void CUpdaterDlg::FollowRateInCheck() {
    if (m_rateCheck)
        m_rateCheck->SetConfiguredHz(PollingRateHz(g_deviceSettings));
}

void CUpdaterDlg::OpenPollingRateCheck() {
    if (m_rateCheck) {
        m_rateCheck->raise();
        m_rateCheck->activateWindow();
        return;
    }
    PollingRateCheckWindow::Setup setup;
    setup.configuredHz = PollingRateHz(g_deviceSettings);
    setup.vendorId = g_vendorId;
    setup.productId = kVexilProductId;
    // Under --simulate the simulated mouse is the HID backend, and its hand moves it for the check.
    setup.simulator = dynamic_cast<SimulatedMouse*>(&CurrentHidBackend());
    auto* window = new PollingRateCheckWindow(setup, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_rateCheck = window;
    // Closing the main window ends the check with it, reader and all.
    connect(this, &QDialog::finished, window, &QWidget::close);
    window->show();
    window->Start();
}

void CUpdaterDlg::OnApply() {
    const WriteOutcome outcome = g_configWriter.Write({
        // No wait cursor here: a store may ask the user to fix an empty CPI box, and that question waits for
        // the user, not for the mouse.
        .prepare = [this]() -> const MouseSettings& {
            m_advancedSensorPage->StoreToSettings(g_workSettings);
            m_basicPage->StoreToSettings(g_workSettings);
            m_buttonsPage->StoreToSettings(g_workSettings);
            return g_workSettings;
        },
        .aroundWait =
            [](const std::function<void()>& step) {
                BusyCursor busy;
                step();
            },
    });
    // Only a write the mouse accepted changes what we believe it holds; after a failure "APPLY" stays
    // as it was, so the user can try again. Kept as the mouse's own tool does: a refused write shows no
    // message.
    if (outcome != WriteOutcome::Accepted)
        return;
    CopyWorkingToDevice();
    FollowRateInCheck();
    if (g_workSettings.multiclickAcknowledged == 1)
        HideAcknowledgeBox();
    SetApplyEnabled(false);
    emit MouseChanged(MouseChange::InWindow);
}

bool CUpdaterDlg::WritePollingRate(uint8_t code) {
    // The window's list is locked in limited mode, where the mouse runs at 125Hz whatever it holds.
    if (SensorOptions::IsLimited(g_deviceSettings) || !SensorOptions::PollingRateText(code))
        return false;
    if (g_deviceSettings.pollingRateCode == code)
        return true;
    // Only the rate goes out: what the pages hold and "APPLY" has not written yet stays on the pages.
    MouseSettings out = g_deviceSettings;
    out.pollingRateCode = code;
    if (WriteWithWaitCursor(out) != WriteOutcome::Accepted)
        return false;
    // As the mouse's polling button: both records and the list follow.
    m_basicPage->OnDevicePollingChanged(code);
    FollowRateInCheck();
    return true;
}

bool CUpdaterDlg::WriteProfile(const MouseSettings& saved) {
    if (ProfileMatches(saved, g_deviceSettings))
        return true;
    const MouseSettings out = SettingsForProfile(saved, g_deviceSettings);
    if (WriteWithWaitCursor(out) != WriteOutcome::Accepted)
        return false;
    g_deviceSettings = out;
    g_workSettings = out;
    LoadPages();
    FollowRateInCheck();
    if (out.multiclickAcknowledged == 1)
        HideAcknowledgeBox();
    SetApplyEnabled(false);
    return true;
}

void CUpdaterDlg::StageWritten() {
    emit MouseChanged(MouseChange::InWindow);
}

void CUpdaterDlg::OnFactoryReset() {
    BusyCursor busy;
    if (deviceOpen == 0 && !OpenConfigInterface(kVexilProductId))
        return;
    // A reset the mouse did not confirm may not have happened: showing the defaults would be a guess.
    if (FactoryReset() != kResultOk)
        return;
    ApplyDefaults(g_workSettings);
    ApplyDefaults(g_deviceSettings);
    FollowRateInCheck();
    LoadPages();
    SetApplyEnabled(false);
    emit MouseChanged(MouseChange::InWindow);
}

void CUpdaterDlg::SetApplyEnabled(bool enabled) {
    m_apply->setEnabled(enabled);
}

void CUpdaterDlg::HideAcknowledgeBox() {
    if (m_buttonsPage != nullptr)
        m_buttonsPage->HideAcknowledgeBox();
}

void CUpdaterDlg::keyPressEvent(QKeyEvent* event) {
    if (!SwallowDialogKey(event))
        QDialog::keyPressEvent(event);
}

void CUpdaterDlg::mousePressEvent(QMouseEvent* event) {
    // The whole window surface works like its caption: grab anywhere and drag.
    if (event->button() == Qt::LeftButton && windowHandle() != nullptr)
        windowHandle()->startSystemMove();
    QDialog::mousePressEvent(event);
}
