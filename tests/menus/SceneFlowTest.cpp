// Moving between the menu scenes, the splash's two endings, the loading screen's held load
// of "gp", and the return-from-background rule of every screen.
#include "MenuFixture.h"
#include "engine/core/Time.h"
#include "game/menus/SceneLoader.h"
#include "game/menus/SplashLoader.h"

namespace {

// Walks between the menu scenes by clicking their buttons and checks which scene is active and
// which ad calls each step makes. Indices follow the fixture's build list: 0 splash, 1 main menu,
// 2 truck, 3 mode and 4 level selection, then the gameplay scene. A click only requests a load:
// one frame swaps the scene and the next one starts it, whereas open() does both at once. Later
// tests cover the loading screen's wait and the return from the background.
class Flow : public test::MenuTest {};

struct Move {
  int from;
  const char* button;
  int to;
  // Names the test case; the button cannot serve, because two rows click Play_Button and test
  // names must be distinct.
  const char* name;
};

class Moves : public Flow, public ::testing::WithParamInterface<Move> {};

TEST_P(Moves, ButtonsStepThroughTheBuildOrder) {
  const Move m = GetParam();
  // Without a stored mode the level screen would show neither grid.
  prefs->setInt("Mode", 1);
  open(m.from);
  ASSERT_TRUE(click(m.button));
  frame();
  EXPECT_EQ(scene(), m.to);
}

INSTANTIATE_TEST_SUITE_P(
    Relative, Moves,
    ::testing::Values(Move{1, "Play_Button", 2, "MenuPlay"}, Move{2, "Play_Button", 3, "TruckPlay"},
                      Move{2, "Back_To_MainMenu", 1, "TruckBack"}, Move{3, "MilkMode", 4, "Milk"},
                      Move{3, "Animalmode", 4, "Animal"}, Move{3, "Back", 2, "ModeBack"},
                      Move{4, "Back_Button", 3, "LevelBack"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flow, ModeSelectionStoresTheModeAndRequestsItsAds) {
  for (auto [button, mode] : {std::pair{"MilkMode", 1}, std::pair{"Animalmode", 2}}) {
    open(3);
    // Opening the scene directly is not an arrival from the truck screen's play button, so no
    // loading panel is due.
    EXPECT_EQ(ads->count("LoadingPanelWithMREC3S"), 0);
    ASSERT_TRUE(click(button));
    EXPECT_EQ(prefs->getInt("Mode"), mode);
    // This frame swaps the level scene in but does not start it, so that screen's own banner
    // request stays out of the count below.
    frame();
  }
  EXPECT_EQ(ads->count("Show_Interstitial(false)"), 2);  // every arrival
  EXPECT_EQ(ads->count("ShowBanner"), 2);
}

TEST_F(Flow, ArrivingFromTruckPlayShowsTheLoadingPanelButNotBackFromLevels) {
  open(2);
  ASSERT_TRUE(click("Play_Button"));
  frame();  // the swap
  frame();  // mode selection starts
  ASSERT_EQ(scene(), 3);
  EXPECT_EQ(ads->count("LoadingPanelWithMREC3S"), 1);
  prefs->setInt("Mode", 1);
  open(4);
  ASSERT_TRUE(click("Back_Button"));
  frame();
  frame();
  ASSERT_EQ(scene(), 3);
  // Still 1: the mark left by the truck screen's play button served one arrival and is not there
  // for the next.
  EXPECT_EQ(ads->count("LoadingPanelWithMREC3S"), 1);
  ASSERT_TRUE(click("Back"));
  EXPECT_EQ(ads->count("Show_Interstitial(false)"), 3);  // two arrivals and Back
}

TEST_F(Flow, SplashWithTheTapButtonHidesTheBarAndWaits) {
  open(0);
  EXPECT_FALSE(active("SplashTapToContinue"));
  runFor(3.2);
  EXPECT_TRUE(active("SplashTapToContinue"));
  EXPECT_FALSE(active("progressSlider"));
  EXPECT_FALSE(active("textsBg"));
  ASSERT_TRUE(click("SplashTapToContinue"));
  EXPECT_EQ(ads->count("TapToContinueFunc"), 1);
}

TEST_F(Flow, SplashWithoutTheTapButtonRemovesItself) {
  open(0);
  auto splash = on<game::SplashLoader>("Splash");
  // The switch is changed on the running component and the end of the fill is called directly, so
  // this ending is reached without waiting for the bar.
  ASSERT_TRUE(splash->setField("tapBtnOn", false));
  splash->LoadingFillFunc();
  EXPECT_FALSE(active("Splash"));
  EXPECT_FALSE(active("SplashTapToContinue"));
  EXPECT_EQ(ads->count("hideBannerAdView"), 1);
}

class Loading : public Flow {
 protected:
  void chooseLevel() {
    prefs->setInt("Mode", 1);
    open(4);
    // Level 0 is open even with no progress stored, so no unlocking is needed to reach the loading
    // screen.
    ASSERT_TRUE(click("MilkLevelBtn0"));
    frame();  // the loading screen starts
  }
};

TEST_F(Loading, LoadsGpInTheBackgroundAndLetsItInOnATap) {
  chooseLevel();
  EXPECT_EQ(ads->count("Show_Interstitial(true)"), 1);
  auto loader = on<game::SceneLoader>("loading_img");
  EXPECT_EQ(loader->sceneName, "gp");
  // The first second ends inside the 1.2 s wait, before a load exists; the next one passes it and
  // leaves time for the load to get ready.
  runFor(1.0);
  EXPECT_EQ(loader->loadOperation(), nullptr);  // still in the 1.2 s wait
  EXPECT_TRUE(active("loadingImg"));
  runFor(1.0);
  EXPECT_TRUE(active("LoadingTapToContinue"));
  EXPECT_FALSE(active("loadingImg"));
  EXPECT_EQ(scene(), 4);               // held back
  EXPECT_EQ(eng::Log::count("0"), 1);  // the progress when the load began
  const int before = clicks();
  ASSERT_TRUE(click("LoadingTapToContinue"));
  EXPECT_EQ(clicks() - before, 1);
  EXPECT_EQ(ads->count("hideBannerAdView"), 1);
  // The tap only lets the held scene in; the swap needs further frames.
  runFor(0.1);
  EXPECT_EQ(rt.scenes().activeName(), "gp");
}

TEST_F(Loading, TheWaitIsInGameTime) {
  chooseLevel();
  eng::Time::setTimeScale(0.0);
  // The frames run with game time standing still, so the wait makes no progress however many of
  // them pass.
  rt.runFrames(180);
  EXPECT_FALSE(active("LoadingTapToContinue"));
  // The time scale is static, so it is put back for whatever test runs next.
  eng::Time::setTimeScale(1.0);
}

TEST_F(Loading, AlwaysLoadsGpWhateverTheNameBefore) {
  prefs->setInt("Mode", 1);
  open(4);
  // The loading screen is still hidden and object() finds only active objects, so it is reached
  // through its active parent.
  auto loader = object("LevelCanvas")->findChild("loading_img")->GetComponent<game::SceneLoader>();
  loader->sceneName = "MainMenu";
  ASSERT_TRUE(click("MilkLevelBtn0"));
  frame();
  EXPECT_EQ(loader->sceneName, "gp");
}

// The rule every menu screen follows when the application is paused or resumed.
struct Resume {
  bool adJustClicked;
  int shows;
};

class BackgroundReturn : public Flow,
                         public ::testing::WithParamInterface<std::tuple<int, Resume>> {};

TEST_P(BackgroundReturn, ShowsTheHeldAppOpenAdUnlessAnAdWasJustRequested) {
  const auto [index, r] = GetParam();
  prefs->setInt("Mode", 2);
  open(index);
  // Drops the calls made on entry.
  ads->calls.clear();
  ads->adJustClicked = r.adJustClicked;
  rt.applicationFocus(false);
  // Going away and coming back each raise a focus and a pause event. One show in total means the
  // screen does not react to both events of the return.
  rt.applicationPause(true);
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), 0);
  rt.applicationPause(false);
  rt.applicationFocus(true);
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), r.shows);
}

// Four screens times two answers give eight cases.
INSTANTIATE_TEST_SUITE_P(Screens, BackgroundReturn,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4),
                                            ::testing::Values(Resume{false, 1}, Resume{true, 0})));

TEST_F(Flow, TheSplashHasNoReturnFromBackgroundRule) {
  open(0);
  rt.applicationPause(true);
  rt.applicationPause(false);
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), 0);
}

}  // namespace
