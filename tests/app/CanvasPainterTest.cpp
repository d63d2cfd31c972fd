#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

#include "app/render/RenderTarget.h"
#include "app/render/UiContext.h"
#include "app/ui/CanvasPainter.h"
#include "app/ui/Icons.h"
#include "app/ui/ShapesPaint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/Widgets.h"
#include "game/hud/VectorShapes.h"
#include "tests/app/HiddenWindow.h"

namespace {

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};

bool near(const uint8_t* px, glm::vec4 c) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(px[i] - c[i] * 255.0f) > 40.0f) return false;
  return true;
}

// A canvas with a red button, a half-filled blue bar and a grey backdrop behind both.
class CanvasPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    window_ = apptest::openHiddenWindow({320, 180});
    if (!window_) GTEST_SKIP() << "no OpenGL ES 3.0 context here";
    ui_ = app::UiContext::create();
    ASSERT_TRUE(ui_);
    painter_ = std::make_unique<app::ui::CanvasPainter>([ui = ui_.get()](float px, bool bold) {
      return ui->font(px, bold ? app::FontStyle::Bold : app::FontStyle::Regular);
    });
    rt_ = std::make_unique<eng::Runtime>();
    rt_->scenes().setBuildList({{"ui", [this](eng::Scene& s) { build(s); }}});
    rt_->scenes().loadNow(0);
    rt_->frame(1.0 / 60.0);
  }

  void build(eng::Scene& s) {
    auto root = s.CreateObject("Canvas");
    canvas_ = root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::RectTransform>();
    auto place = [&](const char* name, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                     glm::vec4 colour) {
      auto go = root->CreateChild(name);
      auto r = go->AddComponent<eng::RectTransform>();
      r->setAnchors(anchor, anchor);
      r->anchoredPosition = pos;
      r->sizeDelta = size;
      auto img = go->AddComponent<eng::Image>();
      img->color = colour;
      img->cornerRadius = 0;
      return go;
    };
    auto button = place("Button", {0.25f, 0.5f}, {0, 0}, {400, 200}, kRed);
    button->GetComponent<eng::Image>()->cornerRadius = 30;
    button_ = button->AddComponent<eng::Button>();
    buttonRect_ = button->GetComponent<eng::RectTransform>();
    auto bar = place("Bar", {0.75f, 0.5f}, {0, 0}, {600, 100}, kBlue);
    bar->GetComponent<eng::Image>()->fillAmount = 0.5f;
    barRect_ = bar->GetComponent<eng::RectTransform>();
  }

  app::ImageRgba draw(glm::ivec2 size, const std::function<void(ImDrawList*)>& extra = nullptr,
                      int samples = 0) {
    eng::UIScreen::setWindowSize(glm::vec2(size));
    if (!target_ || target_->size() != size || samples_ != samples) {
      target_ = app::RenderTarget::create(size, samples);
      samples_ = samples;
    }
    target_->bind();
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ui_->beginFrame(app::PlatformEvents{}, size, 1.0f / 60.0f);
    if (extra)
      extra(ImGui::GetForegroundDrawList());
    else
      painter_->draw(ImGui::GetForegroundDrawList(), *rt_);
    ui_->endFrame();
    auto image = target_->readPixels();
    app::RenderTarget::bindDefault();
    return image;
  }

  glm::vec2 toWindow(const std::shared_ptr<eng::RectTransform>& r, glm::vec2 t) const {
    auto rect = canvas_->scaler().toWindow(r->rect());
    return rect.min + (rect.max - rect.min) * t;
  }

  std::unique_ptr<app::Window> window_;
  std::unique_ptr<app::UiContext> ui_;
  std::unique_ptr<app::ui::CanvasPainter> painter_;
  std::unique_ptr<eng::Runtime> rt_;
  std::unique_ptr<app::RenderTarget> target_;
  int samples_ = 0;  // asked of target_
  std::shared_ptr<eng::Canvas> canvas_;
  std::shared_ptr<eng::Button> button_;
  std::shared_ptr<eng::RectTransform> buttonRect_, barRect_;
};

}  // namespace

TEST_F(CanvasPainterTest, WhatIsDrawnIsWhatThePointerHitsAtAnyWindowSize) {
  for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(720, 720), glm::ivec2(2400, 1080),
                          glm::ivec2(640, 480)}) {
    auto image = draw(size);
    glm::vec2 c = toWindow(buttonRect_, {0.5f, 0.5f});
    auto hit = eng::raycastUI({canvas_}, c);
    EXPECT_EQ(hit.handler, button_) << size.x << "x" << size.y;
    EXPECT_TRUE(near(image.at(int(c.x), int(c.y)), kRed)) << size.x << "x" << size.y;
    glm::vec2 right = toWindow(buttonRect_, {1.0f, 0.5f}) + glm::vec2(3, 0);
    EXPECT_FALSE(near(image.at(int(right.x), int(right.y)), kRed)) << "nothing past the edge";
  }
}

TEST_F(CanvasPainterTest, APressedButtonSinksOntoItsBase) {
  const glm::ivec2 size(1280, 720);
  glm::vec2 top = toWindow(buttonRect_, {0.5f, 0.0f});
  eng::UIScreen::setWindowSize(glm::vec2(size));
  top = toWindow(buttonRect_, {0.5f, 0.0f}) + glm::vec2(0, 2);
  EXPECT_TRUE(near(draw(size).at(int(top.x), int(top.y)), kRed));
  button_->OnPointerDown({});
  ASSERT_TRUE(button_->pressed());
  EXPECT_FALSE(near(draw(size).at(int(top.x), int(top.y)), kRed))
      << "the face moved down, off its top edge";
}

TEST_F(CanvasPainterTest, AFilledImageShowsOnlyItsFilledPart) {
  const glm::ivec2 size(1280, 720);
  auto image = draw(size);
  glm::vec2 filled = toWindow(barRect_, {0.25f, 0.5f});
  glm::vec2 empty = toWindow(barRect_, {0.75f, 0.5f});
  EXPECT_TRUE(near(image.at(int(filled.x), int(filled.y)), kBlue));
  EXPECT_FALSE(near(image.at(int(empty.x), int(empty.y)), kBlue));
}

TEST_F(CanvasPainterTest, EveryNamedIconDrawsAVisibleShape) {
  for (const char* name : {"lock", "coin", "star", "play", "back", "settings", "video", "pause",
                           "music", "sound", "truck", "cow"})
    EXPECT_TRUE(app::ui::knownIcon(name)) << name;
  for (auto name : app::ui::iconNames()) {
    auto image = draw({128, 128}, [&](ImDrawList* dl) {
      app::ui::drawIcon(dl, name, ImVec2(14, 14), ImVec2(114, 114), {1, 1, 1, 1});
    });
    int lit = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) lit += image.at(x, y)[0] > 200 ? 1 : 0;
    EXPECT_GT(lit, 128 * 128 / 25) << std::string(name) << " is (nearly) empty";
  }
}

// A map's plan is painted once and then shown through its view: turned, moved and clipped to
// the rect as its shapes would be, blended as they would be, and painted again only when the
// plan itself changes. A plan too large to paint is drawn as shapes, to the same effect.
TEST_F(CanvasPainterTest, AMapPlanIsPaintedOnceAndShownThroughItsView) {
  using Shapes = game::VectorShapes;
  const glm::ivec2 size(500, 500);
  const glm::vec2 lo(100, 100), hi(400, 400);  // the rect, centred on (250, 250)
  auto square = [](glm::vec4 colour) {
    auto plan = std::make_shared<Shapes::Plan>();
    plan->shapes.push_back(
        {Shapes::Shape::Kind::Polygon, {{40, -10}, {60, -10}, {60, 10}, {40, 10}}, 0, colour});
    return plan;
  };
  app::ui::ShapesPainter painter;
  Shapes shapes;
  auto drawn = [&](glm::vec2 centre, float degrees, float scale) {
    const float a = glm::radians(degrees);
    shapes.view = {centre, {std::cos(a), std::sin(a)}, scale};
    return draw(size, [&](ImDrawList* dl) { painter.draw(dl, shapes, lo, hi, 1.0f); });
  };
  const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};  // what draw() clears to
  struct Case {
    glm::vec2 centre;
    float degrees;  // clockwise on the screen
    glm::ivec2 red, notRed;
  };
  const Case cases[] = {{{0, 0}, 0, {350, 250}, {150, 250}},
                        {{0, 0}, 90, {250, 350}, {350, 250}},
                        {{0, 0}, 180, {150, 250}, {350, 250}},
                        {{0, 0}, -90, {250, 150}, {250, 350}},
                        {{50, 0}, 0, {250, 250}, {350, 250}}};
  for (const auto& plan :
       {square(kRed), [&] {
          auto far = square(kRed);  // 10,000 plan units across
          far->shapes.push_back({Shapes::Shape::Kind::Circle, {{5000, 5000}}, 1, kBlue});
          return far;
        }()}) {
    shapes.plan = plan;
    const int paintedBefore = painter.paintings();
    for (const Case& c : cases) {
      auto image = drawn(c.centre, c.degrees, 2.0f);
      EXPECT_TRUE(near(image.at(c.red.x, c.red.y), kRed)) << c.degrees << " degrees";
      EXPECT_TRUE(near(image.at(c.notRed.x, c.notRed.y), grey)) << c.degrees << " degrees";
    }
    EXPECT_LE(painter.paintings() - paintedBefore, 1) << "one painting for every view";
    // Magnified past the rect, it ends at the rect's edge.
    auto image = drawn({50, 0}, 0, 20.0f);
    EXPECT_TRUE(near(image.at(395, 250), kRed));
    EXPECT_TRUE(near(image.at(405, 250), grey));
    EXPECT_TRUE(near(image.at(250, 95), grey));
  }
  EXPECT_EQ(painter.paintings(), 2) << "the small plan at both sizes; the far one as shapes";

  // Another plan in the same place shows at once; a see-through colour blends over what is
  // below once, as a shape of that colour does.
  const int before = painter.paintings();
  shapes.plan = square({0, 0, 1, 0.5f});
  auto image = drawn({0, 0}, 0, 2.0f);
  EXPECT_EQ(painter.paintings(), before + 1);
  const uint8_t* px = image.at(350, 250);
  EXPECT_NEAR(px[0], 64, 8);
  EXPECT_NEAR(px[1], 64, 8);
  EXPECT_NEAR(px[2], 191, 8);
}

// In a multisampled frame the painted plan's edges are smoothed as the frame's own shapes'
// are: an unturned plan, its texels on the pixels, shows as its shapes drawn straight into
// the frame would. Painted without the samples, its slanted edges would come out stepped; a
// plan painted so is painted again when the frame's samples change (the quality was changed).
TEST_F(CanvasPainterTest, APlanInAMultisampledFrameHasTheFramesSmoothEdges) {
  using Shapes = game::VectorShapes;
  const glm::ivec2 size(200, 200);
  const glm::vec2 lo(20, 20), hi(180, 180);
  const std::vector<glm::vec2> slanted{{-30, -25}, {35, -10}, {-5, 30}};  // plan units
  const float scale = 2.0f;
  auto plan = std::make_shared<Shapes::Plan>();
  plan->shapes.push_back({Shapes::Shape::Kind::Polygon, slanted, 0, kRed});
  app::ui::ShapesPainter painter;
  auto image = [&](const std::shared_ptr<const Shapes::Plan>& p, int painted, int frame) {
    Shapes shapes;
    shapes.view = {{0, 0}, {1, 0}, scale};
    shapes.plan = p;
    if (!p) {  // the same triangle as the rect's own shapes, in canvas units
      std::vector<glm::vec2> canvas;
      for (glm::vec2 q : slanted) canvas.push_back(q * scale);
      shapes.polygon(canvas, kRed);
    }
    painter.setSamples(painted);
    return draw(
        size, [&](ImDrawList* dl) { painter.draw(dl, shapes, lo, hi, 1.0f); }, frame);
  };
  auto differing = [&](const app::ImageRgba& a, const app::ImageRgba& b) {
    int n = 0;
    for (int y = 0; y < size.y; ++y)
      for (int x = 0; x < size.x; ++x)
        for (int c = 0; c < 3; ++c)
          if (std::abs(a.at(x, y)[c] - b.at(x, y)[c]) > 3) {
            ++n;
            break;
          }
    return n;
  };
  const auto straight = image(nullptr, 0, 4);
  if (target_->samples() < 2) GTEST_SKIP() << "no multisampling here";
  EXPECT_GT(differing(image(plan, 0, 4), straight), 20) << "the check sees stepped edges";
  EXPECT_EQ(differing(image(plan, 4, 4), straight), 0);
  EXPECT_EQ(painter.paintings(), 2);
  // Without samples, the frame and the painting agree as before.
  EXPECT_EQ(differing(image(plan, 0, 0), image(nullptr, 0, 0)), 0);
}
