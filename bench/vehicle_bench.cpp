// Physics steps per second with one 4 t truck driving among 200 static boxes, as a level's
// ground, fences and buildings make them; and the same with 50 trigger volumes on top, the
// checkpoints, bays and doors of a level. Each runs five times and reports the median.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/physics/World.h"
#include "tests/physics/PhysicsBuilders.h"
#include "vehicle/RaycastTruck.h"

namespace {

using namespace eng::physics;

constexpr float kDt = 0.02f;

using physics_test::addBox;

struct Level {
  explicit Level(int triggers) {
    addBox(world, BodyType::Static, {0, -1, 0}, {400, 1, 400});
    // 199 more static boxes in a grid off the truck's line: kerbs, fences, sheds.
    for (int i = 0; i < 199; ++i) {
      const float x = static_cast<float>(i % 20 - 10) * 12.0f + 6.0f;
      const float z = static_cast<float>(i / 20) * 25.0f - 100.0f;
      addBox(world, BodyType::Static, {x < 0 ? x - 6 : x + 6, 1, z}, {2, 1, 2});
    }
    for (int i = 0; i < triggers; ++i) {
      addBox(world, BodyType::Static, {0, 2, static_cast<float>(i) * 8.0f - 150.0f}, {4, 2, 1},
             true);
    }
    BodyDef bd;
    bd.type = BodyType::Dynamic;
    bd.mass = 4000.0f;
    bd.allowSleep = false;
    bd.pose.position = {0, 0.7f, -150};
    chassis = world.createBody(bd);
    ShapeDef chassisBox;
    chassisBox.halfExtents = {1.15f, 0.55f, 3.0f};
    chassisBox.local.position = {0, 0.65f, 0};
    world.createShape(chassis, chassisBox);
    ShapeDef tanker;  // the milk tanker rides on the chassis as part of the same body
    tanker.halfExtents = {1.1f, 0.9f, 3.5f};
    tanker.local.position = {0, 1.9f, -5.0f};
    world.createShape(chassis, tanker);
    truck = std::make_unique<veh::RaycastTruck>(world, chassis, veh::VehicleTuning{});
  }

  World world;
  BodyId chassis;
  std::unique_ptr<veh::RaycastTruck> truck;
};

void run(benchmark::State& state, int triggers) {
  Level level(triggers);
  veh::DriveCommand drive;
  drive.throttle = 0.6f;
  drive.steer = 0.05f;
  long long steps = 0;
  for (auto _ : state) {
    level.truck->prepareStep(level.world, drive, kDt, true);
    level.world.step(kDt);
    ++steps;
    // Keep it on the ground: back to the start every 1000 steps (20 s of driving).
    if (steps % 1000 == 0) {
      level.world.setPose(level.chassis, {glm::vec3(0, 0.7f, -150), glm::quat(1, 0, 0, 0)});
      level.world.setLinearVelocity(level.chassis, glm::vec3(0.0f));
    }
  }
  state.counters["steps_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TruckAmong200StaticBoxes(benchmark::State& state) { run(state, 0); }
void BM_TruckAmong200StaticBoxesAnd50Triggers(benchmark::State& state) { run(state, 50); }

BENCHMARK(BM_TruckAmong200StaticBoxes)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TruckAmong200StaticBoxesAnd50Triggers)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
