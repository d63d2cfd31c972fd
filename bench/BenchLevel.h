#pragma once
// The level every physics benchmark is built on, at world level and from scene objects, so
// the game's figures can be read against the bare physics limit measured in the same run.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/World.h"

namespace bench {

constexpr float kDt = 0.02f;
constexpr float kRoute = 30.0f;  // radius of the route the carriers drive

// The levels' own count of static boxes, the baseline the game is held to.
constexpr int kLevelStatics = 240;

struct LevelShape {
  int statics = kLevelStatics;
  int triggers = 0;
};

// A ground, `statics` boxes on a grid that keeps the route clear, `triggers` volumes on it.
void buildLevel(eng::physics::World& w, const LevelShape& shape);

struct RaycastRig {
  eng::physics::BodyId body;
  std::shared_ptr<btDefaultVehicleRaycaster> raycaster;
  std::shared_ptr<btRaycastVehicle> vehicle;
};

RaycastRig makeRig(eng::physics::World& w, glm::vec3 at, float mass, glm::vec3 half,
                   const float* wheelZ, int axles);
RaycastRig makeTruck(eng::physics::World& w, glm::vec3 at);  // 4 t, two axles
// Steers the rig along the route at about 40 km/h.
void driveRoute(const eng::physics::World& w, RaycastRig& rig);

// The bare physics limit measured now: steps per second of a fresh world of the levels'
// static boxes and one truck on the route, over `steps` steps (its build not counted). For
// figures that must be set against it on a shared machine, measured right beside them.
double bareStepsPerSecond(int steps);

// Where the static boxes stand: a grid of 9 m that keeps the route clear, 21 wide for the
// levels' count and square beyond it. Where trigger i of `of` stands: ten on the route, the
// rest on a ring outside it.
std::vector<glm::vec3> staticSpots(int count);
glm::vec3 triggerSpot(int i, int of);

// The same level from scene objects at the game's depth (scene root > level > group >
// object), the carriers as rigid bodies with a collider on a child.
void buildSceneLevel(eng::Scene& s, const LevelShape& shape);

}  // namespace bench
