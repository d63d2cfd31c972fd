#include "app/host/HeadlessLoop.h"

#include <chrono>
#include <cstdio>

#include "app/host/Autoplay.h"
#include "app/host/GameHost.h"
#include "app/host/RunStats.h"
#include "engine/core/Log.h"

namespace app {

int runHeadless(const Options& options) {
  GameHost host(options, "");
  // Nobody can press a test ad's close button here.
  host.useAdFiles(true);
  RunStats stats;
  long long frames = 0;
  auto frame = [&](double dt) {
    ++frames;
    auto t0 = std::chrono::steady_clock::now();
    host.frame(dt);
    double cost = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    stats.addFrame(cost, 0, options.stats ? host.physicsBodies() : 0);
  };
  int exitCode = 0;
  // Figures for each play when the autopilot plays more than once, else for the whole run.
  const bool statsPerPlay = options.autoplay && options.repeat > 1;
  if (options.autoplay) {
    // The autopilot loads its level itself, again for each play; the run fails when a play
    // does.
    for (int play = 0; play < options.repeat; ++play) {
      const int code = runAutoplay(host, options, frame);
      if (code == kExitBadInput) return code;  // its one line said why
      if (code != 0) exitCode = code;
      if (options.stats && statsPerPlay) {
        std::printf("%s\n", stats.summary(false).c_str());
        stats = RunStats();
      }
    }
  } else {
    if (!host.start(options.scene.value_or(""))) return kExitBadInput;
    // Without --frames a headless run plays one minute: long enough to see a scene through,
    // short enough never to hang a script.
    const long long limit = options.frames >= 0 ? options.frames : 3600;
    for (long long f = 0; f < limit && !host.quitRequested(); ++f) frame(1.0 / 60.0);
  }
  eng::Log::info("farmtruck: ran " + std::to_string(frames) + " frames headless, scene \"" +
                 host.runtime().scenes().activeName() + "\"");
  if (options.stats && !statsPerPlay) std::printf("%s\n", stats.summary(false).c_str());
  return exitCode;
}

int runGame(const Options& options) {
  if (options.screenshot) return runScreenshot(options);
  if (options.headless) return runHeadless(options);
  return runWindow(options);
}

}  // namespace app
