#pragma once
// The builders of the farm's parts, each under the farm's root; FarmWorld calls them in
// order. `counts` collects what was made for the scene's budget checks.

#include "scenes/gp/Shapes.h"
#include "scenes/gp/world/FarmData.h"
#include "scenes/gp/world/FarmWorld.h"
#include "scenes/gp/world/KeepOut.h"

namespace scenes::gp::farm {

// Ground, its edge walls, roads and tracks, paved pads and fields.
void buildGround(eng::GameObject& root, const FarmData& d);
void buildRoads(eng::GameObject& root, const FarmData& d);
void buildPads(eng::GameObject& root, const FarmData& d);
void buildFields(eng::GameObject& root, const FarmData& d);
// Ponds, the river and its bridges; every water volume goes into parts.water.
void buildWater(eng::GameObject& root, const FarmData& d, FarmWorldParts& parts);
// Fences (cut where roads pass), paddocks with their gates and animals, road gates.
void buildFences(eng::GameObject& root, const FarmData& d, const KeepOut& keep,
                 FarmWorldParts& parts);
void buildBuildings(eng::GameObject& root, const FarmData& d);
// Trees (listed and scattered clear of the keep-out areas) and hay bales.
void buildNature(eng::GameObject& root, const FarmData& d, const KeepOut& keep);

// A gate volume tagged "DoorEntrance" with its animator and swinging leaf.
GO gateVolume(eng::GameObject& parent, const std::string& name, glm::vec2 at, float yawDeg,
              float width, float depth);

}  // namespace scenes::gp::farm
