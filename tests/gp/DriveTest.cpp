// Each level driven with a real truck on the real farm, through the driving axes only, gets
// to its result panel well inside its time budget and never ends in the water.

#include "GpFixture.h"
#include "RouteDriver.h"

namespace gptest {

struct DriveCase {
  int mode, level, truck;
};

class DrivenLevel : public GpTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DrivenLevel, ReachesItsEnd) {
  const DriveCase c = GetParam();
  start(c.mode, c.level, c.truck);
  const DriveResult r = driveLevel(rt, parts, c.mode, c.level, c.truck);
  EXPECT_TRUE(r.completed) << (r.failed ? "failed (water?)" : r.stuck);
  // The budget is close to 18 minutes; a level asks a few of them, cut scenes included.
  EXPECT_LT(r.gameSeconds, 6 * 60.0);
}

std::vector<DriveCase> driveCases() {
  std::vector<DriveCase> out;
  for (int l = 0; l < game::kMilkLevelCount; ++l) out.push_back({1, l, 0});
  for (int l = 0; l < game::kAnimalLevelCount; ++l) out.push_back({2, l, 0});
  out.push_back({1, 9, 3});
  out.push_back({2, 4, 3});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, DrivenLevel, ::testing::ValuesIn(driveCases()),
                         [](const auto& info) {
                           const DriveCase& c = info.param;
                           return std::string(c.mode == 1 ? "Milk" : "Animal") +
                                  std::to_string(c.level) + "Truck" + std::to_string(c.truck);
                         });

}  // namespace gptest
