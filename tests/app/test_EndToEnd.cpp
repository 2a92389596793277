/*
 * Drives the complete window with clicks, key presses and menu commands, then checks what arrived
 * in a simulated mouse and what the next start shows. The fixture owns one run at a time: a mouse
 * on a memory file, a session that connects it, and the window. Start() replaces the run but
 * leaves the file, so a value that survives it came through the mouse's memory. Tests that need
 * other than factory contents call Prepare() before Start(). The records g_workSettings and
 * g_deviceSettings are shared by the whole process and therefore emptied at each start.
 */
#include "app/CUpdaterDlg.h"
#include "controls/DialogBuilder.h"
#include "controls/ModalDialog.h"
#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/MouseSettings.h"
#include "pages/CDlgDeb.h"
#include "pages/CFixedCPI.h"
#include "pages/CMouseSet.h"
#include "pages/CSensorDlg.h"
#include "pages/CSupportDlg.h"
#include "pages/MainWindowLink.h"
#include "sim/SimulatedMouse.h"
#include "sim/SimulatedMouseSetup.h"
#include "tests/support/DeviceTestSession.h"
#include "tests/support/MenuSearch.h"
#include "tests/support/SettingsImages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The whole window against a simulated mouse whose memory lives in a file, driven through its controls the
// way a user drives it. A "restart" is what a new run of the program sees: fresh records, a fresh mouse on
// the same memory file and a fresh window.

namespace {

// The values are positions in the tab widget, since ShowTab passes them straight to
// setCurrentIndex; a page moved in the window has to move here too.
enum Tab { kBasicTab = 0, kAdvancedTab = 1, kButtonsTab = 2, kMappingTab = 3 };

ConfigImage WithSettings(ConfigImage image, const MouseSettings& settings) {
    // Only the settings bytes change: what the tool never reads (1-4, 115 on) stays as the mouse had it.
    ConfigBlock block{};
    EncodeConfigBlock(settings, block);
    for (size_t i = 0; i < kSettingsBytes; ++i) {
        if (IsSettingsByte(i))
            image[i] = block[i];
    }
    return image;
}

// Something on every page that differs from the factory settings, each value inside what its page shows
// as it is, so that loading and storing it changes nothing.
MouseSettings TunedSettings(bool limited) {
    MouseSettings s = Decoded(SimulatedMouse::FactoryImage());
    s.limitedMode = limited ? 1 : 0;
    s.lodCode = limited ? 2 : 7;
    s.pollingRateCode = 16;
    s.featureFlags = 0x42 | kMotionJitterFilterBit; // slamclick off; bits the tool never shows
    // Works out as 0xA0 + 0x0C + 0x01 = 0xAD. A write that rebuilt the byte from the page's
    // choices alone would lose 0xA0, and UnchangedWrite would report it.
    s.sensorTuning = 0xA0 | (3 << 2) | 1;           // light timer only, Ripple Control on, upper bits kept
    s.motionSync = 1;
    s.forceMaxSensorFps = 1;
    s.sensorAngleTuning = -100;
    s.angleSnapping = 1;
    s.ledOnLiftOff = 0;
    s.cpiStageCount = 3;
    s.activeCpiStage = 2;
    // The first member is 1 where X and Y are set apart and 0 where they are linked. Linked stages
    // repeat one number, such as 12350, so loading has nothing to even out. The fourth entry lies
    // beyond cpiStageCount = 3 but must still come back from a write.
    s.cpiStage[0] = {1, 400, 800};
    s.cpiStage[1] = {0, 12350, 12350};
    s.cpiStage[2] = {0, 1600, 1600};
    s.cpiStage[3] = {1, 30000, 10};
    s.multiclickAcknowledged = 1;
    s.button[0] = {0, 0x02, 0, 0, 0xF0}; // left-handed: the left button clicks right, safe mode
    s.button[1] = {0, 0x01, 0, 0, 0xF1}; // speed mode
    s.button[2] = {0x20, 0xCD, 0, 0, 25};
    s.button[3].multiclickFilter = 0;
    s.button[4].multiclickFilter = 17;
    s.button[7] = {0xFF, 0, 0, 0, 8};
    return s;
}

// The helpers are public so that the tables of changes below can drive the window through them.
class EndToEndTest : public ::testing::Test {
public:
    // One run of the program.
    struct Run {
        std::unique_ptr<SimulatedMouse> mouse;
        std::unique_ptr<DeviceTestSession> session;
        std::unique_ptr<CUpdaterDlg> window;
    };

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        memoryFile = dir.filePath(QStringLiteral("mouse.bin")).toStdString();
    }
    void TearDown() override {
        // The dialog handler is not part of the run, so Stop() would leave it in place for the
        // next test.
        SetModalDialogHandler(nullptr);
        Stop();
    }

    // The window goes before the session, and the session before the mouse it installed.
    void Stop() {
        run.window.reset();
        run.session.reset();
        run.mouse.reset();
    }

    // Ends the run before, if any, and starts the program again on the same memory.
    CUpdaterDlg& Start() {
        Stop();
        // Both records outlive the window. Without this an old value could make a failed load look
        // like a good one after a restart.
        g_workSettings = {};
        g_deviceSettings = {};
        std::string message;
        run.mouse = InstallSimulatedMouse(g_vendorId, memoryFile, &message);
        EXPECT_NE(run.mouse, nullptr) << message;
        // The session uses the fixture's clock and the new mouse, so it comes after the mouse. It
        // has to stand before the window is made, because the window has the mouse's settings
        // loaded by the time Start() returns.
        run.session = std::make_unique<DeviceTestSession>(clock, *run.mouse);
        run.window = std::make_unique<CUpdaterDlg>();
        EXPECT_TRUE(run.window->OnInitDialog());
        run.window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(run.window.get()));
        return *run.window;
    }
    // The memory file as a mouse that was set up earlier left it.
    void Prepare(const MouseSettings& settings) {
        std::string message;
        auto mouse = InstallSimulatedMouse(g_vendorId, memoryFile, &message);
        ASSERT_NE(mouse, nullptr) << message;
        mouse->SetMemory(WithSettings(SimulatedMouse::FactoryImage(), settings));
        // Takes the backend away while the local mouse still exists; otherwise it would point to a
        // destroyed object between here and the next Start().
        SetHidBackend(nullptr);
    }

    CUpdaterDlg& Window() { return *run.window; }
    SimulatedMouse& Mouse() { return *run.mouse; }
    // Looked up from the window, not from a page, because control numbers repeat: 1043 and 1039
    // are also rows of the mapping page.
    QPushButton* Apply() { return FindControl<QPushButton>(run.window.get(), 1043); }
    QPushButton* Reset() { return FindControl<QPushButton>(run.window.get(), 1039); }
    void ShowTab(Tab tab) { FindControl<QTabWidget>(run.window.get(), 1060)->setCurrentIndex(tab); }
    QWidget* Page(Tab tab) {
        switch (tab) {
        case kBasicTab:
            return run.window->BasicPage();
        case kAdvancedTab:
            return run.window->AdvancedSensorPage();
        case kButtonsTab:
            return run.window->ButtonsPage();
        case kMappingTab:
            return run.window->ButtonMappingPage();
        }
        return nullptr;
    }
    // A number identifies a control only together with its page: 1028 is motion sync on the
    // advanced page but left-handed mode on the mapping page. A failed look-up is recorded with
    // both the number and the tab.
    template <class T> T* Control(Tab tab, int id) {
        T* control = FindControl<T>(Page(tab), id);
        EXPECT_NE(control, nullptr) << "control " << id << " on tab " << tab;
        return control;
    }
    QString Text(Tab tab, int id) {
        if (auto* edit = FindControl<QLineEdit>(Page(tab), id))
            return edit->text();
        if (auto* list = FindControl<QComboBox>(Page(tab), id))
            return list->currentText();
        if (auto* button = FindControl<QAbstractButton>(Page(tab), id))
            return button->text();
        if (auto* label = FindControl<QLabel>(Page(tab), id))
            return label->text();
        ADD_FAILURE() << "no text control " << id << " on tab " << tab;
        return {};
    }
    bool Checked(Tab tab, int id) { return Control<QAbstractButton>(tab, id)->isChecked(); }

    void Click(Tab tab, int id) {
        ShowTab(tab);
        QAbstractButton* button = Control<QAbstractButton>(tab, id);
        // Aims near the left edge, where a check box or radio button has its indicator. These
        // react over the indicator and caption only, so the middle of a wide control with a short
        // caption could miss.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    // Unless enter is set, the field is left as a user would leave it in the middle of an edit.
    // The angle field counts typing alone as a change, as the reset test shows with 33, while the
    // CPI row commits with Enter.
    void Type(Tab tab, int id, const QString& text, bool enter = false) {
        ShowTab(tab);
        QLineEdit* edit = Control<QLineEdit>(tab, id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
    }
    void Key(Tab tab, int id, Qt::Key key) {
        ShowTab(tab);
        QTest::keyClick(Control<QWidget>(tab, id), key);
    }
    // A row of the Button Mapping page clicked and a command chosen from the menu it opens.
    void Choose(int rowId, int commandId) {
        ShowTab(kMappingTab);
        CMouseSet* page = run.window->ButtonMappingPage();
        QTest::mouseClick(page->RowButton(rowId), Qt::LeftButton);
        // The click has to return with the menu still open, so the menu must not run an event loop
        // of its own. A failed ASSERT leaves just this helper; the calling test goes on to its
        // next line.
        ASSERT_TRUE(page->Menu()->isVisible());
        QAction* action = FindCommand(page->Menu(), commandId);
        ASSERT_NE(action, nullptr) << commandId;
        // Hidden before the command runs, because a command may open a modal dialog, as 8052 does,
        // and an open popup would still hold the mouse grab.
        page->Menu()->hide();
        action->trigger();
    }

    // Order matters at destruction: run is declared last and goes first, while the clock its
    // session uses and the directory holding its memory file still exist.
    VirtualClock clock;
    QTemporaryDir dir;
    std::string memoryFile;
    Run run;
};

// One change per row: made through the page's controls, then found in the mouse's memory and, after a
// restart, on the page again.
struct Change {
    const char* what;
    // make runs for all rows before stored or shown is called, so one row's edit has to survive
    // the rows after it. The other two run later, after one common apply and a restart.
    std::function<void(EndToEndTest*)> make;
    std::function<void(const MouseSettings& inMouse)> stored;
    std::function<void(EndToEndTest*)> shown;
};

TEST_F(EndToEndTest, EveryPageChangeIsKeptByTheMouseAndShownAfterARestart) {
    // The stage comes first: choosing a stage writes at once and puts the mouse's lift-off, angle snapping and
    // tuning values back into the working copy, which the later edits then change again.
    const std::vector<Change> changes{
        {"active stage chosen with its radio",
         [](EndToEndTest* t) {
             t->Click(kBasicTab, 1068);
             EXPECT_EQ(t->Mouse().WriteCommandsReceived(), 1) << "a stage goes to the mouse at once";
             EXPECT_FALSE(t->Apply()->isEnabled());
         },
         [](const MouseSettings& m) { EXPECT_EQ(m.activeCpiStage, 2); },
         [](EndToEndTest* t) {
             EXPECT_TRUE(t->Checked(kBasicTab, 1068));
             EXPECT_FALSE(t->Checked(kBasicTab, 1067));
         }},
        {"polling rate", [](EndToEndTest* t) { t->Key(kBasicTab, 1085, Qt::Key_Up); },
         [](const MouseSettings& m) { EXPECT_EQ(m.pollingRateCode, 2); },
         [](EndToEndTest* t) {
             // Up takes the list entry before the factory's 8000Hz. The code goes from 1 to 2 as
             // the rate halves.
             EXPECT_EQ(t->Text(kBasicTab, 1085), QStringLiteral("4000Hz"));
         }},
        {"lift-off distance", [](EndToEndTest* t) { t->Key(kBasicTab, 1024, Qt::Key_Down); },
         [](const MouseSettings& m) { EXPECT_EQ(m.lodCode, 4); },
         [](EndToEndTest* t) {
             EXPECT_EQ(t->Text(kBasicTab, 1024), QStringLiteral("1.1mm"));
         }},
        {"CPI value of stage 2, linked, committed with Enter",
         [](EndToEndTest* t) { t->Type(kBasicTab, 1021, QStringLiteral("2500"), true); },
         [](const MouseSettings& m) {
             // Typing into the X field alone sets Y as well, since the stage is linked. The array
             // index is one less than the stage number the user sees.
             EXPECT_EQ(m.cpiStage[1], (CpiStage{0, 2500, 2500}));
         },
         [](EndToEndTest* t) {
             EXPECT_EQ(t->Text(kBasicTab, 1021), QStringLiteral("2500"));
             EXPECT_EQ(t->Text(kBasicTab, 1026), QStringLiteral("2500"));
             // The slider counts in steps of 10 CPI, so 2500 stands at 250.
             EXPECT_EQ(t->Control<QSlider>(kBasicTab, 1030)->value(), 250);
         }},
        {"sensor angle tuning", [](EndToEndTest* t) { t->Type(kAdvancedTab, 1025, QStringLiteral("-45")); },
         [](const MouseSettings& m) { EXPECT_EQ(m.sensorAngleTuning, -45); },
         [](EndToEndTest* t) {
             EXPECT_EQ(t->Text(kAdvancedTab, 1025), QStringLiteral("-45"));
             EXPECT_EQ(t->Control<QSlider>(kAdvancedTab, 1038)->value(), -45);
         }},
        {"motion sync", [](EndToEndTest* t) { t->Click(kAdvancedTab, 1028); },
         [](const MouseSettings& m) { EXPECT_EQ(m.motionSync, 1); },
         [](EndToEndTest* t) {
             EXPECT_TRUE(t->Checked(kAdvancedTab, 1028));
         }},
        {"multiclick value once the notice is acknowledged",
         [](EndToEndTest* t) {
             // The notice comes first: the filter values are unlocked by it, and ticking it is
             // itself a setting that has to be stored.
             t->Click(kButtonsTab, 1064);
             t->Type(kButtonsTab, 1071, QStringLiteral("13"));
         },
         [](const MouseSettings& m) {
             EXPECT_EQ(m.multiclickAcknowledged, 1);
             EXPECT_EQ(m.button[3].multiclickFilter, 13);
         },
         [](EndToEndTest* t) {
             EXPECT_EQ(t->Text(kButtonsTab, 1071), QStringLiteral("13"));
             EXPECT_TRUE(t->Control<QCheckBox>(kButtonsTab, 1064)->isHidden());
             EXPECT_TRUE(t->Window().ButtonsPage()->MulticlickUnlocked());
         }},
        {"slamclick filter switched off", [](EndToEndTest* t) { t->Click(kButtonsTab, 1029); },
         [](const MouseSettings& m) { EXPECT_EQ(m.featureFlags & kSlamclickFilterBit, 0); },
         [](EndToEndTest* t) {
             EXPECT_FALSE(t->Checked(kButtonsTab, 1029));
         }},
        {"middle button action from the menu", [](EndToEndTest* t) { t->Choose(1040, 8027); },
         [](const MouseSettings& m) {
             EXPECT_EQ(m.button[2].actionType, 0x18);
             EXPECT_EQ(m.button[2].actionCode, 0x96);
             EXPECT_EQ(m.button[2].param1, 1);
         },
         [](EndToEndTest* t) {
             EXPECT_EQ(t->Text(kMappingTab, 1040), QStringLiteral("BROWSER"));
         }},
        {"back button FIXED CPI through its dialog",
         [](EndToEndTest* t) {
             // Installed before the menu command, because the dialog opens and closes inside
             // action->trigger(). The handler plays the user and hands back the dialog's result.
             SetModalDialogHandler([](QDialog& dialog) {
                 // Casting to a reference makes any other dialog throw std::bad_cast instead of
                 // being clicked through as if it were this one.
                 auto& cpi = dynamic_cast<CFixedCPI&>(dialog);
                 cpi.show();
                 QTest::mouseClick(cpi.SeparateBox(), Qt::LeftButton, {}, QPoint(4, 4));
                 cpi.XEdit()->setText(QStringLiteral("800"));
                 cpi.YEdit()->setText(QStringLiteral("1600"));
                 QTest::mouseClick(cpi.OkButton(), Qt::LeftButton);
                 return dialog.result();
             });
             t->Choose(1042, 8052);
         },
         [](const MouseSettings& m) {
             EXPECT_EQ(m.button[4].actionType, 0x0C);
             EXPECT_EQ(m.button[4].param1, 800);
             EXPECT_EQ(m.button[4].param2, 1600);
         },
         [](EndToEndTest* t) {
             EXPECT_EQ(t->Text(kMappingTab, 1042), QStringLiteral("X: 800, Y: 1600"));
         }},
        {"left-handed mode", [](EndToEndTest* t) { t->Click(kMappingTab, 1028); },
         [](const MouseSettings& m) {
             // Both buttons change: the left one now sends code 0x02 and the right one 0x01. Row
             // 1039 still reads RIGHT CLICK, but its label turns into Left Button.
             EXPECT_EQ(m.button[0].actionCode, 0x02);
             EXPECT_EQ(m.button[1].actionCode, 0x01);
         },
         [](EndToEndTest* t) {
             EXPECT_TRUE(t->Checked(kMappingTab, 1028));
             EXPECT_EQ(t->Text(kMappingTab, 1076), QStringLiteral("Left Button"));
             EXPECT_EQ(t->Text(kMappingTab, 1039), QStringLiteral("RIGHT CLICK"));
         }},
    };

    Start();
    ASSERT_FALSE(Apply()->isEnabled());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make(this);
    }
    ASSERT_TRUE(Apply()->isEnabled());

    QTest::mouseClick(Apply(), Qt::LeftButton);
    EXPECT_FALSE(Apply()->isEnabled());
    // One write came from the stage radio and one from the apply button, which carried the other
    // ten changes together.
    EXPECT_EQ(Mouse().WriteCommandsReceived(), 2);

    Start();
    EXPECT_FALSE(Apply()->isEnabled());
    const MouseSettings inMouse = Decoded(Mouse().Memory());
    // Equality here means that loading neither rounded nor clamped a value on its way from the
    // memory to the working copy.
    EXPECT_EQ(g_workSettings, inMouse);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.stored(inMouse);
        change.shown(this);
    }
}

// What a write sends when nothing was changed: every settings byte as the mouse holds it, also those no
// page shows, and zeros where the tool reads nothing.
struct UnchangedCase {
    const char* name;
    // Chooses between TunedSettings and the factory image. The limited flag has an effect only
    // when this is true, since the factory image is used as it is.
    bool tuned;
    bool limited;
    bool byStageRadio; // the active stage's radio clicked again instead of the window's apply step
};

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class UnchangedWrite : public EndToEndTest, public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(UnchangedWrite, SendsBackExactlyWhatTheMouseHolds) {
    const UnchangedCase& c = GetParam();
    const MouseSettings stored = c.tuned ? TunedSettings(c.limited) : Decoded(SimulatedMouse::FactoryImage());
    Prepare(stored);
    Start();
    const ConfigImage before = Mouse().Memory();
    ASSERT_EQ(g_workSettings, stored);
    EXPECT_FALSE(Apply()->isEnabled());

    if (c.byStageRadio) {
        // Indexed by the zero-based stage: the factory's 1 gives 1067, the tuned 2 gives 1068.
        // Clicking a radio that is already on still has to write.
        const int radios[] = {1062, 1067, 1068, 1069};
        Click(kBasicTab, radios[stored.activeCpiStage]);
    } else {
        Window().OnApply(); // the button is disabled; its handler is what a write with no change runs
    }

    ASSERT_EQ(Mouse().WriteCommandsReceived(), 1);
    const ConfigBlock sent = Mouse().LastWrittenBlock();
    for (size_t i = 0; i < kConfigSize; ++i) {
        const bool carried = IsSettingsByte(i);
        // Goes through the whole block, not just the settings part: a byte that is not carried
        // must be sent as 0 even where the mouse holds something else. The memory check after the
        // loop then shows that those zeros were not stored.
        EXPECT_EQ(sent[i], carried ? before[i] : 0) << "byte " << i;
    }
    EXPECT_EQ(Mouse().Memory(), before);
    EXPECT_EQ(g_workSettings, stored);
    EXPECT_EQ(g_deviceSettings, stored);
    EXPECT_FALSE(Apply()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Table, UnchangedWrite,
                         ::testing::Values(UnchangedCase{"factoryByApply", false, false, false},
                                           UnchangedCase{"factoryByStage", false, false, true},
                                           UnchangedCase{"tunedByApply", true, false, false},
                                           UnchangedCase{"tunedLimitedByApply", true, true, false},
                                           UnchangedCase{"tunedLimitedByStage", true, true, true}),
                         [](const ::testing::TestParamInfo<UnchangedCase>& info) { return info.param.name; });

TEST_F(EndToEndTest, FactoryResetShowsTheDefaultsOnEveryPageAndTheMouseKeepsThem) {
    Prepare(TunedSettings(false));
    Start();
    ASSERT_TRUE(Control<QCheckBox>(kButtonsTab, 1064)->isHidden());
    // An edit not yet applied goes as well.
    Type(kAdvancedTab, 1025, QStringLiteral("33"));
    ASSERT_TRUE(Apply()->isEnabled());

    // Shared by both checks, so the pages right after the reset and after a restart are held to
    // the same values. Using EXPECT throughout lists every difference in one go.
    const auto showsDefaults = [this] {
        // Basic
        EXPECT_EQ(Text(kBasicTab, 1085), QStringLiteral("8000Hz"));
        // Asks whether the list is enabled apart from the state of the page itself and anything
        // above it, so a page that is disabled as a whole does not matter.
        EXPECT_TRUE(Control<QComboBox>(kBasicTab, 1085)->isEnabledTo(Page(kBasicTab)));
        EXPECT_EQ(Text(kBasicTab, 1024), QStringLiteral("1.0mm"));
        EXPECT_EQ(Text(kBasicTab, 1019), QStringLiteral("4"));
        EXPECT_FALSE(Checked(kBasicTab, 1064));
        EXPECT_FALSE(Checked(kBasicTab, 1066));
        EXPECT_FALSE(Checked(kBasicTab, 1063));
        const int xEdits[] = {1020, 1021, 1022, 1023};
        const int yEdits[] = {1025, 1026, 1027, 1042};
        const int radios[] = {1062, 1067, 1068, 1069};
        const char* values[] = {"400", "800", "1600", "3200"};
        for (int stage = 0; stage < 4; ++stage) {
            EXPECT_EQ(Text(kBasicTab, xEdits[stage]), QString::fromLatin1(values[stage])) << stage;
            EXPECT_EQ(Text(kBasicTab, yEdits[stage]), QString::fromLatin1(values[stage])) << stage;
            EXPECT_EQ(Checked(kBasicTab, radios[stage]), stage == 1) << stage;
        }
        // Advanced Sensor
        EXPECT_EQ(Text(kAdvancedTab, 1082), QStringLiteral("Default"));
        EXPECT_EQ(Text(kAdvancedTab, 1084), QStringLiteral("Ripple Control Off"));
        EXPECT_FALSE(Checked(kAdvancedTab, 1028));
        EXPECT_FALSE(Checked(kAdvancedTab, 1032));
        EXPECT_EQ(Text(kAdvancedTab, 1025), QStringLiteral("0"));
        // Buttons
        EXPECT_TRUE(Checked(kButtonsTab, 1029));
        EXPECT_FALSE(Checked(kButtonsTab, 1064));
        EXPECT_FALSE(Control<QCheckBox>(kButtonsTab, 1064)->isHidden());
        EXPECT_FALSE(Window().ButtonsPage()->MulticlickUnlocked());
        for (int id : {1068, 1069, 1070, 1071, 1024})
            EXPECT_EQ(Text(kButtonsTab, id), QStringLiteral("8")) << id;
        EXPECT_EQ(Text(kButtonsTab, 1062), QStringLiteral("OFF"));
        EXPECT_EQ(Text(kButtonsTab, 1063), QStringLiteral("OFF"));
        // Button Mapping
        EXPECT_FALSE(Checked(kMappingTab, 1028));
        EXPECT_EQ(Text(kMappingTab, 1076), QStringLiteral("Right Button"));
        const std::vector<std::pair<int, const char*>> captions{{1039, "RIGHT CLICK"}, {1040, "MIDDLE CLICK"},
                                                                {1041, "FORWARD"},     {1042, "BACK"},
                                                                {1043, "SCROLL UP"},   {1044, "SCROLL DOWN"}};
        for (const auto& [id, caption] : captions)
            EXPECT_EQ(Text(kMappingTab, id), QString::fromLatin1(caption)) << id;
        // The typed 33 must be gone together with the stored values; a leftover edit would keep
        // the button enabled.
        EXPECT_FALSE(Apply()->isEnabled());
    };

    QTest::mouseClick(Reset(), Qt::LeftButton);
    EXPECT_EQ(Mouse().ResetsReceived(), 1);
    {
        SCOPED_TRACE("right after the reset");
        showsDefaults();
    }

    // A new window on a new mouse shows that the defaults reached the memory file and were not
    // just painted on the pages.
    Start();
    {
        SCOPED_TRACE("after a restart");
        showsDefaults();
    }
}

} // namespace
