// Rewarded callbacks into screens that may be gone by the time the video closes, and the
// ad objects that outlive every scene.

#include "AdsFixture.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/AdsTest.h"
#include "game/ads/Advertisements.h"
#include "game/ads/WeakCallback.h"

namespace {

using game::Advertisements;

// A screen that asks for a video and pays out when it completes.
class RewardScreen : public eng::Behaviour {
 public:
  // Shared with the test, so the count can still be read after the screen has been destroyed.
  std::shared_ptr<int> paid;
  // The callback is built from a Ref, which does not keep the screen alive. A shared pointer
  // captured here would hold the screen until the video closed and pay out into a scene that has
  // gone.
  void Ask() {
    eng::Ref<RewardScreen> self = std::static_pointer_cast<RewardScreen>(shared_from_this());
    Advertisements::Instance().ShowRewardedVideo(game::weakly(self, &RewardScreen::Done));
  }
  void Done(bool completed) {
    if (completed) ++*paid;
  }
};

// One case: whether the scene changes while the video is up, and how many payouts are expected at
// the end.
struct Leave {
  const char* name;
  bool leaveBeforeClose;
  int paid;
};

class RewardAcrossScenes : public AdsFixture, public ::testing::WithParamInterface<Leave> {};

TEST_P(RewardAcrossScenes, ACallbackIntoAGoneScreenIsDroppedSafely) {
  const Leave& c = GetParam();
  auto paid = std::make_shared<int>(0);
  // The screen is added to the Splash scene alone, so after LoadScene(1) there is no new screen
  // that could take the payout by mistake.
  extraBuild = [paid](eng::Scene& s, const char* name) {
    if (std::string(name) == "Splash")
      s.CreateObject("Screen")->AddComponent<RewardScreen>()->paid = paid;
  };
  start();
  run(0.5);
  auto screen = eng::GameObject::Find("Screen")->GetComponent<RewardScreen>();
  eng::Ref<RewardScreen> screenRef = screen;
  screen->Ask();
  // Drops the test's own strong pointer. With it held, the screen would outlive its scene and
  // screenRef would still be valid below.
  screen.reset();
  frames(2);
  ASSERT_EQ(onScreen(), "sandbox-rewarded-high");
  if (c.leaveBeforeClose) {
    rt->scenes().LoadScene(1);
    frames(2);
    EXPECT_FALSE(screenRef);
  }
  // The reward is granted in both cases, so a count of 0 can only mean that the callback was
  // dropped, not that the video was refused.
  closeAd(true);
  frames(3);
  EXPECT_EQ(*paid, c.paid);
  // The ad side carries on in the new scene.
  EXPECT_TRUE(Advertisements::instance);
  EXPECT_TRUE(game::AdShowInterstitial::instance);
  run(1.0);
  // The video was used up, so a second later another one must have been loaded in the new scene.
  EXPECT_TRUE(Advertisements::Instance().IsRewardVideoAvailable());
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardAcrossScenes,
                         ::testing::Values(Leave{"StayOnScreen", false, 1},
                                           Leave{"LeftBeforeClose", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, OneServiceObjectForTheRun) {
  start();
  rt->scenes().LoadScene(1);
  frames(2);
  int holders = 0;
  // Counts over all loaded scenes, so a second holder created by the new scene would be found
  // wherever it sits among the roots.
  rt->scenes().forEachLoaded([&](eng::Scene& s) {
    for (auto& root : s.roots()) holders += root->name() == "MobieAdsScripts" ? 1 : 0;
  });
  EXPECT_EQ(holders, 1);
  EXPECT_TRUE(Advertisements::initialized);
}

TEST_F(AdsFixture, TestPanelReportsTheRewardedOutcome) {
  start();
  run(0.5);
  auto panel = rt->scenes().activeScene().CreateObject("Panel")->AddComponent<game::AdsTest>();
  panel->RewardedVideoAds();
  frames(2);
  // Closing without a reward has to reach the panel's callback as false, which is what the log
  // line spells out.
  closeAd(false);
  frames(3);
  EXPECT_TRUE(eng::Log::contains("Closed rewarded from: Admob -> Completed False"));
}

TEST_F(AdsFixture, TestPanelPollsForTheAppOpenAdThenShowsItOnce) {
  network(R"({"default": {"fill": true, "after": 0.1}})");
  start();
  rt->scenes().activeScene().CreateObject("Panel")->AddComponent<game::AdsTest>();
  frames(1);
  EXPECT_EQ(eng::Log::count("Add Not Call"), 1);
  run(0.7);
  EXPECT_EQ(eng::Log::count("Add Not Call"), 2);
  run(2.0);
  // The number of misses depends on when the ad fills, so it is taken down once the ad is up. An
  // unchanged count three seconds later shows that polling has stopped.
  const int polls = eng::Log::count("Add Not Call");
  EXPECT_EQ(onScreen(), "sandbox-app-open-test");
  run(3.0);
  EXPECT_EQ(eng::Log::count("Add Not Call"), polls);
}

}  // namespace
