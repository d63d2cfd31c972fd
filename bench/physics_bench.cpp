// Physics step cost in a level-sized scene. One iteration is one fixed step; items per second
// is steps per second. BM_BarePhysicsLimit is the yardstick the table at the end divides
// by: the Bullet world alone with the levels' static boxes and one 4 t raycast truck,
// no triggers and no scene objects.

#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "bench/BenchLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"

namespace {

using namespace eng::physics;
using bench::kDt;
using bench::kRoute;

void BM_BarePhysicsLimit(benchmark::State& state) {
  World w;
  bench::buildLevel(w, {});
  bench::RaycastRig truck = bench::makeTruck(w, {kRoute, 1.2f, 0});
  for (auto _ : state) {
    bench::driveRoute(w, truck);
    w.step(kDt);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["speed_kmh"] = static_cast<double>(truck.vehicle->getCurrentSpeedKmHour());
}
BENCHMARK(BM_BarePhysicsLimit);

// The truck on the route past 0 to 100 trigger volumes (ten of them on the route): the tree
// finds the few the truck touches, so the step should not grow with their number.
void BM_WorldStepTriggers(benchmark::State& state) {
  World w;
  bench::buildLevel(w, {bench::kLevelStatics, static_cast<int>(state.range(0))});
  bench::RaycastRig truck = bench::makeTruck(w, {kRoute, 1.2f, 0});
  std::size_t events = 0;
  for (auto _ : state) {
    bench::driveRoute(w, truck);
    w.step(kDt);
    events += w.triggerEvents().size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["events/step"] =
      static_cast<double>(events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WorldStepTriggers)->Arg(0)->Arg(10)->Arg(50)->Arg(100);

// The same level with a 4 t raycast truck and a hitched tanker on the route.
void BM_StepRaycastTruckAndTanker(benchmark::State& state) {
  World w;
  bench::buildLevel(w, {200, 50});
  bench::RaycastRig truck = bench::makeTruck(w, {kRoute, 1.2f, 0});
  const float tankerAxles[] = {-2.5f};
  bench::RaycastRig tanker =
      bench::makeRig(w, {kRoute, 1.2f, -7.0f}, 3000.0f, {1.1f, 0.8f, 3.0f}, tankerAxles, 1);
  auto hitch = std::make_shared<btPoint2PointConstraint>(
      *w.rigidBody(truck.body), *w.rigidBody(tanker.body), btVector3(0, 0.3f, -3.5f),
      btVector3(0, 0.3f, 3.5f));
  w.addConstraint(hitch, truck.body, tanker.body);
  std::size_t events = 0;
  for (auto _ : state) {
    bench::driveRoute(w, truck);
    w.step(kDt);
    events += w.triggerEvents().size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.counters["speed_kmh"] = static_cast<double>(truck.vehicle->getCurrentSpeedKmHour());
  state.counters["events/step"] =
      static_cast<double>(events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepRaycastTruckAndTanker);

// The level made of scene objects and components at the game's depth of hierarchy, with
// `carriers` rigid bodies driving the route: the cost of keeping the colliders in step with
// their objects comes on top of the world's step. Arguments: statics, triggers, carriers.
void BM_SceneStep(benchmark::State& state) {
  eng::Log::setEcho(false);
  eng::Runtime rt;
  const bench::LevelShape shape{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const int carriers = static_cast<int>(state.range(2));
  std::vector<std::shared_ptr<eng::Rigidbody>> cars;
  rt.scenes().setBuildList(
      {{"bench", [&](eng::Scene& s) {
          bench::buildSceneLevel(s, shape);
          for (int i = 0; i < carriers; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(carriers);
            auto truck = s.CreateObject("Truck");
            truck->transform().setPosition({kRoute * std::cos(a), 0.6f, kRoute * std::sin(a)});
            auto rb = truck->AddComponent<eng::Rigidbody>();
            rb->setMass(4000.0f);
            rb->setSleepingAllowed(false);
            auto body = truck->CreateChild("Body");
            body->AddComponent<eng::BoxCollider>()->setSize({2, 1, 4});
            cars.push_back(rb);
          }
        }}});
  rt.scenes().loadNow(0);
  auto& physics = eng::PhysicsWorld::of(rt.scenes().activeScene());
  const long long before = physics.stepCount();
  for (auto _ : state) {
    for (const auto& car : cars) {
      const glm::vec3 p = car->position();
      const glm::vec3 radial = glm::normalize(glm::vec3(p.x, 0, p.z));
      const glm::vec3 tangent(-radial.z, 0, radial.x);
      const float drift = kRoute - std::sqrt(p.x * p.x + p.z * p.z);
      car->setVelocity(tangent * 11.0f + radial * drift + glm::vec3(0, car->velocity().y, 0));
    }
    physics.fixedStep(kDt);
  }
  if (physics.stepCount() - before != static_cast<long long>(state.iterations()))
    state.SkipWithError("the scene did not step once per iteration");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
// The levels' shape first, then one family per dimension around it.
BENCHMARK(BM_SceneStep)
    ->ArgNames({"statics", "triggers", "carriers"})
    ->Args({bench::kLevelStatics, 50, 1})
    ->Args({0, 50, 1})
    ->Args({1000, 50, 1})
    ->Args({4000, 50, 1})
    ->Args({bench::kLevelStatics, 0, 1})
    ->Args({bench::kLevelStatics, 10, 1})
    ->Args({bench::kLevelStatics, 100, 1})
    ->Args({bench::kLevelStatics, 50, 2})
    ->Args({bench::kLevelStatics, 50, 4})
    ->Args({bench::kLevelStatics, 50, 8});

}  // namespace
