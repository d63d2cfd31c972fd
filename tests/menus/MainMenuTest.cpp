// The main menu on the shipped scene: what starting it does, its button table, the shop
// video, the banner requests and the once-per-process app-open ad.
#include "MenuFixture.h"
#include "engine/core/Time.h"
#include "game/menus/MainMenu.h"

namespace {

// Runs the main menu, build index 1, and checks what its start, timers and buttons do to
// preferences, panels, opened links and recorded ad calls. The fixture resets the process-wide
// flags for each test, so opening the scene twice within one test stands for two visits in the
// same process. Tests advance timers with runFor() and end a rewarded video with finishVideo().
// Some call the menu component directly, which reaches the shop video without opening the shop
// panel first.
class Menu : public test::MenuTest {
 protected:
  void enter() { open(1); }
  std::shared_ptr<game::MainMenu> menu() { return on<game::MainMenu>("MenuCanvas"); }
};

TEST_F(Menu, StartRestoresTimeAndVolumeAndClearsTheVideoLevelFlag) {
  // Time scale, volume and flag are all set to the opposite of what is expected below, so only the
  // menu's start can make the checks pass. The splashInter flag already starts as true in
  // RecordingAds.
  eng::Time::setTimeScale(0.0);
  eng::Audio::setMasterVolume(0.0f);
  prefs->setString("PlayWithvideo", "true");
  enter();
  EXPECT_DOUBLE_EQ(eng::Time::timeScale(), 1.0);
  EXPECT_FLOAT_EQ(eng::Audio::masterVolume(), 1.0f);
  EXPECT_EQ(prefs->getString("PlayWithvideo"), "false");
  EXPECT_FALSE(ads->splashInter);
  EXPECT_EQ(game::MainMenu::instance.get(), menu().get());
  EXPECT_TRUE(on<eng::AudioSource>("MenuMusic")->isPlaying());
}

TEST_F(Menu, AsksForTheTopBannerThreeTimesTwoSecondsApartWhileNoneShows) {
  enter();
  EXPECT_EQ(ads->count("ShowBanner"), 1);
  // Requests fall at about 0, 2 and 4 s: 2.1 s covers the second, and the further 5 s cover the
  // third and would expose a fourth at 6 s.
  runFor(2.1);
  EXPECT_EQ(ads->count("ShowBanner"), 2);
  runFor(5.0);
  EXPECT_EQ(ads->count("ShowBanner"), 3);
  EXPECT_EQ(menu()->bannercounter, 3);
  EXPECT_EQ(eng::Log::count("loop bahr"), 3);
  EXPECT_EQ(eng::Log::count("loop ander"), 3);
}

TEST_F(Menu, ABannerOnScreenSuppressesEveryRequestOfTheVisit) {
  ads->bannerOnScreen = true;
  enter();
  runFor(7.0);
  EXPECT_EQ(ads->count("ShowBanner"), 0);
  // The first message is logged on each of the three passes, the second only on a pass that asks
  // for the banner. A visible banner therefore skips the request but still uses up the pass.
  EXPECT_EQ(eng::Log::count("loop bahr"), 3);
  EXPECT_EQ(eng::Log::count("loop ander"), 0);
  // A new visit starts counting again.
  ads->bannerOnScreen = false;
  open(1);
  // Only the first pass of the new visit has run; a count carried over from the earlier visit
  // would be higher.
  EXPECT_EQ(menu()->bannercounter, 1);
}

struct ButtonCase {
  const char* name;
  const char* opens;  // panel shown afterwards, or ""
  bool clicks;
  const char* adCall;  // the ad request it makes, or ""
};

class MenuButtons : public Menu, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButtons, ClickAndEffectAsTheTableSays) {
  const ButtonCase c = GetParam();
  enter();
  // Entering already asks for the banner, so the record is emptied to leave only what the click
  // causes.
  ads->calls.clear();
  const int before = clicks();
  ASSERT_TRUE(click(c.name));
  EXPECT_EQ(clicks() - before, c.clicks ? 1 : 0);
  if (*c.opens) {
    EXPECT_TRUE(active(c.opens));
  }
  if (*c.adCall) {
    // A row with an ad call needs exactly one of it; a row without one needs a click that makes no
    // ad call of any kind.
    EXPECT_EQ(ads->count(c.adCall), 1);
  } else {
    EXPECT_TRUE(ads->calls.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuButtons,
    ::testing::Values(ButtonCase{"SettingBtn", "setting_panel", true, "ShowBannerMRECT"},
                      ButtonCase{"ShopBtn", "shop_panel", true, "HideBanner"},
                      ButtonCase{"Exit_Button", "exit_panel", true, "Show_Interstitial(true)"},
                      ButtonCase{"Rate_us", "", true, ""}, ButtonCase{"More_App", "", true, ""},
                      ButtonCase{"Privacy_Policy", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu, PanelCloseButtonsHideOnlyTheirOwnPanelAndTheRectangle) {
  enter();
  struct Close {
    const char* open;
    const char* close;
    const char* panel;
  };
  for (const Close& c : {Close{"SettingBtn", "SettingOKBtn", "setting_panel"},
                         Close{"ShopBtn", "ShopBackBtn", "shop_panel"},
                         Close{"Exit_Button", "Not_Now", "exit_panel"}}) {
    // Emptied before the opening click, so the counts below cover opening and closing together.
    ads->calls.clear();
    ASSERT_TRUE(click(c.open));
    const int before = clicks();
    ASSERT_TRUE(click(c.close)) << c.close;
    EXPECT_EQ(clicks() - before, 1) << c.close;
    EXPECT_FALSE(active(c.panel));
    EXPECT_EQ(ads->count("HideBannerMRECT"), 1) << c.close;
    EXPECT_EQ(ads->count("ShowBanner"), 0) << c.close;  // the top banner does not come back
  }
}

TEST_F(Menu, LinksOpenTheStorePageTheDeveloperPageAndThePolicy) {
  enter();
  auto m = menu();
  // Set on the component after it has started, so the expected links do not depend on the values
  // in the settings file.
  m->applicationId = "com.greenacre.farmtruck";
  m->developerStoreName = "Green Acre Games";
  m->privacyPolicyUrl = "https://example.com/privacy";
  ASSERT_TRUE(click("Rate_us"));
  ASSERT_TRUE(click("More_App"));
  ASSERT_TRUE(click("Privacy_Policy"));
  // Links are compared in click order. Each space in the store name becomes %20, while the
  // application id is appended as it is.
  EXPECT_EQ(rt.device().openedURLs(),
            (std::vector<std::string>{"market://details?id=com.greenacre.farmtruck",
                                      "https://play.google.com/store/apps/developer?id=Green%20"
                                      "Acre%20Games",
                                      "https://example.com/privacy"}));
}

TEST_F(Menu, ExitDialogOkQuitsWithoutAClick) {
  enter();
  ASSERT_TRUE(click("Exit_Button"));
  const int before = clicks();
  ASSERT_TRUE(click("ok"));
  EXPECT_EQ(clicks(), before);
  // Quitting is only recorded as a request here, so the test can go on and inspect it.
  EXPECT_TRUE(rt.scenes().quitRequested());
}

TEST_F(Menu, PlayGoesToTruckSelection) {
  enter();
  ASSERT_TRUE(click("Play_Button"));
  frame();
  EXPECT_EQ(scene(), 2);
}

TEST_F(Menu, ShopVideosPayFiveHundredEachFromAnAbsentBalance) {
  ads->videoReady = true;
  enter();
  ASSERT_TRUE(click("ShopBtn"));
  const int before = clicks();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(click("WatchVideoShopBtn"));
    // Each video is finished before the next click because RecordingAds keeps one pending
    // callback, and a second request would overwrite the first.
    ads->finishVideo(true);
  }
  EXPECT_EQ(clicks(), before);
  EXPECT_EQ(ads->count("ShowRewardedVideo(VideoAds)"), 2);
  // The absent balance counts as 0, so two completed videos give 0 + 500 + 500; the unfinished
  // third one adds nothing.
  EXPECT_EQ(prefs->getInt("score"), 1000);
  ASSERT_TRUE(click("WatchVideoShopBtn"));
  ads->finishVideo(false);
  EXPECT_EQ(prefs->getInt("score"), 1000);
}

TEST_F(Menu, ShopVideoPaysEvenWhenItEndsAfterTheMenuIsGone) {
  ads->videoReady = true;
  enter();
  menu()->WatchVideoShopBtn();
  // The payment must not depend on the menu object, which is gone when the result arrives. The
  // level screen differs: there a late result is dropped.
  open(2);
  ads->finishVideo(true);
  EXPECT_EQ(prefs->getInt("score"), 500);
}

TEST_F(Menu, ShopVideoWithNothingReadyShowsTheToast) {
  enter();
  menu()->WatchVideoShopBtn();
  ASSERT_FALSE(eng::Toast::history().empty());
  EXPECT_EQ(eng::Toast::history().back().text, "Connection Error");
  EXPECT_DOUBLE_EQ(eng::Toast::history().back().seconds, 2.2);
  EXPECT_EQ(prefs->getInt("score"), 0);
}

TEST_F(Menu, ScoreNeverWrapsPastTheIntegerLimit) {
  ads->videoReady = true;
  // There is room for only 47 more: 2147483600 + 500 would be 2147484100, so the balance stops at
  // 2147483647.
  prefs->setInt("score", 2147483600);
  enter();
  menu()->WatchVideoShopBtn();
  ads->finishVideo(true);
  EXPECT_EQ(prefs->getInt("score"), 2147483647);
}

TEST_F(Menu, LaunchAppOpenAdIsAskedOncePerProcessAndRetriedUntilLoaded) {
  enter();  // the scene's start event calls Splash_Control
  // The flag is set by the asking itself, before an ad has been shown, and it outlives the scene.
  EXPECT_TRUE(game::MainMenu::oneTimeAppOpen);
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), 0);
  runFor(1.3);  // retries at 0.6 s and 1.2 s find nothing
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), 0);
  ads->appOpenHeld = true;
  // The next retry is due at 1.8 s, inside this step, which ends at about 1.9 s.
  runFor(0.6);
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), 1);
  runFor(2.0);
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), 1);  // retries end with the show

  open(2);
  open(1);  // a second visit in the same process
  runFor(1.0);
  // The ad is still held on the second visit, so only the process-wide flag keeps the count at 1.
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), 1);
}

TEST_F(Menu, LeavingTheMenuEndsTheAppOpenRetries) {
  enter();
  open(2);
  // The ad becomes available only after the menu is left, so a retry that outlived the scene would
  // show up in the count.
  ads->appOpenHeld = true;
  runFor(2.0);
  EXPECT_EQ(ads->count("ShowOpenAppAdIfAvailable"), 0);
}

}  // namespace
