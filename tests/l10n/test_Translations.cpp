#include "device/UiText.h"
#include "l10n/Translations.h"
#include "rules/ButtonActions.h"
#include "rules/KeyTables.h"
#include "rules/MulticlickRules.h"
#include "rules/SensorTuningCodes.h"
#include "tests/l10n/TsFile.h"

#include <QCoreApplication>
#include <QMap>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Environment {
    const char* language; // LANGUAGE
    const char* all;      // LC_ALL
    const char* messages; // LC_MESSAGES
    const char* lang;     // LANG
    const char* shown;    // "" for English
};

Translations::EnvironmentReader Reader(const Environment& e) {
    return [e](const char* name) {
        const QMap<QString, const char*> values{
            {QStringLiteral("LANGUAGE"), e.language},
            {QStringLiteral("LC_ALL"), e.all},
            {QStringLiteral("LC_MESSAGES"), e.messages},
            {QStringLiteral("LANG"), e.lang},
        };
        return QString::fromUtf8(values.value(QString::fromLatin1(name), ""));
    };
}

// The first finished message of a .ts whose translation differs from its English source.
TsMessage FirstTranslatedMessage(const QString& path) {
    for (const TsMessage& message : ReadTsFile(path).messages) {
        if (message.finished && !message.translation.isEmpty() &&
            message.translation != QString::fromUtf8(message.source))
            return message;
    }
    return {};
}

// Loads nothing again after each test: the other tests see English.
class TranslationsTest : public ::testing::Test {
protected:
    void TearDown() override { Translations::Load(QString()); }
};

TEST(ChooseLanguage, FollowsTheVariablesAsOtherLinuxProgramsDo) {
    const Environment cases[] = {
        {"", "", "", "", ""},                                    // nothing set: English
        {"", "", "", "de_DE.UTF-8", "de"},                       // LANG
        {"", "", "ru_RU.UTF-8", "de_DE.UTF-8", "ru"},            // LC_MESSAGES before LANG
        {"", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", "fr"}, // LC_ALL before both
        {"ja:de", "", "", "de_DE.UTF-8", "ja"},                  // LANGUAGE before the locale
        {"eo:xx:pl", "", "", "de_DE.UTF-8", "pl"},               // its first carried preference
        {"eo", "", "", "tr_TR.UTF-8", "tr"},                     // none carried: the locale
        {"de", "C", "", "", ""},                                 // C locale: LANGUAGE is ignored
        {"de", "", "", "C.UTF-8", ""},
        {"de", "", "", "POSIX", ""},
        {"", "", "", "en_US.UTF-8", ""},         // English asked for
        {"en_GB:de", "", "", "de_DE.UTF-8", ""}, // English first
        {"", "", "", "pt_BR.UTF-8", "pt_BR"},
        {"", "", "", "pt_PT.UTF-8", "pt_BR"}, // the one Portuguese carried
        {"pt", "", "", "de_DE.UTF-8", "pt_BR"},
        {"", "", "", "de_AT.UTF-8@euro", "de"},
        {"", "", "", "zh_CN.UTF-8", "zh_CN"},
        {"", "", "", "zh_TW.UTF-8", ""}, // Traditional Chinese is not Simplified
        {"zh_HK:ko", "", "", "ja_JP.UTF-8", "ko"},
        {"", "", "", "uk_UA.UTF-8", "uk"},
        {"", "", "", "es_MX.UTF-8", "es"},
        {"", "", "", "nl_NL.UTF-8", ""}, // not carried
    };
    for (const Environment& e : cases) {
        EXPECT_EQ(Translations::ChooseLanguage(Translations::Available(), Reader(e)), QString::fromLatin1(e.shown))
            << "LANGUAGE=" << e.language << " LC_ALL=" << e.all << " LC_MESSAGES=" << e.messages << " LANG=" << e.lang;
    }
}

TEST_F(TranslationsTest, EveryCarriedLanguageLoadsFromTheProgram) {
    for (const QString& language : Translations::Available()) {
        EXPECT_TRUE(Translations::Load(language)) << language.toStdString();
        EXPECT_EQ(Translations::Loaded(), language);
    }
}

TEST_F(TranslationsTest, AnUnknownLanguageLeavesTheTextsEnglish) {
    ASSERT_TRUE(Translations::Load(QStringLiteral("de")));
    EXPECT_FALSE(Translations::Load(QStringLiteral("xx")));
    EXPECT_EQ(Translations::Loaded(), QString());
    EXPECT_EQ(Translated("NoSuchContext", "Polling Rate"), "Polling Rate");
}

// The layers without Qt get the loaded language through Translated(), the same texts tr() gives; without a
// translation for a text, or after unloading, the English as written, %n filled in.
TEST_F(TranslationsTest, TranslatedFollowsTheLoadedLanguage) {
    ASSERT_TRUE(Translations::Load(QStringLiteral("de")));
    const TsMessage german = FirstTranslatedMessage(QStringLiteral(VEXIL_TRANSLATIONS_DIR "/vexil_de.ts"));
    ASSERT_FALSE(german.translation.isEmpty()) << "no translated message in vexil_de.ts";
    const char* context = german.context.constData();
    const char* text = german.source.constData();
    const QString expected = german.translation;
    EXPECT_EQ(QString::fromStdString(Translated(context, text)), expected);
    EXPECT_EQ(Translations::Translate(context, text), expected);
    EXPECT_EQ(Translated("NoSuchContext", "%n reports", nullptr, 3), "3 reports");

    ASSERT_TRUE(Translations::Load(QString()));
    EXPECT_EQ(Translated(context, text), text);
    EXPECT_EQ(Translated("NoSuchContext", "%n reports", nullptr, 1), "1 reports");
}

// Qt's own texts (the standard buttons of a message box) come in the same language, from Qt's translations.
TEST_F(TranslationsTest, QtsOwnButtonsFollowTheLanguage) {
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    ASSERT_EQ(english, QStringLiteral("Cancel"));
    for (const QString& language : Translations::Available()) {
        ASSERT_TRUE(Translations::Load(language));
        Translations::Install(*QCoreApplication::instance());
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), english) << language.toStdString();
    }
    Translations::Load(QString());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);
}

// The rules' tables keep their texts in English and mark them where they stand; the pages show them through
// the tables' own contexts. Every such text with a word in it has its translation in every language: one
// left unmarked, or marked under another context, would show in English on the Button Mapping and Buttons
// pages and in the key dialog.
TEST(TableTexts, EveryWordedKeyNameActionAndListItemIsTranslatedInEveryLanguage) {
    const auto worded = [](std::string_view text) {
        return std::any_of(text.begin(), text.end(),
                           [](char c) { return std::islower(static_cast<unsigned char>(c)); });
    };
    std::vector<std::pair<const char*, std::string>> texts;
    for (uint16_t vk = 0; vk <= 0xFF; ++vk) {
        const std::string_view name = VirtualKeyName(vk);
        // Letters, digits, F1-F24 and punctuation read the same in every language.
        if (worded(name))
            texts.emplace_back("KeyTables", std::string(name));
    }
    for (const AssignableAction& action : AssignableActions()) {
        texts.emplace_back("ButtonActions", action.menuText);
        if (action.caption != nullptr)
            texts.emplace_back("ButtonActions", action.caption);
    }
    for (const char* item : MulticlickRows::kSpdtItems)
        texts.emplace_back("MulticlickRules", item);
    for (const char* item : SensorTuningCodes::kDownshiftItems)
        texts.emplace_back("SensorTuningCodes", item);
    ASSERT_GT(texts.size(), 60u);

    for (const QString& language : Translations::Available()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/vexil_%1.qm").arg(language)));
        for (const auto& [context, text] : texts) {
            EXPECT_FALSE(translator.translate(context, text.c_str()).isNull())
                << language.toStdString() << ": " << context << " / \"" << text << "\" has no translation";
        }
    }
}

} // namespace
