// The guide reads the route the rules show: at every step of a Milk and an Animal level the
// edge arrow turns to the shown marker and tells its distance, the small map marks it, and
// nothing the guide does moves the route on. The pause panel's switches act as the menu's.

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "GpFixture.h"
#include "adsdk/AdLayout.h"
#include "adsdk/Sandbox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Widgets.h"
#include "game/hud/EdgeArrow.h"
#include "game/hud/Minimap.h"
#include "game/hud/VectorShapes.h"
#include "game/state/PrefsKeys.h"
#include "scenes/LayoutSafeArea.h"
#include "vehicle/ControlScheme.h"

namespace gptest {

namespace {

// Angle between two bearings, in degrees, 0..180.
float apart(float a, float b) {
  float d = std::fmod(std::abs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

// Clockwise from "ahead" (screen up), for a point in y-down UI units.
float screenAngle(glm::vec2 v) { return glm::degrees(std::atan2(v.x, -v.y)); }

// The first object called `name` under `root`, wherever the layout puts it.
GO named(const GO& root, const std::string& name) {
  GO found;
  if (root)
    root->forEachInTree([&](eng::GameObject& g) {
      if (!found && g.name() == name) found = g.shared_from_this();
    });
  return found;
}

bool overlap(const eng::UIRectArea& a, const eng::UIRectArea& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Phone and tablet shapes, in pixels of a landscape screen.
struct Shape {
  const char* name;
  glm::vec2 pixels;
};
constexpr Shape kShapes[] = {{"16:9", {1920, 1080}},
                             {"19.5:9", {2340, 1080}},
                             {"20:9", {2400, 1080}},
                             {"4:3", {1440, 1080}}};

class Guide : public GpTest {
 protected:
  // The screen the ads and the UI see, with the HUD's zones laid out on it.
  void useShape(const Shape& shape) {
    adsdk::Sandbox::instance().setScreen({static_cast<int>(shape.pixels.x),
                                          static_cast<int>(shape.pixels.y),
                                          shape.pixels.y / 400.0f});
    eng::UIScreen::setWindowSize(shape.pixels);
    for (auto& a : parts.hud.canvas->GetComponentsInChildren<scenes::layout::SafeArea>(true))
      a->apply();
  }
  static void restoreShape() {
    adsdk::Sandbox::instance().setScreen(adsdk::ScreenMetrics{});
    eng::UIScreen::setWindowSize({0, 0});
  }
  GO hudObject(const std::string& name) const { return named(parts.hud.canvas, name); }
  template <class T>
  std::shared_ptr<T> widget(const std::string& name) {
    GO go = hudObject(name);
    return go ? go->template GetComponent<T>() : nullptr;
  }

  // What the level shows now, read the way the level tests read it.
  GO shownMarker(int mode, int level) const {
    std::vector<const std::vector<GO>*> lists;
    if (mode == 1)
      lists = {&parts.milk[level].fp1, &parts.milk[level].fp2};
    else
      lists = {&parts.animal[level].fp1};
    for (const auto* l : lists)
      for (const auto& m : *l)
        if (active(m)) return m;
    if (mode == 1 && active(parts.trucks[0].door)) return parts.trucks[0].door;
    if (mode == 2 && active(parts.animal[level].first)) return parts.animal[level].first;
    return nullptr;
  }

  GO carrier(int mode) const {
    if (active(parts.trucks[0].root) && active(parts.hud.vehicleControls))
      return parts.trucks[0].root;
    return mode == 1 ? parts.driver.root : parts.farmer.root;
  }

  static void put(const GO& who, glm::vec3 at, float yawDeg) {
    who->transform().setPosition({at.x, std::max(who->transform().position().y, 0.8f), at.z});
    who->transform().setRotation(glm::angleAxis(glm::radians(yawDeg), glm::vec3(0, 1, 0)));
    if (auto body = who->GetComponent<eng::Rigidbody>()) {
      body->setVelocity({0, 0, 0});
      body->setAngularVelocity({0, 0, 0});
    }
  }

  // Stands the carrier `metres` past the marker along the view and `side` metres to its
  // right, facing on, so the marker is behind the camera and off to one side; lets the view
  // settle, and checks the arrow and the map against the true bearing and distance.
  void checkFromBehind(const GO& marker, const GO& who, float metres, float side) {
    const glm::vec3 m = pos(marker);
    glm::vec3 away = eng::Camera::main()->transform().forward();
    away.y = 0.0f;
    away = glm::normalize(away);
    const glm::vec3 right{away.z, 0.0f, -away.x};
    put(who, m + away * metres + right * side, glm::degrees(std::atan2(away.x, away.z)));
    run(1.5);

    auto arrow = widget<game::EdgeArrow>("EdgeArrow");
    auto map = widget<game::Minimap>("Minimap");
    ASSERT_TRUE(arrow && map);
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_TRUE(cam);
    const glm::vec3 from = pos(who);
    const glm::vec3 d = m - from;
    const glm::vec3 camRight = cam->transform().right(), camAhead = cam->transform().forward();
    const float trueBearing = glm::degrees(
        std::atan2(d.x * camRight.x + d.z * camRight.z, d.x * camAhead.x + d.z * camAhead.z));
    const float trueDistance = flatDistance(from, m);
    const std::string where = marker->path() + " from " + std::to_string(metres) + " m";

    ASSERT_TRUE(arrow->guiding()) << where << ": the marker behind the carrier is off screen";
    EXPECT_LE(apart(arrow->bearing(), trueBearing), 5.0f) << where;
    EXPECT_NEAR(arrow->distance(), trueDistance, 1.0f) << where;
    GO pointer = hudObject("Pointer");
    ASSERT_TRUE(active(pointer));
    const std::string text = pointer->findChild("Distance")->GetComponent<eng::Text>()->text;
    EXPECT_NEAR(std::stof(text), trueDistance, 1.0f) << where << ": shows \"" << text << "\"";
    // On the screen the pointer stands off the middle in the direction it points.
    const glm::vec2 frameMid = arrow->frame().center();
    const glm::vec2 off = pointer->GetComponent<eng::RectTransform>()->rect().center() - frameMid;
    EXPECT_LE(apart(screenAngle(off), trueBearing), 5.0f) << where;

    // The small map turns with the carrier: the marker's mark lies at the bearing from its
    // heading, and always on the map.
    ASSERT_TRUE(map->showsNext()) << where;
    const glm::vec3 f = who->transform().forward();
    const float fromHeading =
        glm::degrees(std::atan2(d.x * f.z - d.z * f.x, d.x * f.x + d.z * f.z));
    EXPECT_LE(apart(screenAngle(map->nextAt()), fromHeading), 5.0f) << where;
    const glm::vec2 half =
        map->gameObject().GetComponent<eng::RectTransform>()->rect().size() * 0.5f;
    EXPECT_LE(std::abs(map->nextAt().x), half.x);
    EXPECT_LE(std::abs(map->nextAt().y), half.y);
    // The farm's plan turns with it too: the ground 20 m ahead of the carrier lies straight
    // up the map from its middle, the ground 10 m to its right straight right.
    auto shapes = map->shapes.lock();
    ASSERT_TRUE(shapes && shapes->plan) << where;
    const glm::vec2 ahead = glm::normalize(glm::vec2(f.x, f.z)), toRight{ahead.y, -ahead.x};
    const glm::vec2 at{from.x, from.z};
    auto onMap = [&](glm::vec2 w) { return shapes->view.toCanvas({w.x, -w.y}); };
    const float k = shapes->view.scale;
    EXPECT_LE(glm::length(onMap(at + ahead * 20.0f) - glm::vec2(0.0f, -20.0f * k)), 0.5f) << where;
    EXPECT_LE(glm::length(onMap(at + toRight * 10.0f) - glm::vec2(10.0f * k, 0.0f)), 0.5f) << where;
  }

  // The level's final bay, after which the map has no markers left to show.
  GO finalBay(int mode, int level) const {
    return mode == 1 ? parts.milk[level].lastBay : parts.animal[level].bay;
  }

  // Plays the level as the level tests do, checking the guide at each step first.
  int walkAndCheck(int mode, int level) {
    int checked = 0;
    GO last;
    for (double t = 0; t < 300.0; t += 0.5) {
      if (active(parts.hud.hud->game_complete_panel.lock())) return checked;
      GO marker = shownMarker(mode, level);
      if (!marker || marker == last) {
        run(0.5);
        continue;
      }
      GO who = carrier(mode);
      checkFromBehind(marker, who, 25.0f + 10.0f * static_cast<float>(checked % 3),
                      checked % 2 ? 14.0f : -14.0f);
      if (::testing::Test::HasFatalFailure()) return checked;
      // The markers still to come are on the map until the last one is shown.
      auto map = widget<game::Minimap>("Minimap");
      if (marker == finalBay(mode, level))
        EXPECT_EQ(map->aheadDrawn(), 0);
      else
        EXPECT_GE(map->aheadDrawn(), 1) << marker->path();
      // The guide changed nothing: the same marker is still the one shown.
      EXPECT_EQ(shownMarker(mode, level), marker);
      ++checked;
      put(who, pos(marker), 0.0f);
      who->transform().setRotation(marker->transform().rotation());
      last = marker;
      run(0.6);
    }
    ADD_FAILURE() << "level did not complete";
    return checked;
  }
};

}  // namespace

TEST_F(Guide, ArrowAndMapFollowEveryStepOfAMilkLevel) {
  start(1, 2);
  // The door, route 1's markers to the first bay, route 2's to the destination.
  const size_t steps = 1 + parts.milk[2].fp1.size() + parts.milk[2].fp2.size();
  EXPECT_GE(static_cast<size_t>(walkAndCheck(1, 2)), steps - 1);
  for (const auto& e : errors()) ADD_FAILURE() << e;
}

TEST_F(Guide, ArrowAndMapFollowEveryStepOfAnAnimalLevel) {
  start(2, 0);
  const size_t steps = 1 + parts.animal[0].fp1.size();
  EXPECT_GE(static_cast<size_t>(walkAndCheck(2, 0)), steps);
  for (const auto& e : errors()) ADD_FAILURE() << e;
}

TEST_F(Guide, ArrowHidesWhileTheMarkerIsInView) {
  start(1, 1);  // in the truck from the start, route 1 shown
  run(0.5);
  GO marker = shownMarker(1, 1);
  ASSERT_TRUE(marker);
  GO truck = parts.trucks[0].root;
  // Twenty metres short of it, facing it.
  glm::vec3 back = pos(truck) - pos(marker);
  back.y = 0.0f;
  back = glm::normalize(back);
  put(truck, pos(marker) + back * 20.0f, glm::degrees(std::atan2(-back.x, -back.z)));
  run(1.5);
  EXPECT_FALSE(widget<game::EdgeArrow>("EdgeArrow")->guiding());
  EXPECT_FALSE(active(hudObject("Pointer")));
  EXPECT_TRUE(widget<game::Minimap>("Minimap")->showsNext());
}

TEST_F(Guide, SpeedometerShowsTheTrucksSpeedWhileDriving) {
  start(1, 2);
  run(0.2);
  GO dial = hudObject("Dial");
  EXPECT_FALSE(active(dial)) << "on foot there is nothing to show";
  start(1, 1);
  parts.trucks[0].root->GetComponent<eng::Rigidbody>()->setVelocity(
      parts.trucks[0].root->transform().forward() * 10.0f);  // 36 km/h
  run(0.04);
  dial = hudObject("Dial");
  ASSERT_TRUE(active(dial));
  const float kmh = std::abs(parts.trucks[0].controller->speed());
  EXPECT_GT(kmh, 20.0f);
  const std::string shown = dial->findChild("SpeedText")->GetComponent<eng::Text>()->text;
  EXPECT_NEAR(std::stof(shown), kmh, 1.5f);
}

// The pause panel's switches store the menu's keys and act on the level at once.
TEST_F(Guide, PauseSwitchesActAsTheMenus) {
  start(1, 1);
  run(0.2);
  auto& hud = *parts.hud.hud;
  ASSERT_TRUE(eng::clickButton("Pause_Button"));
  GO card = named(hud.game_pause_Panel.lock(), "Card");
  ASSERT_TRUE(card);
  GO soundOff = card->findChild("soundOFFBtn"), musicOff = card->findChild("musicOFFBtn");
  EXPECT_TRUE(active(soundOff));  // sound is on: its "off" control shows
  EXPECT_TRUE(active(musicOff));

  ASSERT_TRUE(eng::clickButton("soundOFFBtn"));
  EXPECT_EQ(prefs->getInt(game::keys::SoundState), 1);
  EXPECT_FALSE(active(soundOff));
  EXPECT_EQ(hud.click_audio_source->volume, 0.0f);
  EXPECT_EQ(hud.chkPointSound->volume, 0.0f);
  EXPECT_EQ(parts.trucks[0].controller->maxEngineSoundVolume, 0.0f);
  EXPECT_TRUE(hud.gp->isPlaying()) << "sound off leaves the music";
  ASSERT_TRUE(eng::clickButton("soundONBtn"));
  EXPECT_EQ(prefs->getInt(game::keys::SoundState), 0);
  EXPECT_TRUE(active(soundOff));
  EXPECT_EQ(hud.click_audio_source->volume, 1.0f);
  EXPECT_EQ(hud.chkPointSound->volume, 0.5f);
  EXPECT_EQ(parts.trucks[0].controller->maxEngineSoundVolume, 0.85f);

  ASSERT_TRUE(eng::clickButton("musicOFFBtn"));
  EXPECT_EQ(prefs->getInt(game::keys::MusicState), 1);
  EXPECT_FALSE(hud.gp->isPlaying());
  EXPECT_FALSE(active(musicOff));
  ASSERT_TRUE(eng::clickButton("musicONBtn"));
  EXPECT_EQ(prefs->getInt(game::keys::MusicState), 0);
  EXPECT_TRUE(hud.gp->isPlaying());

  // Reopened with sound stored off, the panel shows the "on" control.
  ASSERT_TRUE(eng::clickButton("soundOFFBtn"));
  ASSERT_TRUE(eng::clickButton("Resume_Button"));
  ASSERT_TRUE(eng::clickButton("Pause_Button"));
  EXPECT_FALSE(active(soundOff));
  EXPECT_TRUE(active(card->findChild("soundONBtn")));
  EXPECT_EQ(eng::Time::timeScale(), 0.0);
}

TEST_F(Guide, PauseMarksTheSteeringSchemeInUse) {
  start(1, 1);
  run(0.2);
  GO card = named(parts.hud.hud->game_pause_Panel.lock(), "Card");
  ASSERT_TRUE(card);
  struct Case {
    const char* button;
    const char* mark;
  };
  for (const Case c :
       {Case{"Tile", "TileMark"}, Case{"Steering", "SteeringMark"}, Case{"Arrow", "ArrowMark"}}) {
    ASSERT_TRUE(eng::clickButton("Pause_Button"));
    ASSERT_TRUE(eng::clickButton(c.button));  // closes the panel, as before
    ASSERT_TRUE(eng::clickButton("Pause_Button"));
    run(0.04);
    for (const char* m : {"TileMark", "SteeringMark", "ArrowMark"})
      EXPECT_EQ(active(card->findChild(m)), std::string(m) == c.mark) << c.button << " " << m;
    ASSERT_TRUE(eng::clickButton("Resume_Button"));
  }
}

TEST_F(Guide, TappingTheMapPausesAndOpensTheFullMap) {
  start(1, 1);
  run(0.2);
  ASSERT_TRUE(eng::clickButton("Minimap"));
  EXPECT_TRUE(active(parts.hud.hud->game_pause_Panel.lock()));
  EXPECT_EQ(eng::Time::timeScale(), 0.0);
  GO full = named(parts.hud.hud->game_pause_Panel.lock(), "FullMap");
  ASSERT_TRUE(active(full));
  run(0.04);
  auto map = widget<game::Minimap>("FullMapView");
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->showsNext());
  ASSERT_TRUE(eng::clickButton("FullMapBack"));
  EXPECT_FALSE(active(full));
  ASSERT_TRUE(eng::clickButton("Map_Button"));
  EXPECT_TRUE(active(full));
  ASSERT_TRUE(eng::clickButton("FullMapBack"));
  ASSERT_TRUE(eng::clickButton("Resume_Button"));
  EXPECT_EQ(eng::Time::timeScale(), 1.0);
}

// The farm's plan is drawn once, then only viewed; a map given another ground plan draws that
// one instead, and the full map shows the whole farm north up.
TEST_F(Guide, TheMapsPlanIsMadeOncePerGroundPlan) {
  start(1, 1);
  run(0.2);
  auto map = widget<game::Minimap>("Minimap");
  ASSERT_TRUE(map);
  auto shapes = map->shapes.lock();
  ASSERT_TRUE(shapes);
  const auto first = shapes->plan;
  ASSERT_TRUE(first);
  EXPECT_GT(first->shapes.size(), 20u) << "fields, pads, ponds, roads and buildings";
  const glm::vec2 viewed = shapes->view.centre;
  parts.trucks[0].root->GetComponent<eng::Rigidbody>()->setVelocity(
      parts.trucks[0].root->transform().forward() * 10.0f);
  run(0.5);
  EXPECT_EQ(shapes->plan, first) << "the same plan, not a new one a frame";
  EXPECT_GT(glm::length(shapes->view.centre - viewed), 2.0f) << "the view follows the truck";

  auto shed = std::make_shared<game::MapGeometry>();
  shed->buildings.push_back({{{10, 20}, {30, 20}, {30, 40}, {10, 40}}, {0.9f, 0.1f, 0.1f, 1.0f}});
  map->geometry = shed;
  run(0.04);
  ASSERT_TRUE(shapes->plan);
  EXPECT_NE(shapes->plan, first);
  ASSERT_EQ(shapes->plan->shapes.size(), 1u);
  const auto& roof = shapes->plan->shapes[0];
  EXPECT_EQ(roof.kind, game::VectorShapes::Shape::Kind::Polygon);
  EXPECT_EQ(roof.colour, glm::vec4(0.9f, 0.1f, 0.1f, 1.0f));
  // North up, a metre a plan unit: world (x, z) at plan (x, -z).
  EXPECT_EQ(roof.points, (std::vector<glm::vec2>{{10, -20}, {30, -20}, {30, -40}, {10, -40}}));

  ASSERT_TRUE(eng::clickButton("Minimap"));
  run(0.04);
  auto full = widget<game::Minimap>("FullMapView");
  ASSERT_TRUE(full);
  auto whole = full->shapes.lock();
  ASSERT_TRUE(whole && whole->plan);
  EXPECT_EQ(whole->plan->shapes.size(), first->shapes.size());
  EXPECT_EQ(whole->view.centre, glm::vec2(0.0f));
  EXPECT_EQ(whole->view.turn, glm::vec2(1.0f, 0.0f));
}

// A pause panel without its full map still pauses on a tap of the small map, and says what
// is missing instead of failing silently.
TEST_F(Guide, TappingTheMapWithoutAFullMapPausesAndSaysSo) {
  start(1, 1);
  run(0.2);
  GO full = named(parts.hud.hud->game_pause_Panel.lock(), "FullMap");
  ASSERT_TRUE(full);
  full->Destroy();
  run(0.04);
  eng::Log::clear();
  ASSERT_TRUE(eng::clickButton("Minimap"));
  EXPECT_TRUE(active(parts.hud.hud->game_pause_Panel.lock()));
  EXPECT_EQ(eng::Time::timeScale(), 0.0);
  const std::vector<std::string> expected = {"Minimap: no FullMap on 'DriveCanvas/PausePanel'"};
  EXPECT_EQ(errors(), expected);
}

// The speedometer, the small map and the edge arrow at every bearing keep out of both banner
// slots, off each other and off the driving and walking controls, the top-left HUD and the
// notice strip, on the screen, at every phone and tablet shape. (The layout test checks every
// control and text against the banners; this adds the guide's whole rects and the controls.)
TEST_F(Guide, SpeedometerMapAndArrowStandClearOfBannersAndControls) {
  start(1, 1);
  run(0.1);
  auto rectOf = [&](const std::string& name) {
    GO go = hudObject(name);
    EXPECT_TRUE(go) << name;
    auto rt = go ? go->GetComponent<eng::RectTransform>() : nullptr;
    return rt ? rt->rect() : eng::UIRectArea{};
  };
  const char* theirs[] = {"SteerLeft",     "SteerRight", "Gas",          "Brake",      "Handbrake",
                          "SteeringWheel", "Joystick",   "Pause_Button", "LevelBadge", "CoinPill",
                          "TimerPill",     "MilkHud",    "NotifyImg"};
  auto arrow = widget<game::EdgeArrow>("EdgeArrow");
  ASSERT_TRUE(arrow);
  for (const Shape& shape : kShapes) {
    useShape(shape);
    const glm::vec2 canvas = parts.hud.canvas->GetComponent<eng::Canvas>()->size();
    const auto slots = scenes::layout::adSlots();
    auto check = [&](const std::string& what, const eng::UIRectArea& r,
                     const std::vector<std::string>& others) {
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= canvas.x && r.max.y <= canvas.y)
          << what << " leaves the screen at " << shape.name;
      for (const auto& slot : slots)
        EXPECT_FALSE(overlap(r, slot.rect))
            << what << " under the " << slot.name << " at " << shape.name;
      for (const char* t : theirs)
        EXPECT_FALSE(overlap(r, rectOf(t))) << what << " over " << t << " at " << shape.name;
      for (const auto& o : others)
        EXPECT_FALSE(overlap(r, rectOf(o))) << what << " over " << o << " at " << shape.name;
    };
    // The mode's own parts, which the edge arrow may pass under, are never hidden by the
    // speedometer or the small map.
    check("Dial", rectOf("Dial"), {"Minimap", "AnimalTag", "ParkingSlider", "ParkingLabel"});
    check("Minimap", rectOf("Minimap"), {"AnimalTag", "ParkingSlider", "ParkingLabel"});
    // The arrow's ring never lies over the camera and horn buttons a thumb reaches for.
    const std::vector<std::string> besides = {"Dial", "Minimap", "CameraViewButton", "HornButton"};
    for (int deg = -180; deg < 180; deg += 5) {
      arrow->point(static_cast<float>(deg), 999.0f);
      const std::string at = "Pointer at " + std::to_string(deg) + " degrees";
      check(at, rectOf("Pointer"), besides);
      check(at + ", its distance", rectOf("Distance"), besides);
    }
  }
  restoreShape();
}

// On the pause card every control lies inside the card and off the others (each "off"
// switch lies over its "on" one by design); the full map covers the card and its ribbon and
// stays inside the part of the screen the banners leave free, with its controls on it.
TEST_F(Guide, PauseCardAndFullMapFitTheLayoutAtEveryShape) {
  start(1, 1);
  run(0.1);
  GO pause = parts.hud.hud->game_pause_Panel.lock();
  GO card = named(pause, "Card"), full = named(pause, "FullMap");
  ASSERT_TRUE(card && full);
  auto controlsOn = [](const GO& root) {
    std::vector<GO> out;
    root->forEachInTree([&](eng::GameObject& g) {
      if (g.GetComponent<eng::Button>()) out.push_back(g.shared_from_this());
    });
    return out;
  };
  const std::vector<GO> onCard = controlsOn(card), onMap = controlsOn(full);
  ASSERT_GE(onCard.size(), 11u);  // three schemes, resume, restart, menu, four switches, map
  ASSERT_GE(onMap.size(), 1u);
  auto rectOf = [](const GO& go) { return go->GetComponent<eng::RectTransform>()->rect(); };
  auto inside = [](const eng::UIRectArea& in, const eng::UIRectArea& out) {
    return in.min.x >= out.min.x && in.min.y >= out.min.y && in.max.x <= out.max.x &&
           in.max.y <= out.max.y;
  };
  auto pair = [](const GO& a, const GO& b) {
    const std::string n = a->name() + "+" + b->name();
    return n == "soundONBtn+soundOFFBtn" || n == "musicONBtn+musicOFFBtn";
  };
  for (const Shape& shape : kShapes) {
    useShape(shape);
    const eng::UIRectArea cardRect = rectOf(card);
    for (size_t i = 0; i < onCard.size(); ++i) {
      EXPECT_TRUE(inside(rectOf(onCard[i]), cardRect))
          << onCard[i]->name() << " leaves the card at " << shape.name;
      for (size_t j = i + 1; j < onCard.size(); ++j)
        if (!pair(onCard[i], onCard[j])) {
          EXPECT_FALSE(overlap(rectOf(onCard[i]), rectOf(onCard[j])))
              << onCard[i]->name() << " over " << onCard[j]->name() << " at " << shape.name;
        }
    }
    const eng::UIRectArea mapRect = rectOf(full);
    const eng::UIRectArea zone = scenes::layout::safeZone(scenes::layout::Zone::Content,
                                                          adsdk::Sandbox::instance().screen());
    EXPECT_TRUE(inside(mapRect, zone)) << "the full map leaves the free zone at " << shape.name;
    EXPECT_TRUE(inside(cardRect, mapRect)) << shape.name;
    EXPECT_TRUE(inside(rectOf(card->findChild("Ribbon")), mapRect)) << shape.name;
    for (const GO& c : onMap)
      EXPECT_TRUE(inside(rectOf(c), mapRect))
          << c->name() << " leaves the full map at " << shape.name;
  }
  restoreShape();
}

// The map's shapes are redrawn every frame into the storage of the last frame's: a redraw
// with fewer, more or other points must show exactly what it drew, nothing left over.
TEST(VectorShapesTest, ARedrawShowsOnlyWhatItDrew) {
  using Kind = game::VectorShapes::Shape::Kind;
  game::VectorShapes v;
  auto draw = [&v](const std::vector<std::vector<glm::vec2>>& polys, int circles) {
    v.clear();
    for (const auto& p : polys) {
      auto& pts = v.add(Kind::Polygon, 0.0f, glm::vec4(1.0f));
      pts.insert(pts.end(), p.begin(), p.end());
    }
    for (int i = 0; i < circles; ++i) v.circle({float(i), 0.0f}, 2.0f, glm::vec4(0.5f));
    v.polyline(std::vector<glm::vec2>{{0, 0}, {1, 1}}, 3.0f, glm::vec4(0.25f));
    ASSERT_EQ(v.shapes.size(), polys.size() + static_cast<size_t>(circles) + 1);
    for (size_t i = 0; i < polys.size(); ++i) {
      EXPECT_EQ(v.shapes[i].kind, Kind::Polygon);
      EXPECT_EQ(v.shapes[i].points, polys[i]);
    }
    for (int i = 0; i < circles; ++i) {
      const auto& c = v.shapes[polys.size() + static_cast<size_t>(i)];
      EXPECT_EQ(c.kind, Kind::Circle);
      EXPECT_EQ(c.points, (std::vector<glm::vec2>{{float(i), 0.0f}}));
      EXPECT_EQ(c.width, 2.0f);
    }
    EXPECT_EQ(v.shapes.back().kind, Kind::Polyline);
    EXPECT_EQ(v.shapes.back().points, (std::vector<glm::vec2>{{0, 0}, {1, 1}}));
  };
  const std::vector<glm::vec2> quad{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, tri{{1, 1}, {2, 3}, {3, 1}};
  draw({quad, tri, quad}, 3);
  draw({tri}, 0);
  draw({quad, quad, quad, tri, tri}, 5);
  draw({}, 1);
}

}  // namespace gptest
