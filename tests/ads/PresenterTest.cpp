// The interstitial presenter: notice panel, rectangle fallback, the click-flag windows and
// the way back from the background.

#include <ostream>

#include "ReturnFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/Advertisements.h"
#include "game/ads/AppOpenAds.h"

namespace {

using game::AdShowInterstitial;

// Inputs come first (filled, mrec, paused), then the expected outcome. The panel is checked right
// after the call and again 0.7 s later; by 1.0 s it has to be down whatever the case says.
struct Presentation {
  const char* name;
  bool filled;  // the network has interstitials
  bool mrec;
  bool paused;  // time scale 0, as behind the pause panel
  bool panelShown;
  // Expects one load of the high rectangle unit. When the panel is shown too, that load must wait
  // until the panel has gone; without a panel it must have happened by 0.7 s.
  bool rectangleAsked;
  bool interstitialShown;
};

class PresenterPolicy : public AdsFixture, public ::testing::WithParamInterface<Presentation> {};

// ReadyWithRect runs like this: at 0 and 0.7 s the panel is up and no rectangle load is in the
// journal; at 1.0 s the panel is down, one load and one show are counted and the splash
// interstitial is on screen. NoneWithRect shows no panel, has its load by 0.7 s and ends with an
// empty screen.
TEST_P(PresenterPolicy, PanelRectangleAndInterstitialInThatOrder) {
  const Presentation& c = GetParam();
  network(c.filled ? R"({"default": {"fill": true, "after": 0.1}})"
                   : R"({"default": {"fill": false, "after": 0.1}})");
  start();
  // Leaves time for the 0.1 s fill, so that "filled" really means an interstitial is ready when
  // the presenter is asked.
  run(1.0);
  auto presenter = AdShowInterstitial::instance.lock();
  ASSERT_TRUE(presenter);
  if (c.paused) eng::Time::setTimeScale(0);
  // Without an interstitial the presenter must leave the flag as it found it, so the old value is
  // kept for comparison rather than assuming it was down.
  const bool flagBefore = AdShowInterstitial::otherADClick;

  presenter->Show_Interstitial(c.mrec);
  EXPECT_EQ(presenter->adShowPanel->activeSelf(), c.panelShown);
  run(0.7);  // real time: counts while paused too
  EXPECT_EQ(presenter->adShowPanel->activeSelf(), c.panelShown);
  EXPECT_EQ(journal().loads("sandbox-mrec-high"), c.rectangleAsked && !c.panelShown ? 1 : 0);
  run(0.3);
  EXPECT_FALSE(presenter->adShowPanel->activeSelf());
  EXPECT_EQ(journal().loads("sandbox-mrec-high"), c.rectangleAsked ? 1 : 0);
  EXPECT_EQ(journal().count(adsdk::Action::Show), c.interstitialShown ? 1 : 0);
  EXPECT_EQ(onScreen(), c.interstitialShown ? "sandbox-splash-interstitial-high" : "none");
  if (c.interstitialShown) {
    EXPECT_TRUE(AdShowInterstitial::otherADClick);
  } else {
    EXPECT_EQ(AdShowInterstitial::otherADClick, flagBefore);
  }
  if (c.interstitialShown && c.rectangleAsked) {
    // The rectangle is asked for before the interstitial.
    const auto& e = journal().entries();
    // Position in the journal stands for order in time: the first entry of the rectangle unit has
    // to come before the first Show entry.
    auto rect =
        std::find_if(e.begin(), e.end(), [](auto& x) { return x.unit == "sandbox-mrec-high"; });
    auto show =
        std::find_if(e.begin(), e.end(), [](auto& x) { return x.action == adsdk::Action::Show; });
    EXPECT_LT(rect - e.begin(), show - e.begin());
  }
}

// ReadyWhilePaused repeats ReadyWithRect at time scale 0 and expects the same outcome, which fails
// if the panel's delay is ever moved to game time.
INSTANTIATE_TEST_SUITE_P(
    Cases, PresenterPolicy,
    ::testing::Values(Presentation{"ReadyWithRect", true, true, false, true, true, true},
                      Presentation{"ReadyWhilePaused", true, true, true, true, true, true},
                      Presentation{"ReadyNoRect", true, false, false, true, false, true},
                      Presentation{"NoneWithRect", false, true, false, false, true, false},
                      Presentation{"NoneNoRect", false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, TapToContinueAsksForAnInterstitialAndLoadsTheMainMenu) {
  start();
  run(1.0);
  // The flag has to be up as soon as the call returns, before a frame has run; the scene change
  // and the show get ten frames.
  AdShowInterstitial::instance->TapToContinueFunc();
  EXPECT_TRUE(AdShowInterstitial::otherADClick);
  frames(10);
  EXPECT_EQ(rt->scenes().activeName(), "MainMenu");
  EXPECT_EQ(journal().count(adsdk::Action::Show, "sandbox-splash-interstitial-high"), 1);
}

TEST_F(AdsFixture, LoadingPanelComesWithTheRectangle) {
  start();
  auto presenter = AdShowInterstitial::instance.lock();
  // The panel and the rectangle load are both checked with no frame in between, so both have to
  // happen inside the call.
  presenter->LoadingPanelWithMREC3S();
  EXPECT_TRUE(presenter->loadingPanelFor3Sec->activeSelf());
  EXPECT_EQ(journal().loads("sandbox-mrec-high"), 1);
  // With game time stopped, the panel can go down within 3.1 s only if its wait counts real time.
  eng::Time::setTimeScale(0);
  run(3.1);
  EXPECT_FALSE(presenter->loadingPanelFor3Sec->activeSelf());
}

// --- The click-flag windows ---

struct Window {
  const char* name;
  bool rewarded;   // a rewarded request (35 s window, 10 s flag step) or an interstitial one
  double seconds;  // game time after the request
  bool flagUp;
};

// Plain TEST_F tests further down share this fixture. They have no parameter, so GetParam() must
// stay out of them and out of any SetUp added here.
class ClickWindows : public AdsFixture, public ::testing::WithParamInterface<Window> {};

TEST_P(ClickWindows, FlagFollowsScaledTime) {
  const Window& c = GetParam();
  // The ad closes itself after half a second, so nothing has to call closeAd() during the waits.
  network(R"({"default": {"fill": true, "after": 0.1}, "autoClose": 0.5})");
  start();
  run(1.0);
  auto& service = game::Advertisements::Instance();
  if (c.rewarded)
    service.ShowRewardedVideo([](bool) {});
  else
    service.ShowInterstitial();
  EXPECT_TRUE(AdShowInterstitial::otherADClick);
  run(c.seconds);
  EXPECT_EQ(AdShowInterstitial::otherADClick, c.flagUp);
}

// Each pair sits on either side of ten seconds: at 9.5 s the flag is still up, at 10.5 s it is
// down. The rewarded request clears at the same point, well before its 35 s are over.
INSTANTIATE_TEST_SUITE_P(Cases, ClickWindows,
                         ::testing::Values(Window{"InterstitialInside", false, 9.5, true},
                                           Window{"InterstitialAfter", false, 10.5, false},
                                           Window{"RewardedInside", true, 9.5, true},
                                           Window{"RewardedClearedAtTen", true, 10.5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Twenty real seconds at scale 0 must not use up any of the window; a real-time window would have
// ended in them. Once the scale is back at 1, 10.5 s are enough to pass its ten seconds.
TEST_F(ClickWindows, StandStillWhileTheGameIsPaused) {
  start();
  game::Advertisements::Instance().ShowInterstitial();  // no network ready: the flag rises anyway
  eng::Time::setTimeScale(0);
  run(20);
  EXPECT_TRUE(AdShowInterstitial::otherADClick);
  eng::Time::setTimeScale(1);
  run(10.5);
  EXPECT_FALSE(AdShowInterstitial::otherADClick);
}

// The first window would end at 35 s; the second starts at 5 s and ends at 15 s. The check falls
// at 15.5 s, when the flag is already down although the longer window has 19.5 s left. Windows do
// not extend one another.
TEST_F(ClickWindows, OverlappingWindowsTheFirstToEndClearsTheFlag) {
  start();
  auto presenter = AdShowInterstitial::instance.lock();
  ASSERT_TRUE(presenter);
  presenter->ADClickStatusHandleFunc(35);
  run(5);
  presenter->ADClickStatusHandleFunc(10);
  run(10.5);
  EXPECT_FALSE(AdShowInterstitial::otherADClick);
}

// --- Coming back to the game ---

TEST_F(ReturnFromBackground, ShowsTheAppOpenAdWhenNoAdWasJustRequested) {
  // The fixture has already waited for the app-open ad to load, and no request has raised the
  // flag, so ResumeRule is free to show it.
  leaveAndComeBack();
  EXPECT_EQ(onScreen(), "sandbox-app-open-test");
}

TEST_F(ReturnFromBackground, NotRightAfterARewardedVideo) {
  game::Advertisements::Instance().ShowRewardedVideo([](bool) {});
  frames(2);
  EXPECT_EQ(onScreen(), "sandbox-rewarded-high");
  closeAd();  // the ad's own resume comes inside the click window
  EXPECT_EQ(onScreen(), "none");
  // Counted from the close, the first return comes at about 5 s, inside the ten-second window, and
  // the second at about 11 s, past it.
  run(5);
  leaveAndComeBack();
  EXPECT_EQ(onScreen(), "none");
  run(6);
  leaveAndComeBack();
  EXPECT_EQ(onScreen(), "sandbox-app-open-test");
}

TEST_F(ReturnFromBackground, NotWithinTenSecondsOfAnInterstitialRequest) {
  AdShowInterstitial::instance->Show_Interstitial(false);
  run(1.0);
  closeAd();
  // The return comes 3 s after the close and about 4 s after the request, so it is inside ten
  // seconds whichever of the two the window is counted from.
  run(3);
  leaveAndComeBack();
  EXPECT_EQ(onScreen(), "none");
}

// Closing one of our own full-screen ads brings the app back; that return never puts an
// app-open ad on top, however long the ad was up, and the click window counts from it.
struct OwnAd {
  const char* name;
  enum Kind { Interstitial, Rewarded, NamedInterstitial } kind;
  double upFor;  // game seconds the player keeps the ad on screen
};

// googletest finds this overload through the argument's namespace, so it has to stay beside OwnAd.
// Failure messages then show the case name instead of the raw bytes of the struct.
void PrintTo(const OwnAd& c, std::ostream* os) { *os << c.name; }

// Inherits the setup of ReturnFromBackground: a screen with ResumeRule, and an app-open ad that is
// loaded and would appear if the flag were down.
class ClosingOurOwnAd : public ReturnFromBackground, public ::testing::WithParamInterface<OwnAd> {};

// Nine seconds after the close a return must still bring nothing; 1.5 s later, at 10.5 s, the
// app-open ad has to appear. The two returns together pin the window to the close, not to the
// request.
TEST_P(ClosingOurOwnAd, BringsNoAppOpenAdAndTheWindowRunsFromTheClose) {
  const OwnAd& c = GetParam();
  auto& service = game::Advertisements::Instance();
  switch (c.kind) {
    case OwnAd::Interstitial:
      AdShowInterstitial::instance->Show_Interstitial(false);
      break;
    case OwnAd::Rewarded:
      service.ShowRewardedVideo([](bool) {});
      break;
    case OwnAd::NamedInterstitial:  // the test panel's
      service.ShowInterstitial(game::SupportedAdvertisers::Admob);
      break;
  }
  // Long enough for the notice panel, which holds the presenter's interstitial back for up to a
  // second. The assertion after it stops the case if no ad came up, since the checks after closing
  // would then prove nothing.
  run(1.0);
  ASSERT_NE(onScreen(), "none");
  run(c.upFor);
  closeAd();
  EXPECT_EQ(onScreen(), "none");
  // The long cases have been up for more than ten seconds by now, so a window counted from the
  // request alone would already have dropped the flag.
  EXPECT_TRUE(AdShowInterstitial::otherADClick);
  run(9);
  leaveAndComeBack();
  EXPECT_EQ(onScreen(), "none");
  run(1.5);
  leaveAndComeBack();
  EXPECT_EQ(onScreen(), "sandbox-app-open-test");
}

// RewardedWhoseWindowEndsAfterTheClose is up for 1 + 30 = 31 s. A 35 s window from the request
// would end 4 s after the close, inside the 9 s for which the flag has to hold, so the case fails
// if that old window can still clear it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingOurOwnAd,
    ::testing::Values(OwnAd{"InterstitialClosedAtOnce", OwnAd::Interstitial, 0.5},
                      OwnAd{"InterstitialUpPastItsWindow", OwnAd::Interstitial, 15},
                      OwnAd{"RewardedUpPastTheFlagStep", OwnAd::Rewarded, 12},
                      OwnAd{"RewardedWhoseWindowEndsAfterTheClose", OwnAd::Rewarded, 30},
                      OwnAd{"TestPanelInterstitial", OwnAd::NamedInterstitial, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReturnFromBackground, LeavingLongAfterAnAdWasShownStillBringsTheAppOpenAd) {
  AdShowInterstitial::instance->Show_Interstitial(false);
  run(1.0);
  closeAd();
  // Twelve seconds is past the ten-second window, so an ad closed earlier must not hold back the
  // app-open ad for a later, real departure.
  run(12);
  leaveAndComeBack();
  EXPECT_EQ(onScreen(), "sandbox-app-open-test");
}

TEST_F(ReturnFromBackground, ASecondPresenterGoesAndLeavesTheFlagsAlone) {
  auto first = AdShowInterstitial::instance.lock();
  // Both flags get known values before the second scene loads, so a duplicate presenter that reset
  // them on its way out would be noticed.
  AdShowInterstitial::modeSelectioAD = true;
  AdShowInterstitial::splashInterAD = false;
  rt->scenes().LoadScene(1);
  frames(3);
  EXPECT_EQ(AdShowInterstitial::instance.lock(), first);
  int presenters = 0;
  // Looks at root objects alone; a presenter placed on a child object would not be counted.
  rt->scenes().forEachLoaded([&](eng::Scene& s) {
    for (auto& root : s.roots())
      if (root->GetComponent<AdShowInterstitial>()) ++presenters;
  });
  EXPECT_EQ(presenters, 1);
  EXPECT_TRUE(AdShowInterstitial::modeSelectioAD);
  EXPECT_FALSE(AdShowInterstitial::splashInterAD);
}

}  // namespace
