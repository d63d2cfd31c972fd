/*
 * Runs the main menu's buttons, panels, banner requests and app-open advertisement. Start first
 * undoes what a level may have left behind, then applies the sound switches and starts the banner
 * coroutine. Button handlers mostly play the click and then switch a panel or leave the scene, and
 * the settings panel brings its own banner and takes it away again. Rewards go straight to the
 * stored coins, so they do not depend on the menu still existing.
 */
#include "game/menus/MainMenu.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Toast.h"
#include "game/menus/MenuAds.h"
#include "game/menus/MenuAudio.h"
#include "game/menus/SceneMoves.h"
#include "game/menus/StoreLinks.h"
#include "game/state/Coins.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"

namespace game {

static const eng::StaticField regInstance("MainMenu", "instance", MainMenu::instance);
// Being static, the flag outlives a single menu object, so returning to the menu does not ask for
// the app-open ad again.
static const eng::StaticField regOneTimeAppOpen("MainMenu", "oneTimeAppOpen",
                                                MainMenu::oneTimeAppOpen);

namespace {
// Paid from two places, CompleteMethod and the video callback for a menu that is gone, so both
// give the same amount.
constexpr int kShopVideoCoins = 500;
}

void MainMenu::Start() {
  // The level HUD may have left the game paused and silent when it navigated here.
  eng::Time::setTimeScale(1.0);
  eng::Audio::setMasterVolume(1.0f);
  instance = std::static_pointer_cast<MainMenu>(shared_from_this());
  // Ends the one-time pass that LevelSelection sets to "true" after a rewarded video.
  prefs().setString(keys::PlayWithvideo, "false");
  SoundAndMusicWork();
  menuAds().setSplashInterAD(false);
  StartCoroutine(ShowBanner());
}

void MainMenu::OnApplicationPause(bool paused) { appOpenOnResume(paused); }

void MainMenu::SoundAndMusicWork() { applySoundSwitches({click_audio_source}, mmSound); }

// Makes three passes with 2 seconds between them and requests a banner on those where none is on
// screen. If bannercounter starts at 0 and no banner appears, the passes raise it to 3 and further
// runs request nothing. The wait uses real time, so a changed time scale does not stretch it.
eng::Co MainMenu::ShowBanner() {
  for (int i = 0; i < 3; ++i) {
    eng::Log::info("loop bahr");
    if (bannercounter <= 2 && !menuAds().isBannerOnScreen()) {
      eng::Log::info("loop ander");
      menuAds().ShowBanner();
      ++bannercounter;
    }
    co_await eng::WaitRealtime(2.0);
  }
}

void MainMenu::click() { playClick(click_audio_source, click_audio_clip, "MainMenu"); }

void MainMenu::Play_Button() {
  click();
  loadRelative(+1);
}

void MainMenu::SettingBtn() {
  click();
  setting_panel->SetActive(true);
  // This banner belongs to the open panel; SettingOKBtn hides it when the panel closes.
  menuAds().ShowBannerMRECT();
}

void MainMenu::SettingOKBtn() {
  click();
  setting_panel->SetActive(false);
  menuAds().HideBannerMRECT();
}

void MainMenu::ShopBtn() {
  click();
  shop_panel->SetActive(true);
  menuAds().HideBanner();
}

void MainMenu::ShopBackBtn() {
  click();
  shop_panel->SetActive(false);
  menuAds().HideBannerMRECT();
}

void MainMenu::WatchVideoShopBtn() {
  MenuAds& ads = menuAds();
  // Checked before anything is shown, so without a video the player gets a short message and no
  // reward callback is set up.
  if (!ads.IsRewardVideoAvailable()) {
    eng::Toast::show("Connection Error", 2.2);
    return;
  }
  // The reward lives in the store alone, so an earned video pays even if the menu is gone
  // by the time the video reports back.
  eng::Ref<MainMenu> self = std::static_pointer_cast<MainMenu>(shared_from_this());
  ads.ShowRewardedVideo(MenuVideoNetwork::VideoAds, [self](bool completed) {
    if (auto* menu = self.get())
      menu->CompleteMethod(completed);
    else if (completed)
      addCoins(prefs(), kShopVideoCoins);
  });
}

// An abandoned video pays nothing. Calling this twice with true pays twice, as it keeps no record
// of earlier rewards.
void MainMenu::CompleteMethod(bool completed) {
  if (completed) addCoins(prefs(), kShopVideoCoins);
}

void MainMenu::Rate_us() {
  click();
  eng::Runtime::current().device().openURL(storePageLink(rateLinkForm, applicationId));
}

void MainMenu::More_App() {
  click();
  eng::Runtime::current().device().openURL(
      developerPageLink(developerPageHost, developerStoreName));
}

void MainMenu::Privacy_Policy() { eng::Runtime::current().device().openURL(privacyPolicyUrl); }

// Only opens the confirmation panel and asks for an interstitial; quitting is left to ok(), and
// Not_Now closes the panel again.
void MainMenu::Exit_Button() {
  click();
  exit_panel->SetActive(true);
  menuAds().Show_Interstitial(true);
}

void MainMenu::ok() { eng::Runtime::current().scenes().Quit(); }

void MainMenu::Not_Now() {
  click();
  exit_panel->SetActive(false);
  menuAds().HideBannerMRECT();
}

// The flag is set even if no ad was ready yet, because ShowAppOpeneAds goes on retrying by itself.
// A second call would otherwise start a second chain of retries.
void MainMenu::Splash_Control() {
  if (oneTimeAppOpen) return;
  ShowAppOpeneAds();
  oneTimeAppOpen = true;
}

// Tries again every 0.6 seconds until an ad is available, then shows it and schedules nothing
// more. Invoke names the method by string, so renaming the method means changing that string as
// well.
void MainMenu::ShowAppOpeneAds() {
  MenuAds& ads = menuAds();
  if (ads.IsOpenAppAdAvailable()) {
    ads.ShowOpenAppAdIfAvailable();
    return;
  }
  // Scheduled calls die with the menu, so leaving the scene ends the retries.
  Invoke("ShowAppOpeneAds", 0.6);
}

void MainMenu::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("exit_panel", exit_panel);
  r.field("setting_panel", setting_panel);
  r.field("shop_panel", shop_panel);
  r.field("click_audio_source", click_audio_source);
  r.field("click_audio_clip", click_audio_clip);
  r.field("mmSound", mmSound);
  r.field("bannercounter", bannercounter);
  r.field("applicationId", applicationId);
  r.field("developerStoreName", developerStoreName);
  r.field("privacyPolicyUrl", privacyPolicyUrl);
  r.field("rateLinkForm", rateLinkForm);
  r.field("developerPageHost", developerPageHost);
  r.op("Play_Button", [this] { Play_Button(); });
  r.op("SettingBtn", [this] { SettingBtn(); });
  r.op("SettingOKBtn", [this] { SettingOKBtn(); });
  r.op("ShopBtn", [this] { ShopBtn(); });
  r.op("ShopBackBtn", [this] { ShopBackBtn(); });
  r.op("WatchVideoShopBtn", [this] { WatchVideoShopBtn(); });
  r.op("Rate_us", [this] { Rate_us(); });
  r.op("More_App", [this] { More_App(); });
  r.op("Privacy_Policy", [this] { Privacy_Policy(); });
  r.op("Exit_Button", [this] { Exit_Button(); });
  r.op("ok", [this] { ok(); });
  r.op("Not_Now", [this] { Not_Now(); });
  r.op("SoundAndMusicWork", [this] { SoundAndMusicWork(); });
  r.op("Splash_Control", [this] { Splash_Control(); });
  r.op("ShowAppOpeneAds", [this] { ShowAppOpeneAds(); });
  r.opArg("CompleteMethod", [this](const eng::Value& v) { CompleteMethod(eng::toBool(v)); });
  // ShowBanner is a coroutine and has to be started through StartCoroutine. A new run carries on
  // from the bannercounter already reached.
  r.op("ShowBannerFunc", [this] { StartCoroutine(ShowBanner()); });
}

}  // namespace game
