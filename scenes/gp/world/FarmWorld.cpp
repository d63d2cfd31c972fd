/*
 * Loads the farm data once and hands it to each builder in turn under one root object; the
 * keep-out areas come from the same data before anything is built, so fences and trees can respect
 * them.
 */
#include "scenes/gp/world/FarmWorld.h"

#include "scenes/gp/world/FarmData.h"
#include "scenes/gp/world/FarmParts.h"

namespace scenes::gp {

FarmWorldParts buildFarmWorld(eng::Scene& s, const std::string& path, const std::string& file) {
  const FarmData data = loadFarmData(path, file);
  const KeepOut keep(data);
  FarmWorldParts parts;
  parts.root = rootObject(s, "Farm");
  eng::GameObject& root = *parts.root;
  farm::buildGround(root, data);
  farm::buildRoads(root, data);
  farm::buildPads(root, data);
  farm::buildFields(root, data);
  farm::buildWater(root, data, parts);
  farm::buildFences(root, data, keep, parts);
  farm::buildBuildings(root, data);
  farm::buildNature(root, data, keep);
  return parts;
}

}  // namespace scenes::gp
