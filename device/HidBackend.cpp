/*
 * Hands out the installed backend, or the hidapi one while none is set.
 */
#include "device/HidBackend.h"
#include "device/HidapiBackend.h"

namespace {
HidBackend* g_backend = nullptr;

HidBackend& HidapiInstance() {
    // Constructed on the first call, not at program start.
    static HidapiBackend instance;
    return instance;
}
} // namespace

HidBackend& CurrentHidBackend() {
    return g_backend ? *g_backend : HidapiInstance();
}

void SetHidBackend(HidBackend* backend) {
    g_backend = backend;
}
