// The rectangle banner: three tiers, one automatic step down per tier, reuse after hiding.

#include "AdsFixture.h"
#include "game/ads/SideBannerAds.h"

namespace {

using game::SideBannerAds;

// The sandbox settings below spell these unit names out inside JSON text, so a renamed unit has to
// be changed there as well.
constexpr const char* kHigh = "sandbox-mrec-high";
constexpr const char* kMed = "sandbox-mrec-medium";
constexpr const char* kAll = "sandbox-mrec-all";

struct Fall {
  const char* name;
  const char* network;  // sandbox settings
  int highLoads, medLoads, allLoads;
  const char* shown;  // unit on screen afterwards, or "" for none
};

// Serves the TEST_F tests below too, which have no parameter and must not call GetParam().
class RectangleWaterfall : public AdsFixture, public ::testing::WithParamInterface<Fall> {};

// In HighFailsMediumFills the high unit fails after 0.2 s, the medium one is asked for and fills,
// and the last tier is left alone: loads 1, 1, 0 with the medium unit on screen.
TEST_P(RectangleWaterfall, StepsDownOneTierPerFailure) {
  const Fall& c = GetParam();
  network(c.network);
  start();
  SideBannerAds::Instance->ShowBannerMRECT();
  // Room for the longest fall, three failures of 0.2 s one after another, with time left over in
  // which an unwanted retry would show up in the counts.
  run(2.0);
  EXPECT_EQ(journal().loads(kHigh), c.highLoads);
  EXPECT_EQ(journal().loads(kMed), c.medLoads);
  EXPECT_EQ(journal().loads(kAll), c.allLoads);
  // Checking all three units also catches two tiers on screen at once. The std::string is needed
  // because comparing two const char* would compare addresses, not text.
  for (const char* unit : {kHigh, kMed, kAll})
    EXPECT_EQ(sandbox().bannerState(unit) == adsdk::BannerState::Shown,
              std::string(unit) == c.shown)
        << unit;
  // After a complete failure the holder must not keep a dead view, so the pointer has to be null.
  auto view = SideBannerAds::Instance->bannerAdView;
  EXPECT_EQ(view != nullptr, std::string(c.shown) != "");
}

// Names the high unit alone; the other two keep the sandbox's own behaviour, which is to fill.
constexpr const char* kHighFails =
    R"({"units": {"sandbox-mrec-high": [{"fill": false, "error": "No fill.", "after": 0.2}]}})";
constexpr const char* kAllFail =
    R"({"default": {"fill": false, "error": "No fill.", "after": 0.2}})";

INSTANTIATE_TEST_SUITE_P(Cases, RectangleWaterfall,
                         ::testing::Values(Fall{"HighFills", R"({})", 1, 0, 0, kHigh},
                                           Fall{"HighFailsMediumFills", kHighFails, 1, 1, 0, kMed},
                                           Fall{
                                               "HighAndMediumFail",
                                               R"({"units": {"sandbox-mrec-high": [{"fill": false}],
                                         "sandbox-mrec-medium": [{"fill": false}]}})",
                                               1, 1, 1, kAll},
                                           Fall{"AllThreeFail", kAllFail, 1, 1, 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The holder remembers the tier that filled. Hiding and showing again must bring back the medium
// view without a load, so both load counts stay at 1.
TEST_F(RectangleWaterfall, MediumViewIsReusedAndHighNeverAskedAgain) {
  network(kHighFails);
  start();
  auto& rect = *SideBannerAds::Instance;
  rect.ShowBannerMRECT();
  run(1.0);
  rect.HideBannerMRECT();
  EXPECT_EQ(sandbox().bannerState(kMed), adsdk::BannerState::Hidden);
  // Emptied so that the message looked for below can come from the second show alone.
  eng::Log::clear();
  rect.ShowBannerMRECT();
  run(0.5);
  EXPECT_TRUE(eng::Log::contains(std::string("Admob Show med mrec") + kMed));
  EXPECT_EQ(sandbox().bannerState(kMed), adsdk::BannerState::Shown);
  EXPECT_EQ(journal().loads(kMed), 1);
  EXPECT_EQ(journal().loads(kHigh), 1);
}

TEST_F(RectangleWaterfall, AfterAllFailANewRequestLoadsTheAllTierOnlyAndDoesNotRetry) {
  network(kAllFail);
  start();
  auto& rect = *SideBannerAds::Instance;
  rect.ShowBannerMRECT();
  run(2.0);
  EXPECT_TRUE(eng::Log::contains("Admob Banner High fail -> Load error string: No fill."));
  EXPECT_TRUE(eng::Log::contains("Admob Banner Med Fail -> Load error string: No fill."));
  EXPECT_TRUE(eng::Log::contains("Admob Banner Low fail -> Load error string: No fill."));
  // The holder stays on the tier it had fallen to, so the second request skips high and medium.
  // Their counts stay at 1 while the last tier goes to 2; a retry after that failure would push it
  // to 3.
  rect.ShowBannerMRECT();
  run(2.0);
  EXPECT_EQ(journal().loads(kHigh), 1);
  EXPECT_EQ(journal().loads(kMed), 1);
  EXPECT_EQ(journal().loads(kAll), 2);
}

TEST_F(RectangleWaterfall, HideWithoutAViewDoesNothing) {
  start();
  SideBannerAds::Instance->HideBannerMRECT();
  EXPECT_EQ(journal().count(adsdk::Action::Hide), 0);
  EXPECT_EQ(SideBannerAds::Instance->bannerAdView, nullptr);
}

// The hide after the scene change has to reach the view loaded before it, which works only if the
// holder and its view both survive LoadScene.
TEST_F(RectangleWaterfall, OneHolderForTheWholeRunAcrossScenes) {
  start();
  auto first = SideBannerAds::Instance.lock();
  first->ShowBannerMRECT();
  run(0.5);
  rt->scenes().LoadScene(1);
  frames(2);
  EXPECT_EQ(SideBannerAds::Instance.lock(), first);
  first->HideBannerMRECT();
  EXPECT_EQ(sandbox().bannerState(kHigh), adsdk::BannerState::Hidden);
}

}  // namespace
