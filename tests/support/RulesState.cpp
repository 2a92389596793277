#include "tests/support/ProcessState.h"

#include "rules/KeyTables.h"

#include <string>

namespace {

// The last key chosen: the key dialog leaves it here for the button page to read.
class RulesState final : public ProcessStatePart {
public:
    void Remember() override {
        m_lastVirtualKey = g_lastVirtualKey;
        m_keyModifiers = g_keyModifiers;
        m_keyText = g_keyText;
    }
    void Restore() override {
        g_lastVirtualKey = m_lastVirtualKey;
        g_keyModifiers = m_keyModifiers;
        g_keyText = m_keyText;
    }

private:
    uint16_t m_lastVirtualKey = 0;
    uint8_t m_keyModifiers = 0;
    std::string m_keyText;
};

RulesState g_state;
const ProcessStatePartRegistration g_registration{g_state};

} // namespace
