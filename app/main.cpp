/*
 * Hands the command line to the application object and returns its exit code.
 */
#include "app/CUpdaterApp.h"

int main(int argc, char** argv) {
    CUpdaterApp app(argc, argv);
    return app.Run();
}
