#pragma once
// A small but complete gameplay scene for the autopilot: real trucks on the raycast vehicle,
// real walkers on the stick, the real level rules, HUD and countdown, every level root of
// both modes with its markers, routes and bays, and the cut-scene movers. Each level root
// also holds what a player must find a way around: a fence across the first leg, a pond
// (a "water" volume) on the straight line between the first two gates of the second route
// (and of the Animal drive), trees, and in Animal levels a wall before the spot and the
// "menstop" point the farmer must not step on.
//
// Laid out on one flat ground; only the chosen level's root is active, as in the game.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace aptest {

using GO = std::shared_ptr<eng::GameObject>;

struct FarmOptions {
  bool fence = true;  // the fence across each level's first leg
  bool pond = true;   // the water across a later leg
  // Widens the pond so that no way around it remains (the bot must then fail).
  bool pondBlocksEverything = false;
  // Walls the Milk levels' first bay in on every side: the bay cannot be reached.
  bool wallRoundFirstBay = false;
};

// What the tests look at after the build.
struct FarmLayout {
  std::vector<GO> trucks;
  GO milkWalker, animalWalker;
  GO pond;  // of the last built level root that has one
};

void buildTestFarm(eng::Scene& s, const FarmOptions& options, FarmLayout* layout = nullptr);

}  // namespace aptest
