/*
 * Keeps the window size as a service of the current runtime and converts between window pixels and
 * canvas units with one uniform scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"

namespace eng {

namespace {
struct ScreenState {
  glm::vec2 windowSize{0.0f};
};

bool usable(glm::vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && v.x > 0.0f && v.y > 0.0f;
}
}  // namespace

void UIScreen::setWindowSize(glm::vec2 pixels) {
  if (!Runtime::exists()) return;
  auto& rt = Runtime::current();
  auto* s = rt.findService<ScreenState>();
  if (!s) {
    rt.setService(std::make_shared<ScreenState>());
    s = rt.findService<ScreenState>();
  }
  // An unusable size is stored as zero, so readers have a single value for unknown.
  s->windowSize = usable(pixels) ? pixels : glm::vec2(0.0f);
}

glm::vec2 UIScreen::windowSize() {
  if (!Runtime::exists()) return glm::vec2(0.0f);
  auto* s = Runtime::current().findService<ScreenState>();
  return s ? s->windowSize : glm::vec2(0.0f);
}

float CanvasScaler::scale() const {
  if (!usable(windowSize) || !usable(referenceResolution)) return 1.0f;
  float byHeight = windowSize.y / referenceResolution.y;
  float byWidth = windowSize.x / referenceResolution.x;
  // The smaller ratio makes the reference area fit both ways: against 1920 x 1080, a 960 x 1080
  // window gives min(1, 0.5) = 0.5, hence a canvas of 1920 x 2160.
  return std::min(byHeight, byWidth);
}

glm::vec2 CanvasScaler::canvasSize() const {
  if (!usable(windowSize)) return usable(referenceResolution) ? referenceResolution : glm::vec2(0);
  // With an unusable reference the scale is 1, so the canvas equals the window in pixels.
  return windowSize / scale();
}

glm::vec2 CanvasScaler::toCanvas(glm::vec2 windowPixels) const { return windowPixels / scale(); }

glm::vec2 CanvasScaler::toWindow(glm::vec2 canvasPoint) const { return canvasPoint * scale(); }

UIRectArea CanvasScaler::toWindow(const UIRectArea& r) const {
  return {toWindow(r.min), toWindow(r.max)};
}

}  // namespace eng
