// The game in a browser page: the same WindowSession as the desktop window, its frames run
// by the page's animation frames (emscripten_set_main_loop) instead of a loop of ours, since
// a page may never block. The page (web/shell/) gives the game its canvas size, the device's
// tilt and the lasting storage that the preferences file is copied to.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "app/host/GameHost.h"
#include "app/host/HeadlessLoop.h"
#include "app/host/WindowSession.h"
#include "app/platform/Window.h"
#include "app/ui/AdOverlay.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"

namespace app {

namespace {

// Gravity seen by the device, in g, in the screen's axes (the page turns the orientation
// sensor's angles into it). Unset until the sensor has spoken.
std::optional<glm::vec3> g_tilt;
std::unique_ptr<WindowSession> g_session;
bool g_firstFrameTold = false;
bool g_hidden = false;  // the tab is in the background
bool g_adToldCovering = false;

// The page's own full-screen button sits over the canvas; while a full-screen ad is up it
// would lie over the ad, so the page hides it until the ad is gone.
void tellAdCover() {
  const bool covers = ui::AdOverlay::coversScreen();
  if (covers == g_adToldCovering) return;
  g_adToldCovering = covers;
  EM_ASM(if (Module.onAdCover) Module.onAdCover($0 > 0);, covers ? 1 : 0);
}

void browserFrame() {
  if (!g_session) return;
  g_session->frame(std::nullopt);
  tellAdCover();
  if (!g_firstFrameTold) {
    g_firstFrameTold = true;
    EM_ASM(if (Module.onGameFrame) Module.onGameFrame(););
  }
  if (g_session->host().quitRequested()) {
    emscripten_cancel_main_loop();
    g_session.reset();
    EM_ASM(if (Module.onGameQuit) Module.onGameQuit(););
  }
}

// A hidden page gets no more animation frames, so the frame that pauses the game (and folds
// and saves its preferences) runs here, as a phone pauses an app sent to the background.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  g_hidden = event->hidden;
  if (g_hidden) browserFrame();
  return EM_FALSE;
}

}  // namespace

int runWindow(const Options& options) {
  static Options kept;  // the session keeps a pointer to its options
  kept = options;
  WindowConfig cfg;
  // The canvas fills the page; the window starts at its size in CSS pixels and the
  // drawable follows the device pixel ratio (SDL's high-density mode).
  double cssW = 0, cssH = 0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) == EMSCRIPTEN_RESULT_SUCCESS &&
      cssW >= 64 && cssH >= 64) {
    cfg.width = static_cast<int>(std::lround(cssW));
    cfg.height = static_cast<int>(std::lround(cssH));
  } else {
    cfg.width = kept.width;
    cfg.height = kept.height;
  }
  cfg.msaaSamples = 0;  // WebGL gives its own antialiasing or none
  g_session = WindowSession::open(kept, cfg);
  if (!g_session) return kExitNoGraphics;
  g_session->setPacing(false);
  g_session->setEventFilter([](PlatformEvents& ev) {
    if (g_hidden) {
      ev.isMinimized = true;
      ev.hasFocus = false;
    }
    if (!g_tilt) return;
    ev.hasAccelerometer = true;
    ev.acceleration = *g_tilt * DeviceInput::kGravity;
  });
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  if (auto* store = dynamic_cast<eng::SqlitePrefs*>(&g_session->host().prefs())) {
    store->setOnCommitted([] { EM_ASM(if (Module.flushPrefs) Module.flushPrefs();); });
  }
  if (kept.autoplay) {
    eng::Log::error("farmtruck: --autoplay in the page runs headless only (add headless=1)");
    return kExitBadInput;
  }
  if (!g_session->host().start(kept.scene.value_or(""))) return kExitBadInput;
  // 0: at the display's rate. Not simulating an endless loop: main returns, the page runs on.
  emscripten_set_main_loop(browserFrame, 0, 0);
  return 0;
}

int runScreenshot(const Options&) {
  eng::Log::error(
      "farmtruck: --screenshot is for the desktop build; the page can be captured "
      "by the browser");
  return kExitBadInput;
}

}  // namespace app

extern "C" {

// From the page's deviceorientation listener: gravity in g in screen axes (x right, y up).
EMSCRIPTEN_KEEPALIVE void farmtruck_set_tilt(float x, float y, float z) {
  if (std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) app::g_tilt = glm::vec3(x, y, z);
}
}
