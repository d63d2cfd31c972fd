// The scene holds everything the game's code looks up or indexes: tags, names, behaviours
// where they belong, and arrays of the lengths the code relies on, for four trucks.

#include <functional>

#include "GpFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/hud/UIControler.h"
#include "game/level/ArrowAnimation.h"
#include "game/level/GizmosWayPointShower.h"
#include "game/level/animal/Animalmode.h"
#include "game/level/animal/TriggerController.h"
#include "game/level/character/CameraRotationHandler.h"
#include "game/state/SceneVocabulary.h"

namespace gptest {

namespace tags = game::tags;
namespace names = game::names;
namespace len = game::lengths;

// Gives the contract tests one scene in its as-built state, and counters that walk the tree from
// the scene's roots, so a stray or duplicate object shows up as a wrong total.
class SceneContract : public GpTest {
 protected:
  void SetUp() override {
    GpTest::SetUp();
    start(0, 0, 0);  // no mode: nothing is switched on, everything is as built
  }
  void each(const std::function<void(eng::GameObject&)>& f) {
    for (auto& r : rt.scenes().activeScene().roots()) r->forEachInTree(f);
  }
  int countTag(const std::string& tag) {
    int n = 0;
    each([&](eng::GameObject& g) { n += g.CompareTag(tag) ? 1 : 0; });
    return n;
  }
  // Compares the whole name, case included, so names that differ only in capitals are counted
  // apart.
  int countName(const std::string& name) {
    int n = 0;
    each([&](eng::GameObject& g) { n += g.name() == name ? 1 : 0; });
    return n;
  }
  template <class T>
  int countComponents() {
    // Counts objects that carry a T, not the components themselves: two on one object add 1.
    int n = 0;
    each([&](eng::GameObject& g) { n += g.GetComponent<T>() ? 1 : 0; });
    return n;
  }
  // Searches the whole tree at any depth, not just direct children. The walk does not stop at a
  // hit, so found is carried along to keep a later object from clearing it.
  static bool hasChild(const GO& root, const std::string& name) {
    bool found = false;
    root->forEachInTree([&](eng::GameObject& g) { found = found || g.name() == name; });
    return found;
  }
};

// Most entries need at least one holder. The drive camera and canvas must be unique, and the truck
// and park1 tags must match the number of trucks exactly, so an extra one fails as well as a
// missing one.
TEST_F(SceneContract, EveryTagAndNameOfTheVocabularyIsThere) {
  for (const char* tag : {tags::Players, tags::truck, tags::Ani, tags::MenPos, tags::NewParking,
                          tags::park1, tags::ani1park, tags::Ani3park, tags::menstop, tags::water,
                          tags::CheckPoint, tags::ani2park, tags::park2, tags::DoorEntrance})
    EXPECT_GE(countTag(tag), 1) << tag;
  for (const char* name :
       {names::Truckpos, names::Menpos, names::startpos, names::truckpos, names::ChracterCam,
        names::dummyTruck, names::Model_Trailer, names::animalmanager})
    EXPECT_GE(countName(name), 1) << name;
  EXPECT_EQ(countName(names::DriveCamera), 1);
  EXPECT_EQ(countName(names::DriveCanvas), 1);
  EXPECT_EQ(countTag(tags::truck), len::trucks);
  EXPECT_EQ(countTag(tags::park1), len::trucks);

  // Each level root holds its own markers, so the chosen level's is the one found.
  for (int l = 0; l < game::kMilkLevelCount; ++l) {
    EXPECT_TRUE(hasChild(parts.milk[l].root, names::Truckpos)) << "Milk " << l;
    // Checked both ways: level 1 must not have this marker, and every other milk level must.
    EXPECT_EQ(hasChild(parts.milk[l].root, names::Menpos), l != 1) << "Milk " << l;
  }
  for (int l = 0; l < game::kAnimalLevelCount; ++l) {
    const GO& root = parts.animal[l].root;
    EXPECT_TRUE(hasChild(root, names::startpos)) << "Animal " << l;
    // The two spellings are separate names. Levels below 4 carry truckpos and level 4 carries
    // Truckpos instead, so neither may appear where the other belongs.
    EXPECT_EQ(hasChild(root, names::truckpos), l < 4) << "Animal " << l;
    EXPECT_EQ(hasChild(root, names::Truckpos), l == 4) << "Animal " << l;
    EXPECT_EQ(parts.animal[l].first->tag(), l < 4 ? tags::ani1park : tags::Ani3park);
  }
}

// One row of the table below: which object, which of its fields, and the fewest entries it may
// have. The object is given as a function of the parts, so rows can be listed first and resolved
// in a single loop.
struct ArrayRule {
  std::string holder;  // for the message
  std::function<eng::Object*(scenes::gp::GameplayParts&)> object;
  // The member's name as text, looked up through the object's member list; a renamed member fails
  // when the test runs, not when it compiles.
  std::string field;
  size_t length;
};

// Fills a table of rules, then checks them all in one loop. A new array that the game indexes
// needs only a new row.
TEST_F(SceneContract, EveryArrayHasItsEntries) {
  const size_t T = len::trucks;
  using P = scenes::gp::GameplayParts;
  std::vector<ArrayRule> rules;
  auto lmm = [](P& p) -> eng::Object* { return p.manager.get(); };
  // These arrays need one entry per truck; the ones after them have lengths of their own.
  for (const char* f :
       {"Trucks", "dummyTrucks", "dummyDrivers", "cag", "hen", "level1AnimalDummyTruckPos",
        "level2AnimalDummyTruckPos", "level3AnimalDummyTruckPos", "level4AnimalDummyTruckPos"})
    rules.push_back({"Level_Manager_Milk", lmm, f, T});
  rules.push_back({"Level_Manager_Milk", lmm, "Levelsman", len::Levelsman});
  rules.push_back({"Level_Manager_Milk", lmm, "Levelani", len::Levelani});
  rules.push_back({"Level_Manager_Milk", lmm, "animalsSounds", len::animalsSounds});
  auto cut = [](P& p) -> eng::Object* { return p.cutScenes.get(); };
  rules.push_back({"CutSceneWork", cut, "wayPointsLevelWise", len::wayPointsLevelWise});
  rules.push_back({"CutSceneWork", cut, "camAttachTrailers", len::camAttachTrailers});
  rules.push_back({"CutSceneWork", cut, "dummyTruckMilkMode", T});
  for (size_t v = 0; v < T; ++v) {
    // v is captured by value because the function is called after this loop has ended.
    auto truck = [v](P& p) -> eng::Object* { return p.trucks[v].rules.get(); };
    const std::string who = "truck " + std::to_string(v);
    rules.push_back({who, truck, "parking2", len::parking2});
    rules.push_back({who, truck, "parking3", len::parking3});
    rules.push_back({who, truck, "dummytruck", len::truckDummytruck});
    rules.push_back({who, truck, "AniParking2", len::AniParking2});
    rules.push_back({who, truck, "driverEnterPoint", T});
  }
  rules.push_back({"Milk driver", [](P& p) -> eng::Object* { return p.driver.rules.get(); },
                   "driverEnterPoint", T});
  auto farmer = [](P& p) -> eng::Object* { return p.farmer.rules.get(); };
  rules.push_back({"farmer", farmer, "AniParking1", len::AniParking1});
  for (const char* f :
       {"driverEnterPoint", "dummytruck", "Truckcage", "horse", "cow", "goat", "sheep"})
    rules.push_back({"farmer", farmer, f, T});
  for (int l = 0; l < game::kMilkLevelCount + game::kAnimalLevelCount; ++l) {
    // One index runs over both modes, milk levels first: l equal to kMilkLevelCount is animal
    // level 0. The subtraction is reached only on the animal side, so it cannot go negative.
    auto root = [l](P& p) -> eng::Object* {
      return l < game::kMilkLevelCount ? p.milk[l].route.get()
                                       : p.animal[l - game::kMilkLevelCount].route.get();
    };
    const std::string who = "level root " + std::to_string(l);
    rules.push_back({who, root, "directionArrows", static_cast<size_t>(len::directionArrows)});
    rules.push_back({who, root, "chkPointsAndFP1", static_cast<size_t>(len::chkPointsAndFP1Min)});
    rules.push_back({who, root, "chkPointsAndFP2", static_cast<size_t>(len::chkPointsAndFP2Min)});
  }

  for (const auto& rule : rules) {
    eng::Object* o = rule.object(parts);
    // A missing object or field ends the test here, since the lines after it would use a null
    // pointer; a short array or an empty entry is reported and the loop goes on.
    ASSERT_NE(o, nullptr) << rule.holder;
    // Held in a local because m points to an entry found through it.
    auto members = o->members();
    const eng::Member* m = members.find(rule.field, false);
    // count is tested before it is called, which also rejects a field that exists but offers no
    // count.
    ASSERT_TRUE(m && m->count) << rule.holder << "." << rule.field;
    EXPECT_GE(m->count(), rule.length) << rule.holder << "." << rule.field;
    // Runs to the actual count, not the required one, so a longer array passes only if its extra
    // entries are filled too.
    for (size_t i = 0; i < m->count(); ++i)
      EXPECT_TRUE(m->element(i)) << rule.holder << "." << rule.field << "[" << i << "] is empty";
  }
}

// Checks totals over the whole scene next to checks on particular objects, so a behaviour must be
// on the right object and must not turn up on others unnoticed.
TEST_F(SceneContract, BehavioursSitWhereTheGameLooksForThem) {
  EXPECT_TRUE(parts.hud.canvas->GetComponent<game::UIControler>());
  EXPECT_EQ(countComponents<game::Level_Manager_Milk>(), 1);
  EXPECT_EQ(countComponents<game::CutSceneWork>(), 1);
  EXPECT_EQ(countComponents<game::UIControler>(), 1);
  EXPECT_EQ(countComponents<game::TimeManagment>(), 1);
  // The level rules on every carrier: the four trucks and both walkers.
  EXPECT_EQ(countComponents<game::Milk_Level_Parking>(), len::trucks + 2);
  EXPECT_EQ(parts.farmer.root->name(), names::animalmanager);
  for (const auto& t : parts.cutSceneTrucks) EXPECT_TRUE(t->GetComponent<game::WayPointHandler>());
  for (const auto& d : parts.parkedTrucks) {
    EXPECT_TRUE(d.driver->GetComponent<game::WayPointHandler>());
    EXPECT_TRUE(d.driver->GetComponent<eng::Animator>());
    // Position matters here, not just parentage: a camera placed as a later child fails.
    EXPECT_EQ(d.root->childAt(0), d.driverCam) << "the driver's camera is the first child";
  }
  EXPECT_EQ(countComponents<game::CheckPointAndArrowsControl>(),
            game::kMilkLevelCount + game::kAnimalLevelCount);
  // Three arrows for each level root, milk and animal together, so a new level must bring its own
  // three.
  EXPECT_EQ(countComponents<game::ArrowAnimation>(),
            3 * (game::kMilkLevelCount + game::kAnimalLevelCount));
  EXPECT_EQ(countComponents<game::GizmosWayPointShower>(), game::kMilkLevelCount);
  EXPECT_EQ(countComponents<game::LeftJoystickPlayerController>(), 2);
  EXPECT_EQ(countComponents<game::MouseOrbitImproved>(), 2);
  EXPECT_GE(countComponents<game::CameraRotationHandler>(), 1);
  EXPECT_EQ(countComponents<game::Animalmode>(), 1);
  EXPECT_EQ(countComponents<game::Animalmodmanagment>(), 1);
  EXPECT_GE(countComponents<game::TriggerController>(), 3);
  // Only the player trucks drive and carry the tag.
  EXPECT_EQ(countComponents<veh::VehicleController>(), len::trucks);
  // A cut-scene or parked model with this tag would also raise the total that the vocabulary test
  // compares with the number of trucks.
  for (const auto& t : parts.cutSceneTrucks) EXPECT_NE(t->tag(), tags::truck);
  for (const auto& d : parts.parkedTrucks) EXPECT_NE(d.root->tag(), tags::truck);
  // Every gate swings on its "enter" flag.
  ASSERT_FALSE(parts.farm.gates.empty());
  for (const auto& g : parts.farm.gates) {
    EXPECT_EQ(g->tag(), tags::DoorEntrance);
    EXPECT_TRUE(g->GetComponent<eng::Animator>()) << g->path();
  }
  // An empty list would let the loop below pass without checking anything, so it is ruled out
  // first.
  ASSERT_FALSE(parts.farm.water.empty());
  for (const auto& w : parts.farm.water) EXPECT_EQ(w->tag(), tags::water);
}

TEST_F(SceneContract, EveryWaypointParentHasChildren) {
  for (const auto& r : parts.cutScenes->wayPointsLevelWise) {
    // Stops the test before an empty slot is dereferenced on the next line.
    ASSERT_TRUE(r);
    EXPECT_GE(r->childCount(), static_cast<size_t>(len::waypointChildrenMin)) << r->path();
  }
  for (const auto& d : parts.parkedTrucks) {
    ASSERT_TRUE(d.walk->WayPoints);
    EXPECT_GE(d.walk->WayPoints->childCount(), static_cast<size_t>(len::waypointChildrenMin));
  }
}

// Reads start order off the order of the scene's roots, so moving the creation of one of these
// objects can fail this test even when nothing else changes.
TEST_F(SceneContract, TheHudStartsBeforeTheLevelManager) {
  // The ad objects come first and the event system right after, then the HUD, so that it has
  // the mode's environment and cameras on when the set-up looks for them; the manager is last.
  const auto& roots = rt.scenes().activeScene().roots();
  // An object that is not a root gets roots.size(), one past the last index. With 12 roots that is
  // 12, which is never less than another index, so a missing event system or canvas fails the
  // comparison where it stands on the left.
  auto index = [&](const GO& go) {
    return std::find(roots.begin(), roots.end(), go) - roots.begin();
  };
  EXPECT_EQ(roots.front()->name(), "InitializeAds");
  EXPECT_LT(index(eng::GameObject::Find("EventSystem")), index(parts.hud.canvas));
  EXPECT_LT(index(parts.hud.canvas), index(parts.managerObject));
  EXPECT_EQ(roots.back(), parts.managerObject);
}

// Both totals count objects that have the component, and the limits are exclusive: 2999 renderers
// pass, 3000 fail.
TEST_F(SceneContract, TheFarmStaysWithinItsDrawingBudget) {
  int renderers = 0, colliders = 0;
  parts.farm.root->forEachInTree([&](eng::GameObject& g) {
    renderers += g.GetComponent<eng::MeshRenderer>() ? 1 : 0;
    colliders += g.GetComponent<eng::Collider>() ? 1 : 0;
  });
  EXPECT_LT(renderers, 3000);
  EXPECT_LT(colliders, 400);
}

// The look of a level's markers (posts, banners, painted bays, the standing tanker) and of a
// truck (body, wheels, tanker, animals) waits for its root to be switched on. Switched on
// mid-game, a root must come out as it does when it is the one played or chosen: every part
// there, in the same place in the tree, each renderer live exactly where its object is shown.
class Looks : public GpTest {
 protected:
  // Mode 1 selects a milk level and any other value an animal level. The level is used as an index
  // without a range check, so callers must pass one that exists.
  static GO levelRoot(const scenes::gp::GameplayParts& p, int mode, int level) {
    return mode == 1 ? p.milk[static_cast<size_t>(level)].root
                     : p.animal[static_cast<size_t>(level)].root;
  }
  // Each object below the root by path, with its renderer if it has one.
  static std::vector<std::string> looks(const GO& root) {
    std::vector<std::string> out;
    // Entries keep the order of the walk, so comparing two lists catches a part that is missing,
    // added, renamed, moved to another parent or reordered among its siblings. Positions in space
    // are not part of the record.
    root->forEachInTree([&](eng::GameObject& g) {
      auto mr = g.GetComponent<eng::MeshRenderer>();
      out.push_back(g.path() + (mr ? " mesh" : ""));
      if (mr) {
        // This runs on each call, so a caller that ignores the returned list still gets the
        // renderer check.
        EXPECT_EQ(mr->isActiveAndEnabled(), g.activeInHierarchy()) << g.path();
      }
    });
    return out;
  }
  // A holder with no children means its look has not been put together yet, which two equally bare
  // lists would not reveal when compared.
  static void expectBuilt(const GO& holder) {
    EXPECT_GT(holder->childCount(), 0u) << holder->path();
  }
};

// Case{1, 3, 0} plays milk level 3 and records its tree, then plays milk level 0, switches level
// 3's root on by hand and expects the same list.
TEST_F(Looks, ALevelRootSwitchedOnLaterLooksAsTheLevelPlayed) {
  struct Case {
    int mode, level;
    int otherLevel;  // played instead, while the case's root is switched on by hand
  };
  for (const Case& c : {Case{1, 3, 0}, Case{1, 9, 1}, Case{2, 1, 0}, Case{2, 4, 2}}) {
    start(c.mode, c.level);
    const auto& route = c.mode == 1 ? parts.milk[static_cast<size_t>(c.level)].fp1
                                    : parts.animal[static_cast<size_t>(c.level)].fp1;
    for (const GO& marker : route) expectBuilt(marker);
    // Recorded as text, so it can be compared after the second start without holding on to objects
    // from the first.
    const std::vector<std::string> played = looks(levelRoot(parts, c.mode, c.level));
    start(c.mode, c.otherLevel);
    // Fetched after the second start, so that it is the root belonging to the scene now running.
    const GO root = levelRoot(parts, c.mode, c.level);
    root->SetActive(true);
    EXPECT_EQ(looks(root), played) << "mode " << c.mode << " level " << c.level;
  }
  EXPECT_TRUE(errors().empty());
}

// The pair {1, 0} starts with truck 1 chosen and records it, then starts with truck 0 and switches
// truck 1 on; {3, 2} does the same for trucks 3 and 2.
TEST_F(Looks, ATruckSwitchedOnLaterLooksAsTheTruckChosen) {
  for (const auto& [truck, other] : {std::pair{1, 0}, std::pair{3, 2}}) {
    const auto v = static_cast<size_t>(truck);
    start(2, 0, truck);
    const auto& chosen = parts.trucks[v];
    // Checked before the list is recorded, so that the reference the later look is held to is
    // known to contain built parts.
    for (const GO& part :
         {chosen.root->findChild("Body"), chosen.tanker, chosen.horse, chosen.hens})
      expectBuilt(part);
    const std::vector<std::string> played = looks(chosen.root);
    start(2, 0, other);
    // Goes through parts again instead of using chosen, which was bound before the second start.
    parts.trucks[v].root->SetActive(true);
    EXPECT_EQ(looks(parts.trucks[v].root), played) << "truck " << truck;
    // The cut-scene and parked models of a truck are only ever switched on mid-level.
    for (const GO& model : {parts.cutSceneTrucks[v], parts.parkedTrucks[v].root}) {
      model->SetActive(true);
      // The list is dropped because these models have no chosen counterpart to compare with; the
      // call is made for its renderer checks.
      looks(model);
      model->forEachInTree([](eng::GameObject& g) {
        // The walk hands out a plain reference while expectBuilt takes a shared handle, so one is
        // obtained from the object itself.
        if (g.name() == "Body") expectBuilt(g.shared_from_this());
      });
    }
  }
  EXPECT_TRUE(errors().empty());
}

}  // namespace gptest
