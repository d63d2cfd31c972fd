/*
 * Checks viewScale with a table of render scales, pixel caps and surface sizes, including NaN and
 * an empty surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/render/RenderQuality.h"

namespace {

struct ScaleCase {
  const char* what;
  float renderScale;
  int maxViewPixels;
  glm::ivec2 surface;
  float expected;
};

TEST(RenderQuality, TheViewIsDrawnAtFullSizeUpToItsPixelCap) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The cap bounds width times height, so its scale is a square root: 1280 * 720 over 2400 * 1080
  // is 0.3556, whose root is 0.5963. The smaller of that and the render scale wins. A cap of 100
  // would give about 0.006 and is raised to 0.25.
  const ScaleCase cases[] = {
      {"no cap", 1.0f, 0, {2400, 1080}, 1.0f},
      {"a laptop's screen under the cap", 1.0f, 1280 * 720, {1280, 720}, 1.0f},
      {"a phone's dense screen over it", 1.0f, 1280 * 720, {2400, 1080}, 0.5963f},
      {"a browser page at three device pixels", 1.0f, 1920 * 1080, {2436, 1125}, 0.8699f},
      {"the render scale below the cap's", 0.5f, 1920 * 1080, {2400, 1080}, 0.5f},
      {"the cap's below the render scale", 0.9f, 1280 * 720, {2400, 1080}, 0.5963f},
      {"never below a quarter", 1.0f, 100, {2400, 1080}, 0.25f},
      {"a broken render scale counts as none", nan, 0, {800, 600}, 1.0f},
      {"an empty surface", 1.0f, 1280 * 720, {0, 0}, 1.0f},
  };
  for (const ScaleCase& c : cases) {
    app::RenderQuality q;
    q.renderScale = c.renderScale;
    q.maxViewPixels = c.maxViewPixels;
    EXPECT_NEAR(app::viewScale(q, c.surface), c.expected, 1e-3f) << c.what;
  }
}

}  // namespace
