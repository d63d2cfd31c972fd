// What the player finds when a level opens, for every level of both modes, every truck, and
// stored values the scene has no entry for.

#include "GpFixture.h"
#include "engine/ui/Widgets.h"
#include "game/state/SceneVocabulary.h"
#include "vehicle/VehicleCamera.h"

namespace gptest {

// Mode 1 is Milk and mode 2 is Animal; level and truck are zero-based indexes into the arrays of
// parts.
struct StartCase {
  int mode, level, truck;
};

class LevelStart : public GpTest, public ::testing::WithParamInterface<StartCase> {
 protected:
  GO activeTruck() { return eng::GameObject::FindWithTag(game::tags::truck); }
  std::string text(const std::shared_ptr<eng::Text>& t) { return t ? t->text : "<none>"; }
};

TEST_P(LevelStart, OpensWithTheChosenRootTruckAndWalker) {
  const StartCase c = GetParam();
  start(c.mode, c.level, c.truck);
  frames(2);

  // One player truck, the chosen one; one level root, the chosen one.
  auto truck = activeTruck();
  ASSERT_TRUE(truck);
  EXPECT_EQ(truck, parts.trucks[c.truck].root);
  // Comparing with v == c.truck covers both sides: the chosen root must be on and the others off.
  for (int v = 0; v < game::lengths::trucks; ++v)
    EXPECT_EQ(active(parts.trucks[v].root), v == c.truck) << "truck " << v;
  // In Animal mode the mode test is false for each l, so no Milk root may be active; the Animal
  // loop mirrors this.
  for (int l = 0; l < game::kMilkLevelCount; ++l)
    EXPECT_EQ(active(parts.milk[l].root), c.mode == 1 && l == c.level) << "Milk root " << l;
  for (int l = 0; l < game::kAnimalLevelCount; ++l)
    EXPECT_EQ(active(parts.animal[l].root), c.mode == 2 && l == c.level) << "Animal root " << l;

  auto* cam = parts.driveCamera->GetComponent<veh::VehicleCamera>().get();
  if (c.mode == 1) {
    EXPECT_LT(flatDistance(pos(truck), pos(parts.milk[c.level].truckpos)), 0.5f);
    // Index 1 is the one Milk level that opens in the truck; the others open on foot, with the
    // first arrow lit and the first checkpoint still hidden.
    if (c.level == 1) {
      // Behind the wheel with the tanker on, the first checkpoint already shown.
      EXPECT_FALSE(active(parts.driver.root));
      EXPECT_TRUE(active(parts.hud.vehicleControls));
      EXPECT_TRUE(active(parts.driveCamera));
      EXPECT_EQ(cam->target(), truck.get());
      EXPECT_TRUE(active(parts.trucks[c.truck].tanker));
      EXPECT_TRUE(active(parts.milk[1].fp1[0]));
    } else {
      EXPECT_TRUE(active(parts.driver.root));
      EXPECT_LT(flatDistance(pos(parts.driver.root), pos(parts.milk[c.level].menpos)), 0.3f);
      EXPECT_FALSE(active(parts.hud.vehicleControls));
      EXPECT_TRUE(active(parts.driver.camera));
      EXPECT_TRUE(active(parts.milk[c.level].arrows[0]));
      EXPECT_FALSE(active(parts.milk[c.level].fp1[0]));
    }
    EXPECT_FALSE(active(parts.farmer.root));
  } else {
    EXPECT_FALSE(active(parts.driver.root));
    EXPECT_TRUE(active(parts.farmer.root));
    // Animal indexes 0 to 3 put the farmer and dog at the start point, with a parked truck that is
    // a separate object from the player truck of the same index. The other branch reads animal[4]
    // by a fixed index, so a further level would need a case of its own.
    if (c.level < 4) {
      EXPECT_LT(flatDistance(pos(parts.farmer.root), pos(parts.animal[c.level].startpos)), 0.3f);
      EXPECT_LT(flatDistance(pos(parts.dog), pos(parts.animal[c.level].startpos)), 0.3f);
      for (int v = 0; v < game::lengths::trucks; ++v)
        EXPECT_EQ(active(parts.parkedTrucks[v].root), v == c.truck) << "parked truck " << v;
      EXPECT_LT(
          flatDistance(pos(parts.parkedTrucks[c.truck].root), pos(parts.animal[c.level].truckpos)),
          0.3f);
    } else {
      EXPECT_LT(flatDistance(pos(parts.farmer.root), pos(parts.animal[4].characterPos)), 0.3f);
      EXPECT_LT(flatDistance(pos(truck), pos(parts.animal[4].truckpos)), 0.5f);
      EXPECT_TRUE(active(parts.trucks[c.truck].hens));
    }
  }
  // The HUD counts from one: index 9 shows as "10".
  EXPECT_EQ(text(parts.hud.hud->levelNoTxt.lock()), std::to_string(c.level + 1));
  // "18 : 58" has seven characters, with " : " at 2 to 4 and the seconds at 5 and 6. The length is
  // tested first, so short-circuiting keeps the indexing within the string.
  const std::string timer = text(parts.hud.timer->Timetext->GetComponent<eng::Text>());
  // "MM : SS", a little under 18 or 19 minutes.
  const bool countdown = timer.size() == 7 && timer[0] == '1' &&
                         (timer[1] == '7' || timer[1] == '8') && timer.substr(2, 3) == " : " &&
                         timer[5] >= '0' && timer[5] <= '5' && timer[6] >= '0' && timer[6] <= '9';
  EXPECT_TRUE(countdown) << timer;
  for (const auto& e : errors()) ADD_FAILURE() << e;
}

std::vector<StartCase> startCases() {
  std::vector<StartCase> out;
  for (int l = 0; l < game::kMilkLevelCount; ++l) out.push_back({1, l, 0});
  for (int l = 0; l < game::kAnimalLevelCount; ++l) out.push_back({2, l, 0});
  // Truck 0 is already paired with each level above, so this starts at 1; a repeated case would
  // repeat its generated name, which GoogleTest rejects. The four levels cover the different
  // openings: in the truck, on foot, beside a parked truck and with the hens loaded.
  for (int t = 1; t < game::lengths::trucks; ++t) {
    out.push_back({1, 1, t});
    out.push_back({1, 3, t});
    out.push_back({2, 2, t});
    out.push_back({2, 4, t});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStart, ::testing::ValuesIn(startCases()),
                         [](const auto& info) {
                           // Builds names such as "Milk3Truck2"; GoogleTest accepts only letters,
                           // digits and underscores here.
                           const StartCase& c = info.param;
                           return std::string(c.mode == 1 ? "Milk" : "Animal") +
                                  std::to_string(c.level) + "Truck" + std::to_string(c.truck);
                         });

// Stored values the scene has no entry for cost an error line naming the array and index;
// the scene goes on running.
struct BadValues {
  int mode, level, truck;
  const char* named;
};

// Kept apart from LevelStart because these cases must log an error, which that test would report
// as a failure.
class OutOfRange : public GpTest, public ::testing::WithParamInterface<BadValues> {};

TEST_P(OutOfRange, NamesTheArrayAndKeepsRunning) {
  const BadValues c = GetParam();
  start(c.mode, c.level, c.truck);
  frames(100);  // frames, not game time: with no budget the clock runs out and stops the world
  EXPECT_TRUE(eng::Log::contains(c.named)) << c.named;
  EXPECT_EQ(rt.scenes().activeName(), game::scene::gp);
}

INSTANTIATE_TEST_SUITE_P(Stored, OutOfRange,
                         ::testing::Values(BadValues{1, 0, 9, "Trucks[9]"},
                                           BadValues{1, 42, 0, "Levelsman[42]"},
                                           BadValues{2, 7, 0, "Levelani[7]"},
                                           BadValues{1, -1, -2, "Trucks[-2]"},
                                           BadValues{2, -3, 5, "Levelani[-3]"}));

}  // namespace gptest
