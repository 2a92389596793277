#include "tests/support/ProcessState.h"

#include "motion/MotionReader.h"

#include <string>

namespace {

// A motion reader's thread has no global to put back: a test that starts one must stop it itself.
class MotionState final : public ProcessStatePart {
public:
    void Remember() override {}
    void Restore() override {}

    std::vector<std::string> Leftovers() override {
        std::vector<std::string> found;
        if (const int readers = MotionReaderThreadsAlive(); readers != 0)
            found.push_back(std::to_string(readers) + " motion reader thread(s) still alive (a MotionReader outlived "
                                                      "the test)");
        return found;
    }
};

MotionState g_state;
const ProcessStatePartRegistration g_registration{g_state};

} // namespace
