#include "DeviceLock.h"

CMyCriticalSection g_deviceLock;
