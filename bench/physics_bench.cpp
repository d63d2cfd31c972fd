// Physics step cost in a level-sized scene: 200 static boxes on a ground, 50 trigger volumes
// along a circular route, and a carrier driving the route through them. One iteration is one
// fixed step; items per second is steps per second.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"

namespace {

using namespace eng::physics;

constexpr float kDt = 0.02f;
constexpr float kRoute = 30.0f;  // radius of the route the carrier drives

BodyId addBox(World& w, BodyType type, glm::vec3 pos, glm::vec3 half, bool trigger) {
  BodyDef bd;
  bd.type = type;
  bd.pose.position = pos;
  const BodyId b = w.createBody(bd);
  ShapeDef sd;
  sd.halfExtents = half;
  sd.isTrigger = trigger;
  w.createShape(b, sd);
  return b;
}

void buildLevel(World& w) {
  addBox(w, BodyType::Static, {0, -1, 0}, {200, 1, 200}, false);
  int placed = 0;
  for (int i = 0; placed < 200; ++i) {
    const float x = -90.0f + 9.0f * static_cast<float>(i % 21);
    const float z = -90.0f + 9.0f * static_cast<float>(i / 21);
    const float r = std::sqrt(x * x + z * z);
    if (std::abs(r - kRoute) < 6.0f) continue;  // keep the route clear
    addBox(w, BodyType::Static, {x, 1, z}, {1.5f, 1, 1.5f}, false);
    ++placed;
  }
  for (int i = 0; i < 50; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 50.0f;
    addBox(w, BodyType::Static, {kRoute * std::cos(a), 1, kRoute * std::sin(a)}, {1.5f, 1.5f, 1.5f},
           true);
  }
}

void BM_StepCarrierAmongStaticsAndTriggers(benchmark::State& state) {
  World w;
  buildLevel(w);
  BodyDef bd;
  bd.type = BodyType::Dynamic;
  bd.mass = 1500.0f;
  bd.allowSleep = false;
  bd.pose.position = {kRoute, 0.5f, 0};
  const BodyId car = w.createBody(bd);
  ShapeDef sd;
  sd.halfExtents = {1, 0.5f, 2};
  w.createShape(car, sd);
  std::size_t events = 0;
  for (auto _ : state) {
    // Steer along the circle: tangential speed plus a pull back onto the radius.
    const glm::vec3 p = w.pose(car).position;
    const glm::vec3 radial = glm::normalize(glm::vec3(p.x, 0, p.z));
    const glm::vec3 tangent(-radial.z, 0, radial.x);
    const float drift = kRoute - std::sqrt(p.x * p.x + p.z * p.z);
    const glm::vec3 v = w.linearVelocity(car);
    w.setLinearVelocity(car, tangent * 15.0f + radial * drift + glm::vec3(0, v.y, 0));
    w.step(kDt);
    events += w.triggerEvents().size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["events/step"] =
      static_cast<double>(events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepCarrierAmongStaticsAndTriggers);

// The same level with a 4 t raycast truck and a hitched tanker on the route.
struct RaycastRig {
  BodyId body;
  std::shared_ptr<btDefaultVehicleRaycaster> raycaster;
  std::shared_ptr<btRaycastVehicle> vehicle;
};

RaycastRig makeRig(World& w, glm::vec3 at, float mass, glm::vec3 half, const float* wheelZ,
                   int axles) {
  BodyDef bd;
  bd.type = BodyType::Dynamic;
  bd.mass = mass;
  bd.allowSleep = false;
  bd.pose.position = at;
  RaycastRig rig;
  rig.body = w.createBody(bd);
  ShapeDef sd;
  sd.halfExtents = half;
  sd.local.position = {0, 0.5f, 0};
  w.createShape(rig.body, sd);
  rig.raycaster = std::make_shared<btDefaultVehicleRaycaster>(&w.dynamicsWorld());
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = 40.0f;
  tuning.m_maxSuspensionForce = 80000.0f;
  rig.vehicle =
      std::make_shared<btRaycastVehicle>(tuning, w.rigidBody(rig.body), rig.raycaster.get());
  rig.vehicle->setCoordinateSystem(0, 1, 2);
  for (int a = 0; a < axles; ++a) {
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

void BM_StepRaycastTruckAndTanker(benchmark::State& state) {
  World w;
  buildLevel(w);
  const float truckAxles[] = {2.0f, -2.0f};
  const float tankerAxles[] = {-2.5f};
  RaycastRig truck = makeRig(w, {kRoute, 1.2f, 0}, 4000.0f, {1.1f, 0.6f, 3.0f}, truckAxles, 2);
  RaycastRig tanker =
      makeRig(w, {kRoute, 1.2f, -7.0f}, 3000.0f, {1.1f, 0.8f, 3.0f}, tankerAxles, 1);
  auto hitch = std::make_shared<btPoint2PointConstraint>(
      *w.rigidBody(truck.body), *w.rigidBody(tanker.body), btVector3(0, 0.3f, -3.5f),
      btVector3(0, 0.3f, 3.5f));
  w.addConstraint(hitch, truck.body, tanker.body);
  std::size_t events = 0;
  for (auto _ : state) {
    // Follow the route: steer at a point a little ahead on the circle, hold about 40 km/h.
    const Pose pose = w.pose(truck.body);
    const float ahead = std::atan2(pose.position.z, pose.position.x) + 0.25f;
    const glm::vec3 target(kRoute * std::cos(ahead), 0, kRoute * std::sin(ahead));
    const glm::vec3 local = glm::inverse(pose.rotation) * (target - pose.position);
    const float steer = std::clamp(std::atan2(local.x, local.z), -0.5f, 0.5f);
    truck.vehicle->setSteeringValue(steer, 0);
    truck.vehicle->setSteeringValue(steer, 1);
    const float force = truck.vehicle->getCurrentSpeedKmHour() < 40.0f ? 8000.0f : 0.0f;
    truck.vehicle->applyEngineForce(force, 2);
    truck.vehicle->applyEngineForce(force, 3);
    w.step(kDt);
    events += w.triggerEvents().size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["speed_kmh"] = static_cast<double>(truck.vehicle->getCurrentSpeedKmHour());
  state.counters["events/step"] =
      static_cast<double>(events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepRaycastTruckAndTanker);

// The same level made of scene objects and components: the cost of keeping 250 colliders in
// step with their objects comes on top of the world's step.
void BM_SceneStepWithComponents(benchmark::State& state) {
  eng::Log::setEcho(false);
  eng::Runtime rt;
  std::shared_ptr<eng::Rigidbody> car;
  rt.scenes().setBuildList(
      {{"bench", [&](eng::Scene& s) {
          auto ground = s.CreateObject("Ground");
          ground->transform().setPosition({0, -1, 0});
          ground->AddComponent<eng::BoxCollider>()->setSize({400, 2, 400});
          auto level = s.CreateObject("Level");
          int placed = 0;
          for (int i = 0; placed < 200; ++i) {
            const float x = -90.0f + 9.0f * static_cast<float>(i % 21);
            const float z = -90.0f + 9.0f * static_cast<float>(i / 21);
            if (std::abs(std::sqrt(x * x + z * z) - kRoute) < 6.0f) continue;
            auto crate = level->CreateChild("Crate");
            crate->transform().setLocalPosition({x, 1, z});
            crate->AddComponent<eng::BoxCollider>()->setSize({3, 2, 3});
            ++placed;
          }
          auto route = level->CreateChild("Route");
          for (int i = 0; i < 50; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 50.0f;
            auto cp = route->CreateChild("CheckPoint");
            cp->transform().setLocalPosition({kRoute * std::cos(a), 1, kRoute * std::sin(a)});
            auto c = cp->AddComponent<eng::BoxCollider>();
            c->setSize({3, 3, 3});
            c->setIsTrigger(true);
          }
          auto truck = s.CreateObject("Truck");
          truck->transform().setPosition({kRoute, 0.5f, 0});
          car = truck->AddComponent<eng::Rigidbody>();
          car->setMass(1500.0f);
          car->setSleepingAllowed(false);
          truck->AddComponent<eng::BoxCollider>()->setSize({2, 1, 4});
        }}});
  rt.scenes().loadNow(0);
  auto& physics = eng::PhysicsWorld::of(rt.scenes().activeScene());
  for (auto _ : state) {
    const glm::vec3 p = car->position();
    const glm::vec3 radial = glm::normalize(glm::vec3(p.x, 0, p.z));
    const glm::vec3 tangent(-radial.z, 0, radial.x);
    const float drift = kRoute - std::sqrt(p.x * p.x + p.z * p.z);
    car->setVelocity(tangent * 15.0f + radial * drift + glm::vec3(0, car->velocity().y, 0));
    physics.fixedStep(kDt);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_SceneStepWithComponents);

}  // namespace
