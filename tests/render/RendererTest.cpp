/*
 * Renders known scenes offscreen and judges the pictures by their pixels and the draw counts. A
 * test builds a frame, has the shared rig render it, and reads the image back; world points are
 * projected with the frame's own camera to find the pixel to look at. The shared rig and its
 * renderer live through the whole run, so a test that changes the quality must put it back. Tests
 * about cached shadow maps or compiled programs create renderers of their own, where the starting
 * state is known.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>

#include "app/render/PngWriter.h"
#include "app/render/RenderQuality.h"
#include "app/render/ViewMath.h"
#include "tests/render/SharedRig.h"

namespace {

using app::ShadowMode;

constexpr glm::ivec2 kSize{320, 180};

struct Rgb {
  int r, g, b;
  int sum() const { return r + g + b; }
};

// Drops the fraction to pick the pixel that contains the point. There is no bounds check here, so
// callers pass points inside the image.
Rgb pixelAt(const app::ImageRgba& img, glm::vec2 p) {
  const uint8_t* px = img.at(static_cast<int>(p.x), static_cast<int>(p.y));
  return {px[0], px[1], px[2]};
}

// Projects a world point into the kSize picture and records a failure if it lies behind the camera
// or off the edges. These are EXPECTs because gtest's ASSERT macros cannot be used in a function
// that returns a value, so the pixel is returned even after a failure.
glm::vec2 onScreen(const app::RenderFrame& f, glm::vec3 world) {
  auto p = app::projectToScreen(f.camera, kSize, world);
  EXPECT_GT(p.depth, 0);
  EXPECT_GE(p.pixel.x, 0);
  EXPECT_LT(p.pixel.x, kSize.x);
  EXPECT_GE(p.pixel.y, 0);
  EXPECT_LT(p.pixel.y, kSize.y);
  return p.pixel;
}

// Without ui the draw callback stays empty and the picture is the scene alone, which the pixel
// comparisons rely on.
app::ImageRgba renderDemo(const demo::DemoOptions& o, bool ui = false,
                          app::RenderStats* stats = nullptr) {
  demo::DemoRig::UiDraw draw;
  if (ui) draw = [](app::UiContext& c) { demo::drawDemoUi(c); };
  return demo::sharedRig()->render(demo::buildDemoFrame(o), kSize, draw, stats);
}

TEST(Renderer, DemoScreenshotIsWrittenAsAPng) {
  FT_REQUIRE_GL();
  app::RenderStats stats;
  app::ImageRgba img = renderDemo({}, true, &stats);
  ASSERT_EQ(img.width, kSize.x);
  ASSERT_EQ(img.height, kSize.y);
  auto path = std::filesystem::temp_directory_path() / "render_test_demo.png";
  std::filesystem::remove(path);
  ASSERT_TRUE(app::writePng(path.string(), img));
  int w = 0, h = 0, n = 0;
  unsigned char* back = stbi_load(path.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(w, kSize.x);
  EXPECT_EQ(h, kSize.y);
  // PNG is lossless, so the decoded bytes must equal the rendered ones exactly.
  EXPECT_EQ(std::memcmp(back, img.pixels.data(), img.pixels.size()), 0);
  stbi_image_free(back);
  EXPECT_GT(stats.drawCalls, 3);
  EXPECT_GT(stats.triangles, 100);
  std::filesystem::remove(path);
}

TEST(Renderer, SkyAndGroundLookLikeSkyAndGround) {
  FT_REQUIRE_GL();
  app::RenderFrame f = demo::buildDemoFrame();
  app::ImageRgba img = renderDemo({});
  Rgb sky = pixelAt(img, {kSize.x * 0.25f, 2});
  Rgb ground = pixelAt(img, onScreen(f, demo::demoGroundProbe()));
  EXPECT_GT(sky.b, sky.r);        // blue
  EXPECT_GT(ground.g, ground.r);  // green
  EXPECT_GT(ground.g, ground.b);
  EXPECT_GT(std::abs(sky.b - ground.b) + std::abs(sky.g - ground.g), 60);
}

TEST(Renderer, ShadowModeChangesTheGroundUnderATree) {
  FT_REQUIRE_GL();
  app::RenderFrame f = demo::buildDemoFrame();
  glm::vec2 under = onScreen(f, demo::demoShadowProbe());
  glm::vec2 open = onScreen(f, demo::demoGroundProbe());
  app::ImageRgba none = renderDemo({ShadowMode::None});
  app::ImageRgba hard = renderDemo({ShadowMode::Hard});
  app::ImageRgba soft = renderDemo({ShadowMode::Soft});
  // Sums run from 0 to 765, so the shadow has to darken the spot by more than 60 over the three
  // channels together, well beyond rounding noise.
  EXPECT_LT(pixelAt(hard, under).sum() + 60, pixelAt(none, under).sum());
  EXPECT_LT(pixelAt(soft, under).sum() + 60, pixelAt(none, under).sum());
  // Sunlit ground stays as it was.
  EXPECT_NEAR(pixelAt(soft, open).sum(), pixelAt(none, open).sum(), 6);
  EXPECT_NE(hard.pixels, soft.pixels);  // the filtered edge differs from the single tap
}

TEST(Renderer, ArrowTextureScrollsWithItsOffset) {
  FT_REQUIRE_GL();
  app::RenderFrame f = demo::buildDemoFrame();
  // Points into f.items, so f must stay alive and unchanged while it is used. If several items use
  // the arrow material, the last one is taken.
  const app::RenderItem* arrow = nullptr;
  for (const auto& it : f.items)
    if (it.material == app::MaterialId::Arrow) arrow = &it;
  ASSERT_NE(arrow, nullptr);
  // Column 3 of the model matrix is its translation, which is the arrow's origin in the world.
  glm::vec2 at = onScreen(f, glm::vec3(arrow->model[3]));
  app::ImageRgba a = renderDemo({ShadowMode::Soft, 0.0f});
  app::ImageRgba b = renderDemo({ShadowMode::Soft, 0.5f});  // half a chevron along
  app::ImageRgba c = renderDemo({ShadowMode::Soft, 1.0f});  // one whole texture width
  int changed = 0, back = 0;
  // Compares a 13 by 13 block, 169 pixels, around the arrow. Half a width must change more than 10
  // of them clearly, by over 30 in the channel sum, while a whole width may not move a single one
  // by more than 6.
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) {
      glm::vec2 p = at + glm::vec2(dx, dy);
      if (std::abs(pixelAt(a, p).sum() - pixelAt(b, p).sum()) > 30) ++changed;
      if (std::abs(pixelAt(a, p).sum() - pixelAt(c, p).sum()) > 6) ++back;
    }
  EXPECT_GT(changed, 10);
  EXPECT_EQ(back, 0);  // the texture repeats: a whole width brings the same picture back
}

TEST(Renderer, TwoThousandItemsStayUnderAHundredAndFiftyDrawCalls) {
  FT_REQUIRE_GL();
  app::RenderStats stats;
  demo::sharedRig()->render(demo::buildBusyFarm(2000), kSize, {}, &stats);
  EXPECT_EQ(stats.items, 2000);
  EXPECT_LE(stats.drawCalls, 150);
  EXPECT_GT(stats.triangles, 2000);
  // No UI is drawn here, so the renderer's own last count and the count returned by the rig must
  // be the same.
  EXPECT_EQ(demo::sharedRig()->renderer().lastStats().drawCalls, stats.drawCalls);
}

TEST(Renderer, AnEmptyFrameIsAllSky) {
  FT_REQUIRE_GL();
  app::RenderFrame f;
  f.camera.rotation = glm::angleAxis(glm::radians(-30.0f), glm::vec3(1, 0, 0));  // look up
  app::RenderStats stats;
  app::ImageRgba img = demo::sharedRig()->render(f, kSize, {}, &stats);
  // The single call is the sky pass; with skyPass off the same frame costs none.
  EXPECT_EQ(stats.drawCalls, 1);
  Rgb top = pixelAt(img, {160, 1}), bottom = pixelAt(img, {160, 178});
  EXPECT_GT(top.b, top.r);
  EXPECT_LT(top.sum(), bottom.sum());  // deeper blue overhead, paler towards the horizon
}

TEST(Renderer, ProgramsCompiledOnFirstUseDrawWhatWarmedUpOnesDraw) {
  FT_REQUIRE_GL();
  // Every material and the shadow pass, on a renderer that compiled nothing but the sky yet,
  // and on one that compiled all ahead.
  const app::RenderFrame frame = demo::buildDemoFrame();
  const app::ImageRgba shared = renderDemo({});
  auto fresh = app::Renderer::create();
  auto warm = app::Renderer::create();
  ASSERT_TRUE(fresh && warm);
  // warmUp returns true while it still found something to compile, so the empty loop runs until
  // all programs are ready.
  while (warm->warmUp()) {
  }
  auto target = app::RenderTarget::create(kSize, 4);
  ASSERT_TRUE(target);
  // The renderer draws into whatever target is bound, so the target is bound first and read before
  // the default one is restored.
  auto draw = [&](app::Renderer& r) {
    target->bind();
    r.render(frame, kSize);
    app::ImageRgba image = target->readPixels();
    app::RenderTarget::bindDefault();
    return image;
  };
  EXPECT_EQ(draw(*fresh).pixels, shared.pixels);
  EXPECT_EQ(draw(*warm).pixels, shared.pixels);
  // Drawing compiled what the frame needed: only the shadowless lit variant, which a shadowed
  // frame does not read with, is left to warm up.
  EXPECT_TRUE(fresh->warmUp());
  EXPECT_FALSE(fresh->warmUp()) << "drawing compiled what it needed";
}

TEST(Renderer, AReusedRendererDrawsEachFrameAsAFreshOneWould) {
  FT_REQUIRE_GL();
  // A renderer keeps its shadow map while the casters and the light stand still, and leaves
  // the colour under the sky uncleared: neither may show a past frame. Each frame is drawn
  // over a target left in another colour, and compared with a fresh renderer's picture.
  const app::RenderFrame still = demo::buildDemoFrame();
  app::RenderFrame moved = still;
  // The plane is left out so that the ground stays put and only the casters and their shadows
  // move. The translation is multiplied on the left, which shifts each item 1.5 along the world's
  // X axis whatever its own rotation.
  for (auto& it : moved.items)
    if (it.castShadows && it.mesh != app::MeshId::Plane)
      it.model = glm::translate(glm::mat4(1.0f), glm::vec3(1.5f, 0.0f, 0.0f)) * it.model;
  auto target = app::RenderTarget::create(kSize, 4);
  ASSERT_TRUE(target);
  // Fills the target with the leftover colour before drawing, so any pixel the renderer fails to
  // cover shows up as a difference. Each call passes its own colour, so a leak cannot match by
  // chance.
  auto draw = [&](app::Renderer& r, const app::RenderFrame& f, glm::vec3 leftover,
                  app::RenderStats* stats = nullptr) {
    target->bind();
    glClearColor(leftover.r, leftover.g, leftover.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const app::RenderStats s = r.render(f, kSize);
    if (stats) *stats = s;
    app::ImageRgba image = target->readPixels();
    app::RenderTarget::bindDefault();
    return image;
  };
  // If no renderer can be created the result is an empty picture, which cannot equal a rendered
  // one, so the comparisons below fail instead of crashing.
  auto fresh = [&](const app::RenderFrame& f) {
    auto r = app::Renderer::create();
    return r ? draw(*r, f, {0, 0, 0}).pixels : std::vector<uint8_t>{};
  };
  const auto stillLook = fresh(still), movedLook = fresh(moved);
  // If both frames looked alike, a stale shadow map could not be noticed and the checks below
  // would prove nothing.
  ASSERT_NE(stillLook, movedLook);

  auto reused = app::Renderer::create();
  ASSERT_TRUE(reused);
  app::RenderStats first, again;
  // The order matters: the first draw fills the shadow map, the second reuses it with fewer calls,
  // the third must replace it because the casters moved, and the last must replace it again on the
  // way back.
  EXPECT_EQ(draw(*reused, still, {1, 0, 1}, &first).pixels, stillLook);
  EXPECT_EQ(draw(*reused, still, {0, 1, 0}, &again).pixels, stillLook);
  EXPECT_LT(again.drawCalls, first.drawCalls) << "the shadow map was drawn again";
  EXPECT_EQ(draw(*reused, moved, {1, 1, 0}).pixels, movedLook) << "a stale shadow map";
  EXPECT_EQ(draw(*reused, still, {0, 0, 1}).pixels, stillLook);
}

// Sets a quality on the shared renderer for one test and puts the full look back after.
class QualityScope {
 public:
  // The renderer is shared by the whole binary, so a quality left behind would change the pictures
  // of later tests. The destructor restores the defaults even when an ASSERT returns early, and
  // copying is off so that it happens once per scope.
  explicit QualityScope(const app::RenderQuality& q) {
    demo::sharedRig()->renderer().setQuality(q);
  }
  ~QualityScope() { demo::sharedRig()->renderer().setQuality(app::RenderQuality{}); }
  QualityScope(const QualityScope&) = delete;
  QualityScope& operator=(const QualityScope&) = delete;
};

// The image is rendered before the scope ends, so it shows q, while the renderer is back at the
// default quality when the caller gets it.
app::ImageRgba renderDemoAt(const app::RenderQuality& q, ShadowMode shadows = ShadowMode::Soft) {
  QualityScope scope(q);
  return renderDemo({shadows});
}

TEST(RendererQuality, SoftShadowFilterNearestIsTheHardLookAndBilinearIsNeither) {
  FT_REQUIRE_GL();
  app::RenderQuality nearest, bilinear;
  nearest.softShadows = app::SoftShadowFilter::Nearest;
  bilinear.softShadows = app::SoftShadowFilter::Bilinear;
  const app::ImageRgba nineTaps = renderDemoAt({});
  const app::ImageRgba hard = renderDemoAt({}, ShadowMode::Hard);
  // With one nearest tap the soft mode does the same lookup as the hard mode, so the pictures must
  // match byte for byte.
  EXPECT_EQ(renderDemoAt(nearest).pixels, hard.pixels);
  const app::ImageRgba one = renderDemoAt(bilinear);
  EXPECT_NE(one.pixels, hard.pixels);
  EXPECT_NE(one.pixels, nineTaps.pixels);
  // Still a shadow under the tree.
  app::RenderFrame f = demo::buildDemoFrame();
  const app::ImageRgba none = renderDemo({ShadowMode::None});
  const glm::vec2 under = onScreen(f, demo::demoShadowProbe());
  EXPECT_LT(pixelAt(one, under).sum() + 60, pixelAt(none, under).sum());
  // Each filter has a program of its own; going back gives the first picture again.
  EXPECT_EQ(renderDemoAt({}).pixels, nineTaps.pixels);
}

TEST(RendererQuality, ASmallerShadowMapIsMadeOnTheNextShadowedFrame) {
  FT_REQUIRE_GL();
  app::RenderQuality q;
  q.shadowMapSize = 512;
  const app::ImageRgba full = renderDemoAt({}, ShadowMode::Hard);
  {
    QualityScope scope(q);
    // The new size is reported as soon as the quality is set, before a frame has been drawn with
    // it.
    EXPECT_EQ(demo::sharedRig()->renderer().shadowMapSize(), 512);
    EXPECT_NE(renderDemo({ShadowMode::Hard}).pixels, full.pixels);  // coarser shadow edges
  }
  EXPECT_EQ(demo::sharedRig()->renderer().shadowMapSize(), 2048);
  EXPECT_EQ(renderDemoAt({}, ShadowMode::Hard).pixels, full.pixels);  // the same picture again
}

TEST(RendererQuality, DrawDistanceDropsFarItemsAndWithoutTheSkyPassTheSkyIsTheFogColour) {
  FT_REQUIRE_GL();
  app::RenderQuality near;
  near.drawDistance = 25.0f;
  app::RenderStats full, capped;
  demo::sharedRig()->render(demo::buildBusyFarm(2000), kSize, {}, &full);
  {
    // The inner block ends before the sky test starts, so the draw distance does not carry over
    // into it.
    QualityScope scope(near);
    demo::sharedRig()->render(demo::buildBusyFarm(2000), kSize, {}, &capped);
  }
  EXPECT_LT(capped.triangles, full.triangles);

  app::RenderQuality noSky;
  noSky.skyPass = false;
  app::RenderFrame f;
  f.camera.rotation = glm::angleAxis(glm::radians(-30.0f), glm::vec3(1, 0, 0));  // look up
  QualityScope scope(noSky);
  app::RenderStats stats;
  const app::ImageRgba img = demo::sharedRig()->render(f, kSize, {}, &stats);
  EXPECT_EQ(stats.drawCalls, 0);
  const Rgb top = pixelAt(img, {160, 1});
  // The fog colour is stored as 0 to 1 and the picture as bytes, so 0.5 would be expected as 128;
  // one step of rounding is allowed.
  EXPECT_NEAR(top.r, std::lround(f.fog.color.r * 255.0f), 1);
  EXPECT_NEAR(top.g, std::lround(f.fog.color.g * 255.0f), 1);
  EXPECT_NEAR(top.b, std::lround(f.fog.color.b * 255.0f), 1);
  // A pixel near the bottom has the same sum as one near the top, so there is no sky gradient
  // left.
  EXPECT_EQ(top.sum(), pixelAt(img, {160, 178}).sum());
}

}  // namespace
