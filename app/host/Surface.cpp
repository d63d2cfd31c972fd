#include "app/host/Surface.h"

#include <algorithm>

#include <glm/common.hpp>

#include "adsdk/Sandbox.h"
#include "engine/ui/CanvasScaler.h"

namespace app {

void setSurfaceSize(glm::ivec2 pixels) {
  pixels = glm::max(pixels, glm::ivec2(1));
  eng::UIScreen::setWindowSize(glm::vec2(pixels));
  // Phones lay ads out in density-independent points; a landscape phone is about 400 dp
  // tall, so the surface's height sets the density.
  adsdk::ScreenMetrics screen;
  screen.widthPx = pixels.x;
  screen.heightPx = pixels.y;
  screen.density = std::max(1.0f, static_cast<float>(pixels.y) / 400.0f);
  adsdk::Sandbox::instance().setScreen(screen);
}

}  // namespace app
