// Full-screen ads: what the app hears while one is up, in which order, and when a rewarded
// video grants its reward.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "SandboxFixture.h"

using namespace adsdk;

namespace {

// Pause and focus calls to the app land in the same trace as the ad's own events, so a test can
// check how the two are interleaved.
class FullScreenTest : public SandboxTest {
 protected:
  // The base setup resets the sandbox, so it runs first and the sink is installed on the fresh
  // one.
  void SetUp() override {
    SandboxTest::SetUp();
    sandbox().setLifecycleSink(
        {[this](bool paused) { trace.push_back(paused ? "pause" : "resume"); },
         [this](bool focused) { trace.push_back(focused ? "focus" : "blur"); }});
  }

  // Loads an ad and waits for it. The callback writes to a local through a reference, so the
  // answer has to arrive during the pump below, before the function returns.
  template <class Ad>
  std::shared_ptr<Ad> loaded(const std::string& unit) {
    std::shared_ptr<Ad> ad;
    auto done = [&](std::shared_ptr<Ad> a, const std::optional<LoadAdError>&) { ad = a; };
    // AppOpenAd::load takes an orientation as well. With a plain if, both calls would have to
    // compile for every ad type.
    if constexpr (std::is_same_v<Ad, AppOpenAd>) {
      Ad::load(unit, Orientation::Portrait, {}, done);
    } else {
      Ad::load(unit, {}, done);
    }
    pump(0.2);
    // EXPECT, because googletest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(ad) << unit << " did not fill";
    return ad;
  }

  // Every event of the ad goes into the trace under its own name.
  void watch(FullScreenAd& ad) {
    ad.onOpened.add([this] { trace.push_back("opened"); });
    ad.onImpression.add([this] { trace.push_back("impression"); });
    ad.onPaid.add([this](const AdValue& v) {
      trace.push_back("paid");
      EXPECT_FALSE(v.currencyCode.empty());
      EXPECT_GT(v.valueMicros, 0);
    });
    ad.onClosed.add([this] { trace.push_back("closed"); });
    ad.onFailedToShow.add([this](const AdError& e) { trace.push_back("failed: " + e.message); });
  }

  // Returns with the video on screen and the trace emptied, so callers see just the events of the
  // closing.
  std::shared_ptr<RewardedAd> showRewarded() {
    auto ad = loaded<RewardedAd>("r");
    watch(*ad);
    ad->show([this](const Reward& r) { trace.push_back("reward " + std::to_string(r.amount)); });
    sandbox().update(0.05);
    trace.clear();
    return ad;
  }

  std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

}  // namespace

// Both showing and closing take effect on the next update, not inside the call. On the way out the
// reward comes first, then "closed", and the app resumes last, so a resume handler already finds
// the ad finished with.
TEST_F(FullScreenTest, ShownAdPausesAndTakesFocusThenClosingResumesAndGivesFocusBack) {
  auto ad = loaded<RewardedAd>("r");
  watch(*ad);
  ad->show([this](const Reward&) { trace.push_back("reward"); });
  EXPECT_TRUE(trace.empty()) << "events raised inside show()";
  EXPECT_FALSE(sandbox().fullScreen());

  sandbox().update(0.05);
  EXPECT_EQ(trace, (Trace{"pause", "blur", "opened", "impression", "paid"}));
  ASSERT_TRUE(sandbox().fullScreen());
  EXPECT_EQ(sandbox().fullScreen()->kind, AdKind::Rewarded);
  EXPECT_EQ(sandbox().fullScreen()->unit, "r");

  trace.clear();
  sandbox().closeFullScreen();
  EXPECT_TRUE(trace.empty()) << "events raised inside closeFullScreen()";
  sandbox().update(0.05);
  EXPECT_EQ(trace, (Trace{"reward", "closed", "resume", "focus"}));
  EXPECT_FALSE(sandbox().fullScreen());
  EXPECT_EQ(sandbox().journal().shows("r"), 1);
}

TEST_F(FullScreenTest, FullScreenStaysUpUntilClosedWhenNothingClosesItByItself) {
  auto ad = loaded<InterstitialAd>("i");
  ad->show();
  pump(600, 0.5);
  ASSERT_TRUE(sandbox().fullScreen());
  // 600 s in steps of 0.5 s are 1200 updates. The first one presents the ad and adds no time,
  // which leaves 1199 x 0.5 = 599.5 s.
  EXPECT_DOUBLE_EQ(sandbox().fullScreen()->secondsShown, 600 - 0.5);
  sandbox().close();
  sandbox().update(0.016);
  EXPECT_FALSE(sandbox().fullScreen());
}

struct AutoCloseCase {
  const char* name;
  const char* settings;
  // The close time used when the settings give none; nullopt leaves the sandbox without a default.
  std::optional<double> headlessDefault;
  int framesUp;  // frames of 0.5 s the ad stays up after its presenting frame
};

class AutoClose : public FullScreenTest, public ::testing::WithParamInterface<AutoCloseCase> {};

// With autoClose 1.5 the ad is up after 0.5 and 1.0 s and goes on the third frame, so framesUp is
// 3. The loop checks the frames before the last and the final update has to close it.
TEST_P(AutoClose, ClosesAfterItsSecondsOnScreen) {
  const AutoCloseCase& c = GetParam();
  configure(c.settings);
  sandbox().setDefaultAutoClose(c.headlessDefault);
  auto ad = loaded<AppOpenAd>("a");
  ad->show();
  sandbox().update(0.5);  // presents
  for (int i = 1; i < c.framesUp; ++i) {
    sandbox().update(0.5);
    ASSERT_TRUE(sandbox().fullScreen()) << "closed early, frame " << i;
  }
  sandbox().update(0.5);
  EXPECT_FALSE(sandbox().fullScreen());
  EXPECT_EQ(trace.back(), "focus");
}

// In settingsBeatHeadlessDefault the 1 s from the settings wins over the default of 2 s: two
// frames of 0.5 s instead of four.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoClose,
    ::testing::Values(AutoCloseCase{"fromSettings", R"({"autoClose": 1.5})", std::nullopt, 3},
                      AutoCloseCase{"headlessDefault", R"({})", Sandbox::kHeadlessAutoClose, 4},
                      AutoCloseCase{"settingsBeatHeadlessDefault", R"({"autoClose": 1})", 2.0, 2},
                      AutoCloseCase{"zeroStillShowsOneFrame", R"({"autoClose": 0})", std::nullopt,
                                    1}),
    [](const auto& info) { return std::string(info.param.name); });

// Button is the player's close, which respects the countdown. The Script kinds call
// closeFullScreen() with no argument, true or false; an explicit argument overrides the reward
// setting.
enum class CloseBy { Button, Script, ScriptWithReward, ScriptWithoutReward, Auto };

struct RewardCase {
  const char* name;
  bool rewardSetting;
  CloseBy closeBy;
  // Counted after the presenting frame, which showRewarded() has already run.
  double secondsUp;
  bool granted;
};

class RewardGrant : public FullScreenTest, public ::testing::WithParamInterface<RewardCase> {};

// The button grants a reward only if the countdown has reached zero and the setting allows it.
// Script and automatic closes do not look at the countdown.
TEST_P(RewardGrant, RewardFollowsHowAndWhenTheVideoWasClosed) {
  const RewardCase& c = GetParam();
  configure(std::string(R"({"reward": )") + (c.rewardSetting ? "true" : "false") +
            (c.closeBy == CloseBy::Auto ? R"(, "autoClose": 2})" : "}"));
  const auto ad = showRewarded();
  // Quarter seconds add up exactly in binary, so 5.0 s really reaches the end of the countdown and
  // 4.75 s leaves exactly 0.25.
  pump(c.secondsUp, 0.25);
  // An automatic close may already have happened during the pump, so there might be no ad left to
  // inspect.
  if (c.closeBy != CloseBy::Auto) {
    ASSERT_TRUE(sandbox().fullScreen());
    EXPECT_DOUBLE_EQ(sandbox().fullScreen()->rewardCountdown, std::max(0.0, 5.0 - c.secondsUp));
  }
  switch (c.closeBy) {
    case CloseBy::Button:
      sandbox().close();
      break;
    case CloseBy::Script:
      sandbox().closeFullScreen();
      break;
    case CloseBy::ScriptWithReward:
      sandbox().closeFullScreen(true);
      break;
    case CloseBy::ScriptWithoutReward:
      sandbox().closeFullScreen(false);
      break;
    case CloseBy::Auto:
      break;
  }
  // Delivers the events of a close requested above. After an automatic close it adds nothing, and
  // the trace still holds what the pump recorded.
  pump(0.25, 0.25);
  EXPECT_FALSE(sandbox().fullScreen());
  const Trace expected = c.granted ? Trace{"reward 1", "closed", "resume", "focus"}
                                   : Trace{"closed", "resume", "focus"};
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(sandbox().journal().count(Action::Reward, "r"), c.granted ? 1 : 0);
}

// The two button rows at 5.0 and 4.75 s mark the edge of the countdown. scriptFollowsSetting
// grants after 0.5 s, far too early for the button, and scriptSaysYes grants even though the
// setting refuses.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardGrant,
    ::testing::Values(
        RewardCase{"buttonAfterCountdown", true, CloseBy::Button, 5.0, true},
        RewardCase{"buttonBeforeCountdown", true, CloseBy::Button, 4.75, false},
        RewardCase{"buttonEarlyEvenIfNetworkGrants", true, CloseBy::Button, 3.0, false},
        RewardCase{"buttonLateButNetworkRefuses", false, CloseBy::Button, 6.0, false},
        RewardCase{"scriptFollowsSetting", true, CloseBy::Script, 0.5, true},
        RewardCase{"scriptFollowsRefusingSetting", false, CloseBy::Script, 6.0, false},
        RewardCase{"scriptSaysNo", true, CloseBy::ScriptWithoutReward, 6.0, false},
        RewardCase{"scriptSaysYes", false, CloseBy::ScriptWithReward, 0.5, true},
        RewardCase{"autoCloseFollowsSetting", true, CloseBy::Auto, 2.0, true},
        RewardCase{"autoCloseRefused", false, CloseBy::Auto, 2.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Two refusals with different results: the ad blocked by another one stays usable, while the one
// already shown is spent. Neither may pause the app, so the failure has to be the sole entry in
// the trace.
TEST_F(FullScreenTest, ShowingTwiceOrOverAnotherAdFailsToShowWithoutTouchingTheApp) {
  auto first = loaded<InterstitialAd>("i");
  auto second = loaded<InterstitialAd>("i");
  first->show();
  sandbox().update(0.05);
  watch(*second);
  // Removes the pause and blur that the first ad brought, which would otherwise be mixed up with
  // the second one's answer.
  trace.clear();
  second->show();
  EXPECT_TRUE(trace.empty());
  sandbox().update(0.05);
  EXPECT_EQ(trace, (Trace{"failed: Another full-screen ad is already showing."}));
  EXPECT_TRUE(second->canShow()) << "a refused show does not use the ad up";

  sandbox().closeFullScreen();
  sandbox().update(0.05);
  // Attached after the first ad has closed, so its earlier "closed" event cannot appear in the
  // trace.
  watch(*first);
  trace.clear();
  first->show();
  sandbox().update(0.05);
  EXPECT_EQ(trace, (Trace{"failed: The ad has already been shown."}));
  EXPECT_FALSE(sandbox().fullScreen());
}

TEST_F(FullScreenTest, DestroyedAdOnScreenRaisesNothingButStillGivesTheAppBack) {
  // The game replaces a shown interstitial by a fresh load at once; the old one's close
  // must still resume the app.
  auto ad = loaded<InterstitialAd>("i");
  watch(*ad);
  ad->show();
  // Comes between show() and the update that presents the ad. The ad still goes up; its own
  // handlers stay silent, but pause, blur, resume and focus must all reach the app, or the game
  // would stay paused.
  ad->destroy();
  sandbox().update(0.05);
  sandbox().closeFullScreen();
  sandbox().update(0.05);
  EXPECT_EQ(trace, (Trace{"pause", "blur", "resume", "focus"}));
}

TEST_F(FullScreenTest, AdDroppedByTheAppWhileUpStillCloses) {
  auto ad = loaded<InterstitialAd>("i");
  ad->show();
  // Drops the test's last pointer before the ad has been presented, so the sandbox has to hold its
  // own reference from show() until the close.
  ad.reset();
  sandbox().update(0.05);
  ASSERT_TRUE(sandbox().fullScreen());
  sandbox().closeFullScreen();
  sandbox().update(0.05);
  EXPECT_FALSE(sandbox().fullScreen());
  EXPECT_EQ(trace, (Trace{"pause", "blur", "resume", "focus"}));
}

// show() is called from inside the resume callback, while the first close is still being handled.
// The old ad has to be off the screen by then, or the new one would be refused as a second
// full-screen ad.
TEST_F(FullScreenTest, ResumeHandlerMayShowTheNextAdAtOnce) {
  auto first = loaded<InterstitialAd>("i");
  auto next = loaded<AppOpenAd>("a");
  // Replaces the tracing sink of the fixture. The focus callback is left empty, which the sandbox
  // has to accept.
  sandbox().setLifecycleSink({[&](bool paused) {
                                if (!paused) next->show();
                              },
                              {}});
  first->show();
  sandbox().update(0.05);
  sandbox().closeFullScreen();
  sandbox().update(0.05);
  // The second update presents the ad that the resume handler asked for during the first.
  sandbox().update(0.05);
  ASSERT_TRUE(sandbox().fullScreen());
  EXPECT_EQ(sandbox().fullScreen()->kind, AdKind::AppOpen);
}

TEST_F(FullScreenTest, AppOpenAdLoadedLongAgoStillShows) {
  auto ad = loaded<AppOpenAd>("a");
  // Three hours in 180 updates of 60 s. The sandbox puts no age limit on a loaded app-open ad, so
  // code that wants one has to keep track of the age itself.
  pump(3 * 3600, 60);
  ad->show();
  sandbox().update(0.05);
  ASSERT_TRUE(sandbox().fullScreen());
  EXPECT_EQ(sandbox().fullScreen()->kind, AdKind::AppOpen);
}
