#include "tests/support/ProcessState.h"

#include <gtest/gtest.h>

namespace {

std::vector<ProcessStatePart*>& Parts() {
    static std::vector<ProcessStatePart*> parts;
    return parts;
}

void RestoreAll() {
    for (ProcessStatePart* part : Parts())
        part->Restore();
}

// GoogleTest calls OnTestStart before it builds the fixture, and OnTestEnd after the fixture is gone but
// while the test's result is still open (and before the printer reports it, listeners end in reverse), so
// a leftover fails the test that left it.
class ProcessStateGuard final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { RestoreAll(); }

    void OnTestEnd(const ::testing::TestInfo& test) override {
        std::string report;
        for (ProcessStatePart* part : Parts()) {
            for (const std::string& line : part->Leftovers())
                report += "\n  " + line;
        }
        if (report.empty())
            return;
        // Reported at the test itself, which is where the fix goes.
        ADD_FAILURE_AT(test.file(), test.line()) << "the test left process-wide state behind:" << report;
        // The next test must not trip over it as well.
        RestoreAll();
    }
};

} // namespace

ProcessStatePartRegistration::ProcessStatePartRegistration(ProcessStatePart& part) {
    Parts().push_back(&part);
}

void InstallProcessStateGuard() {
    for (ProcessStatePart* part : Parts())
        part->Remember();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateGuard);
}
