/*
 * Turns the farm data into a flat plan of polygons, circles and lines, and shows it in two map
 * views. buildMinimap loads the farm, makes the plan and puts it on the small map, then returns it
 * so that buildFullMap can share the same geometry. The two views are linked by name at run time:
 * a tap on the small map searches the pause panel for the "FullMap" object that buildFullMap made.
 */
#include "game/hud/Minimap.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "scenes/BuildList.h"
#include "scenes/gp/hud/GuideHud.h"
#include "scenes/gp/hud/HudWidgets.h"
#include "scenes/gp/world/FarmData.h"

namespace scenes::gp {

using namespace hudui;

namespace {

// The farm's plan in the colours it shows from above, a little flattened so the route's
// markers stand out.
std::shared_ptr<const game::MapGeometry> farmPlan(const FarmData& farm) {
  auto g = std::make_shared<game::MapGeometry>();
  g->extent = farm.edge;
  // Corners run around the rectangle in order, so the list is a closed outline without crossing
  // edges.
  auto box = [](const Rect& r) {
    return std::vector<glm::vec2>{
        {r.x.from, r.z.from}, {r.x.to, r.z.from}, {r.x.to, r.z.to}, {r.x.from, r.z.to}};
  };
  const glm::vec4 water{0.25f, 0.55f, 0.95f, 1.0f};
  for (const auto& f : farm.fields)
    g->ground.push_back({box(f.area), f.crop == "meadow" ? glm::vec4(0.36f, 0.62f, 0.28f, 1)
                                                         : glm::vec4(0.78f, 0.66f, 0.34f, 1)});
  for (const auto& p : farm.pads)
    if (p.surface != "none") g->ground.push_back({box(p.area), {0.62f, 0.60f, 0.56f, 1}});
  if (farm.river.present) g->ground.push_back({box({farm.river.x, farm.river.z}), water});
  // Bridges are added after the river, so a list drawn in order shows them on top of the water.
  for (const auto& b : farm.bridges)
    g->ground.push_back({box({b.x, b.z}), {0.55f, 0.4f, 0.25f, 1}});
  for (const auto& p : farm.ponds) g->ponds.push_back({p.at, p.radius, water});
  for (const auto& r : farm.roads) {
    game::MapGeometry::Line l;
    l.points = r.points;
    // A closed road repeats its first point, so A, B, C becomes A, B, C, A. The empty check is
    // needed because front() on an empty vector is undefined.
    if (r.closed && !r.points.empty()) l.points.push_back(r.points.front());
    l.width = r.width;
    l.colour = r.asphalt ? glm::vec4(0.22f, 0.23f, 0.26f, 1) : glm::vec4(0.66f, 0.5f, 0.32f, 1);
    g->roads.push_back(std::move(l));
  }
  for (const auto& b : farm.buildings) {
    // Turned by its yaw about the up axis: local +X goes to (cos, -sin), +Z to (sin, cos).
    const float a = glm::radians(b.yaw), c = std::cos(a), s = std::sin(a);
    // Half extents along the turned axes give the four corners. A building 10 wide in x and 4 deep
    // in z with a yaw of 90 has ax = (0, -1) and az = (1, 0), so it covers 4 in x and 10 in z on
    // the map.
    const glm::vec2 ax{c, -s}, az{s, c};
    const glm::vec2 hx = ax * (b.size.x * 0.5f), hz = az * (b.size.z * 0.5f);
    g->buildings.push_back({{b.at - hx - hz, b.at + hx - hz, b.at + hx + hz, b.at - hx + hz},
                            b.hasRoof ? b.roof : glm::vec4(0.7f, 0.25f, 0.2f, 1)});
  }
  return g;
}

}  // namespace

std::shared_ptr<const game::MapGeometry> buildMinimap(
    eng::GameObject& zone, const std::shared_ptr<game::UIControler>& hud) {
  auto plan = farmPlan(loadFarmData(assetPath("levels/farm.json"), "levels/farm.json"));
  // A tap pauses the level as its pause button does and opens the full map on the pause panel.
  GO mini = panel(zone, "Minimap", {{-160, 373}, {280, 280}, anchor::topRight},
                  {0.42f, 0.74f, 0.30f, 0.9f}, 28.0f, true);
  auto map = mini->AddComponent<game::Minimap>();
  map->shapes = mini->AddComponent<game::VectorShapes>();
  map->geometry = plan;
  // The listener locks this on each tap. If the HUD or its pause panel is gone, it logs an error
  // and returns before anything is paused.
  eng::Ref<game::UIControler> hudRef(hud);
  mini->AddComponent<eng::Button>()->addListener([hudRef] {
    auto h = hudRef.lock();
    auto pause = h ? h->game_pause_Panel.lock() : nullptr;
    if (!pause) {
      eng::Log::error("Minimap: the level has no pause panel to open the full map on");
      return;
    }
    // Pause_Button is called only when the panel is not yet showing, so a tap never triggers it a
    // second time.
    if (!pause->activeSelf()) h->Pause_Button();
    // By name, wherever the panel's layout puts it.
    GO full;
    // The first object with the name wins. The callback gets a plain reference, so
    // shared_from_this() supplies the pointer kept after the walk.
    pause->forEachInTree([&](eng::GameObject& g) {
      if (!full && g.name() == "FullMap") full = g.shared_from_this();
    });
    if (full)
      full->SetActive(true);
    else
      eng::Log::error("Minimap: no FullMap on '" + pause->path() + "'");
  });
  return plan;
}

void buildFullMap(eng::GameObject& pauseZone, eng::GameObject& pauseCard,
                  std::shared_ptr<const game::MapGeometry> plan) {
  // The whole zone, so it covers the card and its ribbon at every screen shape; its parts
  // fit the smallest zone, about 790 x 900.
  GO full = fill(pauseZone, "FullMap", false);
  auto back = full->AddComponent<eng::Image>();
  back->color = colour::cream;
  back->cornerRadius = 48.0f;
  back->raycastTarget = true;
  // Both listeners below lock this on each click, so a click does nothing once the panel is gone.
  eng::Ref<eng::GameObject> ref = full;
  button(pauseCard, "Map_Button", {{0, 300}, {280, 120}}, {"MAP", "pin", colour::blue, 44.0f},
         [ref] {
           if (auto f = ref.lock()) f->SetActive(true);
         });
  // The parts are laid out around the centre: the bottom row spans -360 to 360, the title starts
  // at -425 and the buttons end at 415, which stays inside 790 x 900. The map view, -330 to 270,
  // lies between title and row.
  label(*full, "FullMapTitle", "FARM MAP", {{0, -385}, {400, 80}}, 52.0f, colour::dark);
  GO view = panel(*full, "FullMapView", {{0, -30}, {600, 600}}, {0.42f, 0.74f, 0.30f, 1.0f}, 24.0f);
  auto map = view->AddComponent<game::Minimap>();
  map->shapes = view->AddComponent<game::VectorShapes>();
  map->geometry = std::move(plan);
  map->follow = false;
  icon(*full, "FullMapNextIcon", "pin", {{-330, 355}, {60, 60}}, colour::yellow);
  label(*full, "FullMapNext", "NEXT", {{-240, 355}, {120, 60}}, 36.0f, colour::dark);
  icon(*full, "FullMapTruckIcon", "truck", {{-140, 355}, {60, 60}}, colour::blue);
  label(*full, "FullMapYou", "YOU", {{-55, 355}, {110, 60}}, 36.0f, colour::dark);
  button(*full, "FullMapBack", {{230, 355}, {260, 120}}, {"BACK", "back", colour::orange, 44.0f},
         [ref] {
           if (auto f = ref.lock()) f->SetActive(false);
         });
}

}  // namespace scenes::gp
