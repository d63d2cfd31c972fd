#include "app/host/WindowSession.h"

#include <SDL.h>

#include <cstdio>

#include "app/audio/MixerAudioBackend.h"
#include "app/host/FramePresenter.h"
#include "app/host/Surface.h"
#include "app/platform/Window.h"
#include "app/render/RenderTarget.h"
#include "app/render/UiFonts.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"

namespace app {
namespace {

// The height of the drawable a window of `config` gets, known before it opens (for a full
// screen, once video is up).
int expectedDrawableHeight(const WindowConfig& config) {
  SDL_DisplayMode desktop{};
  if (config.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) return desktop.h;
  return config.height;
}

}  // namespace

std::unique_ptr<WindowSession> WindowSession::open(const Options& options,
                                                   const WindowConfig& config) {
  std::unique_ptr<WindowSession> s(new WindowSession());
  s->options_ = &options;
  // The fonts bake on a worker while the window and its GL context come up, the longest part
  // of the start; a wrong guess at the height only costs a second bake on the first frame.
  auto fonts = std::make_unique<UiFonts>();
  // A full screen's height is the display's; video stays up for the window that follows.
  const bool videoUp = config.fullscreen && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  fonts->prebake(static_cast<float>(expectedDrawableHeight(config)));
  s->window_ = Window::open(config);
  if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the window holds its own
  if (!s->window_) {
    std::fprintf(stderr,
                 "farmtruck: no window could be opened here (see the log); --headless runs "
                 "without one\n");
    return nullptr;
  }
  s->presenter_ = FramePresenter::create(std::move(fonts));
  if (!s->presenter_) return nullptr;
  s->pump_ = std::make_unique<EventPump>(s->window_->sdl(), false);

  s->host_ = std::make_unique<GameHost>(options, "");
  eng::Runtime& rt = s->host_->runtime();
  s->host_->useAdFiles(false);
  s->audio_ = MixerAudioBackend::install(rt);
  rt.device().setURLHandler([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
      eng::Log::error("Could not open " + url + ": " + SDL_GetError());
  });
  s->lifecycle_ = std::make_unique<AppLifecycle>(rt);
  return s;
}

WindowSession::~WindowSession() {
  lifecycle_.reset();
  host_.reset();
  eng::Audio::useNullBackend();
  audio_.reset();
}

void WindowSession::frame(std::optional<double> fixedDt) {
  eng::Runtime& rt = host_->runtime();
  const auto start = Clock::now();
  const double realDt = std::chrono::duration<double>(start - last_).count();
  last_ = start;
  const double dt = fixedDt.value_or(realDt);
  if (shown_ > 0) {
    // What the first frame was spared, a little per frame while the splash is up.
    if (shown_ == 1) pump_->openDevices();
    if (warming_) warming_ = presenter_->warmUp();
  }
  PlatformEvents polled;
  const PlatformEvents* events = &pump_->poll();
  if (filter_) {
    polled = *events;
    filter_(polled);
    events = &polled;
  }
  const PlatformEvents& ev = *events;
  if (ev.quit) {
    rt.scenes().Quit();
    return;
  }
  if (ev.key(Key::F11).pressed) window_->toggleFullscreen();
  lifecycle_->apply(ev);
  const glm::ivec2 size = window_->drawableSize();
  setSurfaceSize(size);
  ui::AdOverlay& ads = presenter_->ads();
  const bool gameGetsPointer = ads.routePointer(ev.pointer, glm::vec2(size));
  if (ev.key(Key::Escape).pressed) ads.back();
  // While the autopilot plays, the devices keep their hands off; while a full-screen ad
  // is up, it has them.
  if (!options_->autoplay)
    devices_.apply(ev, rt.input(), static_cast<float>(dt), gameGetsPointer,
                   !ui::AdOverlay::holdsDevices());
  host_->frame(dt);
  RenderStats drawn;
  if (!lifecycle_->minimized()) {
    RenderTarget::bindDefault();
    drawn = presenter_->present(rt, size, ev, static_cast<float>(dt));
    window_->swap();
    // The clips are built off the main thread once the player sees the game: started sooner,
    // they would take cores from the first frame. A clip played before its turn is built
    // then (or waited for).
    if (shown_++ == 0) eng::ClipLibrary::shared().preloadInBackground();
  }
  stats_.addFrame(secondsSince(start), drawn.drawCalls,
                  options_->stats ? host_->physicsBodies() : 0);
  // Without vsync (or while minimised) nothing paces the loop: keep it near 120 Hz.
  if (pacing_ && (!window_->vsync() || lifecycle_->minimized())) {
    double spare = 1.0 / 120.0 - secondsSince(start);
    if (spare > 0.001) SDL_Delay(static_cast<Uint32>(spare * 1000.0));
  }
}

}  // namespace app
