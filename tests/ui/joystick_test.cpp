/*
 * Works an on-screen joystick with simulated presses and checks the axes it reports, where its
 * handle sits and which input axes it feeds. The fixture builds one pad with a handle as its child
 * and runs a frame; the tests then press, move and release around the pad's centre. Canvas y grows
 * downwards while the vertical axis is positive upwards, so finger offsets and expected values
 * have opposite signs in y.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"

namespace {

using glm::vec2;

// A 200 x 200 pad centred at (300, 800): radius 100, dead zone 0.1.
class Stick : public test::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    stick = add<eng::Joystick>("Joystick", {{200, 700}, {400, 900}});
    handle = add<eng::RectTransform>("Handle", {{0, 0}, {0, 0}}, &stick->gameObject());
    // Both anchors sit in the middle of the pad, so anchoredPosition is the handle's offset from
    // the centre.
    handle->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    handle->anchoredPosition = {0, 0};
    stick->handle = handle;
    frame();
  }
  std::shared_ptr<eng::Joystick> stick;
  std::shared_ptr<eng::RectTransform> handle;
  const vec2 centre{300, 800};
};

struct StickCase {
  const char* name;
  vec2 finger;  // offset from the centre, canvas units (y down)
  vec2 value;
};

TEST_F(Stick, HandleOffsetGivesAxesInTheUnitCircleWithADeadZone) {
  // Travel beyond the dead zone is rescaled to 0..1: 55 of 100 units gives (0.55 - 0.1) / 0.9 =
  // 0.5. The dead zone applies to the length, not to each axis: (6, -8) is 10 units long and gives
  // zero, and (50, -50) has length 0.7071, which becomes 0.6746 and then 0.477 on each axis.
  const float k = (0.7071068f - 0.1f) / 0.9f * 0.7071068f;  // half travel at 45 degrees
  const StickCase cases[] = {
      {"centre", {0, 0}, {0, 0}},
      {"inside the dead zone", {6, -8}, {0, 0}},
      {"half right", {55, 0}, {0.5f, 0}},
      {"full left", {-100, 0}, {-1, 0}},
      {"up is positive", {0, -100}, {0, 1}},
      {"down", {0, 100}, {0, -1}},
      {"diagonal", {50, -50}, {k, k}},
      {"corner, held to the rim", {100, 100}, {0.7071068f, -0.7071068f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    press(centre + c.finger);
    EXPECT_NEAR(stick->Horizontal(), c.value.x, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), c.value.y, 1e-5f);
    EXPECT_LE(glm::length(stick->Direction()), 1.0f + 1e-6f);
    release(centre + c.finger);
  }
}

TEST_F(Stick, FollowsTheFingerAndCentresOnRelease) {
  press(centre);
  moveTo(centre + vec2(0, -100));
  EXPECT_FLOAT_EQ(stick->Vertical(), 1);
  moveTo(centre + vec2(1000, -100));  // the finger left the pad: still steering, clamped
  EXPECT_GT(stick->Horizontal(), 0.9f);
  // The offset (1000, -100) is 1005 long, so the handle stops 100 * 1000 / 1005 = 99.5 units to
  // the right.
  EXPECT_NEAR(handle->rect().center().x - centre.x, 99.5f, 0.5f);
  release(centre + vec2(1000, -100));
  EXPECT_EQ(stick->Direction(), vec2(0, 0));
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(handle->rect().center(), centre);
}

TEST_F(Stick, HidingTheStickWhileHeldZeroesIt) {
  press(centre + vec2(100, 0));
  stick->gameObject().SetActive(false);
  // No frame has run since the stick was hidden: the value must drop at once.
  EXPECT_EQ(stick->Direction(), vec2(0, 0));
  stick->gameObject().SetActive(true);
  moveTo(centre + vec2(100, 0));  // the press was taken away; it doesn't come back
  EXPECT_EQ(stick->Direction(), vec2(0, 0));
}

TEST_F(Stick, FeedsOnlyTheAxesItIsBoundTo) {
  auto probe = scene().CreateObject("Probe")->AddComponent<test::AxisProbe>("Vertical");
  frame();
  press(centre + vec2(0, -100));
  EXPECT_EQ(probe->last, 0.0f);  // unbound by default
  stick->verticalAxis = "Vertical";
  moveTo(centre + vec2(0, -100));
  EXPECT_FLOAT_EQ(probe->last, 1.0f);
  release(centre);
  EXPECT_EQ(probe->last, 0.0f);
}

TEST_F(Stick, ScriptedInputIsExactAndKeptInsideTheCircle) {
  // This vector is 0.99985 long, just inside the circle, so it must come back without dead zone
  // rescaling; (3, 4) below is 5 long and is divided by 5.
  stick->setInput({0.707f, 0.707f});
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0.707f);
  stick->setInput({3, 4});
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0.6f);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0.8f);
  stick->release();
  EXPECT_EQ(stick->Direction(), vec2(0, 0));
}

TEST_F(Stick, SourceAxesMoveItWhenNoFingerDoes) {
  stick->sourceHorizontal = "Pad X";
  stick->sourceVertical = "Pad Y";
  rt.input().setAxisOverride("Pad X", 1);
  rt.input().setAxisOverride("Pad Y", 1);
  EXPECT_NEAR(stick->Horizontal(), 0.7071068f, 1e-6f);  // kept inside the circle
  frame();
  EXPECT_NEAR(handle->rect().center().y, centre.y - 70.71068f, 1e-3f);
  press(centre + vec2(-100, 0));  // a finger wins
  EXPECT_FLOAT_EQ(stick->Horizontal(), -1);
  release(centre);
  // The overrides are still set, so the source axes take over again once the finger is gone.
  EXPECT_GT(stick->Horizontal(), 0.7f);
  stick->gameObject().SetActive(false);  // a hidden stick gives nothing
  EXPECT_EQ(stick->Direction(), vec2(0, 0));
}

}  // namespace
