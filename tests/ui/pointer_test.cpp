/*
 * Sends simulated presses through the event system and checks which button's listeners run, or
 * what value a slider takes. A press goes to the topmost element under the pointer, and a click
 * needs the finger to lift on that same element while it is still active and interactable. The
 * fixture supplies one button with a click counter; the tests lay other elements over it, change
 * its state in mid-press or change the window size.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using glm::vec2;

class Pointer : public test::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    button = add<eng::Button>("Play", {{100, 100}, {300, 200}});
    button->addListener([this] { ++clicks; });
    frame();
  }
  std::shared_ptr<eng::Button> button;
  int clicks = 0;
  const vec2 in{200, 150}, out{600, 150};
};

struct ClickCase {
  const char* name;
  vec2 pressAt, releaseAt;
  bool interactable, active;
  int clicks;
};

TEST_F(Pointer, ClicksOnlyWhenPressedAndReleasedOnAnActiveInteractableButton) {
  const ClickCase cases[] = {
      {"tap", in, in, true, true, 1},
      {"slid off before lifting", in, out, true, true, 0},
      {"pressed beside, lifted on it", out, in, true, true, 0},
      {"not interactable", in, in, false, true, 0},
      {"inactive", in, in, true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one button, so the counter and both flags are set afresh before each press.
    clicks = 0;
    button->interactable = c.interactable;
    button->gameObject().SetActive(c.active);
    press(c.pressAt);
    EXPECT_EQ(button->pressed(), c.interactable && c.active && c.pressAt == in);
    release(c.releaseAt);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(button->pressed());
  }
}

TEST_F(Pointer, AButtonHiddenOrMadeInertDuringThePressDoesNotClick) {
  press(in);
  button->interactable = false;
  release(in);
  button->interactable = true;
  press(in);
  button->gameObject().SetActive(false);
  // This frame runs with the button hidden and the finger still down. Showing the button again
  // before the lift must not bring the click back.
  frame();
  button->gameObject().SetActive(true);
  release(in);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events->pressTarget(), nullptr);
}

TEST_F(Pointer, AFingerAlreadyDownWhenTheSceneStartsClicksNothing) {
  // While the event system is off the press goes unnoticed. Switched on again, it finds a finger
  // that is already down and no fresh press to act on, so only the full tap at the end counts.
  events->setEnabled(false);
  press(in);
  events->setEnabled(true);
  frame();
  release(in);
  EXPECT_EQ(clicks, 0);
  tap(in);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, TheTopmostElementTakesThePress) {
  int upper = 0;
  auto over = add<eng::Button>("Over", {{150, 100}, {350, 200}});  // later sibling: on top
  over->addListener([&] { ++upper; });
  frame();
  tap(in);
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(clicks, 0);
  tap({120, 150});  // only the lower button there
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AHigherSortOrderCanvasIsOnTopWhateverTheHierarchySays) {
  auto popupObj = scene().CreateObject("Popup");
  auto popup = popupObj->AddComponent<eng::Canvas>();
  popupObj->AddComponent<eng::RectTransform>();
  int ok = 0;
  auto okButton = scene().CreateObject("Ok", popupObj.get())->AddComponent<eng::Button>();
  auto okRect = okButton->gameObject().AddComponent<eng::RectTransform>();
  okRect->setAnchors({0, 0}, {1, 1});  // the whole screen
  okButton->addListener([&] { ++ok; });
  // The popup was created after the fixture's canvas, so losing at -1 shows that sort order
  // outranks creation order. Raised to 1, it must take the same tap without a separate frame()
  // call first.
  popup->sortOrder = -1;
  frame();
  tap(in);
  EXPECT_EQ(clicks, 1);
  popup->sortOrder = 1;
  tap(in);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(clicks, 1);
}

struct BlockCase {
  const char* name;
  bool raycastTarget, asChildOfButton;
  int clicks;
};

TEST_F(Pointer, RaycastTargetImagesBlockUnlessTheyArePartOfTheButton) {
  const BlockCase cases[] = {
      {"panel over the button", true, false, 0},
      {"decoration over the button", false, false, 1},
      {"icon on the button", true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    // An icon inside the button may take the hit, because the press is then handled by the button
    // above it in the hierarchy. The same image outside the button swallows the press.
    eng::GameObject* parent = c.asChildOfButton ? &button->gameObject() : nullptr;
    auto img = add<eng::Image>("Cover", {{0, 0}, {1920, 1080}}, parent);
    img->raycastTarget = c.raycastTarget;
    frame();
    tap(in);
    EXPECT_EQ(clicks, c.clicks);
    img->gameObject().Destroy();
    // The cover has to be gone before the next row: a leftover raycast target over the whole
    // screen would take that row's tap too.
    frame();
  }
}

TEST_F(Pointer, ASliderFollowsTheFingerWithinItsRange) {
  auto slider = add<eng::Slider>("Volume", {{100, 500}, {500, 540}});
  slider->minValue = 10;
  slider->maxValue = 20;
  frame();
  press({300, 520});
  // x = 300 is halfway along the 100..500 track, so the value is halfway from 10 to 20; x = 400 is
  // three quarters along and gives 17.5. Beyond either end the value is clamped.
  EXPECT_FLOAT_EQ(slider->value(), 15);
  moveTo({400, 900});  // the finger may wander off vertically
  EXPECT_FLOAT_EQ(slider->value(), 17.5f);
  moveTo({2000, 520});
  EXPECT_FLOAT_EQ(slider->value(), 20);
  moveTo({-50, 520});
  EXPECT_FLOAT_EQ(slider->value(), 10);
  release({-50, 520});

  slider->wholeNumbers = true;
  tap({187, 520});  // 12.175
  EXPECT_FLOAT_EQ(slider->value(), 12);

  slider->interactable = false;
  // The right end of the track would give 20 if the slider still took input.
  tap({500, 520});
  EXPECT_FLOAT_EQ(slider->value(), 12);
}

TEST_F(Pointer, WindowPixelsMapThroughTheCanvasScale) {
  eng::UIScreen::setWindowSize({3840, 2160});
  tap(in * 2.0f);
  EXPECT_EQ(clicks, 1);
  tap(in);  // (200, 150) px is (100, 75) on the canvas: beside the button
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events->raycast(in * 2.0f).handler, button);
}

TEST_F(Pointer, AThrowingHandlerCostsAnErrorLineNotTheFrame) {
  // This listener sits between two that count. A total of 2 shows that the ones before and after
  // it both ran, so an exception ends only the listener that threw it.
  button->addListener([] { throw std::runtime_error("bad binding"); });
  button->addListener([this] { ++clicks; });
  tap(in);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(eng::Log::contains("bad binding"));
}

}  // namespace
