#pragma once
// The trucks' looks: the body from its data (parts measured from the ground), its wheels, the
// milk tanker trailer, the animal cage with each animal sized to fit, and the hen crate.

#include <vector>

#include "scenes/gp/Shapes.h"
#include "scenes/gp/behaviours/BuildOnWake.h"
#include "scenes/gp/data/TruckData.h"

namespace scenes::gp::models {

// The truck's body and, unless `physicsWheels` receives them, its four wheels at rest. The
// model's ground lies at local height `groundY` (a driven truck's body origin rides above
// the ground; a parked or cut-scene model stands on its origin, groundY 0).
// physicsWheels: filled with four wheel objects (front left, front right, rear left, rear
// right) whose X axis is the axle, for the vehicle controller to place.
// Each model given a list of builds leaves its parts there (see BuildOnWake) and makes at
// once only the objects it returns or hands out.
GO truckBody(eng::GameObject& parent, const TruckDef& t, float groundY,
             std::vector<GO>* physicsWheels = nullptr, Builds* later = nullptr);

// Distance from a tanker's hitch to its axle.
inline constexpr float kTankerAxle = 5.9f;

// A milk tanker whose origin is its hitch, `hitchHeight` above the ground, reaching back
// along -Z. `standing` adds the front leg a parked trailer rests on.
GO tanker(eng::GameObject& parent, const std::string& name, glm::vec3 pos, float hitchHeight,
          bool standing, Builds* later = nullptr);

// A slatted cage whose floor centre is at pos.
GO cage(eng::GameObject& parent, const std::string& name, glm::vec3 pos, glm::vec3 size);

}  // namespace scenes::gp::models
