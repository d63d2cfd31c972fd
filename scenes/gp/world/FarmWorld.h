#pragma once
// The farm every level is played on: ground and its edge, roads and tracks, fields and
// fences, the dairy, barns and pens with their gates, ponds and the river, trees, hay bales
// and houses. It is built from assets/levels/farm.json under one root object "Farm", always
// active; nothing in it depends on the chosen mode, level or truck.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace scenes::gp {

struct FarmWorldParts {
  std::shared_ptr<eng::GameObject> root;  // "Farm"
  // Every volume tagged "water" (trigger volumes over ponds and the river).
  std::vector<std::shared_ptr<eng::GameObject>> water;
  // Every gate volume tagged "DoorEntrance" (each carries an eng::Animator; its first child is
  // the gate leaf that eng::ProceduralMotion swings while the flag "enter" is set).
  std::vector<std::shared_ptr<eng::GameObject>> gates;
};

// Reads farm.json from `path` (error lines name `file` and the field) and builds the farm.
// A missing or broken file still gives the ground and its edge, so the levels stay playable.
FarmWorldParts buildFarmWorld(eng::Scene& s, const std::string& path,
                              const std::string& file = "levels/farm.json");

}  // namespace scenes::gp
