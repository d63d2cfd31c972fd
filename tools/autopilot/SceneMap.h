#pragma once
// Builds the bot's map of the ground from what the scene shows: every active collider is
// read, never changed. Flat boxes (ground, roads, ramps, bridge decks) make the drivable
// surface; other solids (walls, fences, trees, bales, parked vehicles) block the cells under
// them when they stand above the surface and below the agent's headroom; water, and the few
// trigger volumes the agent must not enter, block their footprint unless a deck passes over.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "tools/autopilot/NavGrid.h"

namespace autopilot {

struct MapRequest {
  glm::vec2 min{0.0f}, max{0.0f};  // world X, Z
  float cell = 1.0f;
  // The agent's own colliders (this object and everything under it) are not obstacles.
  const eng::GameObject* agent = nullptr;
  float maxStep = 0.45f;           // higher steps between cells are walls
  float minObstacleHeight = 0.3f;  // lower solids are driven over
  float headroom = 3.5f;           // solids higher up are driven under
  // Trigger volumes with these tags are kept out of, unless they are `goal`.
  std::vector<std::string> avoidTags;
  const eng::GameObject* goal = nullptr;
};

// What the map made of each collider it has read, kept while nothing on the collider's chain
// of transforms moves and its shape stays: the statics, nearly all of a level, are read once
// however often the bot plans; the animals, gates and trucks that moved are read again.
class ShapeCache {
 public:
  ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;
  ~ShapeCache();

  struct Impl;

 private:
  friend NavGrid buildNavGrid(const std::vector<eng::Collider*>&, const MapRequest&, ShapeCache&);
  std::unique_ptr<Impl> impl_;
};

NavGrid buildNavGrid(const std::vector<eng::Scene*>& scenes, const MapRequest& request);
// The same from colliders already gathered (the ones not active and enabled now are skipped).
NavGrid buildNavGrid(const std::vector<eng::Collider*>& colliders, const MapRequest& request);
// The same, reading again only the colliders that moved since `cache` last saw them.
NavGrid buildNavGrid(const std::vector<eng::Collider*>& colliders, const MapRequest& request,
                     ShapeCache& cache);
// Every collider of the scenes, active or not, in scene order.
std::vector<std::shared_ptr<eng::Collider>> allColliders(const std::vector<eng::Scene*>& scenes);

}  // namespace autopilot
