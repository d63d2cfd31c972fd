// render_demo: the demo farm, drawn offscreen to a PNG or live in a window.
//   render_demo OUT.png [WIDTH HEIGHT] [--shadows none|hard|soft] [--no-ui]
//   render_demo --window [--frames N]      (F11 fullscreen, Esc or closing quits)

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/platform/EventPump.h"
#include "app/render/PngWriter.h"
#include "tests/render/DemoScene.h"

namespace {

// Runs the live demo until quit, Escape or the frame limit, and returns 1 if the window, renderer
// or UI cannot be made. The window is opened first because the others need its GL context; as
// locals are destroyed in reverse order, it also outlives them.
int runWindow(demo::DemoOptions options, int frames) {
  app::WindowConfig cfg;
  cfg.title = "Farm Truck - render demo";
  auto window = app::Window::open(cfg);
  if (!window) return 1;
  auto renderer = app::Renderer::create();
  auto ui = app::UiContext::create();
  if (!renderer || !ui) return 1;
  app::EventPump pump(window->sdl());
  Uint64 last = SDL_GetPerformanceCounter();
  // A limit of zero or less means no limit.
  for (int frame = 0; frames <= 0 || frame < frames; ++frame) {
    const app::PlatformEvents& ev = pump.poll();
    if (ev.quit || ev.key(app::Key::Escape).pressed) break;
    if (ev.key(app::Key::F11).pressed) window->toggleFullscreen();
    Uint64 now = SDL_GetPerformanceCounter();
    // Ticks divided by ticks per second give the seconds since the last frame, so the arrow's
    // speed does not depend on the frame rate.
    float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
    last = now;
    options.arrowScroll -= dt / 3.0f;  // one texture width every three seconds
    // The size is asked for in every frame, since F11 may just have changed it.
    glm::ivec2 size = window->drawableSize();
    app::RenderTarget::bindDefault();
    app::RenderStats stats = renderer->render(demo::buildDemoFrame(options), size);
    // The UI goes over the finished scene, so it comes after the render and before the swap. Its
    // counts are added to the scene's, and the printed line covers both.
    ui->beginFrame(ev, size, dt);
    if (demo::drawDemoUi(*ui)) std::printf("Play clicked\n");
    stats += ui->endFrame();
    window->swap();
    if (frame % 300 == 0)
      std::printf("%dx%d, %d draw calls, %lld triangles\n", size.x, size.y, stats.drawCalls,
                  static_cast<long long>(stats.triangles));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  int width = 1280, height = 720, frames = 0;
  demo::DemoOptions options;
  bool ui = true, window = false;
  int positional = 0;
  // An option that takes a value uses ++i to step over it, so the value is not read again as a
  // positional argument. Arguments that match no option fill the output path, width and height in
  // that order.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--shadows" && i + 1 < argc) {
      std::string m = argv[++i];
      // Any word other than none or hard selects soft shadows.
      options.shadows = m == "none"   ? app::ShadowMode::None
                        : m == "hard" ? app::ShadowMode::Hard
                                      : app::ShadowMode::Soft;
    } else if (a == "--no-ui") {
      ui = false;
    } else if (a == "--window") {
      window = true;
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (positional == 0) {
      out = a, ++positional;
    } else if (positional == 1) {
      width = std::atoi(a.c_str()), ++positional;
    } else if (positional == 2) {
      height = std::atoi(a.c_str()), ++positional;
    }
  }
  // Window mode needs no output path, so it branches off before the check for one.
  if (window) return runWindow(options, frames);
  // atoi gives 0 for text that is not a number, so a mistyped size ends here too. Wrong usage
  // exits with 2, a failure while running with 1.
  if (out.empty() || width <= 0 || height <= 0) {
    std::fprintf(stderr,
                 "usage: render_demo OUT.png [WIDTH HEIGHT] [--shadows none|hard|soft] [--no-ui]\n"
                 "       render_demo --window [--frames N]\n");
    return 2;
  }
  auto rig = demo::DemoRig::open();
  if (!rig) return 1;
  app::RenderStats stats;
  demo::DemoRig::UiDraw draw;
  if (ui) draw = [](app::UiContext& c) { demo::drawDemoUi(c); };
  // The first UI frame lays things out; the second is the picture.
  rig->render(demo::buildDemoFrame(options), {width, height}, draw);
  // Only this second render fills the stats, so the printed counts are those of the saved picture.
  app::ImageRgba image = rig->render(demo::buildDemoFrame(options), {width, height}, draw, &stats);
  if (!app::writePng(out, image)) return 1;
  std::printf("%s: %dx%d, %d draw calls, %lld triangles, %d items\n", out.c_str(), width, height,
              stats.drawCalls, static_cast<long long>(stats.triangles), stats.items);
  return 0;
}
