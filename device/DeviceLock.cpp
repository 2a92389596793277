/*
 * Defines the single process-wide lock that serialises exchanges with the mouse.
 */
#include "device/DeviceLock.h"

CMyCriticalSection g_deviceLock;
