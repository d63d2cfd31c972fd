#pragma once
// The trucks of the gameplay scene, per selectable truck:
//   - the player truck (tag "truck", inactive until the set-up picks it): rigid body, chassis
//     collider, vehicle controller, the level rules, the door volume "park1", its tanker,
//     its animal cage with the four animals and its hen crate;
//   - the Milk cut-scene truck that fetches the tanker (a look that moves along waypoints);
//   - the parked Animal cut-scene truck with its driver, the driver's walk and the camera
//     that watches him.
// None but the player truck carries a vehicle controller or the tag "truck".

#include <memory>
#include <vector>

#include "game/level/Milk_Level_Parking.h"
#include "game/level/WayPointHandler.h"
#include "scenes/gp/Shapes.h"
#include "scenes/gp/data/TruckData.h"
#include "vehicle/VehicleController.h"

namespace scenes::gp {

struct PlayerTruck {
  GO root;
  std::shared_ptr<game::Milk_Level_Parking> rules;
  std::shared_ptr<veh::VehicleController> controller;
  GO door;                     // "park1"
  GO tanker;                   // the tanker hitched on, inactive
  GO cage;                     // Animal levels 0 to 3: the cage, inactive
  GO horse, cow, goat, sheep;  // in the cage, inactive
  GO henCage, hens;            // Animal level 4
};

struct ParkedTruck {
  GO root;  // dummyTrucks entry: its first child is the camera on the driver's walk
  GO driverCam;
  GO driver;  // dummyDrivers entry, inactive
  std::shared_ptr<game::WayPointHandler> walk;
  GO route;
};

// Where the four player trucks wait while not in use: the machine shed, out of every route.
glm::vec3 garageSpot(int index, const TruckDef& t);

PlayerTruck buildPlayerTruck(eng::Scene& s, const TruckDef& t, int index);
GO buildCutSceneTruck(eng::Scene& s, const TruckDef& t, int index);
ParkedTruck buildParkedTruck(eng::Scene& s, const TruckDef& t, int index);

}  // namespace scenes::gp
