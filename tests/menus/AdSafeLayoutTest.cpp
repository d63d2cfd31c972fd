// Every screen and panel where a banner can show, built at the shapes phones and tablets
// have, with both banner slots filled: no control a player can reach and no text they must
// read may meet a banner or the corner kept for the platform's own button, nor fall off the
// screen. Elements are found on the canvases as the pointer finds them, so whatever a screen
// gains later is checked too.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "adsdk/AdLayout.h"
#include "adsdk/Sandbox.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/TouchDragInput.h"
#include "engine/ui/UIRaycast.h"
#include "game/hud/EdgeArrow.h"
#include "scenes/LayoutSafeArea.h"
#include "scenes/gp/hud/DriveCanvas.h"
#include "scenes/menus/MenuWidgets.h"
#include "tests/ui/PhoneShapes.h"

namespace {

using test_shapes::kShapes;
using test_shapes::Shape;

struct State {
  const char* name;
  int scene;
  std::vector<const char*> show;  // objects made active, with their parents
  std::vector<const char*> hide;
};

constexpr int kHud = 5;

// Each screen, and each panel over it, in the state a player meets it.
const std::vector<State>& states() {
  static const std::vector<State> list = {
      {"splash filling", 0, {}, {}},
      {"splash tap to continue", 0, {"SplashTapToContinue"}, {"progressSlider", "textsBg"}},
      {"main menu", 1, {}, {}},
      {"settings panel", 1, {"setting_panel"}, {}},
      {"settings panel, both off", 1, {"setting_panel"}, {"soundOFFBtn", "musicOFFBtn"}},
      {"shop panel", 1, {"shop_panel"}, {}},
      {"exit panel", 1, {"exit_panel"}, {}},
      {"truck selection, owned truck", 2, {}, {}},
      {"truck selection, locked truck",
       2,
       {"Buy_Truck", "WatchVideoVehicle", "truck_priceimage", "truck_lock", "Pre_Truck_Button",
        "Spec3"},
       {"Play_Button", "Spec0"}},
      {"not-enough-coins panel", 2, {"NotCash_panel"}, {}},
      {"mode selection", 3, {}, {}},
      {"level selection, milk", 4, {"MilkLevel"}, {"AnimalLevel"}},
      {"level selection, animal", 4, {"AnimalLevel"}, {"MilkLevel"}},
      {"level selection, milk unlocked",
       4,
       {"MilkLevel"},
       {"AnimalLevel", "MilkLock0", "MilkLock1", "MilkLock2", "MilkLock3", "MilkLock4", "MilkLock5",
        "MilkLock6", "MilkLock7", "MilkLock8", "MilkLock9"}},
      {"loading screen", 4, {"loading_img", "loadingImg"}, {}},
      {"loading screen, tap to continue",
       4,
       {"loading_img", "LoadingTapToContinue"},
       {"loadingImg"}},
      {"level, walking", kHud, {"Joystick", "MilkHud", "NotifyImg"}, {}},
      {"level, driving", kHud, {"VehicleControls", "MilkHud", "Dial"}, {"Joystick"}},
      {"level, wheel steering",
       kHud,
       {"VehicleControls", "SteeringWheel", "Dial"},
       {"Joystick", "SteerLeft", "SteerRight"}},
      {"level, animal bay",
       kHud,
       {"VehicleControls", "AnimalHud", "ParkingSlider", "Dial"},
       {"Joystick"}},
      {"pause panel, full map", kHud, {"PausePanel", "FullMap"}, {}},
      {"pause panel", kHud, {"PausePanel"}, {}},
      {"complete panel", kHud, {"CompletePanel", "Next_Button"}, {}},
      {"failure panel", kHud, {"FailPanel"}, {}},
      {"time-over panel", kHud, {"TimeOverPanel"}, {}},
      {"rate prompt", kHud, {"CompletePanel", "RatePanel"}, {}},
  };
  return list;
}

std::shared_ptr<eng::GameObject> findAnywhere(const eng::GameObject& go, const std::string& name) {
  for (auto& c : go.children()) {
    if (c->name() == name) return c;
    if (auto found = findAnywhere(*c, name)) return found;
  }
  return nullptr;
}

std::shared_ptr<eng::GameObject> findAnywhere(eng::Scene& s, const std::string& name) {
  for (auto& root : s.roots()) {
    if (root->name() == name) return root;
    if (auto found = findAnywhere(*root, name)) return found;
  }
  return nullptr;
}

bool related(const eng::GameObject* a, const eng::GameObject* b) {
  for (const eng::GameObject* g = a; g; g = g->parent())
    if (g == b) return true;
  for (const eng::GameObject* g = b; g; g = g->parent())
    if (g == a) return true;
  return false;
}

bool meets(const eng::UIRectArea& a, const eng::UIRectArea& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// What a player reaches on the canvases: controls that take a press (a look-around drag area
// spans the screen by design and is no control) and texts (an empty one is a place the game
// writes into), each only where nothing drawn above it takes the press at its centre (a
// modal layer hides the screen below it from the player).
struct Element {
  std::string what;
  eng::UIRectArea rect;
};

std::vector<Element> reachable(const std::vector<eng::Scene*>& scenes) {
  auto canvases = eng::canvasesInDrawOrder(scenes);
  // Everything drawn, bottom first: an element is hidden only by what is drawn above it.
  std::vector<eng::GameObject*> drawn;
  std::map<const eng::GameObject*, size_t> order;
  for (auto& canvas : canvases)
    eng::forEachInDrawOrder(*canvas, [&](eng::GameObject& go) {
      order[&go] = drawn.size();
      drawn.push_back(&go);
    });
  std::vector<Element> out;
  for (eng::GameObject* go : drawn) {
    auto rt = go->GetComponent<eng::RectTransform>();
    if (!rt || go->GetComponent<eng::Canvas>()) continue;
    std::string kind;
    if (auto h = eng::pointerHandlerOn(*go); h && !go->GetComponent<eng::TouchDragInput>()) {
      auto b = go->GetComponent<eng::Button>();
      auto sl = go->GetComponent<eng::Slider>();
      if ((!b || b->interactable) && (!sl || sl->interactable)) kind = "control";
    }
    // A text still empty is a place the game writes into (the timer, a notice).
    if (auto t = go->GetComponent<eng::Text>(); kind.empty() && t && t->isActiveAndEnabled())
      kind = "text";
    if (kind.empty()) continue;
    const eng::UIRectArea r = rt->rect();
    std::shared_ptr<eng::Canvas> canvas;
    for (auto* g = go; g && !canvas; g = g->parent()) canvas = g->GetComponent<eng::Canvas>();
    auto hit = eng::raycastUI(canvases, canvas->scaler().toWindow(r.center()));
    if (hit.object && !related(hit.object.get(), go) && order[hit.object.get()] > order[go])
      continue;
    out.push_back({kind + " '" + go->path() + "'", r});
  }
  return out;
}

class AdSafeLayoutTest : public test::MenuTest {
 protected:
  AdSafeLayoutTest() {
    // The level's HUD on its own: what the level puts in the world does not matter here.
    rt.scenes().setBuildList({{"Splash", scenes::buildSplash},
                              {"MainMenu", scenes::buildMainMenu},
                              {"TruckSelection", scenes::buildTruckSelection},
                              {"ModeSelection", scenes::buildModeSelection},
                              {"LevelSelection", scenes::buildLevelSelection},
                              {"gp", [](eng::Scene& s) { scenes::gp::buildDriveCanvas(s); }}});
  }
  ~AdSafeLayoutTest() override { adsdk::Sandbox::instance().setScreen(adsdk::ScreenMetrics{}); }

  void useShape(const Shape& shape) { test_shapes::useScreen(shape); }

  // Opens the state's screen and puts its panels up; the screens' own start-up runs first,
  // except the HUD's, which needs a level around it.
  bool enter(const State& st) {
    rt.scenes().loadNow(st.scene);
    if (st.scene != kHud) frame();
    eng::Scene& s = rt.scenes().activeScene();
    for (const char* name : st.hide)
      if (auto go = findAnywhere(s, name)) go->SetActive(false);
    for (const char* name : st.show) {
      auto go = findAnywhere(s, name);
      if (!go) {
        ADD_FAILURE() << st.name << ": no object " << name;
        return false;
      }
      for (eng::GameObject* g = go.get(); g; g = g->parent()) g->SetActive(true);
    }
    for (auto& root : s.roots())
      for (auto& a : root->GetComponentsInChildren<scenes::layout::SafeArea>(true)) a->apply();
    return true;
  }

  // One line per element that meets a banner or leaves the screen.
  std::vector<std::string> faults(const Shape& shape) {
    std::vector<std::string> out;
    eng::Scene& s = rt.scenes().activeScene();
    auto slots = scenes::layout::adSlots();
    slots.push_back({"platform's button",
                     scenes::layout::platformButtonSlot(adsdk::Sandbox::instance().screen())});
    auto canvases = eng::canvasesInDrawOrder({&s});
    const glm::vec2 size = canvases.empty() ? glm::vec2(0.0f) : canvases[0]->size();
    for (const Element& e : reachable({&s})) {
      for (const auto& slot : slots)
        if (meets(e.rect, slot.rect)) out.push_back(e.what + " meets the " + slot.name);
      if (e.rect.min.x < 0 || e.rect.min.y < 0 || e.rect.max.x > size.x || e.rect.max.y > size.y)
        out.push_back(e.what + " leaves the " + shape.name + " screen");
    }
    return out;
  }
};

TEST_F(AdSafeLayoutTest, NoControlOrTextMeetsABannerOnAnyScreenAtAnyShape) {
  for (const Shape& shape : kShapes) {
    useShape(shape);
    for (const State& st : states()) {
      if (!enter(st)) continue;
      std::ostringstream lines;
      for (const auto& f : faults(shape)) lines << "\n  " << f;
      EXPECT_TRUE(lines.str().empty()) << st.name << " at " << shape.name << ":" << lines.str();
    }
  }
}

// The edge arrow moves round the screen: wherever it points, its distance stays clear.
TEST_F(AdSafeLayoutTest, EdgeArrowStaysClearAtEveryBearingAndShape) {
  auto it = std::find_if(states().begin(), states().end(),
                         [](const State& st) { return std::string(st.name) == "level, driving"; });
  ASSERT_NE(it, states().end());
  const State& driving = *it;
  for (const Shape& shape : kShapes) {
    useShape(shape);
    ASSERT_TRUE(enter(driving));
    auto holder = findAnywhere(rt.scenes().activeScene(), "EdgeArrow");
    auto arrow = holder ? holder->GetComponent<game::EdgeArrow>() : nullptr;
    ASSERT_TRUE(arrow);
    for (int deg = -180; deg < 180; deg += 5) {
      arrow->point(static_cast<float>(deg), 999.0f);
      const auto elements = reachable({&rt.scenes().activeScene()});
      EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [](const Element& e) {
        return e.what.find("/Pointer/Distance'") != std::string::npos;
      })) << "the distance is not among what the player sees";
      std::ostringstream lines;
      for (const auto& f : faults(shape)) lines << "\n  " << f;
      EXPECT_TRUE(lines.str().empty()) << deg << " degrees at " << shape.name << ":" << lines.str();
    }
  }
}

// The check itself can fail: a control in the rectangle's corner, a text under the top
// banner and a control past the screen's edge are each named with what they meet.
TEST_F(AdSafeLayoutTest, NamesWhatMeetsABannerOrLeavesTheScreen) {
  namespace ui = scenes::ui;
  useShape(kShapes[0]);
  ASSERT_TRUE(enter(states()[2]));
  auto canvas = eng::GameObject::Find("MenuCanvas");
  ASSERT_TRUE(canvas);
  ui::button(*canvas, "Planted", {{200, -150}, {200, 120}, ui::anchor::bottomLeft}, {"X", ""},
             [] {});
  ui::label(*canvas, "PlantedText", "AD?", {{-200, 60}, {200, 80}, ui::anchor::topRight});
  ui::button(*canvas, "PlantedOff", {{0, 40}, {200, 120}, ui::anchor::right}, {"", "close"}, [] {});
  // Just above the rectangle at the left edge, where the browser page's button is.
  ui::button(*canvas, "PlantedLeft", {{90, 330}, {100, 100}, ui::anchor::topLeft}, {"", "close"},
             [] {});
  const std::vector<std::string> expected = {
      "control 'MenuCanvas/Planted' meets the rectangle banner",
      "text 'MenuCanvas/Planted/Label' meets the rectangle banner",
      "text 'MenuCanvas/PlantedText' meets the top banner",
      "control 'MenuCanvas/PlantedOff' leaves the 16:9 screen",
      "control 'MenuCanvas/PlantedLeft' meets the platform's button",
  };
  EXPECT_EQ(faults(kShapes[0]), expected);
}

// The zones follow the screen: the content zone starts right of the rectangle and below
// the top banner, the header ends left of one and above the other, at every shape; the
// platform's corner stays inside the header.
TEST_F(AdSafeLayoutTest, ZonesKeepClearOfBothSlotsAtEveryShape) {
  using scenes::layout::Zone;
  for (const Shape& shape : kShapes) {
    useShape(shape);
    const auto& screen = adsdk::Sandbox::instance().screen();
    const auto slots = scenes::layout::adSlots();
    for (Zone z : {Zone::Header, Zone::Content}) {
      const auto r = scenes::layout::safeZone(z, screen);
      EXPECT_GT(r.size().x, 600.0f) << shape.name;
      EXPECT_GT(r.size().y, 300.0f) << shape.name;
      for (const auto& slot : slots) EXPECT_FALSE(meets(r, slot.rect)) << shape.name << slot.name;
    }
    // The platform's corner lies in the header, 40 dp a side, off both banners.
    const auto corner = scenes::layout::platformButtonSlot(screen);
    const auto header = scenes::layout::safeZone(Zone::Header, screen);
    EXPECT_TRUE(corner.min.x >= header.min.x && corner.min.y >= header.min.y &&
                corner.max.x <= header.max.x && corner.max.y <= header.max.y)
        << shape.name;
    const eng::CanvasScaler scaler{
        {1920.0f, 1080.0f}, {static_cast<float>(shape.width), static_cast<float>(shape.height)}};
    EXPECT_NEAR(scaler.toWindow(corner).size().x,
                scenes::layout::kPlatformButtonDp * screen.density, 0.5f)
        << shape.name;
    for (const auto& slot : slots)
      EXPECT_FALSE(meets(corner, slot.rect)) << shape.name << slot.name;
  }
}

}  // namespace
