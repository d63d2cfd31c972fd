// Nothing solid stands on a level's way: every leg the level asks the player to drive (from
// the truck's start through each route marker to its bay, and on along the second route) and
// to walk (from the walker's start to the door or spot) is clear of the farm's buildings,
// fences, trees, bales and walls. Legs are tested as corridors a truck wide.

#include "GpFixture.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace gptest {

namespace {

constexpr float kTruckHalfWidth = 1.3f;
constexpr float kWalkerHalfWidth = 0.4f;
constexpr float kSampleStep = 1.0f;

struct Leg {
  glm::vec3 from, to;
  float halfWidth;
  std::string what;
};

}  // namespace

class RoutesClear : public GpTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The solid static colliders standing on the ground (the ground itself lies below it).
  std::vector<std::pair<eng::physics::Aabb, std::string>> obstacles() {
    std::vector<std::pair<eng::physics::Aabb, std::string>> out;
    for (auto& r : rt.scenes().activeScene().roots()) {
      r->forEachInTree([&](eng::GameObject& g) {
        if (!g.activeInHierarchy() || g.name() == "StandingTanker") return;
        for (auto& c : g.components()) {
          auto* col = dynamic_cast<eng::Collider*>(c.get());
          if (!col || col->isTrigger() || col->attachedRigidbody()) continue;
          const auto b = col->bounds();
          if (b.max.y <= 0.05f) continue;  // the ground
          out.push_back({b, g.path()});
        }
      });
    }
    return out;
  }

  std::vector<std::string> blocked(const Leg& leg) {
    std::vector<std::string> hits;
    const glm::vec3 d = leg.to - leg.from;
    const float len = glm::length(glm::vec2(d.x, d.z));
    const int n = std::max(1, static_cast<int>(len / kSampleStep));
    for (int i = 0; i <= n; ++i) {
      const glm::vec3 p = leg.from + d * (static_cast<float>(i) / static_cast<float>(n));
      eng::physics::Aabb box{{p.x - leg.halfWidth, 0.3f, p.z - leg.halfWidth},
                             {p.x + leg.halfWidth, 2.0f, p.z + leg.halfWidth}};
      for (const auto& [b, who] : solids_) {
        // The parked truck leaves when the player's truck takes its place.
        if (leg.halfWidth == kTruckHalfWidth && who.rfind("ParkedTruck", 0) == 0) continue;
        if (b.overlaps(box) && std::find(hits.begin(), hits.end(), who) == hits.end())
          hits.push_back(who);
      }
    }
    return hits;
  }

  std::vector<std::pair<eng::physics::Aabb, std::string>> solids_;
};

TEST_P(RoutesClear, NoSolidStandsOnTheWay) {
  const auto [mode, level] = GetParam();
  start(mode, level, 3);  // the widest truck
  solids_ = obstacles();
  std::vector<Leg> legs;
  auto chain = [&](glm::vec3 from, const std::vector<GO>& markers, const std::string& route) {
    for (const auto& m : markers) {
      if (m->name() == "NoSecondRoute") continue;
      legs.push_back({from, pos(m), kTruckHalfWidth, route + " to " + m->name()});
      from = pos(m);
    }
  };
  if (mode == 1) {
    const auto& r = parts.milk[level];
    chain(pos(r.truckpos), r.fp1, "route 1");
    chain(pos(r.firstBay), r.fp2, "route 2");
    if (r.menpos)
      legs.push_back(
          {pos(r.menpos), pos(parts.trucks[3].door), kWalkerHalfWidth, "walk to the door"});
  } else {
    const auto& r = parts.animal[level];
    chain(pos(r.truckpos), r.fp1, "route 1");
    const GO walkerStart = level < 4 ? r.startpos : r.characterPos;
    legs.push_back({pos(walkerStart), pos(r.first), kWalkerHalfWidth, "walk to the spot"});
  }
  for (const auto& leg : legs)
    for (const auto& hit : blocked(leg)) ADD_FAILURE() << leg.what << " runs into " << hit;
}

std::vector<std::pair<int, int>> allLevels() {
  std::vector<std::pair<int, int>> out;
  for (int l = 0; l < game::kMilkLevelCount; ++l) out.push_back({1, l});
  for (int l = 0; l < game::kAnimalLevelCount; ++l) out.push_back({2, l});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, RoutesClear, ::testing::ValuesIn(allLevels()),
                         [](const auto& info) {
                           return std::string(info.param.first == 1 ? "Milk" : "Animal") +
                                  std::to_string(info.param.second);
                         });

}  // namespace gptest
