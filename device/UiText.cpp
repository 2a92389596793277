/*
 * Routes each text through one atomically stored function, and while none is set returns the
 * English with its number filled in.
 */
#include "device/UiText.h"

#include <atomic>

namespace {

std::atomic<TextSource> g_source{nullptr};

} // namespace

std::string AsWritten(const char* text, int n) {
    std::string result = text != nullptr ? text : "";
    if (n < 0)
        return result;
    const std::string count = std::to_string(n);
    // The search resumes after the inserted digits: with n = 12, "%n of %n" becomes "12 of 12".
    for (size_t at = result.find("%n"); at != std::string::npos; at = result.find("%n", at + count.size()))
        result.replace(at, 2, count);
    return result;
}

void SetTextSource(TextSource source) {
    g_source.store(source);
}

std::string Translated(const char* context, const char* text, const char* disambiguation, int n) {
    if (const TextSource source = g_source.load())
        return source(context, text, disambiguation, n);
    return AsWritten(text, n);
}
