// Start-up cost of the synthesised sounds, clip by clip and as the app preloads them, and
// the per-call cost of the null backend that every headless frame goes through.

#include <benchmark/benchmark.h>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/sound/SoundBank.h"

namespace {

void BM_SynthesizeClip(benchmark::State& state, std::string name) {
  for (auto _ : state) benchmark::DoNotOptimize(eng::ClipLibrary::shared().synthesize(name));
}

const int registered = [] {
  game::sound::registerClips();
  for (const auto& name : game::sound::clipNames())
    benchmark::RegisterBenchmark(("BM_SynthesizeClip/" + name).c_str(), BM_SynthesizeClip, name)
        ->Unit(benchmark::kMillisecond);
  return 0;
}();

void BM_PreloadAllClips(benchmark::State& state) {
  for (auto _ : state) {
    eng::ClipLibrary library;
    game::sound::registerClips(library);
    library.preloadAll();
    benchmark::DoNotOptimize(library.get("menu_music"));
  }
}
BENCHMARK(BM_PreloadAllClips)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NullBackendFrame(benchmark::State& state) {
  eng::NullAudioBackend backend;
  auto clip = eng::ClipLibrary::shared().get("click");
  for (auto _ : state) {
    auto v = backend.play(clip, 1.0f, false, 1.0f);
    backend.update(1.0 / 60.0);
    benchmark::DoNotOptimize(backend.isPlaying(v));
  }
}
BENCHMARK(BM_NullBackendFrame);

}  // namespace
