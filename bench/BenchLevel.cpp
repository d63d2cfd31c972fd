/*
 * Builds a repeatable test level in two forms, as bodies put straight into a physics world and as
 * scene objects with colliders. Both take their positions from staticSpots and triggerSpot, so the
 * layouts match for the same shape. Raycast vehicles are made for the physics world, and
 * driveRoute, called before each step, steers one round a circle of radius kRoute while
 * bareStepsPerSecond times the loop.
 */
#include "bench/BenchLevel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "tests/physics/PhysicsBuilders.h"

namespace bench {

using namespace eng::physics;
using physics_test::addBox;

// Walks a grid of 9 unit cells row by row until `count` spots are found, adding rows as needed to
// replace skipped cells. There are at least 21 columns (x from -90 to 90); 1000 spots give 35.
std::vector<glm::vec3> staticSpots(int count) {
  const int cols = std::max(21, static_cast<int>(std::ceil(std::sqrt(count * 1.2))));
  std::vector<glm::vec3> spots;
  for (int k = 0; static_cast<int>(spots.size()) < count; ++k) {
    const float x = -90.0f + 9.0f * static_cast<float>(k % cols);
    const float z = -90.0f + 9.0f * static_cast<float>(k / cols);
    // Leaves a lane 6 units wide on either side of the route free of obstacles.
    if (std::abs(std::sqrt(x * x + z * z) - kRoute) < 6.0f) continue;
    spots.emplace_back(x, 1.0f, z);
  }
  return spots;
}

// Expects 0 <= i < of. With 30 triggers, the first ten stand 36 degrees apart on the route and the
// other twenty 18 degrees apart on the outer ring.
glm::vec3 triggerSpot(int i, int of) {
  // The first kOnRoute share the route, so the carriers meet the same few however many there
  // are; the rest wait on a ring well outside it, as the volumes of other parts of a level do.
  constexpr int kOnRoute = 10;
  const bool onRoute = i < kOnRoute;
  const int n = onRoute ? std::min(of, kOnRoute) : of - kOnRoute;
  const int k = onRoute ? i : i - kOnRoute;
  const float radius = onRoute ? kRoute : 2.0f * kRoute;
  const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(std::max(1, n));
  return {radius * std::cos(a), 1, radius * std::sin(a)};
}

void buildLevel(World& w, const LevelShape& shape) {
  addBox(w, BodyType::Static, {0, -1, 0}, {400, 1, 400}, false);
  for (const glm::vec3& at : staticSpots(shape.statics))
    addBox(w, BodyType::Static, at, {1.5f, 1, 1.5f}, false);
  for (int i = 0; i < shape.triggers; ++i)
    addBox(w, BodyType::Static, triggerSpot(i, shape.triggers), {1.5f, 1.5f, 1.5f}, true);
}

RaycastRig makeRig(World& w, glm::vec3 at, float mass, glm::vec3 half, const float* wheelZ,
                   int axles) {
  BodyDef bd;
  bd.type = BodyType::Dynamic;
  bd.mass = mass;
  // A sleeping body is no longer simulated, and setting an engine force on the vehicle does not
  // wake it.
  bd.allowSleep = false;
  bd.pose.position = at;
  RaycastRig rig;
  rig.body = w.createBody(bd);
  ShapeDef sd;
  sd.halfExtents = half;
  sd.local.position = {0, 0.5f, 0};
  w.createShape(rig.body, sd);
  // The vehicle keeps only a raw pointer to the raycaster, so the rig must hold it for as long as
  // the vehicle is stepped.
  rig.raycaster = std::make_shared<btDefaultVehicleRaycaster>(&w.dynamicsWorld());
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = 40.0f;
  tuning.m_maxSuspensionForce = 80000.0f;
  rig.vehicle =
      std::make_shared<btRaycastVehicle>(tuning, w.rigidBody(rig.body), rig.raycaster.get());
  // Right is x, up is y and forward is z, which driveRoute relies on when it takes the steering
  // angle from local x and z.
  rig.vehicle->setCoordinateSystem(0, 1, 2);
  for (int a = 0; a < axles; ++a) {
    // Wheels are numbered in the order they are added: axle a gets 2a at x = -1 and 2a + 1 at x =
    // 1. driveRoute steers wheels 0 and 1 and drives 2 and 3, so it needs at least two axles.
    for (float x : {-1.0f, 1.0f}) {
      btWheelInfo& wheel = rig.vehicle->addWheel(btVector3(x, 0, wheelZ[a]), btVector3(0, -1, 0),
                                                 btVector3(-1, 0, 0), 0.5f, 0.5f, tuning, a == 0);
      wheel.m_wheelsDampingRelaxation = 4.0f;
      wheel.m_wheelsDampingCompression = 3.0f;
      wheel.m_frictionSlip = 2.0f;
    }
  }
  w.addAction(rig.vehicle, rig.body);
  return rig;
}

RaycastRig makeTruck(World& w, glm::vec3 at) {
  const float axles[] = {2.0f, -2.0f};
  return makeRig(w, at, 4000.0f, {1.1f, 0.6f, 3.0f}, axles, 2);
}

void driveRoute(const World& w, RaycastRig& rig) {
  const Pose pose = w.pose(rig.body);
  // Aims at the point on the circle 0.25 radians further round than the vehicle, which also draws
  // it back to the route when it has drifted off.
  const float ahead = std::atan2(pose.position.z, pose.position.x) + 0.25f;
  const glm::vec3 target(kRoute * std::cos(ahead), 0, kRoute * std::sin(ahead));
  const glm::vec3 local = glm::inverse(pose.rotation) * (target - pose.position);
  const float steer = std::clamp(std::atan2(local.x, local.z), -0.5f, 0.5f);
  rig.vehicle->setSteeringValue(steer, 0);
  rig.vehicle->setSteeringValue(steer, 1);
  // Full force below 40 km/h and none from there on, so the speed hovers about that value.
  const float force = rig.vehicle->getCurrentSpeedKmHour() < 40.0f ? 8000.0f : 0.0f;
  rig.vehicle->applyEngineForce(force, 2);
  rig.vehicle->applyEngineForce(force, 3);
}

double bareStepsPerSecond(int steps) {
  World w;
  buildLevel(w, {});
  RaycastRig truck = makeTruck(w, {kRoute, 1.2f, 0});
  // The clock starts once the level and truck are built, so only steering and stepping count: 500
  // steps in 0.25 s give 2000.
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) {
    driveRoute(w, truck);
    w.step(kDt);
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return s > 0.0 ? steps / s : 0.0;
}

void buildSceneLevel(eng::Scene& s, const LevelShape& shape) {
  auto ground = s.CreateObject("Ground");
  ground->transform().setPosition({0, -1, 0});
  // setSize is given twice the numbers that buildLevel passes to addBox, here 800, 2, 800 for 400,
  // 1, 400; change both together to keep the levels alike.
  ground->AddComponent<eng::BoxCollider>()->setSize({800, 2, 800});
  auto farm = s.CreateObject("Farm");
  auto level = farm->CreateChild("Level");
  auto props = level->CreateChild("Props");
  for (const glm::vec3& at : staticSpots(shape.statics)) {
    auto crate = props->CreateChild("Crate");
    crate->transform().setLocalPosition(at);
    crate->AddComponent<eng::BoxCollider>()->setSize({3, 2, 3});
  }
  auto route = level->CreateChild("Route");
  for (int i = 0; i < shape.triggers; ++i) {
    auto cp = route->CreateChild("CheckPoint" + std::to_string(i));
    cp->transform().setLocalPosition(triggerSpot(i, shape.triggers));
    auto c = cp->AddComponent<eng::BoxCollider>();
    c->setSize({3, 3, 3});
    c->setIsTrigger(true);
  }
}

}  // namespace bench
