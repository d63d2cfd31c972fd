// The mediation service: picking a network in order or by weight, banner fallback and its
// stop after hiding, the click flag, start-up with consent, and a missing settings record.

#include <fstream>

#include "AdsFixture.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/Advertisements.h"
#include "game/state/PrefsKeys.h"

namespace {

using game::Advertisements;
using game::BannerPosition;
using game::BannerType;
using game::SupportedAdvertisers;

// A network that answers as told and records what it was asked.
class FakeNetwork : public game::ICustomAds {
 public:
  // Only banners are ready by default; a test switches on the other kinds for the networks it
  // wants picked.
  bool interstitial = false, rewarded = false, banner = true, used = false;
  int interstitialShows = 0, rewardedShows = 0, bannerShows = 0, hides = 0;
  // The service's banner callback, held until the test calls answer(), so that a test can hide the
  // banner or check state in between.
  game::DisplayResult pending;

  void InitializeAds(game::UserConsent, game::UserConsent, const game::PlatformSettings&) override {
  }
  bool IsRewardVideoAvailable() override { return rewarded; }
  // Counts the request and drops the callback, so no reward or close is ever reported back.
  void ShowRewardVideo(game::CompleteMethod) override { ++rewardedShows; }
  void ShowRewardVideo(game::CompleteMethodWithAdvertiser) override { ++rewardedShows; }
  bool IsInterstitialAvailable() override { return interstitial; }
  void ShowInterstitial(game::InterstitialClosed) override { ++interstitialShows; }
  void ShowInterstitial(game::InterstitialClosedWithAdvertiser) override { ++interstitialShows; }
  bool IsBannerAvailable() override { return banner; }
  void ShowBanner(BannerPosition, BannerType, game::DisplayResult r) override {
    ++bannerShows;
    // Stays set until ResetBannerUsage, which lets the service tell the networks already asked
    // from those still to try.
    used = true;
    pending = std::move(r);
  }
  void HideBanner() override { ++hides; }
  bool BannerAlreadyUsed() override { return used; }
  void ResetBannerUsage() override { used = false; }
  void UpdateConsent(game::UserConsent, game::UserConsent) override {}
  void answer(bool displayed) {
    // The callback is taken out before it is called. A second answer() then does nothing, and a
    // new request arriving during the call can store its own callback without it being wiped.
    if (auto r = std::exchange(pending, nullptr))
      r(displayed, BannerPosition::TOPRIGHT, BannerType::Banner);
  }
};

class Mediation : public AdsFixture {
 protected:
  game::AdSettings settings() override {
    game::AdSettings s;  // no networks of its own: the fakes are put in by hand
    return s;
  }
  // The order matters: the base creates the runtime, start() loads the scene that holds the
  // service, and only then are there lists to put the fakes in.
  void SetUp() override {
    AdsFixture::SetUp();
    start();
    service = &Advertisements::Instance();
    for (int i = 0; i < 3; ++i) {
      auto n = std::make_shared<FakeNetwork>();
      nets.push_back(n);
      game::MediationSettings m;
      // Gives the weights 80, 20 and 20, which count only under percent mediation.
      m.interstitialWeight = m.rewardedWeight = i == 0 ? 80 : 20;
      // The ids are i + 1, so nets[0] is Vungle and nets[1] is AdColony, as the named requests
      // below rely on.
      Advertisements::Advertiser a{n, static_cast<SupportedAdvertisers>(i + 1), m, {}};
      // All three lists share the one fake, so its counters in nets see every kind of request.
      service->bannerAdvertisers.push_back(a);
      service->interstitialAdvertisers.push_back(a);
      service->rewardedAdvertisers.push_back(a);
    }
  }
  Advertisements* service = nullptr;
  std::vector<std::shared_ptr<FakeNetwork>> nets;
};

struct Pick {
  const char* name;
  // Readiness by position in nets, used for interstitials and rewarded videos alike.
  std::array<bool, 3> ready;
  int chosen;  // -1: none
};

class OrderMediation : public Mediation, public ::testing::WithParamInterface<Pick> {};

TEST_P(OrderMediation, FirstReadyNetworkInListOrder) {
  const Pick& c = GetParam();
  for (int i = 0; i < 3; ++i) nets[i]->interstitial = nets[i]->rewarded = c.ready[i];
  EXPECT_EQ(service->IsInterstitialAvailable(), c.chosen >= 0);
  service->ShowInterstitial();
  service->ShowRewardedVideo([](bool) {});
  for (int i = 0; i < 3; ++i) {
    // With chosen at -1 no index matches, so every network is expected to have been left alone.
    EXPECT_EQ(nets[i]->interstitialShows, i == c.chosen ? 1 : 0) << i;
    EXPECT_EQ(nets[i]->rewardedShows, i == c.chosen ? 1 : 0) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderMediation,
                         ::testing::Values(Pick{"AllReady", {true, true, true}, 0},
                                           Pick{"FirstNotReady", {false, true, true}, 1},
                                           Pick{"OnlyLast", {false, false, true}, 2},
                                           Pick{"NoneReady", {false, false, false}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only ready networks enter the draw, so the first should get 80 of every 100, about 800 of 1000.
// Were the third's weight counted too, the share would be 80 of 120, about 667, and fall below the
// lower bound. The bounds lie some eight standard deviations out, so chance alone won't break
// them.
TEST_F(Mediation, PercentMediationDrawsByWeightAmongReadyNetworks) {
  service->interstitialMediation = game::SupportedMediation::PercentMediation;
  nets[0]->interstitial = nets[1]->interstitial =
      true;  // weights 80 and 20; the third is not ready
  for (int i = 0; i < 1000; ++i) service->ShowInterstitial();
  EXPECT_GT(nets[0]->interstitialShows, 700);
  EXPECT_LT(nets[0]->interstitialShows, 900);
  EXPECT_EQ(nets[0]->interstitialShows + nets[1]->interstitialShows, 1000);
  EXPECT_EQ(nets[2]->interstitialShows, 0);
  // With its weight of 80 out of the draw, all 50 further requests must still find a network,
  // which brings the total to 1050.
  nets[0]->interstitial = false;
  for (int i = 0; i < 50; ++i) service->ShowInterstitial();
  EXPECT_EQ(nets[0]->interstitialShows + nets[1]->interstitialShows, 1050);
}

TEST_F(Mediation, BannerFailureFallsThroughToTheNextNetwork) {
  service->ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  EXPECT_EQ(nets[0]->bannerShows, 1);
  // The service asks the next network from within this callback, so the second fake's count can be
  // checked without running a frame.
  nets[0]->answer(false);
  EXPECT_EQ(nets[1]->bannerShows, 1);
  // An outstanding request is not a banner on screen; the flag waits for a network to answer true.
  EXPECT_FALSE(service->isBannerOnScreen);
  nets[1]->answer(true);
  EXPECT_TRUE(service->isBannerOnScreen);
  EXPECT_EQ(nets[2]->bannerShows, 0);
  // A new cycle starts over from the first network.
  service->ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  EXPECT_EQ(nets[0]->bannerShows, 2);
}

TEST_F(Mediation, ALateFailureAfterHidingStopsTheFallback) {
  service->ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  service->HideBanner();
  EXPECT_FALSE(service->isBannerOnScreen);
  // Hiding goes to every network, including the two that were never asked for a banner.
  for (auto& n : nets) EXPECT_EQ(n->hides, 1);
  // The first fake still holds its callback from before the hide. Its failure must not start the
  // next network, or a banner would appear after the game had hidden it.
  nets[0]->answer(false);
  EXPECT_TRUE(eng::Log::contains("Stop Loading Banners"));
  EXPECT_EQ(nets[1]->bannerShows, 0);
}

TEST_F(Mediation, BannerFailingEverywhereLeavesNothingOnScreen) {
  service->ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  // Relies on list order: each failure makes the service ask the next network, which stores the
  // callback that the next turn of the loop answers.
  for (auto& n : nets) n->answer(false);
  EXPECT_FALSE(service->isBannerOnScreen);
  // One request each: after the last failure the search ends instead of going round again.
  for (auto& n : nets) EXPECT_EQ(n->bannerShows, 1);
}

// The two calls can't be swapped. The flag starts out false, and only the second call, which falls
// back from a network that is not ready, raises it.
TEST_F(Mediation, ANamedReadyNetworkLeavesTheClickFlagAloneOtherwiseFallsBack) {
  nets[1]->interstitial = true;
  service->ShowInterstitial(SupportedAdvertisers::AdColony);  // nets[1]
  EXPECT_EQ(nets[1]->interstitialShows, 1);
  EXPECT_FALSE(game::AdShowInterstitial::otherADClick);
  service->ShowInterstitial(SupportedAdvertisers::Vungle);  // nets[0], not ready
  EXPECT_EQ(nets[1]->interstitialShows, 2);
  EXPECT_TRUE(game::AdShowInterstitial::otherADClick);
}

TEST_F(Mediation, RewardedRequestWithNothingReadyStillRaisesTheFlagButSkipsTheTenSecondStep) {
  service->ShowRewardedVideo([](bool) {});
  EXPECT_TRUE(game::AdShowInterstitial::otherADClick);
  // The ten-second step is a delayed call named adFalse; with no ad to show it is not scheduled.
  EXPECT_FALSE(service->IsInvoking("adFalse"));
  run(12);
  EXPECT_TRUE(game::AdShowInterstitial::otherADClick);  // the 35 s window still runs
  // Brings the total to 36 s, just past the 35 s window, while the check before it at 12 s lies
  // past the ten-second step.
  run(24);
  EXPECT_FALSE(game::AdShowInterstitial::otherADClick);
}

// --- Start-up ---

class NoSettings : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // Takes away the record the base has just installed, before start() lets the service look for
    // it.
    game::AdSettingsData::install(std::nullopt);
  }
};

TEST_F(NoSettings, OneErrorLineThenEveryRequestDoesNothing) {
  start();
  auto& s = Advertisements::Instance();
  EXPECT_TRUE(eng::Log::contains("Ad settings are not configured"));
  EXPECT_FALSE(s.IsInterstitialAvailable());
  EXPECT_FALSE(s.IsRewardVideoAvailable());
  s.ShowInterstitial();
  s.ShowRewardedVideo([](bool, std::string) {});
  s.ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  s.HideBanner();
  run(1);
  EXPECT_EQ(journal().count(adsdk::Action::Load), 1);  // the app-open holder's own
  // Emptied so that the next check sees only what the second Initialize logs; the missing record
  // is reported once, not on every call.
  eng::Log::clear();
  s.Initialize();
  EXPECT_FALSE(eng::Log::contains("Ad settings are not configured"));
}

struct ConsentCase {
  const char* name;
  int user;  // stored value, -1 absent
  // Stored in the same way as user: 1 accepted, 2 refused, -1 absent.
  int ccpa;
  bool children;
  // The three strings expected in the extras of a request: npa follows the user's answer, rdp the
  // CCPA answer and families the children flag.
  const char* npa;
  const char* rdp;
  const char* families;
};

class StartUp : public AdsFixture, public ::testing::WithParamInterface<ConsentCase> {
 protected:
  // Called from the base SetUp; the test parameter is already set by then.
  game::AdSettings settings() override {
    auto s = game::AdSettings::defaults();
    for (auto& a : s.advertisers) a.android.directedForChildren = GetParam().children;
    return s;
  }
};

TEST_P(StartUp, ConsentFromTheStoreTravelsWithEveryRequest) {
  const ConsentCase& c = GetParam();
  // Stored before start(), since the loads made at start-up must already carry the answers. A
  // negative value leaves the key unset, which is not the same as storing -1.
  if (c.user >= 0) prefs->setInt(game::keys::UserConsent, c.user);
  if (c.ccpa >= 0) prefs->setInt(game::keys::CcpaConsent, c.ccpa);
  start();
  run(0.5);
  // One rewarded and one interstitial unit, both loaded at start-up without any show request.
  for (const char* unit : {"sandbox-rewarded-high", "sandbox-splash-interstitial-low"}) {
    const auto extras = journal().lastExtras(unit);
    EXPECT_EQ(extras.at("npa"), c.npa) << unit;
    EXPECT_EQ(extras.at("rdp"), c.rdp) << unit;
    EXPECT_EQ(extras.at("is_designed_for_families"), c.families) << unit;
  }
  const auto config = adsdk::MobileAds::requestConfiguration();
  // Compares two booleans, so a case without children accepts any tag other than True.
  EXPECT_EQ(config.tagForChildDirectedTreatment == adsdk::Tag::True, c.children);
  EXPECT_EQ(config.maxAdContentRating == adsdk::MaxAdContentRating::G, c.children);
}

// Only a stored 2 is a refusal. An absent key and an unknown value such as 7 both give "0", and
// OnlyCcpaRefused shows that the two answers don't affect each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUp,
    ::testing::Values(ConsentCase{"NeverAsked", -1, -1, false, "0", "0", "false"},
                      ConsentCase{"Accepted", 1, 1, false, "0", "0", "false"},
                      ConsentCase{"Refused", 2, 2, false, "1", "1", "false"},
                      ConsentCase{"OnlyCcpaRefused", 1, 2, false, "0", "1", "false"},
                      ConsentCase{"OddValue", 7, -1, true, "0", "0", "true"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored values are 1 for yes and 2 for no, so that an absent key can stand for never asked.
TEST_F(AdsFixture, ConsentSettersStoreAndUpdateEveryAdapter) {
  start();
  auto& s = Advertisements::Instance();
  s.SetUserConsent(false);
  s.SetCCPAConsent(true);
  EXPECT_EQ(prefs->getInt(game::keys::UserConsent), 2);
  EXPECT_EQ(prefs->getInt(game::keys::CcpaConsent), 1);
  // Logged after the second setter, and still with Deny: changing one answer passes the other
  // along unchanged.
  EXPECT_TRUE(eng::Log::contains("Admob Update consent to Deny and CCPA Accept"));
}

TEST_F(AdsFixture, TheShippedSettingsFileReadsCleanly) {
  auto s = game::AdSettings::fromFile(std::string(ADS_TEST_ASSETS) + "/ad_settings.json");
  // Asserted rather than expected, because the lines below read through the result.
  ASSERT_TRUE(s);
  for (const auto& line : eng::Log::lines()) EXPECT_FALSE(line.error) << line.text;
  ASSERT_NE(s->find(SupportedAdvertisers::VideoAds), nullptr);
  EXPECT_EQ(s->find(SupportedAdvertisers::VideoAds)->android.rewardedId, "videoads-rewarded");
  // Index 1 is the middle of the three tiers.
  EXPECT_EQ(s->units.mrec[1], "sandbox-mrec-medium");
  // Images and links belong together by position, so their counts must match.
  EXPECT_EQ(s->promotion.images.size(), s->promotion.links.size());
}

struct BadFile {
  const char* name;
  const char* text;
  const char* errorPart;  // what the error line names
};

class BadSettingsFile : public AdsFixture, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSettingsFile, ErrorLineNamesFileAndField) {
  // One file per case: CTest runs the cases as parallel processes.
  const std::string path =
      ::testing::TempDir() + "ads_bad_settings_" + std::to_string(::getpid()) + ".json";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // fromFile reads it.
  std::ofstream(path) << GetParam().text;
  auto s = game::AdSettings::fromFile(path);
  // Path and field must stand in the same error line; finding them in two separate lines is not
  // enough.
  bool named = false;
  for (const auto& line : eng::Log::lines())
    named = named || (line.error && line.text.find(path) != std::string::npos &&
                      line.text.find(GetParam().errorPart) != std::string::npos);
  EXPECT_TRUE(named);
}

// List entries are named by index from zero, as in advertisers[0].order. 1e400 is well-formed JSON
// but lies beyond the largest double, about 1.8e308. The tier list is refused for having two
// entries instead of three, and the promotion for one image with no link.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettingsFile,
    ::testing::Values(
        BadFile{"BrokenJson", "{\"debug\": tru", "not valid JSON"},
        BadFile{"WrongType", R"({"debug": "yes"})", ": debug: "},
        BadFile{"NumberPastTheDoubleRange", R"({"percentSeed": 1e400})", "1:"},
        BadFile{"OrderNotAnObject", R"({"advertisers": [{"advertiser": "Admob", "order": "NaN"}]})",
                "advertisers[0].order: must be an object"},
        BadFile{"WeightNotAnObject", R"({"advertisers": [{"advertiser": "Admob", "weight": []}]})",
                "advertisers[0].weight: must be an object"},
        BadFile{"NoNetworkAtAll", R"({"advertisers": []})", "advertisers: names no usable network"},
        BadFile{"UnknownNetwork", R"({"advertisers": [{"advertiser": "Nope"}]})",
                "advertisers[0].advertiser"},
        BadFile{"ShortTierList", R"({"units": {"mrec": ["a", "b"]}})", "units.mrec"},
        BadFile{"LinksMissing", R"({"promotion": {"images": ["a"], "links": []}})",
                "promotion.links"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
