#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/TouchDragInput.h"

namespace {

using glm::vec2;

// The right half of the screen is the look area; a button sits on it.
class Drag : public test::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    area = add<eng::TouchDragInput>("LookArea", {{960, 0}, {1920, 1080}});
    add<eng::Button>("Horn", {{1700, 900}, {1900, 1060}});
    h = scene().CreateObject("H")->AddComponent<test::AxisProbe>("Horizontal");
    v = scene().CreateObject("V")->AddComponent<test::AxisProbe>("Vertical");
    frame();
  }
  void expectAxes(float hx, float vy) {
    EXPECT_FLOAT_EQ(h->last, hx);
    EXPECT_FLOAT_EQ(v->last, vy);
    EXPECT_FLOAT_EQ(area->Horizontal(), hx);
    EXPECT_FLOAT_EQ(area->Vertical(), vy);
  }
  std::shared_ptr<eng::TouchDragInput> area;
  std::shared_ptr<test::AxisProbe> h, v;
};

TEST_F(Drag, EachFrameFeedsThatFramesMovementScaled) {
  press({1200, 500});
  expectAxes(0, 0);  // a touch has no movement in its first frame
  moveTo({1210, 480});
  expectAxes(0.2f, 0.4f);  // right and up are positive
  moveTo({1210, 480});
  expectAxes(0, 0);  // resting finger
  moveTo({1100, 480});
  expectAxes(-1, 0);   // a fast flick saturates
  moveTo({600, 480});  // off the area: still the same drag
  expectAxes(-1, 0);
  release({600, 480});
  expectAxes(0, 0);
  EXPECT_FALSE(area->dragging());
}

TEST_F(Drag, OnlyAPressThatBeganOnTheAreaDrags) {
  press({500, 500});  // left half
  moveTo({1200, 400});
  expectAxes(0, 0);
  release({1200, 400});
  press({1800, 1000});  // on the button lying over the area
  moveTo({1700, 900});
  expectAxes(0, 0);
  release({1700, 900});
}

TEST_F(Drag, SensitivityAndAxisNamesAreSettings) {
  area->sensitivity = 0.01f;
  area->verticalAxis = "";
  press({1200, 500});
  moveTo({1230, 460});
  EXPECT_FLOAT_EQ(h->last, 0.3f);
  EXPECT_EQ(v->last, 0.0f);
  release({1230, 460});
}

TEST_F(Drag, SourceAxesPassThroughWhileNoFingerDrags) {
  area->sourceHorizontal = "Look X";
  rt.input().setAxisOverride("Look X", -0.5f);
  frame();
  EXPECT_FLOAT_EQ(h->last, -0.5f);
  press({1200, 500});
  moveTo({1205, 500});
  EXPECT_FLOAT_EQ(h->last, 0.1f);
  release({1205, 500});
  EXPECT_FLOAT_EQ(h->last, -0.5f);
}

}  // namespace
