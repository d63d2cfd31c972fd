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
