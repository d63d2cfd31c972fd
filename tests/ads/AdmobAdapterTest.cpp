// The primary network's adapter: tier choice, retries, reload on focus, callbacks held back
// until the focus returns, splash units, banner tiers by device memory.

#include "AdsFixture.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/Advertisements.h"
#include "game/ads/CustomAdmob.h"

namespace {

using game::AdShowInterstitial;
using game::Advertisements;
using game::BannerPosition;
using game::BannerType;
using game::CustomAdmob;

class Admob : public AdsFixture {
 protected:
  // Only the primary network, so every request reaches it.
  game::AdSettings settings() override {
    auto s = game::AdSettings::defaults();
    // Keeps just the first entry of the defaults, which has to be the primary network or adapter()
    // finds no component.
    s.advertisers.resize(1);
    return s;
  }
  // Call it after start(), which builds the scene holding the service. A missing component throws,
  // so the test fails with a message instead of going through a null pointer.
  CustomAdmob& adapter() {
    auto a = Advertisements::instance->gameObject().GetComponent<CustomAdmob>();
    if (!a) throw std::runtime_error("no primary adapter");
    return *a;
  }
};

// --- Callbacks after the focus returns ---

class HeldBackCallbacks : public Admob, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldBackCallbacks, RewardedArrivesOneFrameAfterFocusWithTheRewardOutcome) {
  const bool reward = GetParam();
  start();
  run(0.5);
  // Each call appends the network name and the outcome, so a repeated callback would show up as a
  // second entry.
  std::vector<std::string> got;
  Advertisements::Instance().ShowRewardedVideo(
      [&](bool done, std::string who) { got.push_back(who + (done ? " true" : " false")); });
  frames(2);
  ASSERT_EQ(onScreen(), "sandbox-rewarded-high");
  // This phone gives the focus back only when told to.
  sandbox().setLifecycleSink({[this](bool p) { rt->applicationPause(p); }, [](bool) {}});
  // The new sink passes the pause on but swallows the focus change, so the callback has to wait
  // through six frames: one inside closeAd and the five that follow.
  closeAd(reward);
  frames(5);
  EXPECT_TRUE(got.empty());
  rt->applicationFocus(true);
  EXPECT_TRUE(got.empty());
  frames(1);
  EXPECT_TRUE(got.empty());  // the focus came within this frame's sequences
  // The second frame after the focus is the one that delivers, carrying the outcome the ad was
  // closed with.
  frames(1);
  EXPECT_EQ(got, std::vector<std::string>{reward ? "Admob true" : "Admob false"});
  frames(5);
  EXPECT_EQ(got.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Reward, HeldBackCallbacks, ::testing::Bool());

// The fixture's own sink returns the focus during closeAd, which also runs one frame. The callback
// is still outstanding at that point, comes within the next two frames and is not repeated in the
// three after.
TEST_F(Admob, InterstitialClosedCallbackComesAfterFocusNotOnClose) {
  start();
  run(0.5);
  int closed = 0;
  Advertisements::Instance().ShowInterstitial([&] { ++closed; });
  frames(2);
  ASSERT_EQ(onScreen(), "sandbox-splash-interstitial-high");
  closeAd();
  EXPECT_EQ(closed, 0);
  frames(2);
  EXPECT_EQ(closed, 1);
  frames(3);
  EXPECT_EQ(closed, 1);
}

// --- Tier choice ---

struct TierCase {
  const char* name;
  const char* network;
  // What IsInterstitialAvailable reports. It can be false while a direct show still brings up an
  // ad, as in HighStillLoading.
  bool available;
  // The unit on screen after the show, or "none" as onScreen() returns it.
  const char* shown;
};

class InterstitialTiers : public Admob, public ::testing::WithParamInterface<TierCase> {};

// Shows are asked of the adapter itself because the service picks only networks that report ready,
// and HighStillLoading reports not ready yet shows the medium unit.
TEST_P(InterstitialTiers, HighestTierThatHasNotFailed) {
  const TierCase& c = GetParam();
  // Both this flag and the network's answers must be set before start(), because the first loads
  // go out then; with the flag still true the splash units would be loaded instead.
  AdShowInterstitial::splashInterAD = false;
  network(c.network);
  start();
  run(1.0);
  EXPECT_EQ(adapter().IsInterstitialAvailable(), c.available);
  adapter().ShowInterstitial(
      game::InterstitialClosed{});  // asked directly, not through the service
  frames(2);
  EXPECT_EQ(onScreen(), c.shown);
}

// The high tier counts as passed over both when it failed and when it is merely not loaded: its
// answer after 60 outlasts the one-second run. Units not named in the JSON fill, so HighFailed
// lands on medium.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialTiers,
    ::testing::Values(
        TierCase{"AllFill", R"({})", true, "sandbox-interstitial-high"},
        TierCase{"HighStillLoading",
                 R"({"units": {"sandbox-interstitial-high": [{"fill": true, "after": 60}]}})",
                 false, "sandbox-interstitial-med"},
        TierCase{"HighFailed", R"({"units": {"sandbox-interstitial-high": [{"fill": false}]}})",
                 true, "sandbox-interstitial-med"},
        TierCase{"HighAndMedFailed",
                 R"({"units": {"sandbox-interstitial-high": [{"fill": false}],
                               "sandbox-interstitial-med": [{"fill": false}]}})",
                 true, "sandbox-interstitial-low"},
        TierCase{"AllFailed", R"({"default": {"fill": false}})", false, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

// The listed answers are used in load order: the first load of the high unit fails and the retry
// fills. The flag set by the failure is cleared by that fill, which puts the high tier first
// again.
TEST_F(Admob, AFailedHighTierIsShownAgainOnceItsRetryLoads) {
  AdShowInterstitial::splashInterAD = false;
  network(R"({"units": {"sandbox-interstitial-high": [{"fill": false}, {"fill": true}]}})");
  start();
  run(1.0);
  EXPECT_TRUE(adapter().highFail);
  // Long enough for the retry wait to pass; at 1.0 s the failure still stands, by 31.5 s the retry
  // has loaded.
  run(30.5);
  EXPECT_FALSE(adapter().highFail);
  adapter().ShowInterstitial(game::InterstitialClosed{});
  frames(2);
  EXPECT_EQ(onScreen(), "sandbox-interstitial-high");
}

TEST_F(Admob, TenRetriesInARowThenOnlyAFocusGainLoadsAgain) {
  AdShowInterstitial::splashInterAD = false;
  network(R"({"units": {"sandbox-interstitial-high": [{"fill": false}],
                        "sandbox-interstitial-med": [{"fill": false}],
                        "sandbox-interstitial-low": [{"fill": false}]}})");
  start();
  // Far longer than ten retry waits of about half a minute, so a missing limit would show as an
  // eleventh retry.
  run(400);
  auto loads = [&] {
    return journal().loads("sandbox-interstitial-high") +
           journal().loads("sandbox-interstitial-med") +
           journal().loads("sandbox-interstitial-low");
  };
  EXPECT_EQ(adapter().currentRetryInterstitial, 10);
  // Three loads at start, one per tier, then one load for each of the ten retries: a retry asks
  // for a single tier, not all three.
  EXPECT_EQ(loads(), 3 + 10);
  // Taken as a baseline because only the total of the retries is checked here, not how they fall
  // on the tiers.
  const int highBefore = journal().loads("sandbox-interstitial-high");
  // No frame runs before the checks, so the load has to go out within the focus call itself. It
  // asks for the high tier alone, which takes the total from 13 to 14.
  rt->applicationFocus(true);
  EXPECT_EQ(journal().loads("sandbox-interstitial-high"), highBefore + 1);
  EXPECT_EQ(loads(), 14);
}

// The retry goes back to the top of the list, not to the tier that failed: the high count rises
// from 1 to 2 although its first load filled, and the medium count stays at 1.
TEST_F(Admob, AFailedMediumRewardedRetriesTheHighTier) {
  network(R"({"units": {"sandbox-rewarded-med": [{"fill": false}]}})");
  start();
  run(1.0);
  EXPECT_EQ(journal().loads("sandbox-rewarded-high"), 1);
  run(30.5);
  EXPECT_EQ(journal().loads("sandbox-rewarded-high"), 2);
  EXPECT_EQ(journal().loads("sandbox-rewarded-med"), 1);
}

// The ad closes by itself after half a second, and the one-second run leaves time for the reload.
// Only one tier was shown, yet each of the three goes from one load to two.
TEST_F(Admob, ClosedRewardedReloadsAllThreeTiers) {
  network(R"({"autoClose": 0.5})");
  start();
  run(0.5);
  Advertisements::Instance().ShowRewardedVideo([](bool) {});
  run(1.0);
  for (const char* u : {"sandbox-rewarded-high", "sandbox-rewarded-med", "sandbox-rewarded-low"})
    EXPECT_EQ(journal().loads(u), 2) << u;
}

TEST_F(Admob, SplashUnitsUntilTheMainMenuStarts) {
  start();
  run(0.5);
  EXPECT_EQ(journal().loads("sandbox-splash-interstitial-high"), 1);
  EXPECT_EQ(journal().loads("sandbox-interstitial-high"), 0);
  AdShowInterstitial::splashInterAD = false;  // as the main menu does when it starts
  // Changing the flag loads nothing by itself; this show call notices it and requests the regular
  // unit at once, as no frame runs before the checks.
  Advertisements::Instance().ShowInterstitial();
  EXPECT_EQ(journal().loads("sandbox-interstitial-high"), 1);
  EXPECT_EQ(adapter().interstitialId, "sandbox-interstitial-high");
}

// --- Banners ---

struct BannerCase {
  const char* name;
  int memoryMB;
  // Makes the high unit fail in the first cycle, so the second one has a failure to take into
  // account.
  bool highFailsFirst;
  const char* secondUnit;  // loaded by the second cycle
};

class BannerTiers : public Admob, public ::testing::WithParamInterface<BannerCase> {};

// Two cycles with a hide between them: the first lets a failure be recorded, the second must
// choose by it. Memory is set before start() so that it is in place for the first choice.
TEST_P(BannerTiers, MemoryAndEarlierFailuresPickTheUnit) {
  const BannerCase& c = GetParam();
  rt->device().setMemoryMB(c.memoryMB);
  if (c.highFailsFirst) network(R"({"units": {"sandbox-banner-high": [{"fill": false}]}})");
  start();
  auto& service = Advertisements::Instance();
  service.ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  run(0.5);
  service.HideBanner();
  service.ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  run(0.5);
  EXPECT_EQ(sandbox().bannerState(c.secondUnit), adsdk::BannerState::Shown);
  EXPECT_TRUE(service.isBannerOnScreen);
  // No consent is stored in this test, and an absent answer counts as not refused, hence "0".
  EXPECT_EQ(journal().lastExtras(c.secondUnit).at("npa"), "0");
}

// 3095 and 3096 sit on either side of the limit: the high unit is used from 3096 MB upwards. With
// 4096 MB and a failed high unit the choice drops one step to medium, not to low.
INSTANTIATE_TEST_SUITE_P(
    Cases, BannerTiers,
    ::testing::Values(BannerCase{"SmallPhone", 3095, false, "sandbox-banner-low"},
                      BannerCase{"BigPhone", 3096, false, "sandbox-banner-high"},
                      BannerCase{"AfterHighFailed", 4096, true, "sandbox-banner-med"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HideCase {
  const char* name;
  int memoryMB;
  const char* unit;
  adsdk::BannerState afterHide;
  // Counts both requests: 1 means the hidden banner was shown again without a load, 2 that a new
  // one had to be loaded.
  int loadsAfterSecondRequest;
};

class BannerHide : public Admob, public ::testing::WithParamInterface<HideCase> {};

// The state right after hiding tells the two ways apart: Hidden keeps the loaded banner for the
// next request, None means it is gone. Both must end up Shown after the second request.
TEST_P(BannerHide, HighBannerIsKeptLowerOnesAreDestroyedAndLoadedAnew) {
  const HideCase& c = GetParam();
  rt->device().setMemoryMB(c.memoryMB);
  start();
  auto& service = Advertisements::Instance();
  service.ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  run(0.5);
  service.HideBanner();
  EXPECT_EQ(sandbox().bannerState(c.unit), c.afterHide);
  service.ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  run(0.5);
  EXPECT_EQ(sandbox().bannerState(c.unit), adsdk::BannerState::Shown);
  EXPECT_EQ(journal().loads(c.unit), c.loadsAfterSecondRequest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BannerHide,
    ::testing::Values(HideCase{"High", 4096, "sandbox-banner-high", adsdk::BannerState::Hidden, 1},
                      HideCase{"Low", 2048, "sandbox-banner-low", adsdk::BannerState::None, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Admob, UnservedPositionsFallThroughAtOnce) {
  start();
  auto& service = Advertisements::Instance();
  service.ShowBanner(BannerPosition::TOP, BannerType::Banner);
  run(0.5);
  EXPECT_FALSE(service.isBannerOnScreen);
  // The fixture's 4096 MB would pick the high unit, so a zero count here shows that the position
  // was turned down before any load.
  EXPECT_EQ(journal().count(adsdk::Action::Load, "sandbox-banner-high"), 0);
}

}  // namespace
