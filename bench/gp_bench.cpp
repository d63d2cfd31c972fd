// The gameplay scene: how long the farm with every level takes to build and start, what one
// frame of a level costs while the truck drives, and how much memory it holds. Built only
// when the benchmark binary links the scenes library (which defines FARMTRUCK_ASSETS).

#if defined(FARMTRUCK_ASSETS)

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include <memory>

#include "bench/Allocations.h"
#include "bench/Child.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/ads/AdObjects.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/BuildList.h"
#include "scenes/gp/GameplayScene.h"

namespace {

// Peak resident memory of the process so far, in MB.
double peakMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

struct Level {
  eng::Runtime rt;
  std::shared_ptr<eng::MemoryPrefs> prefs = std::make_shared<eng::MemoryPrefs>();
  scenes::gp::GameplayParts parts;

  Level(int mode, int level) {
    eng::Log::setEcho(false);
    game::ads::resetProcessState();
    game::ads::installFromFiles(scenes::assetPath("ads/ad_settings.json"),
                                scenes::assetPath("ads/sandbox.json"));
    eng::Audio::useNullBackend();
    rt.setService<eng::Prefs>(prefs);
    prefs->setInt(game::keys::Mode, mode);
    prefs->setInt(game::keys::levelno, level);
    rt.scenes().setBuildList({{game::scene::gp, [this](eng::Scene& s) {
                                 parts = scenes::gp::buildGameplayScene(
                                     s, scenes::gp::GameplayFiles::installed());
                               }}});
  }
  ~Level() {
    rt.scenes().unloadAll();
    game::ads::resetProcessState();
  }
  static long long physicsSteps(eng::Runtime& rt) {
    auto* w = rt.scenes().activeScene().findSystem<eng::PhysicsWorld>();
    return w ? w->stepCount() : 0;
  }
  void open() {
    rt.scenes().loadNow(0);
    rt.frame(0.02);
  }
};

// Build and first frame of the scene, as a level load costs it. The first load in a process
// pays for what is made once (clips, tables, files); BM_GameplaySceneBuildCold measures that.
void BM_GameplaySceneBuild(benchmark::State& state) {
  Level l(1, 2);
  for (auto _ : state) l.open();
  int renderers = 0, objects = 0;
  for (auto& r : l.rt.scenes().activeScene().roots())
    r->forEachInTree([&](eng::GameObject& g) {
      ++objects;
      renderers += g.GetComponent<eng::MeshRenderer>() ? 1 : 0;
    });
  state.counters["objects"] = objects;
  state.counters["renderers"] = renderers;
  state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_GameplaySceneBuild)->Unit(benchmark::kMillisecond);

// The headless start as a player's first level pays it: a fresh process (this binary run
// again) builds the scene and runs its first frame, with nothing made before it.
const bool coldStartChild = bench::registerChild("gameplay_start", [] {
  const auto t0 = std::chrono::steady_clock::now();
  Level l(1, 2);
  l.open();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
});

void BM_GameplaySceneBuildCold(benchmark::State& state) {
  double total = 0.0;
  for (auto _ : state) {
    const std::optional<double> seconds = bench::runChild("gameplay_start");
    if (!seconds) {
      state.SkipWithError("the fresh process did not report its start");
      break;
    }
    state.SetIterationTime(*seconds);
    total += *seconds;
  }
  state.counters["start_ms"] =
      1000.0 * total /
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_GameplaySceneBuildCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The driving level as the two benchmarks below run it: opened, the driver put at the door
// of the first truck (he boards), then throttle and steering held for a wide circle on the
// yard and the fields.
void startDriving(Level& l) {
  l.open();
  l.parts.driver.root->transform().setPosition(l.parts.trucks[0].door->transform().position());
  l.rt.runFrames(5, 0.02);
  l.rt.input().setAxisOverride("Throttle", 0.6f);
  l.rt.input().setAxisOverride("Steer", 0.3f);
}

// One frame of Milk level 3 (levelno 2) with the truck driving at time scale 1 and the
// throttle held: items per second are game frames of 0.02 s per wall second, one fixed step
// each. When the level ends (a panel stops time) it is opened again outside the timing, so
// every timed frame is a driving one; the run fails if fewer steps than frames happened.
// allocs/frame counts the heap allocations of all of them (the first frames after each
// opening included); BM_GameplayFrameDrivingAllocations checks the steady ones.
void BM_GameplayFrameDriving(benchmark::State& state) {
  Level l(1, 2);
  startDriving(l);
  long long steps = 0, reopened = 0;
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    if (eng::Time::timeScale() != 1.0) {
      state.PauseTiming();
      startDriving(l);
      ++reopened;
      state.ResumeTiming();
    }
    const long long before = Level::physicsSteps(l.rt);
    const std::uint64_t allocatedBefore = bench::allocations();
    l.rt.frame(0.02);
    allocations += bench::allocations() - allocatedBefore;
    steps += Level::physicsSteps(l.rt) - before;
  }
  if (steps < static_cast<long long>(state.iterations()))
    state.SkipWithError("the truck frames ran fewer physics steps than frames");
  state.SetItemsProcessed(steps);
  state.counters["steps/frame"] =
      static_cast<double>(steps) / static_cast<double>(state.iterations());
  state.counters["reopened"] = static_cast<double>(reopened);
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_GameplayFrameDriving)->Unit(benchmark::kMicrosecond);

// The same drive, once: after kSettle frames (the level's first frames make what they keep)
// the next kSteady driving frames, HUD arrows and notices coming and going, must not
// allocate heap memory at all; the run fails if one does. allocs counts what they made.
void BM_GameplayFrameDrivingAllocations(benchmark::State& state) {
  constexpr int kSettle = 100;
  constexpr int kSteady = 1000;
  Level l(1, 2);
  std::uint64_t allocations = 0;
  long long steps = 0;
  for (auto _ : state) {
    startDriving(l);
    l.rt.runFrames(kSettle, 0.02);
    const long long before = Level::physicsSteps(l.rt);
    const std::uint64_t allocatedBefore = bench::allocations();
    l.rt.runFrames(kSteady, 0.02);
    allocations += bench::allocations() - allocatedBefore;
    steps += Level::physicsSteps(l.rt) - before;
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  if (steps < static_cast<long long>(state.iterations()) * kSteady)
    state.SkipWithError("the level stopped driving before the frames were done");
  else if (allocations > 0)
    state.SkipWithError((std::to_string(allocations) + " heap allocations in " +
                         std::to_string(kSteady) + " steady driving frames")
                            .c_str());  // the message is copied
}
BENCHMARK(BM_GameplayFrameDrivingAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#endif  // FARMTRUCK_ASSETS
