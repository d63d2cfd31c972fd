#include <gtest/gtest.h>

#include <memory>

#include "app/host/FramePresenter.h"
#include "app/render/RenderTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Widgets.h"
#include "tests/app/HiddenWindow.h"

namespace {

constexpr glm::ivec2 kSize{320, 180};

struct Drawn {
  app::RenderStats stats;
  app::ImageRgba image;
};

// A canvas whose first child is a backdrop over the whole surface, and a small panel on it.
class FramePresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    window_ = apptest::openHiddenWindow(kSize);
    if (!window_) GTEST_SKIP() << "no OpenGL ES 3.0 context here";
    presenter_ = app::FramePresenter::create();
    ASSERT_TRUE(presenter_);
    target_ = app::RenderTarget::create(kSize, 0);
    ASSERT_TRUE(target_);
    rt_ = std::make_unique<eng::Runtime>();
    rt_->scenes().setBuildList({{"ui", [this](eng::Scene& s) { build(s); }}});
    rt_->scenes().loadNow(0);
    eng::UIScreen::setWindowSize(glm::vec2(kSize));
    rt_->frame(1.0 / 60.0);
  }

  void build(eng::Scene& s) {
    auto root = s.CreateObject("Canvas");
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::RectTransform>();
    auto back = root->CreateChild("Backdrop");
    auto whole = back->AddComponent<eng::RectTransform>();
    whole->setAnchors({0, 0}, {1, 1});
    whole->sizeDelta = {0, 0};
    backdrop_ = back->AddComponent<eng::Image>();
    backdrop_->cornerRadius = 0;
    auto panel = root->CreateChild("Panel");
    auto r = panel->AddComponent<eng::RectTransform>();
    r->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->sizeDelta = {200, 100};
    panel->AddComponent<eng::Image>()->color = {1, 1, 1, 1};
  }

  Drawn present() {
    target_->bind();
    Drawn d;
    d.stats = presenter_->present(*rt_, kSize, app::PlatformEvents{}, 1.0f / 60.0f);
    d.image = target_->readPixels();
    app::RenderTarget::bindDefault();
    return d;
  }

  std::unique_ptr<app::Window> window_;
  std::unique_ptr<app::FramePresenter> presenter_;
  std::unique_ptr<app::RenderTarget> target_;
  std::unique_ptr<eng::Runtime> rt_;
  std::shared_ptr<eng::Image> backdrop_;
};

}  // namespace

TEST_F(FramePresenterTest, AnOpaqueBackdropOverTheWholeSurfaceLeavesOutTheSkyUnderIt) {
  const glm::vec4 green{0.2f, 0.6f, 0.3f, 1.0f};
  backdrop_->color = green;
  const Drawn covered = present();
  // A corner of the backdrop is exactly its colour: nothing under it showed through.
  const uint8_t* px = covered.image.at(2, 2);
  EXPECT_NEAR(px[0], 0.2f * 255, 1);
  EXPECT_NEAR(px[1], 0.6f * 255, 1);
  EXPECT_NEAR(px[2], 0.3f * 255, 1);

  // Each case lets the sky show, so it is drawn: one draw call more than the covered frame.
  struct Case {
    const char* what;
    glm::vec4 colour;
    float radius;
  };
  for (const Case& c : {Case{"see-through", {0.2f, 0.6f, 0.3f, 0.5f}, 0.0f},
                        Case{"rounded corners", green, 120.0f}}) {
    backdrop_->color = c.colour;
    backdrop_->cornerRadius = c.radius;
    const Drawn open = present();
    EXPECT_EQ(open.stats.drawCalls, covered.stats.drawCalls + 1) << c.what;
    EXPECT_NE(open.image.pixels, covered.image.pixels) << c.what;
  }
  // Covered again, the same picture as the first time.
  backdrop_->color = green;
  backdrop_->cornerRadius = 0;
  EXPECT_EQ(present().image.pixels, covered.image.pixels);
}

TEST_F(FramePresenterTest, WarmingUpMakesEachProgramAndTextureOnceAndThenStops) {
  int compiled = 0;
  while (presenter_->warmUp()) ++compiled;
  // Every program but the sky (made with the renderer), the arrows' texture, and the lit
  // variant of the quality's shadow filter.
  EXPECT_EQ(compiled, 7);
  EXPECT_FALSE(presenter_->warmUp());
}
