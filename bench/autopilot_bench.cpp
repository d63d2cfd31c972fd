// How fast the game plays itself headless: the autopilot playing Milk level 2 of the
// gameplay scene from a fresh install to its complete panel (sim_speed: game seconds per
// wall second, scene build included; play_speed: the same without the scene build and its
// first frame), and one frame of that level with nobody playing.
// Built only when the benchmark binary links the autopilot library.

#if defined(FARMTRUCK_AUTOPILOT)

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/state/PrefsKeys.h"
#include "scenes/BuildList.h"
#include "tools/autopilot/Autoplay.h"

namespace {

void BM_AutoplayMilkLevel2(benchmark::State& state) {
  eng::Log::setEcho(false);
  double game = 0.0, wall = 0.0, load = 0.0;
  for (auto _ : state) {
    autopilot::AutoplayOptions o;
    o.goal = {1, 2, 0};
    const autopilot::AutoplayReport r = autopilot::playLevel(o);
    if (!r.complete()) state.SkipWithError("the autopilot did not complete Milk level 2");
    game += r.outcome.gameTime;
    wall += r.wallTime;
    load += r.loadTime;
  }
  state.counters["sim_speed"] = wall > 0.0 ? game / wall : 0.0;
  state.counters["game_time"] = game / static_cast<double>(state.iterations());
  // The rate once the scene stands: what the frames cost, without building the scene.
  state.counters["play_speed"] = wall > load ? game / (wall - load) : 0.0;
}
BENCHMARK(BM_AutoplayMilkLevel2)->Unit(benchmark::kMillisecond)->Iterations(3);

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
