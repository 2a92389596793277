#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

// The tool in the user's language. The language is chosen as other Linux programs choose it: LANGUAGE (a
// colon-separated list of preferences), then the message locale (LC_ALL, LC_MESSAGES, LANG, the first one
// set); a "C" or "POSIX" locale, or none at all, means the English texts as written, whatever LANGUAGE says.
// The translations are built into the programs; Qt's own (standard buttons, its dialogs) come from Qt's
// translations folder.
namespace Translations {

// The languages the programs carry, as their files are named (vexil_<code>.qm).
const QStringList& Available();

// Reads a variable of the environment; an unset variable reads as an empty string.
using EnvironmentReader = std::function<QString(const char* name)>;
QString FromProcessEnvironment(const char* name);

// The carried language to show, or "" for English. A preference for a language picks its carried variant
// when only that one is carried ("pt" -> "pt_BR", "de_AT" -> "de"), but never another script
// ("zh_TW" is not "zh_CN"); "en" among the preferences stops the search at English.
QString ChooseLanguage(const QStringList& available, const EnvironmentReader& environment);

// Loads the program's texts and Qt's own for `language` ("" unloads both) and makes Translated() use them.
// Works before the application object exists, so that --help is translated too. False when the program's
// translation cannot be read (the texts then stay English).
bool Load(const QString& language);

// Loads the language the environment asks for (see ChooseLanguage).
bool LoadForEnvironment();

// The language loaded by Load(), "" for English.
QString Loaded();

// Hands the loaded translations to `application`, so that tr() and Qt's standard buttons use them. Call
// right after creating it.
void Install(QCoreApplication& application);

// A text through the loaded translation, the English source when it has none; with n >= 0 the plural form
// for n, %n filled in.
QString Translate(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);

} // namespace Translations
