#pragma once
// Every call the level HUD makes into the ad objects, in one place. The real entry points are
// the process-wide ad objects (the mediation service, the interstitial presenter, the
// rectangle banner and the app-open holder); a runtime may carry its own HudAds service
// instead (tests record the calls through it).

#include <functional>

namespace game {

class HudAds {
 public:
  virtual ~HudAds() = default;

  // The mediation service's top banner: TOPRIGHT, plain banner type.
  virtual void ShowBanner() = 0;
  // The presenter's interstitial; with mrec the rectangle banner in any case.
  virtual void Show_Interstitial(bool mrec) = 0;
  // The presenter's loading panel with the rectangle banner.
  virtual void LoadingPanelWithMREC3S() = 0;
  // The rectangle banner goes away, if one is shown.
  virtual void HideBannerMRECT() = 0;
  // An ad was requested just now: no app-open ad on the way back.
  virtual bool otherADClick() = 0;
  // The held app-open ad, if there is one.
  virtual void ShowOpenAppAdIfAvailable() = 0;
  virtual bool IsRewardVideoAvailable() = 0;
  // The callback arrives once, after the video closes; completed only if the reward was earned.
  virtual void ShowRewardedVideo(std::function<void(bool completed)> completeMethod) = 0;
};

// The runtime's HudAds service when it has one, otherwise the ad objects themselves.
HudAds& hudAds();

}  // namespace game
