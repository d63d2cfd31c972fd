// Every level can be finished by going through its volumes in the order it shows them.

#include "GpFixture.h"
#include "LevelWalker.h"
#include "game/state/PrefsKeys.h"

namespace gptest {

// Mode 1 is Milk and 2 is Animal; levels and trucks count from 0.
struct FlowCase {
  int mode, level, truck;
};

class LevelFlow : public GpTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(LevelFlow, CompletesThroughItsVolumesInOrder) {
  const FlowCase c = GetParam();
  start(c.mode, c.level, c.truck);
  LevelWalker walker(rt, parts, c.mode, c.level, c.truck);
  const WalkResult r = walker.play();
  EXPECT_TRUE(r.completed) << r.stuck;
  // Each test has its own empty in-memory store, so the 500 comes from this one level.
  EXPECT_EQ(prefs->getInt(game::keys::score), 500);
  for (const auto& e : errors()) ADD_FAILURE() << e;
}

// Gives 21 cases: 15 levels with truck 0, then trucks 1 to 3 on one level of each mode. The truck
// loop starts at 1 because a repeated case would repeat a test name.
std::vector<FlowCase> flowCases() {
  std::vector<FlowCase> out;
  for (int l = 0; l < 10; ++l) out.push_back({1, l, 0});
  for (int l = 0; l < 5; ++l) out.push_back({2, l, 0});
  for (int t = 1; t < 4; ++t) {
    out.push_back({1, 2, t});
    out.push_back({2, 0, t});
  }
  return out;
}

// Builds names such as "Milk2Truck1", with letters and digits only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Levels, LevelFlow, ::testing::ValuesIn(flowCases()), [](const auto& info) {
  const FlowCase& c = info.param;
  return std::string(c.mode == 1 ? "Milk" : "Animal") + std::to_string(c.level) + "Truck" +
         std::to_string(c.truck);
});

}  // namespace gptest
