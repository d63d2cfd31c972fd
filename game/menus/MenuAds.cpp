/*
 * Routes the ad calls of the menu screens to the process-wide ad objects. A screen calls
 * menuAds(), which hands back the service installed in the runtime or else one shared adapter that
 * holds no state of its own. The adapter forwards to Advertisements directly, and reaches the
 * presenter, the rectangle and the app-open holder through references it locks for the length of
 * each call. appOpenOnResume uses the same lookup, so an installed service sees the resume traffic
 * as well.
 */
#include "game/menus/MenuAds.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/state/SceneVocabulary.h"

#include "adsdk/BannerView.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/AdTypes.h"
#include "game/ads/Advertisements.h"
#include "game/ads/AppOpenAds.h"
#include "game/ads/SideBannerAds.h"

namespace game {

namespace {

// Without the presenter the splash would have no way on: the main menu still loads.
void loadMainMenu() { eng::Runtime::current().scenes().LoadSceneAsync(scene::MainMenu); }

// The process-wide ad objects as the screens reach them. The presenter, the rectangle and
// the app-open holder are optional furniture of a scene: a screen without one goes on.
class EntryPointAds final : public MenuAds {
 public:
  void ShowBanner() override {
    Advertisements::Instance().ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  }
  void HideBanner() override { Advertisements::Instance().HideBanner(); }
  bool isBannerOnScreen() override { return Advertisements::Instance().isBannerOnScreen; }
  bool IsRewardVideoAvailable() override {
    return Advertisements::Instance().IsRewardVideoAvailable();
  }
  void ShowRewardedVideo(CompleteMethod completeMethod) override {
    Advertisements::Instance().ShowRewardedVideo(std::move(completeMethod));
  }
  void ShowRewardedVideo(CompleteMethodWithAdvertiser completeMethod) override {
    Advertisements::Instance().ShowRewardedVideo(std::move(completeMethod));
  }
  // The enum has one value, so the argument is not looked at; it is turned into the ad side's own
  // SupportedAdvertisers here, which keeps that type out of the menu headers.
  void ShowRewardedVideo(MenuVideoNetwork, CompleteMethod completeMethod) override {
    Advertisements::Instance().ShowRewardedVideo(SupportedAdvertisers::VideoAds,
                                                 std::move(completeMethod));
  }

  void Show_Interstitial(bool mrec) override {
    if (auto p = AdShowInterstitial::instance.lock()) p->Show_Interstitial(mrec);
  }
  void LoadingPanelWithMREC3S() override {
    if (auto p = AdShowInterstitial::instance.lock()) p->LoadingPanelWithMREC3S();
  }
  void TapToContinueFunc() override {
    if (auto p = AdShowInterstitial::instance.lock()) {
      p->TapToContinueFunc();
      // Leaves before the fallback, so the main menu is not loaded here as well when a presenter
      // handles the tap.
      return;
    }
    eng::Log::error("AdShowInterstitial has no instance: loading MainMenu without an ad");
    loadMainMenu();
  }
  // These flags are static, so they can be read and set even when the scene has no presenter.
  bool otherADClick() override { return AdShowInterstitial::otherADClick; }
  bool modeSelectioAD() override { return AdShowInterstitial::modeSelectioAD; }
  void setModeSelectioAD(bool value) override { AdShowInterstitial::modeSelectioAD = value; }
  void setSplashInterAD(bool value) override { AdShowInterstitial::splashInterAD = value; }

  void ShowBannerMRECT() override {
    if (auto p = SideBannerAds::Instance.lock()) p->ShowBannerMRECT();
  }
  void HideBannerMRECT() override {
    if (auto p = SideBannerAds::Instance.lock()) p->HideBannerMRECT();
  }
  void hideBannerAdView() override {
    if (auto p = SideBannerAds::Instance.lock(); p && p->bannerAdView) p->bannerAdView->hide();
  }

  bool IsOpenAppAdAvailable() override {
    auto p = AppOpenAds::instance.lock();
    // A scene without a holder answers the same as one with no ad ready.
    return p && p->IsOpenAppAdAvailable();
  }
  void ShowOpenAppAdIfAvailable() override {
    if (auto p = AppOpenAds::instance.lock()) p->ShowOpenAppAdIfAvailable();
  }
};

}  // namespace

MenuAds& menuAds() {
  // The lookup runs on each call, so a service installed later is picked up by the next one.
  if (eng::Runtime::exists()) {
    if (auto* installed = eng::Runtime::current().findService<MenuAds>()) return *installed;
  }
  // Built on first use and kept until the process ends, so the returned reference stays valid.
  static EntryPointAds entryPoints;
  return entryPoints;
}

void appOpenOnResume(bool paused) {
  // The same callback reports both directions; going to the background asks for nothing.
  if (paused) return;
  MenuAds& ads = menuAds();
  if (!ads.otherADClick()) ads.ShowOpenAppAdIfAvailable();
}

}  // namespace game
