#include "app/host/HeadlessLoop.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "app/host/GameHost.h"
#include "engine/core/Log.h"

namespace app {

int runHeadless(const Options& options) {
  GameHost host(options, "");
  if (!host.start(options.scene.value_or(""))) return 2;
  const double dt = 1.0 / 60.0;
  long long frames = 0;
  auto t0 = std::chrono::steady_clock::now();
  // Without --frames a headless run plays one minute of game time: long enough to see a
  // scene through, short enough never to hang a script.
  long long limit = options.frames >= 0 ? options.frames : 3600;
  while (frames < limit && !host.quitRequested()) {
    host.frame(dt);
    ++frames;
  }
  auto secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  eng::Log::info("farmtruck: ran " + std::to_string(frames) + " frames headless, scene \"" +
                 host.runtime().scenes().activeName() + "\"");
  if (options.stats) {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf(
        "frames %lld, mean frame time %.3f ms, draw calls 0 (headless), peak memory %ld MB\n",
        frames, frames ? secs * 1000.0 / frames : 0.0, ru.ru_maxrss / 1024);
  }
  return 0;
}

int runGame(const Options& options) {
  // The window arrives with the renderer; until then every run is headless.
  return runHeadless(options);
}

}  // namespace app
