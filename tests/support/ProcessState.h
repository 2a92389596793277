#pragma once

#include <string>
#include <vector>

// The tool keeps some state for the whole process: the settings records, the chosen HID backend, clock and
// hotplug source, the registered main window, the answerers of boxes and dialogs, the event listener's
// thread. A test binary runs all its tests in one process, in any order, so each test has to find that
// state as the process started with it, and must not hand a live pointer to its own objects, a running
// thread or an open handle on to the next one.
//
// Each layer's tests bring the part of that state their layer owns (tests/support/*State.cpp, linked in by
// tests/CMakeLists.txt for every test program that links the layer). The guard installed by the test main
// puts every part back before each test and fails a test that leaves something behind, naming it.
class ProcessStatePart {
public:
    virtual ~ProcessStatePart() = default;

    // Once, in main before the first test: what the process started with.
    virtual void Remember() {}
    // Before each test, and after one that left something behind.
    virtual void Restore() = 0;
    // After each test, once its fixture is gone: what it left behind, one line each.
    virtual std::vector<std::string> Leftovers() { return {}; }
};

// For a part defined at namespace scope: `const ProcessStatePartRegistration registration{part};`.
// Parts are called in the order they registered; the part must outlive the test run.
struct ProcessStatePartRegistration {
    explicit ProcessStatePartRegistration(ProcessStatePart& part);
};

// Called by every test main after InitGoogleTest (and after the QApplication, where there is one): takes
// the start values and appends the guard to GoogleTest's listeners.
void InstallProcessStateGuard();
