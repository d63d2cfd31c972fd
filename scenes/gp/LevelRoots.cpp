#include "scenes/gp/LevelRoots.h"

#include "engine/render/Camera.h"
#include "game/level/ArrowAnimation.h"
#include "game/level/GizmosWayPointShower.h"
#include "scenes/gp/Palette.h"
#include "scenes/gp/behaviours/BuildOnWake.h"
#include "scenes/gp/behaviours/LookAtTarget.h"
#include "scenes/gp/models/TruckModels.h"

namespace scenes::gp {

using eng::Mesh;

namespace {

constexpr float kTruckMarkerHeight = 0.8f;  // a truck put on a marker settles onto its wheels
constexpr float kWalkerMarkerHeight = 0.05f;
constexpr float kTankerHitch = 0.9f;
constexpr int kLevelInTruck = 1;
constexpr int kHensLevel = 4;

glm::vec3 ground(glm::vec2 at, float y = 0.0f) { return {at.x, y, at.y}; }

GO marker(eng::GameObject& root, const std::string& name, const GroundPose& p, float y) {
  return holder(root, name, ground(p.at, y), p.yaw);
}

GO arrow(eng::GameObject& root, int index, const ArrowMarker& a, bool active) {
  GO go =
      holder(root, "Arrow" + std::to_string(index), ground(a.pose.at, 0.08f), a.pose.yaw, active);
  auto mr = go->AddComponent<eng::MeshRenderer>(Mesh::Arrow, palette::arrow,
                                                eng::Material::ScrollingArrow);
  mr->size = {a.width, 1.0f, a.length};
  mr->castShadows = false;
  go->AddComponent<game::ArrowAnimation>()->thisRenderer = mr;
  return go;
}

// A checkpoint gate: the volume between two posts with a banner over the road.
GO checkpoint(eng::GameObject& root, const std::string& name, const RouteMarker& m, Builds& l) {
  GO cp = holder(root, name, ground(m.pose.at), m.pose.yaw, false);
  cp->setTag(game::tags::CheckPoint);
  triggerBox(*cp, {m.width, 5.0f, 3.0f}, {0.0f, 2.5f, 0.0f});
  buildLater(&l, cp, [width = m.width](eng::GameObject& cp) {
    const float half = width * 0.5f;
    for (float x : {-half, half}) {
      part(cp, "Post", Mesh::Cylinder, palette::checkpoint, {x, 3.0f, 0}, {0.6f, 3.0f, 0.6f});
      part(cp, "Cap", Mesh::Sphere, palette::checkpointBanner, {x, 6.2f, 0}, {0.9f, 0.9f, 0.9f});
    }
    part(cp, "Banner", Mesh::Cube, palette::checkpointBanner, {0, 5.4f, 0}, {width, 1.0f, 0.3f});
    part(cp, "BannerStripe", Mesh::Cube, palette::checkpoint, {0, 5.4f, 0},
         {width * 0.7f, 0.4f, 0.34f});
  });
  return cp;
}

// A bay: the painted box, the volume the truck must reach in its middle, and a marker
// floating over it so it can be seen from afar.
GO bay(eng::GameObject& root, const std::string& name, const char* tag, const RouteMarker& m,
       bool active, Builds& l) {
  GO b = holder(root, name, ground(m.pose.at), m.pose.yaw, active);
  b->setTag(tag);
  triggerBox(*b, {m.core.x, 3.0f, m.core.y}, {0.0f, 1.5f, 0.0f});
  buildLater(&l, b, [s = m.size, c = m.core](eng::GameObject& b) {
    auto plate = part(b, "Plate", Mesh::Cube, palette::bay, {0, 0.06f, 0}, {s.x, 0.02f, s.y});
    plate->GetComponent<eng::MeshRenderer>()->castShadows = false;
    const float t = 0.3f;
    for (float x : {-s.x * 0.5f, s.x * 0.5f})
      part(b, "LineSide", Mesh::Cube, palette::bayLine, {x, 0.08f, 0}, {t, 0.03f, s.y});
    part(b, "LineBack", Mesh::Cube, palette::bayLine, {0, 0.08f, -s.y * 0.5f}, {s.x, 0.03f, t});
    for (float x : {-c.x * 0.5f, c.x * 0.5f})
      part(b, "CoreSide", Mesh::Cube, palette::checkpointBanner, {x, 0.09f, 0},
           {0.18f, 0.03f, c.y});
    for (float z : {-c.y * 0.5f, c.y * 0.5f})
      part(b, "CoreEnd", Mesh::Cube, palette::checkpointBanner, {0, 0.09f, z}, {c.x, 0.03f, 0.18f});
    part(b, "Pointer", Mesh::Cone, palette::checkpoint, {0, 6.0f, 0}, {1.6f, 2.0f, 1.6f},
         {180, 0, 0});
    part(b, "PointerTop", Mesh::Sphere, palette::checkpointBanner, {0, 7.4f, 0},
         {1.2f, 1.2f, 1.2f});
  });
  return b;
}

// A spot on foot: a ring on the ground and a marker over it.
GO spot(eng::GameObject& root, const std::string& name, const char* tag, const RouteMarker& m,
        Builds& l) {
  GO s = holder(root, name, ground(m.pose.at), m.pose.yaw);
  s->setTag(tag);
  triggerBox(*s, {m.size.x, 3.0f, m.size.y}, {0.0f, 1.5f, 0.0f});
  buildLater(&l, s, [](eng::GameObject& s) {
    part(s, "Ring", Mesh::Ring, palette::checkpointBanner, {0, 0.1f, 0}, {3.0f, 1.0f, 3.0f});
    part(s, "Pointer", Mesh::Cone, palette::checkpoint, {0, 3.2f, 0}, {0.8f, 1.0f, 0.8f},
         {180, 0, 0});
  });
  return s;
}

// A volume beside another: same place and size, its own tag.
GO twin(eng::GameObject& root, const std::string& name, const char* tag, const RouteMarker& m) {
  GO s = holder(root, name, ground(m.pose.at), m.pose.yaw);
  s->setTag(tag);
  triggerBox(*s, {m.size.x, 3.0f, m.size.y}, {0.0f, 1.5f, 0.0f});
  return s;
}

void route(eng::GameObject& root, const std::vector<RouteMarker>& markers,
           const std::string& prefix, const char* bayTag, bool firstActive, std::vector<GO>& out,
           Builds& l) {
  for (size_t i = 0; i < markers.size(); ++i) {
    const RouteMarker& m = markers[i];
    const bool active = firstActive && i == 0;
    GO g = m.kind == RouteMarker::Kind::Bay
               ? bay(root, prefix + "Bay", bayTag, m, active, l)
               : checkpoint(root, prefix + "CheckPoint" + std::to_string(i), m, l);
    if (active) g->SetActive(true);
    out.push_back(g);
  }
}

void bindRoute(game::CheckPointAndArrowsControl& r, const std::array<GO, 3>& arrows,
               const std::vector<GO>& fp1, const std::vector<GO>& fp2) {
  r.directionArrows.assign(arrows.begin(), arrows.end());
  r.chkPointsAndFP1.assign(fp1.begin(), fp1.end());
  r.chkPointsAndFP2.assign(fp2.begin(), fp2.end());
}

}  // namespace

MilkRoot buildMilkRoot(eng::Scene& s, int level, const MilkLevel& d, eng::GameObject& cutScenes) {
  MilkRoot r;
  r.root = rootObject(s, "MilkLevel" + std::to_string(level), false);
  r.route = r.root->AddComponent<game::CheckPointAndArrowsControl>();
  Builds looks;
  r.truckpos = marker(*r.root, game::names::Truckpos, d.truckStart, kTruckMarkerHeight);
  const bool inTruck = level == kLevelInTruck;
  if (!inTruck) r.menpos = marker(*r.root, game::names::Menpos, d.walkerStart, kWalkerMarkerHeight);

  // The level that starts behind the wheel shows its first route from the start: no code
  // shows it there.
  for (int a = 0; a < 3; ++a)
    r.arrows[static_cast<size_t>(a)] =
        arrow(*r.root, a, d.arrows[static_cast<size_t>(a)], inTruck ? a == 1 : a == 0);
  route(*r.root, d.route1, "Route1", game::tags::NewParking, inTruck, r.fp1, looks);
  route(*r.root, d.route2, "Route2", game::tags::NewParking, false, r.fp2, looks);
  r.firstBay = r.fp1.back();
  // A level that ends at its first bay still needs an entry in the second list; it is never
  // shown.
  if (r.fp2.empty()) r.fp2.push_back(holder(*r.root, "NoSecondRoute", {0, 0, 0}, 0.0f, false));
  r.lastBay = d.route2.empty() ? r.firstBay : r.fp2.back();

  r.tanker = holder(*r.root, "StandingTanker", ground(d.tanker.at), d.tanker.yaw);
  solidBox(*r.tanker, {2.3f, 3.4f, 7.4f}, {0.0f, 1.7f, -4.4f});
  buildLater(&looks, r.tanker, [](eng::GameObject& tanker) {
    models::tanker(tanker, "Model", {0.0f, kTankerHitch, 0.0f}, kTankerHitch, true);
  });

  // The cut-scene route to the tanker and its camera live with the cut scenes, which stay
  // active; the route is only read, the camera is switched on by the first bay.
  r.cutRoute = holder(cutScenes, "TrailerRoute" + std::to_string(level));
  r.cutRoute->AddComponent<game::GizmosWayPointShower>();
  for (size_t i = 0; i < d.cutRoute.size(); ++i)
    holder(*r.cutRoute, "WP" + std::to_string(i), ground(d.cutRoute[i]));
  if (!d.cutRoute.empty()) {
    // Each waypoint faces the next, so the truck starts on the route already heading along it.
    for (size_t i = 0; i + 1 < d.cutRoute.size(); ++i) {
      const glm::vec2 dir = d.cutRoute[i + 1] - d.cutRoute[i];
      r.cutRoute->childAt(i)->transform().setRotation(eng::lookRotation({dir.x, 0.0f, dir.y}));
    }
  } else {
    holder(*r.cutRoute, "WP0", ground(d.tanker.at));
  }
  r.cutCamera = holder(cutScenes, "TrailerCam" + std::to_string(level), d.cutCamera, 0.0f, false);
  auto cam = r.cutCamera->AddComponent<eng::Camera>();
  cam->depth = 5;
  r.cutCamera->AddComponent<LookAtTarget>();

  bindRoute(*r.route, r.arrows, r.fp1, r.fp2);
  r.root->AddComponent<BuildOnWake>()->builds = std::move(looks);
  return r;
}

AnimalRoot buildAnimalRoot(eng::Scene& s, int level, const AnimalLevel& d) {
  AnimalRoot r;
  r.root = rootObject(s, "AnimalLevel" + std::to_string(level), false);
  r.route = r.root->AddComponent<game::CheckPointAndArrowsControl>();
  Builds looks;
  const bool hens = level == kHensLevel;
  r.startpos = marker(*r.root, game::names::startpos, d.start, kWalkerMarkerHeight);
  r.truckpos = marker(*r.root, hens ? game::names::Truckpos : game::names::truckpos, d.truck,
                      kTruckMarkerHeight);
  if (hens) {
    r.characterPos = marker(*r.root, "CharacterStart", d.start, kWalkerMarkerHeight);
  } else {
    for (size_t v = 0; v < r.parkedTruckPos.size(); ++v)
      r.parkedTruckPos[v] = marker(*r.root, "ParkedTruckPos" + std::to_string(v), d.truck, 0.0f);
  }
  for (int a = 0; a < 3; ++a)
    r.arrows[static_cast<size_t>(a)] = arrow(*r.root, a, d.arrows[static_cast<size_t>(a)], a == 0);

  // The first spot, and the stop points that share it: the farmer stops there, and (but where
  // he boards the truck himself) stands still while the driver walks.
  r.first = spot(*r.root, hens ? "BoardingSpot" : "PenSpot",
                 hens ? game::tags::Ani3park : game::tags::ani1park, d.first, looks);
  r.menstop = twin(*r.root, "MenStop", game::tags::menstop, d.first);
  if (!hens) r.park2 = twin(*r.root, "StandStill", game::tags::park2, d.first);

  route(*r.root, d.route1, "Route1", game::tags::ani2park, false, r.fp1, looks);
  r.bay = r.fp1.back();
  r.fp2.push_back(holder(*r.root, "NoSecondRoute", {0, 0, 0}, 0.0f, false));
  bindRoute(*r.route, r.arrows, r.fp1, r.fp2);
  r.root->AddComponent<BuildOnWake>()->builds = std::move(looks);
  return r;
}

}  // namespace scenes::gp
