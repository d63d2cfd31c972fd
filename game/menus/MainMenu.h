#pragma once
// The hub: the splash leads here and the level HUD comes back here. Starting the menu
// restores time and master volume, clears the rewarded-level flag, ends the ad side's
// splash period and asks for the top banner a few times. Its buttons: Play, Settings,
// Shop (a rewarded video worth 500 coins), Rate us, More apps, Privacy policy, Exit.
// It also decides when an app-open ad shows: once per launch (Splash_Control), and on each
// return from the background.

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class MainMenu : public eng::Behaviour {
 public:
  static inline eng::Ref<MainMenu> instance;
  // The launch app-open ad was asked for; lives for the process.
  static inline bool oneTimeAppOpen = false;

  eng::Ref<eng::GameObject> exit_panel;     // inactive at first
  eng::Ref<eng::GameObject> setting_panel;  // carries SettingManagment; inactive at first
  eng::Ref<eng::GameObject> shop_panel;     // inactive at first
  eng::Ref<eng::AudioSource> click_audio_source;
  std::string click_audio_clip;
  eng::Ref<eng::AudioSource> mmSound;  // menu music
  int bannercounter = 0;               // banner requests made in this visit

  // Links, from the menu settings.
  std::string applicationId;
  std::string developerStoreName;
  std::string privacyPolicyUrl;
  std::string rateLinkForm = "market://details?id=";
  std::string developerPageHost = "https://play.google.com";

  void Play_Button();
  void SettingBtn();
  void SettingOKBtn();
  void ShopBtn();
  void ShopBackBtn();
  void WatchVideoShopBtn();
  void Rate_us();
  void More_App();
  void Privacy_Policy();
  void Exit_Button();
  void ok();
  void Not_Now();

  void SoundAndMusicWork();
  void Splash_Control();
  void ShowAppOpeneAds();
  void CompleteMethod(bool completed);
  eng::Co ShowBanner();

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void reflect(eng::Reflector& r) override;

 private:
  void click();
};

}  // namespace game
