#pragma once
// What the showroom tells the player about a truck, worked out from its handling alone: the
// top speed and 0 to 50 km/h time it reaches on flat ground at full throttle, its engine's
// peak power and the cargo its springs are rated for. The drive test holds these figures to
// what the trucks really do in the level.

#include "vehicle/VehicleTuning.h"

namespace scenes::gp {

struct TruckStats {
  float topSpeedKmh = 0.0f;
  float zeroTo50Seconds = 0.0f;  // 0 when the truck never reaches 50 km/h
  int powerHp = 0;
  float loadTonnes = 0.0f;
};

TruckStats truckStats(const veh::VehicleTuning& tuning);

}  // namespace scenes::gp
