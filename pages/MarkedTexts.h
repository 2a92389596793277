#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// A layout table that must hold its own copy of a list the rules keep (a template's list items are literals
// of the template, marked under its context): this check, in a static_assert, keeps the copy word for word
// the rules' list.
constexpr bool SameTexts(std::span<const char* const> marked, std::span<const char* const> english) {
    if (marked.size() != english.size())
        return false;
    for (size_t i = 0; i < marked.size(); ++i) {
        if (std::string_view(marked[i]) != std::string_view(english[i]))
            return false;
    }
    return true;
}

// A template list's items as the one text its entry holds, one item per line, built at compile time from
// a table that marks them one by one (lupdate loses a translator comment between literals joined in the
// source).
template <const auto& items> constexpr auto JoinedLines() {
    static_assert(!items.empty());
    constexpr size_t size = [] {
        size_t n = 0;
        for (const char* item : items)
            n += std::string_view(item).size() + 1;
        return n;
    }();
    // Every item but the last ends with a line break; the last one ends the text.
    std::array<char, size> text{};
    size_t at = 0;
    for (const char* item : items) {
        for (const char c : std::string_view(item))
            text[at++] = c;
        text[at++] = '\n';
    }
    text[size - 1] = '\0';
    return text;
}
