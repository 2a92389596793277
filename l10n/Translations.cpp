/*
 * Picks a carried language from the environment, loads its translators into one process-wide state
 * and answers text lookups from it. Load fills that state and sets TranslatedText as the text
 * source, so Translated() calls from the layers without Qt end up in Translate. Install gives the
 * same translators to Qt, so it has to follow Load; a later Load needs it again, because
 * destroying the old translators takes them out of the application.
 */
#include "l10n/Translations.h"

#include "device/UiText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Owns the translators: installTranslator keeps only the pointer, so they have to live here while
// Qt uses them.
struct LoadedTranslations {
    QString language;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

LoadedTranslations& State() {
    static LoadedTranslations state;
    return state;
}

// "de_DE.UTF-8@euro" -> "de_DE"; "pt-BR" -> "pt_BR".
QString LocaleName(QString value) {
    value = value.trimmed();
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype cut = value.indexOf(end);
        if (cut >= 0)
            value.truncate(cut);
    }
    value.replace(QLatin1Char('-'), QLatin1Char('_'));
    return value;
}

QString LanguageOf(const QString& localeName) {
    return localeName.section(QLatin1Char('_'), 0, 0).toLower();
}

// The charset is cut off first, so "C.UTF-8" counts as "C"; an unset locale counts too.
bool IsCLocale(const QString& value) {
    const QString name = LocaleName(value);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The carried language for one preference, "" for none.
QString Match(const QStringList& available, const QString& preference) {
    const QString wanted = LocaleName(preference);
    // The whole list is searched for an exact match first, so a variant listed earlier cannot win
    // over the one asked for.
    for (const QString& code : available) {
        if (code.compare(wanted, Qt::CaseInsensitive) == 0)
            return code;
    }
    const QString language = LanguageOf(wanted);
    if (language == QLatin1String("zh"))
        return {}; // Simplified and Traditional Chinese are different writing: only an exact match serves.
    // The preference names a language without a country, or a country that is not carried: the one variant
    // of that language that is.
    for (const QString& code : available) {
        if (LanguageOf(code) == language)
            return code;
    }
    return {};
}

std::string TranslatedText(const char* context, const char* text, const char* disambiguation, int n) {
    return Translations::Translate(context, text, disambiguation, n).toStdString();
}

} // namespace

namespace Translations {

const QStringList& Available() {
    // The build's list (l10n/CMakeLists.txt), one translation file each.
    static const QStringList languages = QStringLiteral(VEXIL_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return languages;
}

QString FromProcessEnvironment(const char* name) {
    return qEnvironmentVariable(name);
}

QString ChooseLanguage(const QStringList& available, const EnvironmentReader& environment) {
    QString locale;
    // An empty variable counts as unset: LC_ALL="" with LANG="de_DE.UTF-8" gives the latter.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    if (IsCLocale(locale))
        return {};
    QStringList preferences = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The locale is tried last: LANGUAGE="fr:de" with LANG="pt_BR.UTF-8" tries fr, de, then pt_BR.
    preferences.append(locale);
    for (const QString& preference : preferences) {
        if (LanguageOf(LocaleName(preference)) == QLatin1String("en"))
            return {};
        const QString match = Match(available, preference);
        if (!match.isEmpty())
            return match;
    }
    return {};
}

bool Load(const QString& language) {
    LoadedTranslations& state = State();
    // The old language is dropped before anything is read, so a failed load leaves English and not
    // the language before.
    state = LoadedTranslations{};
    SetTextSource(nullptr);
    if (language.isEmpty())
        return true;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/i18n/vexil_%1.qm").arg(language)))
        return false;
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset(); // Qt's standard buttons then stay English; the tool's own texts do not depend on them.
    state.language = language;
    state.program = std::move(program);
    state.qt = std::move(qt);
    SetTextSource(&TranslatedText);
    return true;
}

bool LoadForEnvironment() {
    return Load(ChooseLanguage(Available(), &FromProcessEnvironment));
}

QString Loaded() {
    return State().language;
}

void Install(QCoreApplication& application) {
    Q_UNUSED(application);
    LoadedTranslations& state = State();
    // Qt asks the translator installed last first, so the program's texts take precedence over
    // Qt's own.
    if (state.qt)
        QCoreApplication::installTranslator(state.qt.get());
    if (state.program)
        QCoreApplication::installTranslator(state.program.get());
}

QString Translate(const char* context, const char* text, const char* disambiguation, int n) {
    QString result;
    if (const QTranslator* program = State().program.get())
        result = program->translate(context, text, disambiguation, n);
    // QTranslator returns a null string when it has no translation.
    if (result.isNull())
        result = QString::fromUtf8(text);
    // QTranslator picks the plural form for n but leaves %n in it, so the number is filled in
    // here, for the English fallback as well.
    if (n >= 0)
        result.replace(QLatin1String("%n"), QString::number(n));
    return result;
}

} // namespace Translations
