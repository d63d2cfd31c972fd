// The camera-view and horn buttons stand where a thumb reaches them while driving: clear of
// both banners, of the screen's edges, of the small map, the speedometer, the pedals and the
// steering, the notice strip and the parking bar, on every phone and tablet shape.

#include <string>
#include <vector>

#include "GpFixture.h"
#include "adsdk/Sandbox.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIRectArea.h"
#include "scenes/LayoutSafeArea.h"
#include "tests/ui/PhoneShapes.h"

namespace gptest {

namespace {

bool overlap(const eng::UIRectArea& a, const eng::UIRectArea& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class DriveButtons : public GpTest {};

}  // namespace

TEST_F(DriveButtons, StandClearOfBannersGuidesAndControlsAtEveryShape) {
  start(1, 1);  // behind the wheel from the start
  run(0.1);
  GO canvas = parts.hud.canvas;
  // By name, wherever the HUD's layout puts them.
  auto rectOf = [&](const std::string& name) {
    GO found;
    canvas->forEachInTree([&](eng::GameObject& g) {
      if (!found && g.name() == name) found = g.shared_from_this();
    });
    EXPECT_TRUE(found) << "no " << name;
    auto rt = found ? found->GetComponent<eng::RectTransform>() : nullptr;
    return rt ? rt->rect() : eng::UIRectArea{};
  };
  const char* ours[] = {"CameraViewButton", "HornButton"};
  const char* theirs[] = {"Minimap",   "Speedometer",   "SteerLeft",    "SteerRight",
                          "Gas",       "Brake",         "Handbrake",    "SteeringWheel",
                          "NotifyImg", "ParkingSlider", "ParkingLabel", "Pause_Button",
                          "TimerPill"};
  for (const test_shapes::Shape& shape : test_shapes::kShapes) {
    test_shapes::useScreen(shape);
    for (auto& a : canvas->GetComponentsInChildren<scenes::layout::SafeArea>(true)) a->apply();
    const glm::vec2 size = canvas->GetComponent<eng::Canvas>()->size();
    std::vector<eng::UIRectArea> mine;
    for (const char* o : ours) {
      const eng::UIRectArea r = rectOf(o);
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= size.x && r.max.y <= size.y)
          << o << " leaves the screen at " << shape.name;
      for (const auto& slot : scenes::layout::adSlots())
        EXPECT_FALSE(overlap(r, slot.rect))
            << o << " meets the " << slot.name << " at " << shape.name;
      for (const char* t : theirs)
        EXPECT_FALSE(overlap(r, rectOf(t))) << o << " over " << t << " at " << shape.name;
      for (const auto& other : mine)
        EXPECT_FALSE(overlap(r, other)) << o << " over the other button at " << shape.name;
      mine.push_back(r);
    }
  }
  adsdk::Sandbox::instance().setScreen(adsdk::ScreenMetrics{});
  eng::UIScreen::setWindowSize({0, 0});
}

}  // namespace gptest
