#include "tests/support/ProcessState.h"

#include "ratecheck/RatePlotsModule.h"

#include <string>

namespace {

// The test programs run from build/<preset>/tests/, away from vexil-config and the plots module beside it:
// they load the module this build made (VEXIL_RATEPLOTS_MODULE). A test that points the window elsewhere
// (to no module at all) gets it put back.
class RatecheckState final : public ProcessStatePart {
public:
    void Remember() override { SetRatePlotsModulePath(QStringLiteral(VEXIL_RATEPLOTS_MODULE)); }
    void Restore() override { SetRatePlotsModulePath(QStringLiteral(VEXIL_RATEPLOTS_MODULE)); }

    std::vector<std::string> Leftovers() override {
        std::vector<std::string> found;
        if (RatePlotsModulePath() != QStringLiteral(VEXIL_RATEPLOTS_MODULE))
            found.push_back("the plots module is looked for in " + RatePlotsModulePath().toStdString() +
                            " (SetRatePlotsModulePath)");
        return found;
    }
};

RatecheckState g_state;
const ProcessStatePartRegistration g_registration{g_state};

} // namespace
