// Several fingers at once: each is its own pointer, a control belongs to the finger that
// landed on it until that finger lifts, and another finger on it changes nothing.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchDragInput.h"

namespace {

using glm::vec2;

class Fingers : public test::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    area = add<eng::TouchDragInput>("LookArea", {{0, 0}, {1920, 1080}});
    area->horizontalAxis.clear();
    area->verticalAxis.clear();
    stick = add<eng::Joystick>("Stick", {{200, 700}, {400, 900}});  // centre (300, 800)
    button = add<eng::Button>("Horn", {{1600, 100}, {1800, 300}});
    button->addListener([this] { ++clicks; });
    frame();
  }
  void finger(int id, vec2 at, bool down) { rt.input().setPointer(id, at, down); }

  std::shared_ptr<eng::TouchDragInput> area;
  std::shared_ptr<eng::Joystick> stick;
  std::shared_ptr<eng::Button> button;
  int clicks = 0;
  const vec2 stickRight{400, 800}, stickLeft{200, 800}, onButton{1700, 200};
};

TEST_F(Fingers, EachFingerWorksItsOwnControlAtTheSameTime) {
  finger(1, stickRight, true);
  finger(2, {1000, 500}, true);
  finger(eng::Input::kPrimary, onButton, true);  // the mouse, as one more pointer
  frame();
  finger(2, {1010, 500}, true);
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1.0f);
  EXPECT_TRUE(area->dragging());
  EXPECT_GT(area->Horizontal(), 0.0f);
  EXPECT_TRUE(button->pressed());
  finger(eng::Input::kPrimary, onButton, false);
  frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1.0f) << "the stick's finger is still down";
  EXPECT_TRUE(area->dragging());
  EXPECT_EQ(events->pointerOn(*stick), 1);
  EXPECT_EQ(events->pointerOn(*area), 2);
}

TEST_F(Fingers, ASecondOrThirdFingerOnAHeldControlChangesNothing) {
  finger(1, stickRight, true);
  frame();
  finger(2, stickLeft, true);  // lands on the held stick
  frame();
  finger(3, stickLeft + vec2(0, -50), true);
  frame();
  finger(2, stickLeft + vec2(0, 80), true);
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1.0f);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
  EXPECT_EQ(events->pointerOn(*stick), 1);
  EXPECT_FALSE(area->dragging()) << "the fingers on the stick are not passed to what is below";
  finger(3, stickLeft, false);
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1.0f);

  // The owner lifts: the stick lets go, and the other finger, still down, does not take it.
  finger(1, stickRight, false);
  frame();
  finger(2, stickLeft, true);
  frame();
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(stick->Horizontal(), 0.0f);
  // Lifted and put down again, it does.
  finger(2, stickLeft, false);
  frame();
  finger(2, stickLeft, true);
  frame();
  EXPECT_FLOAT_EQ(stick->Horizontal(), -1.0f);
}

TEST_F(Fingers, AFingerThatSlidesOffAButtonLetsItGoWithoutAClick) {
  finger(4, onButton, true);
  frame();
  EXPECT_TRUE(button->pressed());
  finger(4, onButton + vec2(400, 0), true);
  frame();
  EXPECT_FALSE(button->pressed());
  finger(4, onButton, true);
  frame();
  EXPECT_TRUE(button->pressed()) << "slid back on";
  finger(4, onButton + vec2(400, 0), true);
  frame();
  finger(4, onButton + vec2(400, 0), false);
  frame();
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(clicks, 0);
}

TEST_F(Fingers, AFingerTheDevicesStopReportingLetsGoWithoutAClick) {
  finger(5, onButton, true);
  frame();
  EXPECT_EQ(events->pressTarget(5), button);
  events->process({rt.input().pointer()});  // pointer 5 gone from the list
  EXPECT_EQ(events->pressTarget(5), nullptr);
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(clicks, 0);
}

TEST(InputPointers, AFingerIsKnownFromItsPressToTheFrameAfterItsRelease) {
  eng::Input in;
  auto ids = [&] {
    std::vector<int> out;
    for (const auto& p : in.pointers()) out.push_back(p.id);
    return out;
  };
  EXPECT_EQ(ids(), std::vector<int>{0});
  in.setPointer(2, {5, 5}, true);
  in.setPointer(-1, {5, 5}, true);  // refused
  in.beginFrame();
  EXPECT_EQ(ids(), (std::vector<int>{0, 2}));
  EXPECT_TRUE(in.pointers()[1].pressed);
  // A tap inside one frame: pressed this frame, released the next, then forgotten.
  in.setPointer(3, {9, 9}, true);
  in.setPointer(3, {9, 9}, false);
  in.beginFrame();
  EXPECT_EQ(ids(), (std::vector<int>{0, 2, 3}));
  EXPECT_TRUE(in.pointers()[2].pressed);
  EXPECT_FALSE(in.pointers()[2].held);
  in.beginFrame();
  EXPECT_TRUE(in.pointers()[2].released);
  in.beginFrame();
  EXPECT_EQ(ids(), (std::vector<int>{0, 2}));
  EXPECT_FALSE(in.pointers()[1].pressed);
  EXPECT_TRUE(in.pointers()[1].held);
}

}  // namespace
