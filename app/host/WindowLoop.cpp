// The windowed game and --screenshot. The frame of the window is WindowSession's.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/host/Autoplay.h"
#include "app/host/GameHost.h"
#include "app/host/HeadlessLoop.h"
#include "app/host/RunStats.h"
#include "app/host/Screenshot.h"
#include "app/host/Surface.h"
#include "app/host/WindowSession.h"
#include "app/platform/Window.h"

namespace app {

int runWindow(const Options& options) {
  WindowConfig cfg;
  cfg.width = options.width;
  cfg.height = options.height;
  cfg.fullscreen = options.fullscreen;
  // The presenter multisamples as the graphics quality says; a multisampled window would
  // cost its samples at every quality, and more time to open.
  cfg.msaaSamples = 0;
  auto session = WindowSession::open(options, cfg);
  if (!session) return kExitNoGraphics;
  GameHost& host = session->host();

  int exitCode = 0;
  if (options.autoplay) {
    exitCode = runAutoplay(host, options, [&](double dt) { session->frame(dt); });
  } else {
    if (!host.start(options.scene.value_or(""))) return kExitBadInput;
    for (long long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
      session->frame(std::nullopt);
      if (host.quitRequested()) break;
    }
  }
  if (options.stats) {
    std::printf("%s\n", session->stats().summary(true).c_str());
    std::fflush(stdout);  // a reader on a pipe sees it before the teardown
  }
  return exitCode;
}

int runScreenshot(const Options& options) {
  GameHost host(options, "");
  eng::Runtime& rt = host.runtime();
  // What the window would show at that moment: test ads stay up until closed.
  host.useAdFiles(false);
  if (!host.start(options.scene.value_or(""))) return kExitBadInput;
  const glm::ivec2 size(options.width, options.height);
  const double dt = 1.0 / 60.0;
  const long long frames = std::llround(options.screenshotAt / dt);
  RunStats stats;
  for (long long f = 0; f < frames && !host.quitRequested(); ++f) {
    const auto start = Clock::now();
    setSurfaceSize(size);
    host.frame(dt);
    stats.addFrame(secondsSince(start), 0, options.stats ? host.physicsBodies() : 0);
  }
  const int code = takeScreenshot(rt, *options.screenshot, size);
  if (options.stats) std::printf("%s\n", stats.summary(false).c_str());
  return code;
}

}  // namespace app
