// The gameplay scene: how long the farm with every level takes to build and start, what one
// frame of a level costs while the truck drives, and how much memory it holds. Built only
// when the benchmark binary links the scenes library (which defines FARMTRUCK_ASSETS).

#if defined(FARMTRUCK_ASSETS)

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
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
  void open() {
    rt.scenes().loadNow(0);
    rt.frame(0.02);
  }
};

// Build and first frame of the scene, as a level load costs it.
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

// One frame of Milk level 3 (levelno 2) with the truck driving: items per second are game
// frames of 0.02 s per wall second (multiply by 0.02 for game seconds per second).
void BM_GameplayFrameDriving(benchmark::State& state) {
  Level l(1, 2);
  l.open();
  l.parts.driver.root->transform().setPosition(l.parts.trucks[0].door->transform().position());
  l.rt.runFrames(5, 0.02);
  l.rt.input().setAxisOverride("Throttle", 0.6f);
  l.rt.input().setAxisOverride("Steer", 0.3f);  // a wide circle on the yard and the fields
  for (auto _ : state) l.rt.frame(0.02);
  state.SetItemsProcessed(state.iterations());
  state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_GameplayFrameDriving)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // FARMTRUCK_ASSETS
