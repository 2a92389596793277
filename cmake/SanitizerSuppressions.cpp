// Built into every program of a sanitizer build (tests and vexil-config), so the checkers know these
// however the program is started: ctest, by hand, or as a child process of a test.

// Leaks in libraries we do not own.
extern "C" const char* __lsan_default_suppressions() {
    return
        // hidapi 0.13 keeps its device record when hid_open_path refuses a node that is not hidraw.
        "leak:libhidapi-hidraw.so\n"
        // libdbus keeps a per-process allocation it never frees (reached through the platform theme).
        "leak:libdbus-1.so\n"
        // Qt's D-Bus status icon asks the StatusNotifierWatcher through a QDBusInterface, whose meta-object
        // Qt's D-Bus module builds (QDBusMetaObject::createMetaObject) and never frees.
        "leak:libQt6DBus.so\n"
        // Qt's wayland plugin leaves a few of libwayland-client's proxies to the compositor when the
        // display connection goes at exit.
        "leak:libwayland-client.so\n";
}

// Qt is not built with ThreadSanitizer, so the synchronisation inside it (its thread pool, the font
// database, the event dispatcher) is invisible to the checker and shows up as races between Qt's own
// allocations. Only a race whose access is inside Qt itself (the top frame) is left out: everything the event
// loop runs has a Qt frame further down its stack, so "race:" would drop a race between our listener thread
// and a slot of the window as well. Our threads are checked; Qt's internals are not.
extern "C" const char* __tsan_default_suppressions() {
    return "race_top:libQt6Core.so\n"
           "race_top:libQt6Gui.so\n"
           "race_top:libQt6Widgets.so\n"
           // The same holds for umockdev's worker thread (GLib's own locking) in the emulated-kernel tests.
           // Only what those libraries do themselves is left out: a race between our code on that thread
           // (the ioctl handlers, the firmware) and another of our threads is still reported.
           "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n"
           "called_from_lib:libumockdev.so\n";
}
