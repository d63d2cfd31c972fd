// The windowed game and --screenshot. One frame in the window:
//   1. poll the window's events (EventPump)
//   2. F11 toggles fullscreen; focus and minimise become the game's focus and pause
//   3. the surface size goes to the UI model and the ad network
//   4. the test ads take the pointer when it is theirs; the rest goes to the game's input
//   5. the game's frame (engine/core/Runtime.h has its order; the ad network is pumped
//      first thing in it)
//   6. draw: 3D view, UI canvases, toast, ads; swap
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/audio/MixerAudioBackend.h"
#include "app/host/AppLifecycle.h"
#include "app/host/Autoplay.h"
#include "app/host/DeviceInput.h"
#include "app/host/FramePresenter.h"
#include "app/host/GameHost.h"
#include "app/host/HeadlessLoop.h"
#include "app/host/RunStats.h"
#include "app/host/Screenshot.h"
#include "app/host/Surface.h"
#include "app/platform/EventPump.h"
#include "app/platform/Window.h"
#include "app/render/RenderTarget.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// The game with its sound device; the device goes after the game, whose sources still
// stop their voices on the way out.
struct SoundedGame {
  std::shared_ptr<MixerAudioBackend> audio;
  std::unique_ptr<GameHost> host;
  ~SoundedGame() {
    host.reset();
    eng::Audio::useNullBackend();
    audio.reset();
  }
};

}  // namespace

int runWindow(const Options& options) {
  WindowConfig cfg;
  cfg.width = options.width;
  cfg.height = options.height;
  cfg.fullscreen = options.fullscreen;
  // The presenter multisamples as the graphics quality says; a multisampled window would
  // cost its samples at every quality, and more time to open.
  cfg.msaaSamples = 0;
  auto window = Window::open(cfg);
  if (!window) {
    std::fprintf(stderr,
                 "farmtruck: no window could be opened here (see the log); --headless runs "
                 "without one\n");
    return kExitNoGraphics;
  }
  auto presenter = FramePresenter::create();
  if (!presenter) return kExitNoGraphics;
  presenter->uiContext().prepareFonts(window->drawableSize());
  EventPump pump(window->sdl());

  SoundedGame game;
  game.host = std::make_unique<GameHost>(options, "");
  GameHost& host = *game.host;
  eng::Runtime& rt = host.runtime();
  host.useAdFiles(false);
  game.audio = MixerAudioBackend::install(rt);
  rt.device().setURLHandler([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
      eng::Log::error("Could not open " + url + ": " + SDL_GetError());
  });
  AppLifecycle lifecycle(rt);
  DeviceInput devices;
  RunStats stats;
  auto last = Clock::now();
  // One frame of the window; dt: the autopilot's fixed step, or the real time since the
  // last frame. Closing the window asks the game to quit.
  auto step = [&](std::optional<double> fixedDt) {
    const auto start = Clock::now();
    const double realDt = std::chrono::duration<double>(start - last).count();
    last = start;
    const double dt = fixedDt.value_or(realDt);
    const PlatformEvents& ev = pump.poll();
    if (ev.quit) {
      rt.scenes().Quit();
      return;
    }
    if (ev.key(Key::F11).pressed) window->toggleFullscreen();
    lifecycle.apply(ev);
    const glm::ivec2 size = window->drawableSize();
    setSurfaceSize(size);
    ui::AdOverlay& ads = presenter->ads();
    const bool gameGetsPointer = ads.routePointer(ev.pointer, glm::vec2(size));
    if (ev.key(Key::Escape).pressed) ads.back();
    // While the autopilot plays, the devices keep their hands off; while a full-screen ad
    // is up, it has them.
    if (!options.autoplay)
      devices.apply(ev, rt.input(), static_cast<float>(dt), gameGetsPointer,
                    !ui::AdOverlay::holdsDevices());
    host.frame(dt);
    RenderStats drawn;
    if (!lifecycle.minimized()) {
      RenderTarget::bindDefault();
      drawn = presenter->present(rt, size, ev, static_cast<float>(dt));
      window->swap();
    }
    stats.addFrame(secondsSince(start), drawn.drawCalls, options.stats ? host.physicsBodies() : 0);
    // Without vsync (or while minimised) nothing paces the loop: keep it near 120 Hz.
    if (!window->vsync() || lifecycle.minimized()) {
      double spare = 1.0 / 120.0 - secondsSince(start);
      if (spare > 0.001) SDL_Delay(static_cast<Uint32>(spare * 1000.0));
    }
  };

  int exitCode = 0;
  if (options.autoplay) {
    exitCode = runAutoplay(host, options, [&](double dt) { step(dt); });
  } else {
    if (!host.start(options.scene.value_or(""))) return kExitBadInput;
    for (long long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
      step(std::nullopt);
      if (host.quitRequested()) break;
    }
  }
  if (options.stats) {
    std::printf("%s\n", stats.summary(true).c_str());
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
