/*
 * Checks the status icon's menu, tooltip, picture and stored choices by running a TrayIcon over a
 * RecordingHost and reading the menu back as lines of text. Mouse state flows from host.holds and
 * host.connected into the icon when OnMouseChanged is called. Clicks flow the other way: trigger()
 * on an item, or OnMenuCommand with an id, ends in an entry in host.calls when the icon asks the
 * host for something. Saved profiles need one more step, because the folder is read when the menu
 * emits aboutToShow; a test that changes the folder has to open the menu again before it looks.
 * The fixture's ProfileFolder holds the profiles and the autostart entry these tests write.
 */
#include "controls/CDhsStatic.h"
#include "controls/MessageBox.h"
#include "controls/ReadablePalette.h"
#include "device/BuildInfo.h"
#include "pages/BasicPageTemplate.h"
#include "profiles/BackupFile.h"
#include "profiles/ProfileStore.h"
#include "tests/support/MenuSearch.h"
#include "tests/support/ProfileFolder.h"
#include "tests/tray/RecordingHost.h"
#include "tray/TrayIcon.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A menu as a reader meets it: the shown items in order, "[x]"/"[ ]" before checkable ones, "(greyed)" after
// disabled ones, "---" for a separator.
std::vector<std::string> Shown(QMenu* menu) {
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
        // Hidden items are left out here, so a stage beyond the level count is absent from the
        // result and not listed as greyed.
        if (!action->isVisible())
            continue;
        // Separators are handled before the text is put together, since they have no check or
        // label to show; two in a row stay two "---" lines, which the profile test relies on.
        if (action->isSeparator()) {
            items.emplace_back("---");
            continue;
        }
        std::string item;
        if (action->isCheckable())
            item += action->isChecked() ? "[x] " : "[ ] ";
        // The text is taken raw, so an ampersand that the menu escapes shows up doubled.
        item += action->text().toStdString();
        if (!action->isEnabled())
            item += " (greyed)";
        items.push_back(item);
    }
    return items;
}

// The items of the section that starts with an item whose text starts with `first`, up to its separator.
std::vector<std::string> Section(QMenu* menu, const std::string& first) {
    // Works on the lines from Shown, where a check mark may come before the text. That is why the
    // search below looks anywhere in the line: "CPI 1" has to match "[ ] CPI 1: 400 x 400". Items
    // of the same section that stand before the match are left out, and without a match the result
    // is empty.
    const std::vector<std::string> all = Shown(menu);
    std::vector<std::string> section;
    bool in = false;
    for (const std::string& item : all) {
        if (!in && item.find(first) != std::string::npos)
            in = true;
        // Tested before the push, so the closing separator is not part of the section; the last
        // section simply ends with the menu.
        if (in && item == "---")
            break;
        if (in)
            section.push_back(item);
    }
    return section;
}

// Finds an item by its exact text, without check mark or "(greyed)". A miss is recorded as a test
// failure but does not stop the test, so a caller gets a null pointer and Choose tests for it.
QAction* Item(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
}

void Choose(QMenu* menu, const QString& text) {
    // trigger() acts as a click does: Qt flips a checkable item's tick first and then emits the
    // signal. The tick has therefore already moved when the icon learns of the click, and the icon
    // must set it right if the write is refused.
    if (QAction* action = Item(menu, text))
        action->trigger();
}

class TrayMenuTest : public ::testing::Test {
protected:
    // Emits the signal that Qt sends just before a menu appears, which makes the icon read the
    // profile folder without a menu being put on the screen.
    void OpenMenu() { emit icon->Menu()->aboutToShow(); }
    void SaveProfile(const QString& name, const MouseSettings& settings) {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(ProfileStore().Save(name, BackupOf(settings), false, nullptr), SaveOutcome::kSaved);
    }
    QMenu* Menu() { return icon->Menu(); }

    // The order of these three matters: members are built from top to bottom and destroyed in
    // reverse. The folder is in place before the icon starts, and the icon is gone before the host
    // it was built on and the folder.
    ProfileFolder folder;
    RecordingHost host;
    std::unique_ptr<TrayIcon> icon = std::make_unique<TrayIcon>(host);
};

// One row of the table: setUp changes a freshly made host, and the two lists are the lines the
// menu must then show for stages and rates.
struct MenuCase {
    const char* name;
    std::function<void(RecordingHost&)> setUp;
    std::vector<std::string> stages;
    std::vector<std::string> rates;
};

TEST_F(TrayMenuTest, StagesAndRatesFollowWhatTheMouseHolds) {
    // The rate lines for an untouched host, whose code 1 stands for 8000 Hz.
    const std::vector<std::string> allRates{"[ ] 125Hz",  "[ ] 250Hz",  "[ ] 500Hz", "[ ] 1000Hz",
                                            "[ ] 2000Hz", "[ ] 4000Hz", "[x] 8000Hz"};
    // Rows start from RecordingHost's defaults: four levels, index 1 active, code 1. "two levels"
    // therefore ticks CPI 2 without setting it. "limited mode" cuts the count to one while index 1
    // stays active, so its only stage has no tick. "no mouse" expects no ticks at all, although
    // the host still holds an active stage and a rate.
    const std::vector<MenuCase> cases{
        {.name = "one level",
         .setUp = [](RecordingHost& h) { h.holds.cpiStageCount = 1, h.holds.activeCpiStage = 0; },
         .stages = {"[x] CPI 1: 400 x 400"},
         .rates = allRates},
        {.name = "two levels",
         .setUp = [](RecordingHost& h) { h.holds.cpiStageCount = 2; },
         .stages = {"[ ] CPI 1: 400 x 400", "[x] CPI 2: 800 x 800"},
         .rates = allRates},
        {.name = "three levels, the third active",
         .setUp = [](RecordingHost& h) { h.holds.cpiStageCount = 3, h.holds.activeCpiStage = 2; },
         .stages = {"[ ] CPI 1: 400 x 400", "[ ] CPI 2: 800 x 800", "[x] CPI 3: 1600 x 1600"},
         .rates = allRates},
        {.name = "four levels, X and Y apart",
         .setUp = [](RecordingHost& h) { h.holds.activeCpiStage = 3, h.holds.pollingRateCode = 8; },
         .stages = {"[ ] CPI 1: 400 x 400", "[ ] CPI 2: 800 x 800", "[ ] CPI 3: 1600 x 1600", "[x] CPI 4: 3200 x 1600"},
         .rates = {"[ ] 125Hz", "[ ] 250Hz", "[ ] 500Hz", "[x] 1000Hz", "[ ] 2000Hz", "[ ] 4000Hz", "[ ] 8000Hz"}},
        // A count off the levels list shows as four levels, as the list shows it.
        {.name = "a count off the list",
         .setUp = [](RecordingHost& h) { h.holds.cpiStageCount = 9; },
         .stages = {"[ ] CPI 1: 400 x 400", "[x] CPI 2: 800 x 800", "[ ] CPI 3: 1600 x 1600", "[ ] CPI 4: 3200 x 1600"},
         .rates = allRates},
        // The mouse runs at 125 Hz in limited mode, whatever its code says, and takes no other rate.
        {.name = "limited mode",
         .setUp = [](RecordingHost& h) { h.holds.limitedMode = 1, h.holds.cpiStageCount = 1; },
         .stages = {"[ ] CPI 1: 400 x 400"},
         .rates = {"[x] 125Hz (greyed)", "[ ] 250Hz (greyed)", "[ ] 500Hz (greyed)", "[ ] 1000Hz (greyed)",
                   "[ ] 2000Hz (greyed)", "[ ] 4000Hz (greyed)", "[ ] 8000Hz (greyed)"}},
        // A code the list does not hold shows as the list shows it.
        {.name = "a rate code off the list",
         .setUp = [](RecordingHost& h) { h.holds.pollingRateCode = 3; },
         .stages = {"[ ] CPI 1: 400 x 400", "[x] CPI 2: 800 x 800", "[ ] CPI 3: 1600 x 1600", "[ ] CPI 4: 3200 x 1600"},
         .rates = {"[ ] 125Hz", "[ ] 250Hz", "[ ] 500Hz", "[x] 1000Hz", "[ ] 2000Hz", "[ ] 4000Hz", "[ ] 8000Hz"}},
        {.name = "no mouse",
         .setUp = [](RecordingHost& h) { h.connected = false, h.holds.cpiStageCount = 2; },
         .stages = {"[ ] CPI 1: 400 x 400 (greyed)", "[ ] CPI 2: 800 x 800 (greyed)"},
         .rates = {"[ ] 125Hz (greyed)", "[ ] 250Hz (greyed)", "[ ] 500Hz (greyed)", "[ ] 1000Hz (greyed)",
                   "[ ] 2000Hz (greyed)", "[ ] 4000Hz (greyed)", "[ ] 8000Hz (greyed)"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned in place, so the icon goes on using the same host object while its settings,
        // flags and recorded calls return to the defaults.
        host = RecordingHost();
        c.setUp(host);
        // The host changed without telling the icon, so the test reports it; the menu would
        // otherwise still show the previous row.
        icon->OnMouseChanged(host.connected ? MouseChange::OnMouse : MouseChange::Removed);
        EXPECT_EQ(Section(Menu(), "CPI 1"), c.stages);
        EXPECT_EQ(Section(Menu(), "125Hz"), c.rates);
        // A fresh icon shows the same from the start.
        TrayIcon fresh(host);
        // Compares the whole menu, which ties the state reached by updates to the state built by
        // the constructor.
        EXPECT_EQ(Shown(fresh.Menu()), Shown(Menu()));
    }
}

TEST_F(TrayMenuTest, ListsTheSavedProfilesOnlyOnceTheMenuOpens) {
    SaveProfile(QStringLiteral("Game"), host.holds); // what the mouse holds
    MouseSettings desk = host.holds;
    // One stage value apart from what the mouse holds is enough to leave this profile without a
    // tick, while "Game" gets one.
    desk.cpiStage[1] = {0, 1200, 1200};
    SaveProfile(QStringLiteral("Desk"), desk);
    SaveProfile(QStringLiteral("Rock & Roll"), desk);
    // Written by hand at the path the store itself would use, because Save only produces whole
    // files.
    QFile broken(ProfileStore().PathOf(QStringLiteral("Broken")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\": \"cut short");
    // Closing flushes the text to disk before the menu reads the folder.
    broken.close();

    // Nothing read at start-up: between the rates and "Open configuration" no item yet.
    const std::vector<std::string> unread = Shown(Menu());
    // Four stages, a separator and seven rates fill indexes 0 to 11, so index 11 is the last rate.
    // The two separators at 12 and 13 stand around the still empty profile section, and index 14
    // is the first item after it.
    EXPECT_EQ(std::vector<std::string>(unread.begin() + 11, unread.begin() + 15),
              (std::vector<std::string>{"[x] 8000Hz", "---", "---", "Open configuration"}));

    OpenMenu();
    // The profiles come in order of name, not in the order they were saved. "Rock & Roll" is shown
    // with a doubled ampersand because Qt menus take a single one as the mark of a shortcut
    // letter.
    const std::vector<std::string> expected{"[ ] CPI 1: 400 x 400",
                                            "[x] CPI 2: 800 x 800",
                                            "[ ] CPI 3: 1600 x 1600",
                                            "[ ] CPI 4: 3200 x 1600",
                                            "---",
                                            "[ ] 125Hz",
                                            "[ ] 250Hz",
                                            "[ ] 500Hz",
                                            "[ ] 1000Hz",
                                            "[ ] 2000Hz",
                                            "[ ] 4000Hz",
                                            "[x] 8000Hz",
                                            "---",
                                            "[ ] Broken (greyed)",
                                            "[ ] Desk",
                                            "[x] Game",
                                            "[ ] Rock && Roll",
                                            "---",
                                            "Open configuration",
                                            "Polling rate check...",
                                            "[x] Show changes as notifications",
                                            "[ ] Start at login",
                                            "---",
                                            "Quit"};
    EXPECT_EQ(Shown(Menu()), expected);
    EXPECT_FALSE(Item(Menu(), QStringLiteral("Broken"))->toolTip().isEmpty()) << "the damaged one says why";

    // Opened again after a profile was deleted: the folder is read anew.
    ASSERT_EQ(ProfileStore().Remove(QStringLiteral("Desk"), nullptr), ProfileStore::Change::kDone);
    ASSERT_EQ(ProfileStore().Remove(QStringLiteral("Broken"), nullptr), ProfileStore::Change::kDone);
    OpenMenu();
    // The search begins at "Game", the first name left after the two removals.
    EXPECT_EQ(Section(Menu(), "Game"), (std::vector<std::string>{"[x] Game", "[ ] Rock && Roll"}));

    ASSERT_EQ(ProfileStore().Remove(QStringLiteral("Game"), nullptr), ProfileStore::Change::kDone);
    ASSERT_EQ(ProfileStore().Remove(QStringLiteral("Rock & Roll"), nullptr), ProfileStore::Change::kDone);
    OpenMenu();
    // The placeholder keeps the section from being empty and is greyed because there is nothing to
    // choose.
    EXPECT_EQ(Section(Menu(), "No profiles"), std::vector<std::string>{"No profiles saved (greyed)"});

    // Without a mouse no profile can be applied.
    SaveProfile(QStringLiteral("Game"), host.holds);
    // The settings in host.holds still equal the profile, yet the tick has to go: without a mouse
    // nothing holds them.
    host.connected = false;
    icon->OnMouseChanged(MouseChange::Removed);
    OpenMenu();
    EXPECT_EQ(Section(Menu(), "Game"), std::vector<std::string>{"[ ] Game (greyed)"});
}

TEST_F(TrayMenuTest, ChoicesGoToTheHostAndTheChecksStayTrueToTheMouse) {
    MouseSettings game = host.holds;
    // Stage index 3 and rate code 8 both differ from what the host holds at any point before
    // "Game" is applied, so the checks at the end can only pass if the profile was really written.
    game.activeCpiStage = 3;
    game.pollingRateCode = 8;
    SaveProfile(QStringLiteral("Game"), game);
    // From here on an accepted write is echoed to the icon, as the main window would do.
    host.icon = icon.get();
    OpenMenu();

    Choose(Menu(), QStringLiteral("CPI 3: 1600 x 1600"));
    Choose(Menu(), QStringLiteral("2000Hz"));
    // Stages travel as an index from zero, so CPI 3 is "stage 2"; rates travel as the mouse's
    // code, where 4 is 2000 Hz, as 1 is 8000 Hz and 8 is 1000 Hz.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stage 2", "rate 4"}));
    EXPECT_EQ(Section(Menu(), "CPI 1")[2], "[x] CPI 3: 1600 x 1600");
    EXPECT_EQ(Section(Menu(), "125Hz")[4], "[x] 2000Hz");
    EXPECT_EQ(icon->StatusIcon().toolTip(), QStringLiteral("CPI 3: 1600 x 1600, 2000Hz"));

    // Refused writes: every check goes back to what the mouse still holds, also the item just clicked.
    host.accept = false;
    host.calls.clear();
    // Taken after the two accepted choices, so CPI 3 and 2000Hz are the ticks that must survive
    // the refusals.
    const std::vector<std::string> before = Shown(Menu());
    // The checked one, clicked again, among them.
    for (const char* item : {"CPI 1: 400 x 400", "8000Hz", "2000Hz", "CPI 3: 1600 x 1600", "Game"}) {
        Choose(Menu(), QString::fromUtf8(item));
        EXPECT_EQ(Shown(Menu()), before) << item;
    }
    // The host records a call before it refuses it. The list thus shows that the icon did ask each
    // time, also for the rate and the stage that were already ticked.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"stage 0", "rate 1", "rate 4", "stage 2", "profile"}));

    // A profile applies at once with its saved settings, and its tick follows.
    host.accept = true;
    Choose(Menu(), QStringLiteral("Game"));
    EXPECT_EQ(host.holds.activeCpiStage, 3);
    EXPECT_EQ(host.holds.pollingRateCode, 8);
    EXPECT_EQ(Section(Menu(), "Game"), std::vector<std::string>{"[x] Game"});
    EXPECT_EQ(Section(Menu(), "CPI 1")[3], "[x] CPI 4: 3200 x 1600");

    host.calls.clear();
    Choose(Menu(), QStringLiteral("Open configuration"));
    emit icon->StatusIcon().activated(QSystemTrayIcon::Trigger); // a left click on the icon
    emit icon->StatusIcon().activated(QSystemTrayIcon::Context); // the menu's own click
    Choose(Menu(), QStringLiteral("Polling rate check..."));
    Choose(Menu(), QStringLiteral("Quit"));
    // The two "open" entries are the menu item and the left click; the Context activation adds
    // none.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open", "open", "rate check", "quit"}));
}

TEST_F(TrayMenuTest, EveryItemEndsInOneCommandAndWhatTheMenuDoesNotOfferDoesNothing) {
    SaveProfile(QStringLiteral("Game"), host.holds);
    QFile broken(ProfileStore().PathOf(QStringLiteral("Broken")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // An empty file is enough to count as a damaged profile here.
    broken.close();
    host.holds.cpiStageCount = 2;
    // Two levels from here on, so the third stage is no longer offered.
    icon->OnMouseChanged(MouseChange::OnMouse);
    OpenMenu();
    // Ids are a section's base plus a position from zero. Rate 6 is the seventh and last, and
    // profiles count in the order shown, with damaged ones included: "Broken" is 0 and "Game" is
    // 1.
    const std::vector<std::pair<int, const char*>> items{
        {TrayIcon::kFirstStage + 1, "CPI 2: 800 x 800"},
        {TrayIcon::kFirstRate + 6, "8000Hz"},
        {TrayIcon::kFirstProfile + 0, "Broken"},
        {TrayIcon::kFirstProfile + 1, "Game"},
        {TrayIcon::kOpenConfiguration, "Open configuration"},
        {TrayIcon::kPollingRateCheck, "Polling rate check..."},
        {TrayIcon::kShowNotifications, "Show changes as notifications"},
        {TrayIcon::kStartAtLogin, "Start at login"},
        {TrayIcon::kQuit, "Quit"},
    };
    for (const auto& [id, text] : items) {
        const QAction* item = FindCommand(Menu(), id);
        ASSERT_NE(item, nullptr) << text;
        EXPECT_EQ(item->text(), QString::fromUtf8(text));
    }

    // A stage beyond the level count, a damaged profile, an id of nothing.
    icon->OnMenuCommand(TrayIcon::kFirstStage + 2);
    // Calling OnMenuCommand directly goes past the greyed item, which Qt would not trigger, so the
    // icon's own check is what gets tested.
    icon->OnMenuCommand(TrayIcon::kFirstProfile + 0);
    // Only two profiles are listed, so position 7 is far past the end; the rate id in the next
    // call is just one past the last rate.
    icon->OnMenuCommand(TrayIcon::kFirstProfile + 7);
    icon->OnMenuCommand(TrayIcon::kFirstRate + 7);
    icon->OnMenuCommand(9999);
    // Nothing is written to a mouse that is not there.
    host.connected = false;
    icon->OnMouseChanged(MouseChange::Removed);
    // These three ids are all valid while a mouse is connected, so only its absence can stop them.
    icon->OnMenuCommand(TrayIcon::kFirstStage + 0);
    icon->OnMenuCommand(TrayIcon::kFirstRate + 0);
    icon->OnMenuCommand(TrayIcon::kFirstProfile + 1);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(host.calls.empty()) << host.calls.front();
}

TEST_F(TrayMenuTest, TheMenuIsNamedForScreenReaders) {
    EXPECT_EQ(Menu()->accessibleName(), QStringLiteral("Morvane Vexil 8k v2"));
    EXPECT_EQ(Menu()->title(), QStringLiteral("Morvane Vexil 8k v2"));
}

// The share of an image's pixels that are `colour` exactly.
double ShareOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgba() == colour.rgba() ? 1 : 0;
    }
    // The cast comes before the division, as whole numbers would round any share below one down to
    // zero. Pixels blended at the edge of a digit match neither colour and count for neither.
    return static_cast<double>(count) / (image.width() * image.height());
}

TEST_F(TrayMenuTest, TheIconIsTheStageColourWithItsNumberAndGreyWithoutAMouse) {
    for (size_t stage = 0; stage < kStageRows.size(); ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage + 1));
        host.holds.activeCpiStage = static_cast<uint8_t>(stage);
        const QColor swatch = CDhsStatic::ColorFromRef(kStageRows[stage].colour);
        for (const int size : TrayIcon::kIconSizes) {
            SCOPED_TRACE("size " + std::to_string(size));
            const QImage image = TrayIcon::DrawIcon(true, host.holds, size).toImage();
            ASSERT_EQ(image.size(), QSize(size, size));
            EXPECT_GT(ShareOf(image, swatch), 0.4) << "mostly the stage's colour";
            // The number, in black or white, whichever reads on the colour.
            const double black = ShareOf(image, Qt::black);
            const double white = ShareOf(image, Qt::white);
            // Black is expected wherever it reaches the minimum contrast on the swatch, and white
            // otherwise. The 0.02 below is a small floor: at 32 by 32 pixels it takes at least 21
            // of 1024 in exactly that colour.
            const bool blackReads = ContrastRatio(Qt::black, swatch) >= kMinimumTextContrast;
            EXPECT_GT(blackReads ? black : white, 0.02) << "the stage number is drawn in a colour that reads";
        }
    }
    // The four stages look apart, and each number differs from the others.
    std::vector<QImage> drawn;
    for (uint8_t stage = 0; stage < 4; ++stage) {
        host.holds.activeCpiStage = stage;
        drawn.push_back(TrayIcon::DrawIcon(true, host.holds, 32).toImage());
    }
    // Starting b after a compares each pair once, six comparisons for four pictures, and QImage
    // compares the pixels themselves.
    for (size_t a = 0; a < drawn.size(); ++a) {
        for (size_t b = a + 1; b < drawn.size(); ++b)
            EXPECT_NE(drawn[a], drawn[b]);
    }

    host.connected = false;
    // DrawIcon takes the connection as its first argument, so the stage still active in host.holds
    // must not show through in the colour.
    const QImage grey = TrayIcon::DrawIcon(false, host.holds, 32).toImage();
    EXPECT_GT(ShareOf(grey, QColor(0x80, 0x80, 0x80)), 0.4);
    for (const StageRow& row : kStageRows)
        EXPECT_EQ(ShareOf(grey, CDhsStatic::ColorFromRef(row.colour)), 0.0);

    // The status area picks the size it wants from one icon.
    const QIcon all = TrayIcon::IconFor(true, host.holds);
    std::vector<int> sizes;
    for (const QSize& size : all.availableSizes())
        sizes.push_back(size.width());
    // Checks the order of the sizes as well as their presence.
    EXPECT_EQ(sizes, std::vector<int>(TrayIcon::kIconSizes.begin(), TrayIcon::kIconSizes.end()));
}

TEST_F(TrayMenuTest, TheTooltipSaysTheStageAndTheRate) {
    struct Case {
        const char* name;
        std::function<void(RecordingHost&)> setUp;
        const char* tooltip;
    };
    // A row with an empty setUp describes the default host. The limited mode row leaves the rate
    // code at 1, so a tooltip that trusted the code would say 8000Hz.
    const std::vector<Case> cases{
        {"stage 2 at 8000 Hz", [](RecordingHost&) {}, "CPI 2: 800 x 800, 8000Hz"},
        {"stage 4, X and Y apart", [](RecordingHost& h) { h.holds.activeCpiStage = 3, h.holds.pollingRateCode = 64; },
         "CPI 4: 3200 x 1600, 125Hz"},
        {"limited mode runs at 125 Hz", [](RecordingHost& h) { h.holds.limitedMode = 1; }, "CPI 2: 800 x 800, 125Hz"},
        {"no mouse", [](RecordingHost& h) { h.connected = false; }, "No mouse connected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingHost();
        c.setUp(host);
        icon->OnMouseChanged(host.connected ? MouseChange::OnMouse : MouseChange::Removed);
        EXPECT_EQ(icon->StatusIcon().toolTip(), QString::fromUtf8(c.tooltip));
        // Compares pixels with a fresh drawing of the same state, which shows that the icon in the
        // status area was replaced together with the tooltip.
        EXPECT_EQ(icon->StatusIcon().icon().pixmap(32).toImage(),
                  TrayIcon::DrawIcon(host.connected, host.holds, 32).toImage());
    }
}

TEST_F(TrayMenuTest, TheTwoChoicesAreKeptAndStartAtLoginWritesTheAutostartEntry) {
    const QString entry = folder.Base() + QStringLiteral("/autostart/io.github.vexil8k.VexilConfig.desktop");
    // Both choices start at their defaults, notifications on and start at login off, so one click
    // each turns the first off and the second on.
    Choose(Menu(), QStringLiteral("Show changes as notifications"));
    Choose(Menu(), QStringLiteral("Start at login"));
    EXPECT_FALSE(icon->Choices().showNotifications);
    EXPECT_TRUE(icon->Choices().startAtLogin);
    EXPECT_TRUE(QFile::exists(entry));

    // The next start reads them back.
    icon.reset();
    icon = std::make_unique<TrayIcon>(host);
    EXPECT_EQ(Section(Menu(), "Open"),
              (std::vector<std::string>{"Open configuration", "Polling rate check...",
                                        "[ ] Show changes as notifications", "[x] Start at login"}));

    Choose(Menu(), QStringLiteral("Start at login"));
    EXPECT_FALSE(QFile::exists(entry));
    // A new TraySettings object reads the stored value, independent of what the icon keeps in
    // memory.
    EXPECT_FALSE(TraySettings().Read().startAtLogin);
}

TEST_F(TrayMenuTest, AnAutostartEntryThatCannotBeWrittenOrRemovedLeavesTheCheckAndSaysSo) {
    // A file where the autostart folder should be.
    QFile blocker(folder.Base() + QStringLiteral("/autostart"));
    // The file takes the name the folder needs, so the folder cannot be made and writing the entry
    // fails.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::vector<QString> told;
    // Takes the place of the message box, which would otherwise wait for a user, and answers Ok at
    // once.
    SetMessageBoxHandler([&](QWidget*, const QString& text, const QString& title, QMessageBox::StandardButtons) {
        told.push_back(title + QStringLiteral(": ") + text);
        return int{QMessageBox::Ok};
    });
    Choose(Menu(), QStringLiteral("Start at login"));
    // The handler refers to the local list and is set for the whole program, so it is taken out as
    // soon as the click is over.
    SetMessageBoxHandler(nullptr);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Morvane Vexil 8k v2 Configuration Tool: \"Start at login\" "
                                                  "could not be turned on")))
        << told[0].toStdString();
    // The tick, the choice in memory and the stored choice must agree that nothing was turned on;
    // Qt had already ticked the item when the write failed.
    EXPECT_FALSE(Item(Menu(), QStringLiteral("Start at login"))->isChecked());
    EXPECT_FALSE(icon->Choices().startAtLogin);
    EXPECT_FALSE(TraySettings().Read().startAtLogin);

    // On, and then an entry that cannot be removed (a folder of the user's under its name): the check stays on.
    ASSERT_TRUE(blocker.remove());
    Choose(Menu(), QStringLiteral("Start at login"));
    ASSERT_TRUE(icon->Choices().startAtLogin);
    const QString entry = AutostartEntry::DefaultPath();
    ASSERT_TRUE(QFile::remove(entry));
    // Puts a folder where the entry file was. A file removal fails on a folder, and the inner
    // "kept" means that even removing it as an empty folder would fail.
    ASSERT_TRUE(QDir().mkpath(entry + QStringLiteral("/kept")));
    // Emptied so that the count below covers only the message about turning it off.
    told.clear();
    SetMessageBoxHandler([&](QWidget*, const QString& text, const QString&, QMessageBox::StandardButtons) {
        told.push_back(text);
        return int{QMessageBox::Ok};
    });
    Choose(Menu(), QStringLiteral("Start at login"));
    SetMessageBoxHandler(nullptr);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("\"Start at login\" could not be turned off")))
        << told[0].toStdString();
    // Here the failed step was turning it off, so the tick and the stored choice both stay on.
    EXPECT_TRUE(Item(Menu(), QStringLiteral("Start at login"))->isChecked());
    EXPECT_TRUE(TraySettings().Read().startAtLogin);
    // The user's folder and its content must still be there after the failed removal.
    EXPECT_TRUE(QDir(entry + QStringLiteral("/kept")).exists());
}

} // namespace
