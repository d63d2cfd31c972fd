/*
 * Combines the render scale and the pixel cap into one factor per side; the 0.25 floor wins over
 * the cap.
 */
#include "app/render/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace app {

float viewScale(const RenderQuality& q, glm::ivec2 surface) {
  float scale = std::clamp(std::isfinite(q.renderScale) ? q.renderScale : 1.0f, 0.25f, 1.0f);
  const double pixels = static_cast<double>(std::max(surface.x, 1)) * std::max(surface.y, 1);
  // The root, since both sides shrink: a cap at a quarter of the pixels gives 0.5.
  if (q.maxViewPixels > 0 && pixels > q.maxViewPixels)
    scale = std::min(scale, static_cast<float>(std::sqrt(q.maxViewPixels / pixels)));
  return std::max(scale, 0.25f);
}

}  // namespace app
