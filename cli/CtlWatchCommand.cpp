#include "cli/CtlCommandTable.h"
#include "cli/MouseWatch.h"

// vexilctl watch: changes made on the mouse and its plugging, as they happen (cli/MouseWatch).

namespace {

int RunWatch(CtlContext& context) {
    return RunMouseWatch(context.out, context.err);
}

} // namespace

constinit const CtlCommand kWatchCommand{
    .name = "watch",
    .summary = QT_TRANSLATE_NOOP(
        "vexilctl",
        "Print stage and polling changes made on the mouse, and its unplugging and plugging in, until Ctrl+C."),
    .run = &RunWatch};
