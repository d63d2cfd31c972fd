// How fast the game plays itself headless: the autopilot playing every level of the
// gameplay scene from a fresh install to its complete panel, and one frame of Milk level 2
// with nobody playing.
// Built only when the benchmark binary links the autopilot library.

#if defined(FARMTRUCK_AUTOPILOT)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/BenchLevel.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/state/PrefsKeys.h"
#include "scenes/BuildList.h"
#include "tools/autopilot/Autoplay.h"

namespace {

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One whole run of a level by the autopilot with the first truck, scene build included.
// steps/s is fixed steps of game time per wall second; play_steps/s leaves out the build
// and the first frame. Each run is paired with a measurement of the bare physics limit
// taken just before it, so `ratio` (whole run) and `steady_ratio` (without the build) hold
// on a machine whose load changes from one second to the next; they are the medians over
// the runs.
void BM_AutoplayLevel(benchmark::State& state) {
  eng::Log::setEcho(false);
  double game = 0.0, wall = 0.0, load = 0.0;
  std::vector<double> ratios, steadyRatios;
  for (auto _ : state) {
    state.PauseTiming();
    const double limit = bench::bareStepsPerSecond(2000);
    state.ResumeTiming();
    autopilot::AutoplayOptions o;
    o.goal = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 0};
    const autopilot::AutoplayReport r = autopilot::playLevel(o);
    if (!r.complete()) {
      state.SkipWithError("the autopilot did not complete the level");
      break;
    }
    game += r.outcome.gameTime;
    wall += r.wallTime;
    load += r.loadTime;
    const double steps = r.outcome.gameTime / 0.02;
    if (limit > 0.0 && r.wallTime > r.loadTime) {
      ratios.push_back(steps / r.wallTime / limit);
      steadyRatios.push_back(steps / (r.wallTime - r.loadTime) / limit);
    }
  }
  const double steps = game / 0.02;
  state.counters["sim_speed"] = wall > 0.0 ? game / wall : 0.0;
  state.counters["steps/s"] = wall > 0.0 ? steps / wall : 0.0;
  state.counters["play_steps/s"] = wall > load ? steps / (wall - load) : 0.0;
  state.counters["start_ms"] = 1000.0 * load / static_cast<double>(state.iterations());
  state.counters["ratio"] = median(ratios);
  state.counters["steady_ratio"] = median(steadyRatios);
}
BENCHMARK(BM_AutoplayLevel)
    ->ArgNames({"mode", "level"})
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int level = 0; level < 10; ++level) b->Args({1, level});
      for (int level = 0; level < 5; ++level) b->Args({2, level});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_GameplayFrameMilkLevel2(benchmark::State& state) {
  eng::Log::setEcho(false);
  eng::Runtime rt;
  auto prefs = std::make_shared<eng::MemoryPrefs>();
  prefs->setInt(game::keys::Mode, 1);
  prefs->setInt(game::keys::levelno, 2);
  rt.setService<eng::Prefs>(prefs);
  eng::Audio::useNullBackend();
  rt.scenes().setBuildList(scenes::buildList());
  rt.scenes().loadNow(rt.scenes().indexOf("gp"));
  rt.runFrames(60);
  for (auto _ : state) rt.frame(1.0 / 60.0);
  state.counters["realtime_x"] = benchmark::Counter(
      1.0 / 60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  rt.scenes().unloadAll();
}
BENCHMARK(BM_GameplayFrameMilkLevel2)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // FARMTRUCK_AUTOPILOT
