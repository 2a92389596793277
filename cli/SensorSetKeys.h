#pragma once

#include "cli/SetKeys.h"

// The keys of the sensor's settings: the "Basic" page's polling rate and lift-off options, and the "Advanced
// Sensor" page. Each stores what the page's control stores for the same choice.
namespace SensorSetKeys {

// number: the polling list's position.
SetKeyValues PollingValues;
SetKeyParser ParsePolling;
SetKeyApplier ApplyPolling;

// number: the distance in tenths of a millimetre.
SetKeyValues LiftOffValues;
SetKeyParser ParseLiftOff;
SetKeyApplier ApplyLiftOff;

// on/off keys (ParseOnOff).
SetKeyApplier ApplyLiftOffLed;
SetKeyApplier ApplyAngleSnapping;
SetKeyApplier ApplyMotionSync;
SetKeyApplier ApplyMaxSensorFps;

// number: the angle.
SetKeyValues AngleValues;
SetKeyParser ParseAngle;
SetKeyApplier ApplyAngle;

// number: the list's position.
SetKeyValues DownshiftValues;
SetKeyParser ParseDownshift;
SetKeyApplier ApplyDownshift;
SetKeyValues SmoothingValues;
SetKeyParser ParseSmoothing;
SetKeyApplier ApplySmoothing;

} // namespace SensorSetKeys
