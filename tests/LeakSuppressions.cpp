// Linked into every test program, so the leak checker knows these however the tests are started
// (ctest, by hand, under a debugger).
extern "C" const char* __lsan_default_suppressions() {
    return
        // hidapi 0.13 keeps its device record when hid_open_path refuses a node that is not hidraw.
        "leak:libhidapi-hidraw.so\n"
        // libdbus keeps a per-process allocation it never frees (reached through the platform theme).
        "leak:libdbus-1.so\n";
}
