#include "tests/support/ProcessState.h"

#include "hotplug/HotplugSource.h"

namespace {

// The hotplug source a test puts in place points into its fixture.
class HotplugState final : public ProcessStatePart {
public:
    void Remember() override { m_source = &CurrentHotplugSource(); }
    void Restore() override { SetHotplugSource(nullptr); }
    std::vector<std::string> Leftovers() override {
        if (&CurrentHotplugSource() != m_source)
            return {"a hotplug source is still installed (SetHotplugSource)"};
        return {};
    }

private:
    HotplugSource* m_source = nullptr;
};

HotplugState g_state;
const ProcessStatePartRegistration g_registration{g_state};

} // namespace
