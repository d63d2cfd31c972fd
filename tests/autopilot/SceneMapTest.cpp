#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/SceneVocabulary.h"
#include "tools/autopilot/SceneMap.h"

namespace aptest {
namespace {

using GO = std::shared_ptr<eng::GameObject>;

GO box(eng::Scene& s, const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false,
       const std::string& tag = "Untagged", float pitchDegrees = 0.0f) {
  GO o = s.CreateObject(name);
  o->setTag(tag);
  o->transform().setPosition(at);
  o->transform().setRotation(eng::eulerDegrees({pitchDegrees, 0.0f, 0.0f}));
  auto c = o->AddComponent<eng::BoxCollider>();
  c->setSize(size);
  c->setIsTrigger(trigger);
  return o;
}

// A map of the middle of the 60 m square of ground every case stands on.
autopilot::MapRequest middleOfTheGround() {
  autopilot::MapRequest q;
  q.min = {-25, -25};
  q.max = {25, 25};
  q.cell = 0.5f;
  return q;
}

struct MapCase {
  const char* what;
  std::function<void(eng::Scene&)> build;
  glm::vec2 probe;  // world X, Z
  bool blocked;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.what; }
class SceneMapTest : public testing::TestWithParam<MapCase> {};

// Every case stands on a 60 m square of ground with its top at height 0.
TEST_P(SceneMapTest, SeesWhatBlocksTheWay) {
  const MapCase& c = GetParam();
  eng::Log::setEcho(false);
  eng::Runtime rt;
  GO agent;
  rt.scenes().setBuildList({{"gp", [&](eng::Scene& s) {
                               box(s, "Ground", {0, -1, 0}, {60, 2, 60});
                               agent = box(s, "Agent", {-20, 1, -20}, {2, 2, 5});
                               agent->AddComponent<eng::Rigidbody>();
                               c.build(s);
                             }}});
  rt.scenes().loadNow(0);
  rt.frame(0.02);
  autopilot::MapRequest q = middleOfTheGround();
  q.agent = agent.get();
  q.headroom = 3.5f;
  q.avoidTags = {game::tags::menstop};
  const autopilot::NavGrid g = autopilot::buildNavGrid({&rt.scenes().activeScene()}, q);
  EXPECT_EQ(g.blocked(g.cellOf(c.probe)), c.blocked) << c.what;
}

const MapCase kCases[] = {
    {"open ground", [](eng::Scene&) {}, {5, 5}, false},
    {"the agent itself", [](eng::Scene&) {}, {-20, -20}, false},
    {"a thin fence",
     [](eng::Scene& s) {
       box(s, "Fence", {0, 1, 0}, {20, 2, 0.1f});
     },
     {3, 0.02f},
     true},
    {"a curb low enough to drive over",
     [](eng::Scene& s) {
       box(s, "Curb", {0, 0.1f, 0}, {20, 0.2f, 0.3f});
     },
     {3, 0},
     false},
    {"a gate's crossbar overhead",
     [](eng::Scene& s) {
       box(s, "Crossbar", {0, 5, 0}, {8, 0.5f, 1});
     },
     {0, 0},
     false},
    {"a house",
     [](eng::Scene& s) {
       box(s, "House", {0, 3, 0}, {8, 6, 10});
     },
     {1, 1},
     true},
    {"a tree",
     [](eng::Scene& s) {
       GO t = s.CreateObject("Tree");
       t->transform().setPosition({4, 1.2f, 4});
       t->AddComponent<eng::SphereCollider>()->setRadius(1.2f);
     },
     {4.5f, 4.5f},
     true},
    {"a ramp up onto a deck",
     [](eng::Scene& s) {
       box(s, "Ramp", {0, 0.6f, 0}, {6, 0.3f, 12}, false, "Untagged", -10.0f);
     },
     {0, 2},
     false},
    {"a pond",
     [](eng::Scene& s) {
       box(s, "Pond", {0, 0, 0}, {10, 1, 10}, true, "water");
     },
     {2, 2},
     true},
    {"a bridge over the pond",
     [](eng::Scene& s) {
       box(s, "Pond", {0, 0, 0}, {10, 1, 10}, true, "water");
       box(s, "Deck", {0, 1.2f, 0}, {6, 0.3f, 30});
     },
     {0, 2},
     false},
    {"solid water",
     [](eng::Scene& s) {
       box(s, "River", {0, -0.2f, 0}, {40, 0.4f, 8}, false, "water");
     },
     {0, 1},
     true},
    {"a volume to keep out of",
     [](eng::Scene& s) {
       box(s, "Stop", {0, 1, 0}, {2, 2, 2}, true, game::tags::menstop);
     },
     {0, 0},
     true},
    {"any other volume",
     [](eng::Scene& s) {
       box(s, "Gate", {0, 1, 0}, {8, 4, 2}, true, "CheckPoint");
     },
     {0, 0},
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SceneMapTest, testing::ValuesIn(kCases));

// A map draws each footprint row by row, cut to its own edges: two maps on the same lattice,
// one cutting through the things the other holds whole, must agree on every cell they share
// (the finish pass judges steps and clearance from what lies inside, so a shared cell on the
// smaller map's border may differ in that alone).
TEST(SceneMapCut, MapsCutDifferentlyAgreeWhereTheyOverlap) {
  eng::Log::setEcho(false);
  eng::Runtime rt;
  rt.scenes().setBuildList(
      {{"gp", [&](eng::Scene& s) {
          box(s, "Ground", {0, -1, 0}, {60, 2, 60});
          box(s, "Platform", {-11, 0.15f, 4}, {9, 0.3f, 7});
          box(s, "Plank", {-2.75f, 0.1f, 3}, {0.4f, 0.2f, 5});
          box(s, "Ramp", {17, 0.6f, -8}, {6, 0.3f, 12}, false, "Untagged", -10.0f);
          box(s, "Fence", {0.25f, 1, 7}, {30, 2, 0.1f});
          GO wall = box(s, "Wall", {6, 1.5f, -19}, {14, 3, 0.6f});
          wall->transform().setRotation(eng::eulerDegrees({0, 35, 0}));
          box(s, "Pond", {-12, 0, -15}, {10, 1, 8}, true, "water");
          GO tree = s.CreateObject("Tree");
          tree->transform().setPosition({18, 1.2f, 2});
          tree->AddComponent<eng::SphereCollider>()->setRadius(1.6f);
        }}});
  rt.scenes().loadNow(0);
  rt.frame(0.02);
  autopilot::MapRequest whole = middleOfTheGround();
  autopilot::MapRequest cut = whole;
  cut.min = {-12.0f, -20.0f};
  cut.max = {18.0f, 7.0f};
  const autopilot::NavGrid big = autopilot::buildNavGrid({&rt.scenes().activeScene()}, whole);
  const autopilot::NavGrid small = autopilot::buildNavGrid({&rt.scenes().activeScene()}, cut);
  const glm::ivec2 shift = big.cellOf(small.centre({0, 0}));
  int blocked = 0, differ = 0;
  for (int y = 1; y + 1 < small.height(); ++y) {
    for (int x = 1; x + 1 < small.width(); ++x) {
      const glm::ivec2 c{x, y};
      ASSERT_EQ(big.centre(c + shift), small.centre(c));
      blocked += small.blocked(c);
      differ +=
          small.ground(c) != big.ground(c + shift) || small.blocked(c) != big.blocked(c + shift);
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(blocked, 200);  // the cut does go through things

  // West of the ramp, the surface is the platform's top, or the plank's one cell wide, exactly
  // on the cells whose centres lie within their bounds, on the map that holds the platform
  // whole and on the one that cuts it.
  for (const autopilot::NavGrid* g : {&big, &small}) {
    int wrong = 0;
    for (int y = 0; y < g->height(); ++y) {
      for (int x = 0; x < g->width(); ++x) {
        const glm::vec2 at = g->centre({x, y});
        if (at.x > 0.0f) continue;
        const bool onPlatform = at.x >= -15.5f && at.x <= -6.5f && at.y >= 0.5f && at.y <= 7.5f;
        const bool onPlank = at.x >= -2.95f && at.x <= -2.55f && at.y >= 0.5f && at.y <= 5.5f;
        wrong += g->ground({x, y}) != (onPlatform ? 0.3f : onPlank ? 0.2f : 0.0f);
      }
    }
    EXPECT_EQ(wrong, 0) << (g == &big ? "whole" : "cut");
  }
}

// A map kept between plans reads again only what moved, so after each change it must match a
// map made from nothing: a gate whose parent swings, a box grown in place, one removed.
TEST(SceneMapCache, MatchesAFreshMapAfterEveryChange) {
  eng::Log::setEcho(false);
  eng::Runtime rt;
  GO gate, crate, post;
  rt.scenes().setBuildList({{"gp", [&](eng::Scene& s) {
                               box(s, "Ground", {0, -1, 0}, {60, 2, 60});
                               gate = s.CreateObject("GateRoot");
                               GO bar = box(s, "Bar", {0, 0, 0}, {6, 2, 0.3f});
                               bar->SetParent(gate.get(), false);
                               bar->transform().setLocalPosition({3, 1, 0});
                               crate = box(s, "Crate", {-10, 1, 10}, {1, 2, 1});
                               post = box(s, "Post", {10, 1, -10}, {1, 2, 1});
                             }}});
  rt.scenes().loadNow(0);
  rt.frame(0.02);
  autopilot::MapRequest q = middleOfTheGround();
  autopilot::ShapeCache cache;
  auto colliders = [&] {
    std::vector<eng::Collider*> out;
    for (const auto& c : autopilot::allColliders({&rt.scenes().activeScene()}))
      out.push_back(c.get());
    return out;
  };
  auto same = [&](const char* after) {
    const autopilot::NavGrid kept = autopilot::buildNavGrid(colliders(), q, cache);
    const autopilot::NavGrid fresh = autopilot::buildNavGrid(colliders(), q);
    int differ = 0;
    for (int y = 0; y < fresh.height(); ++y)
      for (int x = 0; x < fresh.width(); ++x)
        differ += kept.blocked({x, y}) != fresh.blocked({x, y}) ||
                  kept.ground({x, y}) != fresh.ground({x, y});
    EXPECT_EQ(differ, 0) << after;
    return kept;
  };
  const autopilot::NavGrid before = same("the first look");
  EXPECT_TRUE(before.blocked(before.cellOf({3, 0})));
  EXPECT_TRUE(before.blocked(before.cellOf({10, -10})));

  gate->transform().setRotation(eng::eulerDegrees({0.0f, 90.0f, 0.0f}));
  const autopilot::NavGrid swung = same("the gate swung open");
  EXPECT_FALSE(swung.blocked(swung.cellOf({3, 0})));
  EXPECT_TRUE(swung.blocked(swung.cellOf({0, -3})));

  crate->GetComponent<eng::BoxCollider>()->setSize({6, 4, 6});
  const autopilot::NavGrid grown = same("the crate grew");
  EXPECT_TRUE(grown.blocked(grown.cellOf({-12, 12})));

  post->Destroy();
  rt.frame(0.02);
  const autopilot::NavGrid gone = same("the post was removed");
  EXPECT_FALSE(gone.blocked(gone.cellOf({10, -10})));
}

}  // namespace
}  // namespace aptest
