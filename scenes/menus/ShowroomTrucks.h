#pragma once
// The trucks as the showroom and the main menu stand them: the level's own model of each
// truck record, wheels on y = 0, facing +Z, about centred on the origin.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "scenes/gp/data/TruckData.h"

namespace scenes {

// The installed truck records (assets/trucks/trucks.json), always one per truck.
std::vector<gp::TruckDef> showroomTrucks();

std::shared_ptr<eng::GameObject> buildShowroomTruck(eng::GameObject& parent,
                                                    const gp::TruckDef& truck,
                                                    const std::string& name);

}  // namespace scenes
