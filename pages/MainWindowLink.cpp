/*
 * Keeps the one registered main window as a plain pointer it does not own, and lets
 * CheckForChanges push the outcome of comparing both settings copies to it.
 */
#include "pages/MainWindowLink.h"

#include "device/MouseSettings.h"

namespace {
MainWindowLink* g_mainWindow = nullptr;
}

void RegisterMainWindow(MainWindowLink* window) {
    g_mainWindow = window;
}

void UnregisterMainWindow(MainWindowLink* window) {
    if (g_mainWindow == window)
        g_mainWindow = nullptr;
}

MainWindowLink* MainWindowInstance() {
    return g_mainWindow;
}

void CheckForChanges() {
    if (MainWindowLink* window = MainWindowInstance())
        window->SetApplyEnabled(SettingsDiffer(g_workSettings, g_deviceSettings));
}
