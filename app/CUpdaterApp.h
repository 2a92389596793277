#pragma once

#include "app/CommandLine.h"
#include "app/SingleInstance.h"

#include <memory>

class ProgramEnvironment;
class QApplication;
class QWidget;

// The program's life: command line, single copy, the HID backend, the main window run modally, and the
// clean-up after it has closed.
class CUpdaterApp {
public:
    CUpdaterApp(int& argc, char** argv);
    ~CUpdaterApp();
    CUpdaterApp(const CUpdaterApp&) = delete;
    CUpdaterApp& operator=(const CUpdaterApp&) = delete;

    // Returns the process exit code.
    int Run();

private:
    // Returns the exit code; the window has closed by the time it returns.
    int InitInstance();
    // Runs after InitInstance whatever happened there, also for a refused second copy.
    void ExitInstance();

    int& m_argc;
    char** m_argv;
    CommandLineOptions m_options;
    SingleInstance m_instance;
    std::unique_ptr<ProgramEnvironment> m_environment;
    std::unique_ptr<QApplication> m_application;
};

// For the start-up benchmark: with VEXIL_EXIT_WHEN_SHOWN=1, once the window has been painted print
// "shown <CLOCK_REALTIME in microseconds>" on stdout and close it.
void ExitWhenShownIfAsked(QWidget& window);
