// The level countdown: its budget per mode and level, the minute roll-over, the moment time
// runs out, and what it does behind the time-over panel and while paused.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace hudtest {
namespace {

struct BudgetCase {
  int mode;
  int level;
  const char* shown;  // before any time passes
};

class TimerBudget : public HudTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(TimerBudget, StartsAtTheLevelsBudget) {
  const auto& c = GetParam();
  startLevel(c.mode, c.level);
  EXPECT_EQ(s.timerText->text, c.shown);
  // A level with no budget has run out before the player could move.
  const bool none = std::string(c.shown) == "00 : 00";
  EXPECT_EQ(s.timeOverPanel->activeSelf(), none);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimerBudget,
    ::testing::Values(
        BudgetCase{1, 0, "17 : 58"}, BudgetCase{1, 1, "18 : 58"}, BudgetCase{1, 2, "18 : 59"},
        BudgetCase{1, 3, "18 : 50"}, BudgetCase{1, 4, "18 : 50"}, BudgetCase{1, 5, "18 : 59"},
        BudgetCase{1, 6, "18 : 58"}, BudgetCase{1, 7, "18 : 50"}, BudgetCase{1, 8, "18 : 59"},
        BudgetCase{1, 9, "18 : 55"}, BudgetCase{2, 0, "18 : 58"}, BudgetCase{2, 1, "18 : 50"},
        BudgetCase{2, 2, "18 : 59"}, BudgetCase{2, 3, "18 : 59"}, BudgetCase{2, 4, "18 : 50"},
        // no entry: another mode, a level past the mode's rows, stray values
        BudgetCase{0, 0, "00 : 00"}, BudgetCase{2, 5, "00 : 00"}, BudgetCase{1, 10, "00 : 00"},
        BudgetCase{1, -1, "00 : 00"}, BudgetCase{3, 2, "00 : 00"}));

// Frames of a quarter second are exact in binary, so every step below is deterministic.
constexpr double kStep = 0.25;

TEST_F(HudTest, MinuteRollsOverBelowOneSecondAndNeverShowsZeroSecondsEarly) {
  startLevel(1, 0);  // 17 : 58
  std::vector<std::string> shown;
  for (int i = 0; i < 240; ++i) {
    rt.frame(kStep);
    if (shown.empty() || shown.back() != s.timerText->text) shown.push_back(s.timerText->text);
  }
  // 57.25 s in: the seconds fall to 0.75 and the display jumps from 01 to 16 : 59.
  const auto at = std::find(shown.begin(), shown.end(), "17 : 01");
  ASSERT_NE(at, shown.end());
  ASSERT_NE(at + 1, shown.end());
  EXPECT_EQ(*(at + 1), "16 : 59");
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "17 : 00"), 0);
  EXPECT_FALSE(s.timeOverPanel->activeSelf());
}

TEST_F(HudTest, TimeRunsOutInTheLastMinutesLastSecondAndKeepsAskingWhileStopped) {
  startLevel(1, 0);
  // 17 : 58 lasts 57 s in its first minute and 58 s in each of the 17 after it, to within
  // one frame: 229 frames to the first roll-over, 233 for each later minute.
  const int expected = 229 + 17 * 233;
  for (int i = 1; i < expected; ++i) rt.frame(kStep);
  EXPECT_FALSE(s.timeOverPanel->activeSelf());
  EXPECT_EQ(s.timerText->text, "00 : 01");

  rt.frame(kStep);
  EXPECT_TRUE(s.timeOverPanel->activeSelf());
  EXPECT_EQ(s.timerText->text, "00 : 00");
  EXPECT_EQ(eng::Time::timeScale(), 0.0);
  EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);
  EXPECT_EQ(s.cashTime->text, "0");
  EXPECT_EQ(s.timeOver->text, "17:27");  // 1047.5 s of game time

  // Stopped behind the panel, the count asks again every frame: a closed panel re-opens,
  // but the mute and the interstitial happened once.
  eng::Audio::setMasterVolume(1.0f);
  s.timeOverPanel->SetActive(false);
  rt.frame(kStep);
  EXPECT_TRUE(s.timeOverPanel->activeSelf());
  EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);
  EXPECT_EQ(ads->count("Show_Interstitial(true)"), 1);
  EXPECT_EQ(s.timerText->text, "00 : 00");
}

TEST_F(HudTest, CountdownStandsStillWhilePausedAndGoesOnAfterResume) {
  startLevel(2, 1);  // 18 : 50
  for (int i = 0; i < 20; ++i) rt.frame(kStep);
  EXPECT_EQ(s.timerText->text, "18 : 45");
  s.hud->Pause_Button();
  for (int i = 0; i < 100; ++i) rt.frame(kStep);
  EXPECT_EQ(s.timerText->text, "18 : 45");
  s.hud->Resume_Button();
  for (int i = 0; i < 4; ++i) rt.frame(kStep);
  EXPECT_EQ(s.timerText->text, "18 : 44");
}

}  // namespace
}  // namespace hudtest
