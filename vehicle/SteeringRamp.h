#pragma once
// On/off steering made aimable: the held direction is reached over a ramp and left faster,
// and how far it goes shrinks with speed, so a held key at 60 km/h bends the road instead
// of spinning the truck. Analogue steering never comes through here.

#include "vehicle/VehicleTuning.h"

namespace veh {

// The share of full lock (0..1) that on/off steering reaches at a speed (km/h, either way).
float keySteerLock(const VehicleTuning& t, float kmh);

// One step of the ramp: from `current` towards `wanted` (both -1..1) over dt seconds. Going
// out from the centre takes steerRampSeconds for the whole way, coming back (or crossing to
// the other side) steerReturnSeconds; 0 seconds is instant.
float rampSteer(float current, float wanted, const VehicleTuning& t, float dt);

}  // namespace veh
