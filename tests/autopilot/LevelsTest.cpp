// The autopilot plays the game's own gameplay scene: every level with every truck, each from
// a fresh install to its complete panel, with the result in the preferences store as the
// progression step leaves it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/state/Modes.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"
#include "tools/autopilot/Autoplay.h"

namespace aptest {
namespace {

struct Level {
  int mode, level, truck;
};

void PrintTo(const Level& l, std::ostream* os) {
  *os << "mode " << l.mode << " level " << l.level << " truck " << l.truck;
}

std::string name(const testing::TestParamInfo<Level>& info) {
  const Level& l = info.param;
  return std::string(l.mode == game::kMilkMode ? "Milk" : "Animal") + std::to_string(l.level) +
         "Truck" + std::to_string(l.truck);
}

class LevelsTest : public testing::TestWithParam<Level> {};

TEST_P(LevelsTest, CompletesFromAFreshInstall) {
  const Level l = GetParam();
  eng::Log::setEcho(std::getenv("AUTOPILOT_NARRATE") != nullptr);
  autopilot::AutoplayOptions o;
  o.goal = {l.mode, l.level, l.truck};
  o.bot.narrate = std::getenv("AUTOPILOT_NARRATE") != nullptr;
  if (std::getenv("AUTOPILOT_TRACE")) o.bot.traceEvery = 1.0;
  auto prefs = std::make_shared<eng::MemoryPrefs>();
  const autopilot::AutoplayReport r = autopilot::playLevel(o, prefs);
  std::printf("%s\n", r.line().c_str());
  std::printf("  load %.3f s, play speed %.0f\n", r.loadTime,
              r.wallTime > r.loadTime ? r.outcome.gameTime / (r.wallTime - r.loadTime) : 0.0);
  ASSERT_TRUE(r.complete()) << r.outcome.detail;

  const auto rules = *game::modeRules(l.mode);
  const bool last = l.level == rules.lastLevel;
  EXPECT_EQ(prefs->getInt(game::keys::score), 500);
  EXPECT_EQ(r.outcome.coins, 500);
  EXPECT_EQ(prefs->getInt(game::keys::levelno), last ? 0 : l.level + 1);
  EXPECT_EQ(prefs->getInt(rules.unlockKey), last ? 0 : l.level + 1);
}

// Every truck on every level: each one is tuned differently, and each must be able to play
// the whole game.
std::vector<Level> levels() {
  std::vector<Level> v;
  for (int t = 0; t < game::lengths::trucks; ++t) {
    for (int l = 0; l < game::kMilkLevelCount; ++l) v.push_back({game::kMilkMode, l, t});
    for (int l = 0; l < game::kAnimalLevelCount; ++l) v.push_back({game::kAnimalMode, l, t});
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Game, LevelsTest, testing::ValuesIn(levels()), name);

}  // namespace
}  // namespace aptest
