#pragma once
// Every call the menu screens make into the ad side, in one place and under the names the
// ad objects use: the mediation service (Advertisements), the interstitial presenter with
// its process-wide flags (AdShowInterstitial), the rectangle banner (SideBannerAds) and the
// app-open holder (AppOpenAds). A runtime may carry its own MenuAds service instead, which
// is how tests watch the screens' ad traffic and answer rewarded videos.

#include <functional>
#include <string>

namespace game {

// The one network a screen names itself (the shop video).
enum class MenuVideoNetwork { VideoAds };

class MenuAds {
 public:
  using CompleteMethod = std::function<void(bool completed)>;
  using CompleteMethodWithAdvertiser = std::function<void(bool completed, std::string advertiser)>;

  virtual ~MenuAds() = default;

  // Advertisements: ShowBanner(TOPRIGHT, Banner).
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool isBannerOnScreen() = 0;
  virtual bool IsRewardVideoAvailable() = 0;
  // The service picks the network; the callback comes once, after the video closes.
  virtual void ShowRewardedVideo(CompleteMethod completeMethod) = 0;
  virtual void ShowRewardedVideo(CompleteMethodWithAdvertiser completeMethod) = 0;
  // The named network when it has a video ready, otherwise any.
  virtual void ShowRewardedVideo(MenuVideoNetwork advertiser, CompleteMethod completeMethod) = 0;

  // AdShowInterstitial and its flags.
  virtual void Show_Interstitial(bool mrec) = 0;
  virtual void LoadingPanelWithMREC3S() = 0;
  virtual void TapToContinueFunc() = 0;
  virtual bool otherADClick() = 0;
  virtual bool modeSelectioAD() = 0;
  virtual void setModeSelectioAD(bool value) = 0;
  virtual void setSplashInterAD(bool value) = 0;

  // SideBannerAds.
  virtual void ShowBannerMRECT() = 0;
  virtual void HideBannerMRECT() = 0;
  // Hides the rectangle's current view (bannerAdView) directly; nothing when there is none.
  virtual void hideBannerAdView() = 0;

  // AppOpenAds.
  virtual bool IsOpenAppAdAvailable() = 0;
  virtual void ShowOpenAppAdIfAvailable() = 0;
};

// The runtime's MenuAds service when it has one, otherwise the ad objects themselves.
MenuAds& menuAds();

// What every menu screen does when the application is paused or resumed: back in the game,
// and no ad just requested, the held app-open ad shows.
void appOpenOnResume(bool paused);

}  // namespace game
