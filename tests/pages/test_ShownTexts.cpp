#include "device/ImageLayout.h"
#include "device/MouseSettings.h"
#include "pages/ActionCaptionText.h"
#include "pages/CDlgDeb.h"
#include "pages/CKeyboard.h"
#include "pages/CMouseSet.h"
#include "pages/CSupportDlg.h"
#include "pages/KeyNameText.h"
#include "rules/ButtonActions.h"
#include "rules/KeyTables.h"
#include "rules/MulticlickRules.h"
#include "tests/support/TaggingTranslator.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pages show texts that the rules keep in English for vexilctl and the files: key names, the actions'
// menu texts and captions, the lists' items. The pages translate them where they show them; in English
// they must read exactly as the rules write them, and every one with words must be marked, or a translator
// never sees it.

namespace {

using MulticlickRows::kSpdtItems;
using MulticlickRows::kSpdtSafeModeCode;

ButtonEntry KeyEntry(uint16_t vk, uint8_t modifiers) {
    ButtonEntry entry{};
    EncodeKeyAssignment(entry, vk, modifiers);
    return entry;
}

ButtonEntry FixedCpiEntry(uint32_t x, uint32_t y) {
    ButtonEntry entry{};
    AssignFixedCpi(entry, x, y);
    return entry;
}

QString Tag(const char* context, const char* text) {
    return TaggingTranslator::Tag(context, QString::fromUtf8(text));
}

TEST(ShownTexts, InEnglishTheCaptionsAreTheRulesOwnForEveryKindOfEntry) {
    std::vector<ButtonEntry> entries;
    for (const AssignableAction& action : AssignableActions()) {
        ButtonEntry entry{};
        AssignAction(entry, action);
        entries.push_back(entry);
    }
    // No modifier, each modifier, two of them (the caption names the first only), a modifier key on its
    // own (its name says it), keys whose names hold a blank or a plus, and a code without a name.
    for (const auto& [vk, modifiers] : std::vector<std::pair<uint16_t, uint8_t>>{
             {0x41, 0},
             {0x25, KeyModifier::Ctrl},
             {0x26, KeyModifier::Shift},
             {0x74, KeyModifier::Win},
             {0x6B, KeyModifier::Alt},
             {0xAF, KeyModifier::Ctrl | KeyModifier::Alt},
             {0xA2, 0},
             {0xA4, KeyModifier::Shift},
             {0xE8, KeyModifier::Shift},
         })
        entries.push_back(KeyEntry(vk, modifiers));
    entries.push_back(FixedCpiEntry(800, 800));
    entries.push_back(FixedCpiEntry(800, 1600));
    entries.push_back(ButtonEntry{TypeCode(ActionKind::MediaKey), 0x01, 0, 0, 0}); // never assigned: no caption

    for (const ButtonEntry& entry : entries) {
        g_lastVirtualKey = 0;
        const std::optional<std::string> english = ActionCaption(entry);
        const uint16_t englishKey = g_lastVirtualKey;
        g_lastVirtualKey = 0;
        const std::optional<QString> shown = ActionCaptionText(entry);
        SCOPED_TRACE(english.value_or("(none)"));
        ASSERT_EQ(shown.has_value(), english.has_value());
        if (english) {
            EXPECT_EQ(shown->toStdString(), *english);
        }
        EXPECT_EQ(g_lastVirtualKey, englishKey);
    }
    for (uint16_t vk = 0; vk <= 0xFF; ++vk)
        EXPECT_EQ(KeyNameText(vk).toStdString(), std::string(VirtualKeyName(vk))) << vk;
}

class TranslatedPages : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyDefaults(g_workSettings);
        ApplyDefaults(g_deviceSettings);
    }
    TaggingTranslator translator;
};

// The Button Mapping page and its key dialog show every caption translated, a key caption as the
// modifier's sentence around the translated key name; what they leave for the mouse is the same.
TEST_F(TranslatedPages, ButtonCaptionsMenusAndTheKeyDialogShowTheTranslation) {
    g_workSettings.button[kSlotMiddle] = KeyEntry(0x25, KeyModifier::Ctrl);
    g_workSettings.button[kSlotForward] = FixedCpiEntry(800, 1600);
    const MouseSettings before = g_workSettings;
    CMouseSet page;
    page.LoadFromSettings();
    EXPECT_EQ(page.RowButton(1040)->text(), Tag("ButtonActions", "Ctrl+%1").arg(Tag("KeyTables", "Left Arrow")));
    EXPECT_EQ(page.RowButton(1041)->text(), Tag("ButtonActions", "X: %1, Y: %2").arg("800", "1600"));
    EXPECT_EQ(page.RowButton(1042)->text(), Tag("ButtonActions", "BACK"));
    EXPECT_EQ(page.Row1Label()->text(), Tag("ButtonMappingPage", "Right Button"));
    EXPECT_TRUE(g_workSettings == before);
    page.LeftHandedBox()->click();
    EXPECT_EQ(page.Row1Label()->text(), Tag("ButtonMappingPage", "Left Button"));

    QStringList items;
    for (QAction* item : page.Menu()->actions()) {
        items << item->text();
        if (item->menu() != nullptr && item->text() == Tag("CMouseSet", "MOUSE"))
            items << item->menu()->actions().front()->text();
    }
    EXPECT_TRUE(items.contains(Tag("CMouseSet", "MOUSE"))) << items.join(' ').toStdString();
    EXPECT_TRUE(items.contains(Tag("ButtonActions", "LEFT CLICK"))) << items.join(' ').toStdString();
    EXPECT_TRUE(items.contains(Tag("ButtonActions", "KEYBOARD KEY"))) << items.join(' ').toStdString();

    CKeyboard dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.windowTitle(), Tag("KeyDialog", "KEYBOARD KEY"));
    EXPECT_EQ(dialog.CtrlBox()->text(), Tag("KeyDialog", "CTRL"));
    dialog.ShiftBox()->setChecked(true);
    dialog.CtrlBox()->setChecked(true);
    dialog.OkButton()->setFocus();
    QKeyEvent space(QEvent::KeyRelease, Qt::Key_Space, {}, 65, 0x20, 0, QStringLiteral(" "));
    QApplication::sendEvent(dialog.OkButton(), &space);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialog.KeyNameLabel()->text(), Tag("KeyTables", "Space"));
    dialog.OkButton()->click();
    EXPECT_EQ(QString::fromStdString(g_keyText),
              Tag("CKeyboard", "Shift+%1").arg(Tag("CKeyboard", "CTRL+%1").arg(Tag("KeyTables", "Space"))));
    EXPECT_EQ(g_lastVirtualKey, 0x20);
    EXPECT_EQ(g_keyModifiers, KeyModifier::Shift | KeyModifier::Ctrl);
}

// The lists that the pages fill from the rules show their items translated one by one; the page still
// stores by the item's place, so the byte for the mouse is the same.
TEST_F(TranslatedPages, ListsFilledFromTheRulesShowTheirItemsTranslated) {
    CDlgDeb buttons;
    QComboBox* spdt = buttons.SpdtList(0);
    ASSERT_EQ(spdt->count(), static_cast<int>(kSpdtItems.size()));
    for (int i = 0; i < spdt->count(); ++i)
        EXPECT_EQ(spdt->itemText(i), Tag("MulticlickRules", kSpdtItems[static_cast<size_t>(i)]));
    g_workSettings.button[kSlotLeft].multiclickFilter = kSpdtSafeModeCode;
    buttons.LoadFromSettings();
    EXPECT_EQ(spdt->currentText(), Tag("MulticlickRules", "Fenn Safe Mode"));
    MouseSettings stored = g_workSettings;
    stored.button[kSlotLeft].multiclickFilter = 0;
    buttons.StoreToSettings(stored);
    EXPECT_EQ(stored.button[kSlotLeft].multiclickFilter, kSpdtSafeModeCode);

    CSupportDlg advanced;
    QStringList downshift;
    for (int i = 0; i < advanced.DownshiftList()->count(); ++i)
        downshift << advanced.DownshiftList()->itemText(i);
    EXPECT_EQ(downshift,
              (QStringList{Tag("SensorTuningCodes", "Force Off"), Tag("SensorTuningCodes", "Light Timer Only"),
                           Tag("SensorTuningCodes", "Medium Timer Only"), Tag("SensorTuningCodes", "Default")}));
    EXPECT_EQ(advanced.SmoothingList()->itemText(2), Tag("AdvancedSensorPage", "Ripple Control On"));
}

} // namespace
