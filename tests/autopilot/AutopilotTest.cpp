#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "TestFarm.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/level/character/LeftJoystickPlayerController.h"
#include "game/state/PrefsKeys.h"
#include "tools/autopilot/Autoplay.h"
#include "tools/autopilot/Controls.h"
#include "tools/autopilot/WalkPilot.h"

namespace aptest {
namespace {

using autopilot::AutoplayReport;
using autopilot::Outcome;

AutoplayReport playFarm(int mode, int level, int truck, const FarmOptions& opt = {},
                        std::shared_ptr<eng::MemoryPrefs> prefs = nullptr) {
  eng::Log::setEcho(false);
  autopilot::AutoplayOptions o;
  o.goal = {mode, level, truck};
  o.bot.narrate = std::getenv("AUTOPILOT_NARRATE") != nullptr;
  if (std::getenv("AUTOPILOT_TRACE")) o.bot.traceEvery = 0.5;
  if (!prefs) prefs = std::make_shared<eng::MemoryPrefs>();
  return autopilot::playLevel(o, prefs, {{"gp", [opt](eng::Scene& s) { buildTestFarm(s, opt); }}});
}

// The stick push comes out of the walking controller's shaping along the wanted direction.
TEST(WalkPilotTest, PushesSoTheShapedWalkGoesTheWayWanted) {
  for (int deg = 0; deg < 360; deg += 15) {
    const glm::vec2 want(std::cos(glm::radians(float(deg))), std::sin(glm::radians(float(deg))));
    const glm::vec2 push = autopilot::WalkPilot::stickFor(want);
    EXPECT_LE(glm::length(push), 1.0001f);
    const glm::vec3 walked = game::LeftJoystickPlayerController::ShapeInput(push);
    const glm::vec2 got = glm::normalize(glm::vec2(walked.x, walked.z));
    EXPECT_NEAR(glm::dot(got, want), 1.0f, 1e-4f) << deg << " degrees";
  }
}

// One level of each flow: Milk 0 (ends with the tanker on), 1 (starts in the truck),
// 2 (second route), 4 (checkpoints before the first bay), Animal 0 (cut-scene driver) and
// 4 (boards at once, hens on board).
struct Flow {
  int mode, level, truck;
};
void PrintTo(const Flow& f, std::ostream* os) {
  *os << "mode " << f.mode << " level " << f.level << " truck " << f.truck;
}
class FarmFlowTest : public testing::TestWithParam<Flow> {};

TEST_P(FarmFlowTest, PlaysTheLevelToItsCompletePanel) {
  const Flow f = GetParam();
  const AutoplayReport r = playFarm(f.mode, f.level, f.truck);
  EXPECT_TRUE(r.complete()) << r.line() << " " << r.outcome.detail;
  EXPECT_GT(r.outcome.gameTime, 8.0);  // every finish waits at least 8 s for its panel
}

INSTANTIATE_TEST_SUITE_P(Flows, FarmFlowTest,
                         testing::Values(Flow{1, 0, 0}, Flow{1, 1, 1}, Flow{1, 2, 2}, Flow{1, 4, 3},
                                         Flow{2, 0, 1}, Flow{2, 4, 2}));

TEST(AutopilotTest, ACompletedLevelPaysAndAdvancesTheStoredProgress) {
  auto prefs = std::make_shared<eng::MemoryPrefs>();
  ASSERT_TRUE(playFarm(1, 2, 0, {}, prefs).complete());
  EXPECT_EQ(prefs->getInt(game::keys::score), 500);
  EXPECT_EQ(prefs->getInt(game::keys::levelno), 3);
  EXPECT_EQ(prefs->getInt(game::keys::unlockmode1), 3);

  // The last Animal level sends the player back to its first, unlock untouched.
  const AutoplayReport last = playFarm(2, 4, 0, {}, prefs);
  ASSERT_TRUE(last.complete());
  EXPECT_EQ(last.outcome.coins, 1000);
  EXPECT_EQ(prefs->getInt(game::keys::levelno), 0);
  EXPECT_EQ(prefs->getInt(game::keys::unlockmode2), 0);
}

// Straight on from the second route's first gate would be straight into the pond.
TEST(AutopilotTest, FindsItsWayRoundThePond) {
  FarmOptions dry;
  dry.pond = false;
  FarmOptions wet;
  const AutoplayReport straight = playFarm(1, 5, 0, dry);
  const AutoplayReport round = playFarm(1, 5, 0, wet);
  ASSERT_TRUE(straight.complete());
  EXPECT_TRUE(round.complete()) << round.line();
  EXPECT_GT(round.outcome.gameTime, straight.outcome.gameTime);
}

TEST(AutopilotTest, WaterWithNoWayRoundFailsTheLevel) {
  FarmOptions flood;
  flood.pondBlocksEverything = true;
  const AutoplayReport r = playFarm(1, 5, 0, flood);
  EXPECT_FALSE(r.complete());
  EXPECT_EQ(r.outcome.reason, "water");
  EXPECT_EQ(r.exitCode(), 1);
}

// A stored mode without a countdown budget runs out of time on the first frame.
TEST(AutopilotTest, ReportsTimeOver) {
  const AutoplayReport r = playFarm(3, 0, 0);
  EXPECT_FALSE(r.complete());
  EXPECT_EQ(r.outcome.reason, "time_over");
}

TEST(AutopilotTest, GivesUpAfterAMinuteWithoutHeadway) {
  FarmOptions walled;
  walled.wallRoundFirstBay = true;
  const AutoplayReport r = playFarm(1, 2, 0, walled);
  EXPECT_FALSE(r.complete());
  EXPECT_EQ(r.outcome.reason, "stuck");
  EXPECT_NE(r.outcome.detail.find("FirstBay"), std::string::npos) << r.outcome.detail;
}

TEST(AutoplayReportTest, SaysHowItWentInOneLine) {
  AutoplayReport r;
  r.goal = {1, 2, 3};
  r.outcome.state = Outcome::State::Complete;
  r.outcome.gameTime = 143.25;
  r.outcome.coins = 500;
  r.wallTime = 0.125;
  r.simSpeed = 1146.0;
  EXPECT_EQ(r.line(),
            "autoplay: complete mode=1 level=2 truck=3 game_time=143.2 wall_time=0.125 "
            "sim_speed=1146 coins=500");
  EXPECT_EQ(r.exitCode(), 0);
  r.outcome.state = Outcome::State::Failed;
  r.outcome.reason = "time_over";
  EXPECT_EQ(r.line(),
            "autoplay: failed mode=1 level=2 truck=3 game_time=143.2 wall_time=0.125 "
            "sim_speed=1146 coins=500 reason=time_over");
  EXPECT_EQ(r.exitCode(), 1);
}

// The bot's hands are the input layer: once it lets go, nothing of it is left held.
TEST(AutopilotTest, LetsGoOfEveryInputWhenDetached) {
  eng::Log::setEcho(false);
  eng::Runtime rt;
  rt.setService<eng::Prefs>(std::make_shared<eng::MemoryPrefs>());
  rt.service<eng::Prefs>().setInt(game::keys::Mode, 1);
  eng::Audio::useNullBackend();
  rt.scenes().setBuildList({{"gp", [](eng::Scene& s) { buildTestFarm(s, {}); }}});
  rt.scenes().loadNow(0);
  autopilot::Autopilot bot;
  bot.attach(rt, {1, 0, 0});
  rt.runFor(1.0);
  EXPECT_EQ(bot.phase(), autopilot::Phase::Walking);
  EXPECT_GT(std::abs(rt.input().getAxis(autopilot::axis::kStickX)) +
                std::abs(rt.input().getAxis(autopilot::axis::kStickY)),
            0.5f);
  bot.detach();
  for (const char* a : {autopilot::axis::kStickX, autopilot::axis::kStickY,
                        autopilot::axis::kDriveVertical, autopilot::axis::kDriveHorizontal})
    EXPECT_EQ(rt.input().getAxis(a), 0.0f) << a;
  rt.scenes().unloadAll();
}

}  // namespace
}  // namespace aptest
