#include "app/host/WindowSession.h"

#include <SDL.h>

#include <cstdio>

#include "app/audio/MixerAudioBackend.h"
#include "app/host/FramePresenter.h"
#include "app/host/Surface.h"
#include "app/platform/Window.h"
#include "app/render/RenderTarget.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace app {

std::unique_ptr<WindowSession> WindowSession::open(const Options& options,
                                                   const WindowConfig& config) {
  std::unique_ptr<WindowSession> s(new WindowSession());
  s->options_ = &options;
  s->window_ = Window::open(config);
  if (!s->window_) {
    std::fprintf(stderr,
                 "farmtruck: no window could be opened here (see the log); --headless runs "
                 "without one\n");
    return nullptr;
  }
  s->presenter_ = FramePresenter::create();
  if (!s->presenter_) return nullptr;
  s->presenter_->uiContext().prepareFonts(s->window_->drawableSize());
  s->pump_ = std::make_unique<EventPump>(s->window_->sdl());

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
