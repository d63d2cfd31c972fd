/*
 * Draws one picture of the running game into an offscreen target and saves it as a PNG. A small
 * hidden window supplies the GL context, so it is opened before the presenter and the target and,
 * as the earlier local, is destroyed after them. The game is not stepped here: the picture shows
 * the state the caller left.
 */
#include "app/host/Screenshot.h"

#include <cstdio>

#include "app/host/FramePresenter.h"
#include "app/host/HeadlessLoop.h"
#include "app/host/Surface.h"
#include "app/platform/Window.h"
#include "app/render/PngWriter.h"
#include "app/render/RenderTarget.h"
#include "engine/core/Runtime.h"

namespace app {

int takeScreenshot(eng::Runtime& rt, const std::string& path, glm::ivec2 size) {
  WindowConfig cfg;
  cfg.width = 320;
  cfg.height = 180;
  cfg.hidden = true;
  cfg.vsync = false;
  cfg.msaaSamples = 0;  // the presenter multisamples as the graphics quality says
  auto window = Window::open(cfg);
  if (!window) {
    std::fprintf(stderr, "farmtruck: a screenshot needs an OpenGL ES 3.0 context; none here\n");
    return kExitNoGraphics;
  }
  auto presenter = FramePresenter::create();
  // A null presenter leaves the target null too, so the one check below covers both failures.
  auto target = presenter ? RenderTarget::create(size, 0) : nullptr;
  if (!target) {
    std::fprintf(stderr, "farmtruck: no offscreen target of %dx%d for the screenshot here\n",
                 size.x, size.y);
    return kExitNoGraphics;
  }
  setSurfaceSize(size);
  target->bind();
  RenderStats drawn = presenter->present(rt, size, PlatformEvents{}, 1.0f / 60.0f);
  ImageRgba image = target->readPixels();
  RenderTarget::bindDefault();
  if (!writePng(path, image)) return kExitBadInput;
  std::fprintf(stderr, "farmtruck: wrote %s (%dx%d) at %.2f s in scene \"%s\", %d draw calls\n",
               path.c_str(), image.width, image.height, rt.time().unscaledTime,
               rt.scenes().activeName().c_str(), drawn.drawCalls);
  return 0;
}

}  // namespace app
