/*
 * Checks how anchors, pivot, position and size become rectangles, and how canvas units scale to
 * window pixels. The fixture only builds a canvas object in a scene and runs no frames: tests add
 * RectTransforms under it and read rect() straight after setting the fields. CanvasScaler is also
 * tested on its own, with window sizes passed in directly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Widgets.h"

namespace {

using eng::UIRectArea;
using glm::vec2;

void expectRect(const UIRectArea& r, vec2 mn, vec2 mx) {
  EXPECT_FLOAT_EQ(r.min.x, mn.x);
  EXPECT_FLOAT_EQ(r.min.y, mn.y);
  EXPECT_FLOAT_EQ(r.max.x, mx.x);
  EXPECT_FLOAT_EQ(r.max.y, mx.y);
}

class Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    canvasObj->AddComponent<eng::Canvas>();
    canvasObj->AddComponent<eng::RectTransform>();
  }
  std::shared_ptr<eng::RectTransform> child(eng::GameObject& parent) {
    return scene.CreateObject("e", &parent)->AddComponent<eng::RectTransform>();
  }
  eng::Runtime rt;
  eng::Scene scene{"layout", 0};
  // The initialiser calls scene, so this member must stay declared after it.
  std::shared_ptr<eng::GameObject> canvasObj = scene.CreateObject("Canvas");
};

struct LayoutCase {
  const char* name;
  vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  vec2 min, max;
};

TEST_F(Layout, AnchorsPivotsAndStretchInTheReferenceCanvas) {
  // A rect's size is its anchor span times the parent's size, plus sizeDelta; its pivot lands on
  // the matching point of the anchor span, plus the position. For the right column the height is
  // 1080 - 100 = 980 and the pivot is at (1910, 540), so a width of 300 with pivot (1, 0.5) gives
  // (1610, 50) to (1910, 1030).
  const LayoutCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {910, 490}, {1010, 590}},
      {"top-left", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 100}, {20, 30}, {220, 130}},
      {"bottom-right", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}, {1700, 950}, {1900, 1050}},
      {"stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0}, {1920, 1080}},
      {"stretched, inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {20, 10}, {1900, 1070}},
      {"top bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 120}, {0, 0}, {1920, 120}},
      {"right column", {1, 0}, {1, 1}, {1, .5f}, {-10, 0}, {300, -100}, {1610, 50}, {1910, 1030}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = child(*canvasObj);
    r->setAnchors(c.anchorMin, c.anchorMax);
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    r->sizeDelta = c.sizeDelta;
    expectRect(r->rect(), c.min, c.max);
  }
}

TEST_F(Layout, ChildrenLayOutInTheirParentsRect) {
  auto panel = child(*canvasObj);  // a 400 x 200 panel at (100, 50)
  panel->setAnchors({0, 0}, {0, 0});
  panel->pivot = {0, 0};
  panel->anchoredPosition = {100, 50};
  panel->sizeDelta = {400, 200};
  auto fill = child(panel->gameObject());
  fill->setAnchors({0, 0}, {0.5f, 1});
  // With no sizeDelta the anchors alone set the size: half of the panel's 400 units takes x from
  // 100 to 300, and its full height takes y from 50 to 250.
  fill->sizeDelta = {0, 0};
  expectRect(fill->rect(), {100, 50}, {300, 250});
}

TEST_F(Layout, CanvasMatchesWindowHeightAndWidensWithTheWindow) {
  auto corner = child(*canvasObj);  // 200 x 100, 20 from the bottom-right corner
  corner->setAnchors({1, 1}, {1, 1});
  corner->pivot = {1, 1};
  corner->anchoredPosition = {-20, -20};
  corner->sizeDelta = {200, 100};

  eng::UIScreen::setWindowSize({2340, 1080});  // a phone wider than 16:9
  expectRect(canvasObj->GetComponent<eng::RectTransform>()->rect(), {0, 0}, {2340, 1080});
  expectRect(corner->rect(), {2120, 960}, {2320, 1060});
  auto sc = canvasObj->GetComponent<eng::Canvas>()->scaler();
  expectRect(sc.toWindow(corner->rect()), {2120, 960}, {2320, 1060});

  eng::UIScreen::setWindowSize({4680, 2160});  // the same phone at twice the density
  expectRect(corner->rect(), {2120, 960}, {2320, 1060});
  // The earlier sc is a copy made for the smaller window, so it has to be fetched again. The
  // canvas rect stays the same and only the pixels double.
  sc = canvasObj->GetComponent<eng::Canvas>()->scaler();
  expectRect(sc.toWindow(corner->rect()), {4240, 1920}, {4640, 2120});
}

struct ScalerCase {
  vec2 window;
  float scale;
  vec2 canvas;
};

TEST(CanvasScaler, MatchesHeightFitsWidthWhenNarrowerAndFallsBackWhenUnknown) {
  // The scale is the smaller of the width and height ratios. A 1440 x 1080 window has ratios 0.75
  // and 1, so the scale is 0.75 and the canvas grows to 1080 / 0.75 = 1440 units high. A window
  // with a zero or negative side counts as unknown and gets scale 1.
  const ScalerCase cases[] = {
      {{1920, 1080}, 1.0f, {1920, 1080}}, {{3840, 2160}, 2.0f, {1920, 1080}},
      {{1170, 540}, 0.5f, {2340, 1080}},  {{1440, 1080}, 0.75f, {1920, 1440}},
      {{0, 0}, 1.0f, {1920, 1080}},       {{-5, 100}, 1.0f, {1920, 1080}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
    eng::CanvasScaler s{{1920, 1080}, c.window};
    EXPECT_FLOAT_EQ(s.scale(), c.scale);
    EXPECT_FLOAT_EQ(s.canvasSize().x, c.canvas.x);
    EXPECT_FLOAT_EQ(s.canvasSize().y, c.canvas.y);
    // The round trip also runs for the unknown windows, where a scale of zero could not be undone.
    vec2 back = s.toCanvas(s.toWindow({123, 456}));
    EXPECT_FLOAT_EQ(back.x, 123);
    EXPECT_FLOAT_EQ(back.y, 456);
  }
}

}  // namespace
