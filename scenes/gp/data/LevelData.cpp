/*
 * Turns level files or text into level layouts. Each level starts as its built-in fallback, and
 * the readers overwrite it field by field with the current value as the default, so a bad field
 * loses only itself, while a broken route or waypoint list is replaced whole. Files and text both
 * pass through readMilk or readAnimal and so obey the same rules. The route lengths are measured
 * on the finished layouts.
 */
#include "scenes/gp/data/LevelData.h"

#include <glm/geometric.hpp>

#include "engine/data/DataReader.h"
#include "game/level/Milk_Level_Parking.h"
#include "scenes/gp/data/ParsedFiles.h"

namespace scenes::gp {

namespace {

constexpr float kWorldEdge = 440.0f;  // markers stay on the farm
constexpr size_t kMaxMarkers = 40;
constexpr size_t kMaxWaypoints = 40;
constexpr int kLevelInTruck = 1;  // Milk level 1 starts behind the wheel, tanker on

// The limit holds for each coordinate by itself: (440, 440) passes, while (441, 0) is reported and
// both coordinates are replaced by the fallback.
glm::vec2 readAt(const eng::DataNode& n, glm::vec2 fallback) {
  const glm::vec2 v = n.vec2(fallback);
  if (std::abs(v.x) > kWorldEdge || std::abs(v.y) > kWorldEdge) {
    n.error("lies off the farm (each coordinate must stay within " +
            std::to_string(static_cast<int>(kWorldEdge)) + ")");
    return fallback;
  }
  return v;
}

// Position and yaw fall back separately, so a bad position does not discard a good yaw.
GroundPose readPose(const eng::DataNode& n, const GroundPose& fallback) {
  if (!n.requireObject()) return fallback;
  GroundPose p;
  p.at = readAt(n["at"], fallback.at);
  p.yaw = n["yaw"].numberOr(fallback.yaw, -360.0f, 360.0f);
  return p;
}

std::array<ArrowMarker, 3> readArrows(const eng::DataNode& n,
                                      const std::array<ArrowMarker, 3>& fallback) {
  // Any count other than three keeps all three fallback arrows; with three, an entry that is not
  // an object keeps only its own fallback.
  if (!n.requireArray(3, 3)) return fallback;
  std::array<ArrowMarker, 3> out = fallback;
  for (size_t i = 0; i < 3; ++i) {
    const eng::DataNode a = n[i];
    if (!a.requireObject()) continue;
    out[i].pose.at = readAt(a["at"], fallback[i].pose.at);
    out[i].pose.yaw = a["yaw"].number(fallback[i].pose.yaw, -360.0f, 360.0f);
    out[i].length = a["length"].numberOr(fallback[i].length, 2.0f, 60.0f);
    out[i].width = a["width"].numberOr(fallback[i].width, 1.0f, 10.0f);
  }
  return out;
}

// One route entry: {"checkpoint": [x, z], "yaw": d, "width": w} or
// {"bay": [x, z], "yaw": d, "size": [w, l], "core": [w, l]}. False when unusable.
[[nodiscard]] bool readMarker(const eng::DataNode& n, RouteMarker& m) {
  if (!n.requireObject()) return false;
  const bool checkpoint = n["checkpoint"].present();
  const bool bay = n["bay"].present();
  // Equal flags mean that both keys are there or neither is, so one test catches both mistakes.
  if (checkpoint == bay) {
    n.error("needs exactly one of \"checkpoint\" or \"bay\" (its position)");
    return false;
  }
  m.kind = bay ? RouteMarker::Kind::Bay : RouteMarker::Kind::Checkpoint;
  const eng::DataNode at = bay ? n["bay"] : n["checkpoint"];
  // The huge default marks an unreadable position. It is tested before the farm limit, so that
  // such an entry is not also reported as lying off the farm.
  const glm::vec2 v = at.vec2({1e9f, 1e9f});
  if (v.x > 1e8f) return false;
  if (std::abs(v.x) > kWorldEdge || std::abs(v.y) > kWorldEdge) {
    at.error("lies off the farm");
    return false;
  }
  m.pose.at = v;
  m.pose.yaw = n["yaw"].number(0.0f, -360.0f, 360.0f);
  if (bay) {
    m.size = n["size"].vec2Or(m.size);
    // One side out of range resets both: 25 x 10 becomes the default 7 x 14, not 7 x 10.
    if (m.size.x < 3.0f || m.size.x > 20.0f || m.size.y < 5.0f || m.size.y > 30.0f) {
      n["size"].error("a bay is 3 to 20 wide and 5 to 30 long");
      m.size = RouteMarker{}.size;
    }
    m.core = n["core"].vec2Or(m.core);
    // The core is checked against the size settled above, so the size has to be read first. The
    // default core of 3 x 5 is also the smallest bay accepted, so it fits whatever size got
    // through.
    if (m.core.x < 1.0f || m.core.y < 1.0f || m.core.x > m.size.x || m.core.y > m.size.y) {
      n["core"].error("the volume must be at least 1 x 1 and fit inside the bay's size");
      m.core = glm::min(RouteMarker{}.core, m.size);
    }
  } else {
    m.width = n["width"].numberOr(m.width, 6.0f, 30.0f);
  }
  return true;
}

// A route: checkpoints in driving order, and last its bay. A route that breaks this keeps
// `fallback`. `checkpointsAllowed` false: only the bay may stand in it.
std::vector<RouteMarker> readRoute(const eng::DataNode& n, const std::vector<RouteMarker>& fallback,
                                   bool checkpointsAllowed, const std::string& why) {
  if (!n.requireArray(1, kMaxMarkers)) return fallback;
  std::vector<RouteMarker> route;
  for (size_t i = 0; i < n.size(); ++i) {
    RouteMarker m;
    // One unusable marker gives up the whole route, since leaving it out would change the path. A
    // bad bay size or core does not count as unusable; readMarker repairs those itself.
    if (!readMarker(n[i], m)) return fallback;
    const bool last = i + 1 == n.size();
    if (last && m.kind != RouteMarker::Kind::Bay) {
      n[i].error("the last marker of a route must be its bay");
      return fallback;
    }
    if (!last && m.kind == RouteMarker::Kind::Bay) {
      n[i].error("only the last marker of a route may be a bay");
      return fallback;
    }
    route.push_back(m);
  }
  // Done after the order checks, so the one marker kept is certain to be the bay: two checkpoints
  // and a bay shrink to the bay alone.
  if (!checkpointsAllowed && route.size() > 1) {
    n.error("holds checkpoints before its bay, but " + why + "; the checkpoints are left out");
    route.erase(route.begin(), route.end() - 1);
  }
  return route;
}

std::vector<glm::vec2> readWaypoints(const eng::DataNode& n,
                                     const std::vector<glm::vec2>& fallback) {
  if (!n.requireArray(1, kMaxWaypoints)) return fallback;
  std::vector<glm::vec2> out;
  for (size_t i = 0; i < n.size(); ++i) {
    // Accepted coordinates never exceed 440, so a value above 1e8 can only be this marker for a
    // bad point. One such point discards the whole list.
    const glm::vec2 v = readAt(n[i], {1e9f, 1e9f});
    if (v.x > 1e8f) return fallback;
    out.push_back(v);
  }
  return out;
}

// Both the reader and the fallback layout ask here, so they agree on which levels have a second
// route.
bool hasSecondRoute(int level) { return level >= 2; }

// Leaves `fromFile` false when the data did not load or its root is not an object. A file with
// some bad fields still counts as read, even where fallback values remain.
MilkLevel readMilk(int level, eng::DataReader& r) {
  MilkLevel l = fallbackMilkLevel(level);
  if (!r.loaded()) return l;
  const eng::DataNode root = r.root();
  if (!root.requireObject()) return l;
  l.fromFile = true;
  l.title = root["title"].textOr(l.title);
  l.truckStart = readPose(root["truckStart"], l.truckStart);
  // The level that starts in the truck does not read this entry, so its walkerStart stays the
  // fallback's.
  if (level != kLevelInTruck) l.walkerStart = readPose(root["walkerStart"], l.walkerStart);
  l.arrows = readArrows(root["arrows"], l.arrows);

  // Before the tanker is on, a checkpoint advances the first list only in the levels that
  // start there (the others advance the second list), and in the level that starts in the truck.
  const bool checkpointsFirst =
      level == kLevelInTruck || game::Milk_Level_Parking::isCheckpointFirstLevel(level);
  l.route1 = readRoute(root["route1"], l.route1, checkpointsFirst,
                       "in this level a checkpoint before the first bay advances the second route");
  if (hasSecondRoute(level)) {
    l.route2 = readRoute(root["route2"], l.route2, true, "");
  } else if (root["route2"].present() && root["route2"].size() > 0) {
    root["route2"].error("this level ends at its first bay and has no second route; ignored");
  }
  // The level that starts in the truck takes a tanker position only if one is given and reads no
  // cut scene; its cutRoute and cutCamera keep their fallback values.
  if (level != kLevelInTruck) {
    l.tanker = readPose(root["tanker"], l.tanker);
    const eng::DataNode cut = root["cutScene"];
    if (cut.requireObject()) {
      l.cutRoute = readWaypoints(cut["route"], l.cutRoute);
      l.cutCamera = cut["camera"].vec3(l.cutCamera);
    }
  } else if (root["tanker"].present()) {
    l.tanker = readPose(root["tanker"], l.tanker);
  }
  return l;
}

// Works like readMilk, but its single route may hold checkpoints in any level.
AnimalLevel readAnimal(int level, eng::DataReader& r) {
  AnimalLevel l = fallbackAnimalLevel(level);
  if (!r.loaded()) return l;
  const eng::DataNode root = r.root();
  if (!root.requireObject()) return l;
  l.fromFile = true;
  l.title = root["title"].textOr(l.title);
  l.start = readPose(root["start"], l.start);
  l.truck = readPose(root["truck"], l.truck);
  const eng::DataNode first = root["first"];
  if (first.requireObject()) {
    l.first.pose.at = readAt(first["at"], l.first.pose.at);
    l.first.pose.yaw = first["yaw"].numberOr(l.first.pose.yaw, -360.0f, 360.0f);
    l.first.size = first["size"].vec2Or(l.first.size);
    if (l.first.size.x < 1.0f || l.first.size.y < 1.0f || l.first.size.x > 20.0f ||
        l.first.size.y > 20.0f) {
      first["size"].error("the spot is 1 to 20 wide and long");
      // The earlier size has already been overwritten here, so a fresh fallback layout supplies it
      // again: 4 x 3.
      l.first.size = fallbackAnimalLevel(level).first.size;
    }
  }
  l.arrows = readArrows(root["arrows"], l.arrows);
  l.route1 = readRoute(root["route1"], l.route1, true, "");
  return l;
}

RouteMarker checkpointAt(glm::vec2 at, float yaw) {
  RouteMarker m;
  m.kind = RouteMarker::Kind::Checkpoint;
  m.pose = {at, yaw};
  return m;
}

RouteMarker bayAt(glm::vec2 at, float yaw) {
  RouteMarker m;
  m.kind = RouteMarker::Kind::Bay;
  m.pose = {at, yaw};
  // These repeat RouteMarker's own defaults, so a change to the defaults does not reach the
  // fallback bays.
  m.size = {7.0f, 14.0f};
  m.core = {3.0f, 5.0f};
  return m;
}

ArrowMarker arrowAt(glm::vec2 at, float yaw, float length = 10.0f) {
  ArrowMarker a;
  a.pose = {at, yaw};
  a.length = length;
  return a;
}

// Sums the straight legs from `from` through the markers in order. From (0, 0) through (3, 4) to
// (3, 10) gives 5 + 6 = 11; an empty route gives 0.
float polyline(glm::vec2 from, const std::vector<RouteMarker>& route) {
  float d = 0.0f;
  for (const auto& m : route) {
    d += glm::distance(from, m.pose.at);
    from = m.pose.at;
  }
  return d;
}

}  // namespace

std::string milkLevelFile(int level) { return "levels/milk_" + std::to_string(level) + ".json"; }
std::string animalLevelFile(int level) {
  return "levels/animal_" + std::to_string(level) + ".json";
}

// The plain fallback: from the farmyard to a dairy bay, and on to a bay back in the yard.
MilkLevel fallbackMilkLevel(int level) {
  MilkLevel l;
  l.title = "Milk run " + std::to_string(level + 1);
  l.truckStart = {{60.0f, -150.0f}, 90.0f};
  l.walkerStart = {{52.0f, -162.0f}, 60.0f};
  l.arrows = {arrowAt({56.0f, -158.0f}, 45.0f, 6.0f), arrowAt({80.0f, -150.0f}, 90.0f),
              arrowAt({150.0f, -150.0f}, 90.0f)};
  l.route1 = {bayAt({150.0f, -132.0f}, 180.0f)};
  if (hasSecondRoute(level)) {
    l.route2 = {checkpointAt({220.0f, -150.0f}, 90.0f), bayAt({70.0f, -140.0f}, 270.0f)};
  }
  l.tanker = {{150.0f, -121.0f}, 180.0f};
  // The path runs along +X at z -150, then turns towards +Z at x 150 and ends at z -134, 13 m
  // short of the tanker's position at z -121.
  l.cutRoute = {{120.0f, -150.0f}, {145.0f, -150.0f}, {150.0f, -141.0f}, {150.0f, -134.0f}};
  l.cutCamera = {172.0f, 9.0f, -156.0f};
  return l;
}

// The plain fallback: from the barn apron along the barn track to its east end.
AnimalLevel fallbackAnimalLevel(int level) {
  AnimalLevel l;
  l.title = "Animal run " + std::to_string(level + 1);
  l.start = {{-200.0f, -50.0f}, 200.0f};
  l.truck = {{-190.0f, -42.0f}, 90.0f};
  // The spot is sized by `size` although its kind is Checkpoint; readAnimal reads neither a width
  // nor a core for it.
  l.first.kind = RouteMarker::Kind::Checkpoint;
  l.first.pose = {{-205.0f, -63.0f}, 0.0f};
  l.first.size = {4.0f, 3.0f};
  l.arrows = {arrowAt({-202.0f, -56.0f}, 180.0f, 6.0f), arrowAt({-175.0f, -45.0f}, 90.0f),
              arrowAt({-150.0f, -45.0f}, 90.0f)};
  l.route1 = {checkpointAt({-100.0f, -60.0f}, 90.0f), bayAt({-30.0f, -44.0f}, 90.0f)};
  return l;
}

MilkLevel parseMilkLevel(int level, std::string_view text, const std::string& file) {
  eng::DataReader r(file);
  (void)r.parse(text);  // a reader that did not load gives the level's fallback layout
  return readMilk(level, r);
}

AnimalLevel parseAnimalLevel(int level, std::string_view text, const std::string& file) {
  eng::DataReader r(file);
  (void)r.parse(text);  // a reader that did not load gives the level's fallback layout
  return readAnimal(level, r);
}

LevelData loadLevelData(const std::string& dir) {
  // Being static, both stores keep their state from one call to the next.
  static ParsedFiles<MilkLevel> milkFiles;
  static ParsedFiles<AnimalLevel> animalFiles;
  LevelData d;
  for (int n = 0; n < game::kMilkLevelCount; ++n) {
    d.milk[static_cast<size_t>(n)] =
        milkFiles.load(dir + "/milk_" + std::to_string(n) + ".json", milkLevelFile(n),
                       [n](eng::DataReader& r) { return readMilk(n, r); });
  }
  for (int n = 0; n < game::kAnimalLevelCount; ++n) {
    d.animal[static_cast<size_t>(n)] =
        animalFiles.load(dir + "/animal_" + std::to_string(n) + ".json", animalLevelFile(n),
                         [n](eng::DataReader& r) { return readAnimal(n, r); });
  }
  return d;
}

float routeLength(const MilkLevel& l) {
  float d = polyline(l.truckStart.at, l.route1);
  // The second route is measured from the first bay, so the leg between the routes is counted. The
  // check is needed because back() on an empty vector is undefined.
  if (!l.route1.empty()) d += polyline(l.route1.back().pose.at, l.route2);
  return d;
}

// For the fallback layout the legs are about 91.8 and 71.8, together 163.6 m.
float routeLength(const AnimalLevel& l) { return polyline(l.truck.at, l.route1); }

}  // namespace scenes::gp
