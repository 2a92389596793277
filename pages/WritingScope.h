#pragma once

#include <utility>

// Raises a page's writing flag for one scope, so that the page's own writes into its controls do not come
// back to it as the user's edits. Nests: the flag drops only when the outermost scope ends.
class WritingScope {
public:
    explicit WritingScope(bool& flag) : m_flag(flag), m_previous(std::exchange(flag, true)) {}
    ~WritingScope() { m_flag = m_previous; }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};
