#pragma once

#include <string>

// Texts people read, for the layers without Qt (and for anything said before the application object exists).
// `Translated("Context", "English text")` gives the text in the user's language, UTF-8; lupdate collects these
// calls like QCoreApplication::translate ones, so a context and a text are always literals. Until a program
// sets a text source (both programs do it first thing), every text comes back as written.
//
// Plural forms: `Translated("Context", "%n reports", nullptr, count)` returns the form for `count` with %n
// replaced by it, as Qt's tr() does.
using TextSource = std::string (*)(const char* context, const char* text, const char* disambiguation, int n);

// Sets where translated texts come from (nullptr: English as written). Call before other threads start.
void SetTextSource(TextSource source);

std::string Translated(const char* context, const char* text, const char* disambiguation = nullptr, int n = -1);

// Marks a text of a table for translation where it is shown (QT_TRANSLATE_NOOP for the layers without Qt):
// the table keeps the English, and the place that shows it translates it under the same context.
constexpr const char* TextToTranslate(const char* /*context*/, const char* text) {
    return text;
}

// The text as written (English), %n replaced by n when n >= 0: for what is also written to files or JSON,
// which stays English whatever the language.
std::string AsWritten(const char* text, int n = -1);
