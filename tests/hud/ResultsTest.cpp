// The result panels: what completion pays and stores (once per scene), the reward count and
// the stop at its end, the rate prompt, failure and time over, and the double reward.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Toast.h"
#include "game/state/PrefsKeys.h"

namespace hudtest {
namespace {

namespace keys = game::keys;

// Runs frames until the reward count has shown its last value; returns every value shown.
std::vector<std::string> countToTheEnd(eng::Runtime& rt, HudScene& s) {
  // Texts are recorded before each frame, so the first entry is what the panel shows before any
  // frame has run. The limit of 200 frames makes a count that never ends fail its test instead of
  // hanging it. The next button turning active is taken as the end of the count.
  std::vector<std::string> shown;
  for (int i = 0; i < 200 && !s.nextBtn->activeSelf(); ++i) {
    if (shown.empty() || shown.back() != s.cashCom->text) shown.push_back(s.cashCom->text);
    rt.frame(1.0 / 60.0);
  }
  // The frame that switches the button on also changes the text, and the loop exits before it can
  // record that. There is no duplicate check here: if the last value had already been up a frame
  // earlier it would appear twice, so a caller comparing the whole list also checks that the value
  // and the button arrive together.
  shown.push_back(s.cashCom->text);
  return shown;
}

// The finish can be reported more than once, so payment, level advance, unlock and interstitial
// must hang on the first call alone. Starting from 100 coins and level index 3, one completion
// gives 600 coins and index 4. A second payment would show as 1100 and a second advance as 5.
TEST_F(HudTest, CompletionPaysAndAdvancesOnceEvenWhenCalledAgain) {
  prefs->setInt(keys::score, 100);
  prefs->setInt(keys::unlockmode1, 3);
  startLevel(1, 3);
  for (int i = 0; i < 10; ++i) rt.frame(1.0 / 60.0);

  s.hud->Level_complet();
  EXPECT_EQ(prefs->getInt(keys::score), 600);
  EXPECT_EQ(prefs->getInt(keys::levelno), 4);
  EXPECT_EQ(prefs->getInt(keys::unlockmode1), 4);
  EXPECT_EQ(eng::Log::count("Working Mode1"), 1);

  // The finish reached a second time: the panel shows again, nothing is paid or skipped.
  s.completePanel->SetActive(false);
  s.hud->Level_complet();
  EXPECT_TRUE(s.completePanel->activeSelf());
  EXPECT_EQ(prefs->getInt(keys::score), 600);
  EXPECT_EQ(prefs->getInt(keys::levelno), 4);
  EXPECT_EQ(prefs->getInt(keys::unlockmode1), 4);
  EXPECT_EQ(eng::Log::count("Working Mode1"), 1);
  EXPECT_EQ(ads->count("Show_Interstitial(true)"), 1);
  // Level index 4 is a rate-prompt level, but only the first call decides on the prompt.
  EXPECT_FALSE(s.ratePanel->activeSelf());
}

// The world must not stop until the count is over, so the time scale is checked on both sides of
// it: 1 while the sound plays, 0 once the next button is there.
TEST_F(HudTest, RewardCountsUpInStepsOfFifteenThenStopsTheWorld) {
  startLevel(2, 0);
  s.hud->Level_complet();
  EXPECT_TRUE(s.counting->isPlaying());
  EXPECT_EQ(eng::Time::timeScale(), 1.0);  // the world runs on while the count runs
  EXPECT_FALSE(s.nextBtn->activeSelf());

  const auto shown = countToTheEnd(rt, s);
  std::vector<std::string> expected;
  // Gives 0, 15, ... 495, which is 34 values. The next step would be 510, so the count has to be
  // cut to the reward itself, and 500 is added by hand below.
  for (int v = 0; v < 500; v += 15) expected.push_back(std::to_string(v));
  expected.push_back("500");
  EXPECT_EQ(shown, expected);  // ... 480, 495, then 500

  EXPECT_TRUE(s.nextBtn->activeSelf());
  EXPECT_FALSE(s.counting->isPlaying());
  EXPECT_EQ(eng::Time::timeScale(), 0.0);

  // Another completion after the count starts no second count.
  s.hud->Level_complet();
  // A restarted count would put a low value back on the panel, so one frame is enough to tell.
  rt.frame(1.0 / 60.0);
  EXPECT_EQ(s.cashCom->text, "500");
}

// The elapsed time is shown as whole minutes and whole seconds without padding: 125.75 s is 2
// minutes and 5.75 s, the fraction is dropped and the text reads 2:5, not 2:05.
TEST_F(HudTest, CompletionShowsTheElapsedTimeAndPlaysTheShownStars) {
  startLevel(1, 0);
  for (int i = 0; i < 503; ++i) rt.frame(0.25);  // 125.75 s
  s.hud->Level_complet();
  EXPECT_EQ(s.timeComplete->text, "2:5");
  EXPECT_TRUE(s.stars[0]->isPlaying());
  EXPECT_TRUE(s.stars[1]->isPlaying());
  EXPECT_FALSE(s.stars[2]->isPlaying());  // on an inactive object
}

// A stored SoundState of 1 is the off setting. The first star is started by hand because
// completion has to stop a star that is already playing, not merely refrain from starting it. The
// count sound is silenced through its volume.
TEST_F(HudTest, WithSoundOffStarsStopAndTheCountIsSilent) {
  prefs->setInt(keys::SoundState, 1);
  startLevel(1, 0);
  s.stars[0]->Play();
  s.hud->Level_complet();
  EXPECT_FALSE(s.stars[0]->isPlaying());
  EXPECT_EQ(s.counting->volume, 0.0f);
}

// The level is a zero-based index, so 1, 4 and 7 are the second, fifth and eighth levels. The like
// field is the stored answer to an earlier prompt.
struct RateCase {
  int mode;
  int level;
  int like;
  bool prompt;
};

class RatePrompt : public HudTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RatePrompt, OpensAfterTheSecondFifthAndEighthLevelUntilLiked) {
  const auto& c = GetParam();
  prefs->setInt(keys::like, c.like);
  startLevel(c.mode, c.level);
  s.hud->Level_complet();
  EXPECT_EQ(s.ratePanel->activeSelf(), c.prompt);
}

// Both sides of the rule are covered. The like values 0, 1 and 2 on the same level show that
// exactly 1 silences the prompt, not just any non-zero value. Indexes 0, 5, 9 and 3 are levels
// that never ask.
INSTANTIATE_TEST_SUITE_P(Table, RatePrompt,
                         ::testing::Values(RateCase{1, 1, 0, true}, RateCase{1, 4, 0, true},
                                           RateCase{1, 7, 0, true}, RateCase{2, 1, 0, true},
                                           RateCase{2, 4, 0, true}, RateCase{1, 4, 1, false},
                                           RateCase{1, 4, 2, true}, RateCase{1, 0, 0, false},
                                           RateCase{1, 5, 0, false}, RateCase{1, 9, 0, false},
                                           RateCase{2, 3, 0, false}));

// Putting the question off closes the panel but leaves like at 0, so a later level can ask again.
// Liking stores 1, which ends the prompts, and opens the store page.
TEST_F(HudTest, RatePromptButtons) {
  startLevel(1, 1);
  s.hud->Level_complet();
  s.hud->Maybe_Lattet();
  EXPECT_FALSE(s.ratePanel->activeSelf());
  EXPECT_EQ(prefs->getInt(keys::like), 0);

  // The first button has closed the panel, so it is opened by hand to let the second one close it.
  s.ratePanel->SetActive(true);
  s.hud->Like_It();
  EXPECT_FALSE(s.ratePanel->activeSelf());
  EXPECT_EQ(prefs->getInt(keys::like), 1);
  ASSERT_EQ(rt.device().openedURLs().size(), 1u);
  // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
  // test. The id after it is left unchecked.
  EXPECT_EQ(rt.device().openedURLs()[0].rfind("market://details?id=", 0), 0u);
}

struct FailCase {
  const char* name;
  bool failFirst;
};

class FailAndTimeOver : public HudTest, public ::testing::WithParamInterface<FailCase> {};

// Failing and running out of time can both happen in one level, in either order. They share one
// guard for the mute and the interstitial, while opening the panel and stopping the world belong
// to each call. Neither pays: both panels show 0 and the stored 70 coins and level index 2 stay.
TEST_P(FailAndTimeOver, BothPanelsOpenButMuteAndAdOnlyOnce) {
  prefs->setInt(keys::score, 70);
  startLevel(1, 2);
  for (int i = 0; i < 245; ++i) rt.frame(0.25);  // 61.25 s
  auto first = [&] { GetParam().failFirst ? s.hud->Level_Fail() : s.hud->Time_Over(); };
  auto second = [&] { GetParam().failFirst ? s.hud->Time_Over() : s.hud->Level_Fail(); };

  first();
  EXPECT_EQ(eng::Audio::masterVolume(), 0.0f);
  EXPECT_EQ(eng::Time::timeScale(), 0.0);
  // Sound and time are put back by hand between the calls. Otherwise both would still be 0 from
  // the first call and the checks after the second could not tell what it did.
  eng::Audio::setMasterVolume(1.0f);
  eng::Time::setTimeScale(1.0);
  second();
  EXPECT_EQ(eng::Audio::masterVolume(), 1.0f);  // not muted again
  EXPECT_EQ(eng::Time::timeScale(), 0.0);       // but stopped again

  EXPECT_TRUE(s.overPanel->activeSelf());
  EXPECT_TRUE(s.timeOverPanel->activeSelf());
  EXPECT_EQ(s.cashFail->text, "0");
  EXPECT_EQ(s.cashTime->text, "0");
  EXPECT_EQ(s.timeFail->text, "1:1");
  EXPECT_EQ(s.timeOver->text, "1:1");
  EXPECT_EQ(ads->count("Show_Interstitial(true)"), 1);
  EXPECT_EQ(prefs->getInt(keys::score), 70);
  EXPECT_EQ(prefs->getInt(keys::levelno), 2);
}

INSTANTIATE_TEST_SUITE_P(Orders, FailAndTimeOver,
                         ::testing::Values(FailCase{"FailThenTimeOver", true},
                                           FailCase{"TimeOverThenFail", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button goes through three states in order: no video ready, a video broken off, and spent.
// Being spent depends on a video having been offered, not on one having been watched. The opening
// balance of 40 plus the reward of 500 gives the 540 that must survive all three.
TEST_F(HudTest, DoubleRewardPaysWhatThePanelShowsOncePerLevel) {
  prefs->setInt(keys::score, 40);
  startLevel(1, 0);
  s.hud->Level_complet();
  countToTheEnd(rt, s);
  ASSERT_EQ(prefs->getInt(keys::score), 540);

  // No video: the toast, and the button stays usable.
  EXPECT_TRUE(s.doubleReward->Click());
  ASSERT_EQ(eng::Toast::history().size(), 1u);
  EXPECT_EQ(eng::Toast::history()[0].text, "Connection Error");
  EXPECT_DOUBLE_EQ(eng::Toast::history()[0].seconds, 2.2);
  EXPECT_TRUE(s.doubleReward->interactable);

  // A video not watched to the end changes nothing.
  ads->rewardReady = true;
  EXPECT_TRUE(s.doubleReward->Click());
  ads->finishVideo(false);
  EXPECT_EQ(prefs->getInt(keys::score), 540);
  EXPECT_EQ(s.cashCom->text, "500");

  // The button offered its video; it cannot double the doubled amount again.
  EXPECT_FALSE(s.doubleReward->interactable);
  EXPECT_FALSE(s.doubleReward->Click());
  // The first click ended in the toast without asking for a video and the last was refused, so
  // just the middle one counts.
  EXPECT_EQ(ads->count("ShowRewardedVideo"), 1);
}

TEST_F(HudTest, FinishedVideoAddsTheShownAmountAndShowsItDoubled) {
  prefs->setInt(keys::score, 40);
  startLevel(1, 0);
  s.hud->Level_complet();
  // The bonus is read from the panel text, so the count has to reach 500 first; a video finishing
  // earlier would pay a partial amount. Then 540 + 500 gives 1040 stored, and the panel shows
  // twice 500.
  countToTheEnd(rt, s);
  ads->rewardReady = true;
  s.hud->WatchVideo2x();
  ads->finishVideo(true);
  EXPECT_EQ(prefs->getInt(keys::score), 1040);
  EXPECT_EQ(s.cashCom->text, "1000");
}

// The video outlives the level that asked for it. Its result must come after the scene change has
// settled, so that it reaches a level that is already gone; the stored coins then stay at 40.
TEST_F(HudTest, VideoFinishingAfterTheLevelWasLeftIsDropped) {
  prefs->setInt(keys::score, 40);
  startLevel(1, 0);
  ads->rewardReady = true;
  s.hud->WatchVideo2x();
  s.hud->Back_To_Mainmenu();
  settle();
  ads->finishVideo(true);
  EXPECT_EQ(prefs->getInt(keys::score), 40);
}

// A field left unbound must cost no more than its own effect. Without the panel and the count
// sound, the reward is still stored and the count still runs on to the next button.
TEST_F(HudTest, UnboundFieldsCostAnErrorLineAndTheLevelStillEnds) {
  startLevel(1, 0);
  s.hud->game_complete_panel = nullptr;
  s.hud->countingSound = nullptr;
  s.hud->Level_complet();
  EXPECT_TRUE(eng::Log::contains("UIControler.game_complete_panel is not set"));
  EXPECT_TRUE(eng::Log::contains("UIControler.countingSound is not set"));
  EXPECT_EQ(prefs->getInt(keys::score), 500);
  countToTheEnd(rt, s);
  EXPECT_TRUE(s.nextBtn->activeSelf());

  // A panel text that is no number pays nothing.
  s.cashCom->text = "lots";
  ads->rewardReady = true;
  s.hud->WatchVideo2x();
  ads->finishVideo(true);
  EXPECT_TRUE(eng::Log::contains("UIControler.total_cash_com: 'lots' is not a coin amount"));
  EXPECT_EQ(prefs->getInt(keys::score), 500);
  eng::Log::clear();
}

// 2147483400 + 500 is 253 above the largest 32-bit int, so the sum has to be held at that limit;
// wrapping would turn the balance negative.
TEST_F(HudTest, CoinsSaturateInsteadOfWrapping) {
  prefs->setInt(keys::score, 2147483400);
  startLevel(1, 0);
  s.hud->Level_complet();
  EXPECT_EQ(prefs->getInt(keys::score), 2147483647);
}

TEST_F(HudTest, WithTheRealAdSideAndNoNetworkTheDoubleRewardReportsNoVideo) {
  // Done before the level starts, so that no call in the whole run reaches the fake ads. The
  // pause, resume, completion and application pause steps pass through the ad side too and must
  // stay quiet: the single toast belongs to the video request.
  rt.setService<game::HudAds>(nullptr);  // the process-wide ad objects, none configured
  startLevel(1, 0);
  s.hud->Pause_Button();
  s.hud->Resume_Button();
  s.hud->Level_complet();
  s.hud->WatchVideo2x();
  rt.applicationPause(true);
  rt.applicationPause(false);
  ASSERT_EQ(eng::Toast::history().size(), 1u);
  EXPECT_EQ(eng::Toast::history()[0].text, "Connection Error");
  EXPECT_EQ(prefs->getInt(keys::score), 500);
}

}  // namespace
}  // namespace hudtest
