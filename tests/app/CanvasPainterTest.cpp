#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

#include "app/render/RenderTarget.h"
#include "app/render/UiContext.h"
#include "app/ui/CanvasPainter.h"
#include "app/ui/Icons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/Widgets.h"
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

  app::ImageRgba draw(glm::ivec2 size, const std::function<void(ImDrawList*)>& extra = nullptr) {
    eng::UIScreen::setWindowSize(glm::vec2(size));
    if (!target_ || target_->size() != size) target_ = app::RenderTarget::create(size, 0);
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
