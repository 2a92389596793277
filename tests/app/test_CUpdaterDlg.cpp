/*
 * Runs the whole configuration window against the simulated mouse on a virtual clock: start,
 * "APPLY", factory reset, enabling, tabs, keys and main window registration. Two global records
 * carry the state: pages edit the working one, the device copy holds what the mouse is known to
 * have, and "APPLY" is lit while they differ. A successful write or reset makes them equal again;
 * a failed one must leave both as they were. The recorded waits identify which commands ran and
 * how many attempts were made, and the cursor noted at each wait shows whether the user saw the
 * window as busy.
 */
#include "app/CUpdaterDlg.h"
#include "controls/DialogBuilder.h"
#include "controls/MessageBox.h"
#include "device/BuildInfo.h"
#include "device/Clock.h"
#include "device/Commands.h"
#include "device/ConfigWriter.h"
#include "device/DeviceLink.h"
#include "device/HidBackend.h"
#include "device/MouseSettings.h"
#include "pages/CDlgDeb.h"
#include "pages/CMouseSet.h"
#include "pages/CSensorDlg.h"
#include "pages/CSupportDlg.h"
#include "pages/MainWindowLink.h"
#include "sim/SimulatedMouse.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/SettingsImages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The virtual clock, also noting whether the wait cursor was up during each wait.
class CursorWatchingClock final : public Clock {
public:
    // The cursor is noted first, then the hook runs, and only then does the virtual time pass, so
    // a hook can still change the reply that the code reads after this wait.
    void Sleep(uint32_t ms) override {
        // Null when no override cursor is set, which counts as not busy.
        const QCursor* cursor = QApplication::overrideCursor();
        busyCursorAtWait.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
        if (beforeWait)
            beforeWait(ms);
        virtualClock.Sleep(ms);
    }
    uint64_t NowMs() override { return virtualClock.NowMs(); }
    std::vector<uint32_t> Waits() { return virtualClock.Waits(); }
    // Both lists are cleared together, so entry n of one still belongs to entry n of the other.
    void ClearWaits() {
        virtualClock.ClearWaits();
        busyCursorAtWait.clear();
    }

    VirtualClock virtualClock;
    std::vector<bool> busyCursorAtWait;
    // Runs at the start of each wait, while the command that the wait is for is with the mouse.
    std::function<void(uint32_t ms)> beforeWait;
};

class UpdaterDlgTest : public WindowFixture<CursorWatchingClock> {
protected:
    std::vector<uint32_t> Waits() { return clock.Waits(); }
    QLabel* Label(int id) { return FindControl<QLabel>(dialog.get(), id); }
    QCheckBox* Slamclick() { return dialog->ButtonsPage()->SlamclickBox(); }
    QCheckBox* Acknowledge() { return dialog->ButtonsPage()->AcknowledgeBox(); }

    // An edit the device copy does not have, so that "APPLY" lights up.
    void EditPollingRate() {
        // Written straight into the record, past the page. The tests below find 3 in the mouse
        // afterwards, so the page store in "APPLY" leaves this field as the record has it.
        g_workSettings.pollingRateCode = 3;
        CheckForChanges();
        ASSERT_TRUE(Apply()->isEnabled());
    }
};

TEST_F(UpdaterDlgTest, SoftwareVersionLabelFollowsTheProjectVersion) {
    // --version prints the project version ("1.0.7"); the window shows the same number as "V1.07". A label
    // kept apart from the project version would go stale at the next bump.
    const QStringList parts = QString::fromLatin1(kVexilVersion).split(QLatin1Char('.'));
    // The label pattern needs exactly three parts; with fewer, the indexing below would run past
    // the list.
    ASSERT_EQ(parts.size(), 3);
    ASSERT_TRUE(StartWindow());
    // Only the first dot is kept: the parts 1, 0 and 7 give "V1.07".
    EXPECT_EQ(Label(1029)->text(), QStringLiteral("V%1.%2%3").arg(parts[0], parts[1], parts[2]));
}

TEST_F(UpdaterDlgTest, StartWithMouseShowsVersionsAndLoadsBothRecords) {
    ASSERT_TRUE(StartWindow());

    // 50 ms belongs to the device information request and 80 ms to the configuration read that
    // follows it.
    EXPECT_EQ(Waits(), (std::vector<uint32_t>{50, 80}));
    EXPECT_EQ(clock.busyCursorAtWait, (std::vector<bool>{true, true}));
    // Every override cursor set must be taken off again, or the whole application would keep
    // showing the wait cursor.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Morvane Vexil 8k v2 Configuration Tool"));
    EXPECT_FALSE(dialog->windowIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(Label(1027)->text(), QStringLiteral("V1.07"));
    EXPECT_EQ(Label(1029)->text(), QStringLiteral("V1.07"));

    const MouseSettings fromMouse = Decoded(mouse.Memory());
    // Both records take the same image, which is why "APPLY" starts disabled.
    EXPECT_EQ(g_workSettings, fromMouse);
    EXPECT_EQ(g_deviceSettings, fromMouse);
    // Guards the two checks above: if the image equalled the defaults, they would pass even when
    // nothing had been read.
    EXPECT_NE(fromMouse, Defaults()); // the factory image carries bytes the defaults leave at zero

    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_TRUE(Reset()->isEnabled());
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_TRUE(Slamclick()->isEnabled());
    EXPECT_TRUE(Acknowledge()->isEnabled());
}

TEST_F(UpdaterDlgTest, StartWithMouseShowsItsStoredChoicesOnTheButtonsPage) {
    MouseSettings stored = Defaults();
    stored.featureFlags = kMotionJitterFilterBit; // slamclick filter off
    stored.multiclickAcknowledged = 1;
    mouse.SetMemory(ImageOf(stored));
    Open();

    EXPECT_FALSE(Slamclick()->isChecked());
    EXPECT_TRUE(Acknowledge()->isChecked());
    // The mouse already holds the acknowledgement, so there is no need to ask again.
    EXPECT_TRUE(Acknowledge()->isHidden());
    EXPECT_TRUE(dialog->ButtonsPage()->MulticlickUnlocked());
}

TEST_F(UpdaterDlgTest, StartWithoutMouseDisablesControlsAndKeepsDefaults) {
    mouse.Unplug();
    Open();

    // Label 1027 shows the version read from the mouse and stays empty without one; 1029 shows the
    // program's own and needs no mouse.
    EXPECT_TRUE(Label(1027)->text().isEmpty());
    EXPECT_EQ(Label(1029)->text(), QStringLiteral("V1.07"));
    EXPECT_EQ(g_workSettings, Defaults());
    EXPECT_EQ(g_deviceSettings, Defaults());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_FALSE(Reset()->isEnabled());
    EXPECT_FALSE(Tabs()->isEnabled());
    EXPECT_FALSE(Slamclick()->isEnabled());
    EXPECT_FALSE(Acknowledge()->isEnabled());
    // The pages keep what their own set-up gave them.
    EXPECT_TRUE(Slamclick()->isChecked());
    EXPECT_FALSE(Acknowledge()->isChecked());
    EXPECT_FALSE(Acknowledge()->isHidden());
}

TEST_F(UpdaterDlgTest, StartWhoseConfigurationReadFailsKeepsDefaultsAndThePagesAsBuilt) {
    MouseSettings stored = Defaults();
    // Differs from the defaults, so a load that happened after all would show in the records.
    stored.pollingRateCode = 2;
    mouse.SetMemory(ImageOf(stored));
    // The read's reply carries a failure; the device information before it is answered as usual.
    clock.beforeWait = [this](uint32_t ms) {
        // The wait length picks out the configuration read. Forcing the status before the window
        // opens would have it in place for the device information request already.
        if (ms == 80)
            mouse.ForceStatus(2, 1);
    };
    Open();
    // Takes the hook off, so no later wait forces another failure.
    clock.beforeWait = nullptr;

    EXPECT_EQ(Label(1027)->text(), QStringLiteral("V1.07"));
    // Finding the mouse is enough to enable the controls; a failed configuration read does not
    // disable them.
    EXPECT_TRUE(Tabs()->isEnabled());
    EXPECT_TRUE(Reset()->isEnabled());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(g_workSettings, Defaults());
    EXPECT_EQ(g_deviceSettings, Defaults());
    // Nothing was loaded: the Basic page keeps the radios its enable step cleared and its own polling choice,
    // the Buttons page its empty boxes.
    CSensorDlg* basic = dialog->BasicPage();
    EXPECT_EQ(FindControl<QComboBox>(basic, 1085)->currentText(), QStringLiteral("8000Hz"));
    for (int id : {1062, 1067, 1068, 1069})
        EXPECT_FALSE(FindControl<QRadioButton>(basic, id)->isChecked()) << id;
    EXPECT_TRUE(dialog->ButtonsPage()->Edit(0)->text().isEmpty());
}

TEST_F(UpdaterDlgTest, ApplyRetriesAfterBusyAndTakesTheWriteAsTheDeviceCopy) {
    Open();
    EditPollingRate();
    // Only the first attempt is answered busy, so it waits 300 ms, the second waits 350 ms and
    // succeeds, and no third is made.
    mouse.ForceStatus(kStatusBusy, 1);

    QTest::mouseClick(Apply(), Qt::LeftButton);

    EXPECT_EQ(mouse.WriteCommandsReceived(), 2);
    EXPECT_EQ(Waits(), (std::vector<uint32_t>{300, 350}));
    EXPECT_EQ(clock.busyCursorAtWait, (std::vector<bool>{true, true}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_FALSE(g_configWriter.Busy());
    // After an accepted write the working record becomes the device copy without another read: the
    // waits above contain none of 80 ms.
    EXPECT_EQ(g_deviceSettings, g_workSettings);
    EXPECT_EQ(g_deviceSettings.pollingRateCode, 3);
    EXPECT_EQ(Decoded(mouse.Memory()).pollingRateCode, 3);
}

TEST_F(UpdaterDlgTest, ApplyWhoseThreeWritesFailKeepsTheDeviceCopyAndApplyEnabled) {
    Open();
    const MouseSettings deviceBefore = g_deviceSettings;
    EditPollingRate();
    // Covers all the attempts of one "APPLY": 300, 350 and 400 ms, each 50 ms longer than the
    // last, after which it gives up.
    mouse.ForceStatus(2, 3);

    QTest::mouseClick(Apply(), Qt::LeftButton);

    EXPECT_EQ(mouse.WriteCommandsReceived(), 3);
    EXPECT_EQ(Waits(), (std::vector<uint32_t>{300, 350, 400}));
    EXPECT_TRUE(Apply()->isEnabled());
    // The writer must be released on failure too, or the next "APPLY" would be ignored as busy.
    EXPECT_FALSE(g_configWriter.Busy());
    EXPECT_EQ(g_deviceSettings, deviceBefore);
    EXPECT_EQ(g_workSettings.pollingRateCode, 3);
    // Running the check again shows that the button is lit by a real difference between the
    // records, not just left over from before the click.
    CheckForChanges();
    EXPECT_TRUE(Apply()->isEnabled());
}

TEST_F(UpdaterDlgTest, ApplyStoresTheButtonsPageAndHidesTheAcknowledgementOnceWritten) {
    Open();
    QTest::mouseClick(Acknowledge(), Qt::LeftButton, {}, QPoint(4, 4));
    // The click updates the record at once; the box itself stays until the write is accepted.
    ASSERT_EQ(g_workSettings.multiclickAcknowledged, 1);
    ASSERT_TRUE(Apply()->isEnabled());
    // The page's store, not an earlier edit, is what decides the slamclick bit that is sent.
    Slamclick()->setChecked(false);

    QTest::mouseClick(Apply(), Qt::LeftButton);

    EXPECT_TRUE(Acknowledge()->isHidden());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(g_deviceSettings.multiclickAcknowledged, 1);
    // setChecked() is not a click, so the record still had the bit set until "APPLY" stored the
    // page.
    EXPECT_EQ(g_deviceSettings.featureFlags & kSlamclickFilterBit, 0);
    const MouseSettings inMouse = Decoded(mouse.Memory());
    EXPECT_EQ(inMouse.multiclickAcknowledged, 1);
    EXPECT_EQ(inMouse.featureFlags & kSlamclickFilterBit, 0);
}

TEST_F(UpdaterDlgTest, ApplyWithoutAcknowledgementLeavesTheBoxShown) {
    Open();
    EditPollingRate();
    QTest::mouseClick(Apply(), Qt::LeftButton);
    EXPECT_FALSE(Apply()->isEnabled());
    // A successful write alone does not hide the box; the written record must also contain the
    // acknowledgement.
    EXPECT_FALSE(Acknowledge()->isHidden());
}

TEST_F(UpdaterDlgTest, ApplyWithAnEmptyCpiBoxTellsTheUserAndStillWritesTheValuesReadBefore) {
    QStringList messages;
    std::vector<bool> waitCursorAtMessage;
    // The handler refers to local variables, so the earlier one is put back before the test ends.
    const MessageBoxHandler previous =
        SetMessageBoxHandler([&](QWidget*, const QString& text, const QString&, QMessageBox::StandardButtons) {
            messages << text;
            const QCursor* cursor = QApplication::overrideCursor();
            waitCursorAtMessage.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
            return int(QMessageBox::Ok);
        });
    Open();
    EditPollingRate();
    // Stage 2's X box emptied; the box after it in reading order gets a new text the store must not reach.
    auto* stage2X = FindControl<QLineEdit>(dialog->BasicPage(), 1021);
    auto* stage3X = FindControl<QLineEdit>(dialog->BasicPage(), 1022);
    stage2X->clear();
    stage3X->setText(QStringLiteral("2000"));
    // Drops whatever opening and editing may have recorded, so only the messages from "APPLY" are
    // compared.
    messages.clear();
    waitCursorAtMessage.clear();

    dialog->OnApply();
    SetMessageBoxHandler(previous);

    EXPECT_EQ(messages, QStringList{QStringLiteral("Enter a positive integer.")});
    // The question waits for the user, not for the mouse: no wait cursor over it.
    EXPECT_EQ(waitCursorAtMessage, std::vector<bool>{false});
    // A single entry means a single write attempt, made after the message was answered and with
    // the wait cursor up.
    EXPECT_EQ(clock.busyCursorAtWait, (std::vector<bool>{true}));
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_FALSE(g_configWriter.Busy());
    const MouseSettings inMouse = Decoded(mouse.Memory());
    EXPECT_EQ(inMouse.pollingRateCode, 3);
    // The store stops at the empty box: stage 2 keeps 800, and stage 3 keeps 1600 although its box
    // says 2000. The rest of the record is still sent.
    EXPECT_EQ(inMouse.cpiStage[1].x, 800);
    EXPECT_EQ(inMouse.cpiStage[2].x, 1600);
    EXPECT_EQ(g_deviceSettings, g_workSettings);
}

TEST_F(UpdaterDlgTest, EnableDeviceControlsReachesTheBasicAndButtonMappingPages) {
    Open();
    CSensorDlg* basic = dialog->BasicPage();
    CMouseSet* mapping = dialog->ButtonMappingPage();
    std::vector<QWidget*> basicInputs;
    // Control numbers are unique only within one page: 1027 is a version label in the main window
    // but an input here, and 1040 appears on both pages. The polling list 1085 is left out because
    // it follows its own rule.
    for (int id : {1024, 1019, 1064, 1066, 1063, 1020, 1021, 1022, 1023, 1025, 1026, 1027, 1042,
                   1029, 1030, 1031, 1032, 1037, 1038, 1040, 1041, 1062, 1067, 1068, 1069})
        basicInputs.push_back(FindControlWidget(basic, id));
    std::vector<QWidget*> mappingInputs{mapping->LeftHandedBox()};
    for (int id = 1039; id <= 1044; ++id)
        mappingInputs.push_back(mapping->RowButton(id));
    auto* polling = FindControl<QComboBox>(basic, 1085);
    auto enabledOnPage = [](const std::vector<QWidget*>& inputs, QWidget* page) {
        std::vector<bool> states;
        // A control that was not found counts as disabled. It would slip through the disabled
        // check but makes the enabled check below fail, without a null pointer being used.
        for (QWidget* input : inputs)
            states.push_back(input != nullptr && input->isEnabledTo(page));
        return states;
    };

    dialog->EnableDeviceControls(false);
    // Comparing whole vectors requires every input to match, not just one of them.
    EXPECT_EQ(enabledOnPage(basicInputs, basic), std::vector<bool>(basicInputs.size(), false));
    EXPECT_EQ(enabledOnPage(mappingInputs, mapping), std::vector<bool>(mappingInputs.size(), false));
    EXPECT_FALSE(polling->isEnabledTo(basic));
    for (int id : {1062, 1067, 1068, 1069})
        EXPECT_FALSE(FindControl<QRadioButton>(basic, id)->isChecked()) << id;

    dialog->EnableDeviceControls(true);
    EXPECT_EQ(enabledOnPage(basicInputs, basic), std::vector<bool>(basicInputs.size(), true));
    EXPECT_EQ(enabledOnPage(mappingInputs, mapping), std::vector<bool>(mappingInputs.size(), true));
    // The polling list comes back only with the next load, which decides whether the mouse locks it.
    EXPECT_FALSE(polling->isEnabledTo(basic));
}

TEST_F(UpdaterDlgTest, ApplyDoesNothingWhileBusyOrWithoutMouse) {
    Open();
    EditPollingRate();
    {
        // Marks the writer as busy until the closing brace, as a write in progress would.
        const ConfigWriter::Hold stageWriteRunning(g_configWriter);
        dialog->OnApply();
        EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
        // The refused "APPLY" must not release a hold that it did not take.
        EXPECT_TRUE(g_configWriter.Busy());
    }

    mouse.Unplug();
    // Unplugging and forgetting the open interface together leave "APPLY" nothing to write to and
    // nothing to reopen.
    DeviceTestSession::ForgetInterface();
    dialog->OnApply();
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
    EXPECT_FALSE(g_configWriter.Busy());
    EXPECT_TRUE(Apply()->isEnabled());
    // With nothing written, the device copy must not take over the edit, or "APPLY" would go dark
    // with the change unsaved.
    EXPECT_NE(g_deviceSettings.pollingRateCode, 3);
}

TEST_F(UpdaterDlgTest, ApplyReopensTheInterfaceWhenItWasLost) {
    Open();
    EditPollingRate();
    // The mouse is still plugged in, so unlike in the test above the interface can be found again
    // and the write goes ahead.
    DeviceTestSession::ForgetInterface();

    dialog->OnApply();

    EXPECT_EQ(deviceOpen, 1);
    EXPECT_EQ(mouse.WriteCommandsReceived(), 1);
    EXPECT_FALSE(Apply()->isEnabled());
}

TEST_F(UpdaterDlgTest, FactoryResetShowsDefaults) {
    MouseSettings stored = Defaults();
    // These three values all differ from what the window must show after the reset, so a page or
    // record that was not refreshed is noticed.
    stored.featureFlags = 0;
    stored.multiclickAcknowledged = 1;
    stored.pollingRateCode = 2;
    mouse.SetMemory(ImageOf(stored));
    Open();
    // Confirms that the box starts hidden, which gives the check that it returns its meaning.
    ASSERT_TRUE(Acknowledge()->isHidden());
    EditPollingRate();

    QTest::mouseClick(Reset(), Qt::LeftButton);

    EXPECT_EQ(mouse.ResetsReceived(), 1);
    // The reset waits once for 1100 ms. No 80 ms read follows, so both records get the defaults
    // without asking the mouse.
    EXPECT_EQ(Waits(), (std::vector<uint32_t>{1100}));
    EXPECT_EQ(clock.busyCursorAtWait, (std::vector<bool>{true}));
    EXPECT_EQ(g_workSettings, Defaults());
    EXPECT_EQ(g_deviceSettings, Defaults());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_TRUE(Slamclick()->isChecked());
    EXPECT_FALSE(Acknowledge()->isChecked());
    EXPECT_FALSE(Acknowledge()->isHidden());
    EXPECT_FALSE(dialog->ButtonsPage()->MulticlickUnlocked());
}

TEST_F(UpdaterDlgTest, FailedFactoryResetChangesNothing) {
    MouseSettings stored = Defaults();
    stored.multiclickAcknowledged = 1;
    mouse.SetMemory(ImageOf(stored));
    Open();
    EditPollingRate();
    const MouseSettings workBefore = g_workSettings;
    const MouseSettings deviceBefore = g_deviceSettings;
    // Only one failure is forced, so a second attempt would succeed; the count of one reset shows
    // that none is made.
    mouse.ForceStatus(2, 1);

    QTest::mouseClick(Reset(), Qt::LeftButton);

    EXPECT_EQ(mouse.ResetsReceived(), 1);
    EXPECT_EQ(g_workSettings, workBefore);
    // A refused reset leaves the unsaved edit in place, so "APPLY" still has something to write.
    EXPECT_EQ(g_deviceSettings, deviceBefore);
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_TRUE(Acknowledge()->isHidden());
}

TEST_F(UpdaterDlgTest, EnableDeviceControlsUnlocksMulticlickOnlyWithAcknowledgement) {
    Open();
    dialog->EnableDeviceControls(true);
    EXPECT_TRUE(Slamclick()->isEnabled());
    EXPECT_TRUE(Acknowledge()->isEnabled());
    EXPECT_FALSE(dialog->ButtonsPage()->MulticlickUnlocked());

    // Sets the box without a click, so the working record is not updated. The enable step has to
    // go by the box on the page.
    Acknowledge()->setChecked(true);
    dialog->EnableDeviceControls(true);
    EXPECT_TRUE(dialog->ButtonsPage()->MulticlickUnlocked());

    dialog->EnableDeviceControls(false);
    EXPECT_FALSE(Slamclick()->isEnabled());
    EXPECT_FALSE(Acknowledge()->isEnabled());
    // The box is still ticked here, but without a connection that does not unlock anything.
    EXPECT_FALSE(dialog->ButtonsPage()->MulticlickUnlocked());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_FALSE(Reset()->isEnabled());
    // The version labels stay readable without the mouse.
    EXPECT_TRUE(Label(1027)->isEnabled());
    EXPECT_TRUE(Label(1029)->isEnabled());
}

TEST_F(UpdaterDlgTest, TabsShowExactlyTheSelectedPage) {
    Open();
    dialog->show();
    // isVisible() is true only when all parent widgets are shown as well, so the page checks need
    // the window on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QTabWidget* tabs = Tabs();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("  Basic  "));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("  Advanced Sensor  "));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("  Buttons  "));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("  Button Mapping  "));

    // Listed in tab order, so the position in the result is the tab index.
    const std::vector<QWidget*> pages{dialog->BasicPage(), dialog->AdvancedSensorPage(), dialog->ButtonsPage(),
                                      dialog->ButtonMappingPage()};
    auto visiblePages = [&] {
        std::vector<bool> visible;
        for (QWidget* page : pages)
            visible.push_back(page->isVisible());
        return visible;
    };
    EXPECT_EQ(visiblePages(), (std::vector<bool>{true, false, false, false}));
    tabs->setCurrentIndex(2);
    EXPECT_EQ(visiblePages(), (std::vector<bool>{false, false, true, false}));
    tabs->setCurrentIndex(3);
    EXPECT_EQ(visiblePages(), (std::vector<bool>{false, false, false, true}));
    tabs->setCurrentIndex(0);
    EXPECT_EQ(visiblePages(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(UpdaterDlgTest, EscAndEnterNeitherCloseTheWindowNorPressAButton) {
    Open();
    // Lights "APPLY" first: a disabled button ignores keys, and the test would prove nothing about
    // it.
    EditPollingRate();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QSignalSpy applyClicks(Apply(), &QPushButton::clicked);
    QSignalSpy resetClicks(Reset(), &QPushButton::clicked);
    QSignalSpy finished(dialog.get(), &QDialog::finished);

    Tabs()->setCurrentIndex(2); // so the acknowledgement box can take the focus
    for (QWidget* target : std::vector<QWidget*>{dialog.get(), Apply(), Reset(), Acknowledge()}) {
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            // The focus is set again before each key, in case the previous key moved it.
            target->setFocus();
            QTest::keyClick(target, key);
        }
    }

    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(applyClicks.count(), 0);
    EXPECT_EQ(resetClicks.count(), 0);
    EXPECT_EQ(mouse.WriteCommandsReceived(), 0);
    EXPECT_EQ(mouse.ResetsReceived(), 0);

    // Closing the window on purpose still works and reports its end exactly once, so the keys are
    // blocked without blocking the normal way out.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(UpdaterDlgTest, WindowIsTheRegisteredMainWindowForItsLifetime) {
    EXPECT_EQ(MainWindowInstance(), nullptr);
    Open();
    EXPECT_EQ(MainWindowInstance(), dialog.get());
    // Destroying the dialog must clear the registration, or a later change check would call into a
    // deleted window.
    dialog.reset();
    EXPECT_EQ(MainWindowInstance(), nullptr);
}

TEST_F(UpdaterDlgTest, ChangeCheckFollowsAnEditAndItsReversal) {
    Open();
    const uint8_t before = g_workSettings.opaque7;
    // The cast wraps 255 to 0, so the new value differs from the old one for every starting byte.
    g_workSettings.opaque7 = static_cast<uint8_t>(before + 1);
    CheckForChanges();
    EXPECT_TRUE(Apply()->isEnabled());
    // The check compares the two records each time instead of remembering that an edit took place,
    // so undoing the edit turns "APPLY" off again.
    g_workSettings.opaque7 = before;
    CheckForChanges();
    EXPECT_FALSE(Apply()->isEnabled());
}

} // namespace
