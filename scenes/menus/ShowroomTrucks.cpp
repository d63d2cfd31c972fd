/*
 * Loads the truck records and builds the model of one under a named holder, which callers can
 * place, show or hide as a whole. Each showroomTrucks call loads the file again.
 */
#include "scenes/menus/ShowroomTrucks.h"

#include "scenes/BuildList.h"
#include "scenes/gp/models/TruckModels.h"

namespace scenes {

std::vector<gp::TruckDef> showroomTrucks() {
  return gp::loadTruckData(assetPath("trucks/trucks.json"), "trucks/trucks.json").trucks;
}

std::shared_ptr<eng::GameObject> buildShowroomTruck(eng::GameObject& parent,
                                                    const gp::TruckDef& truck,
                                                    const std::string& name) {
  auto holder = parent.CreateChild(name);
  gp::models::truckBody(*holder, truck, 0.0f);
  return holder;
}

}  // namespace scenes
