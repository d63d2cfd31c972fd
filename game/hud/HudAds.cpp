#include "game/hud/HudAds.h"

#include "engine/core/Runtime.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/AdTypes.h"
#include "game/ads/Advertisements.h"
#include "game/ads/AppOpenAds.h"
#include "game/ads/SideBannerAds.h"

namespace game {

namespace {

// The process-wide ad objects. The presenter, the rectangle and the app-open holder come
// with every scene's ad set-up; a scene built without them (a test farm, a tool) simply
// shows no ads, as a phone without a network would.
class EntryPointAds final : public HudAds {
 public:
  void ShowBanner() override {
    Advertisements::Instance().ShowBanner(BannerPosition::TOPRIGHT, BannerType::Banner);
  }
  void Show_Interstitial(bool mrec) override {
    if (auto presenter = AdShowInterstitial::instance.lock()) presenter->Show_Interstitial(mrec);
  }
  void LoadingPanelWithMREC3S() override {
    if (auto presenter = AdShowInterstitial::instance.lock()) presenter->LoadingPanelWithMREC3S();
  }
  void HideBannerMRECT() override {
    if (auto rect = SideBannerAds::Instance.lock()) rect->HideBannerMRECT();
  }
  bool otherADClick() override { return AdShowInterstitial::otherADClick; }
  void ShowOpenAppAdIfAvailable() override {
    if (auto holder = AppOpenAds::instance.lock()) holder->ShowOpenAppAdIfAvailable();
  }
  bool IsRewardVideoAvailable() override {
    return Advertisements::Instance().IsRewardVideoAvailable();
  }
  void ShowRewardedVideo(std::function<void(bool)> completeMethod) override {
    Advertisements::Instance().ShowRewardedVideo(CompleteMethod(std::move(completeMethod)));
  }
};

}  // namespace

HudAds& hudAds() {
  if (eng::Runtime::exists()) {
    if (auto* installed = eng::Runtime::current().findService<HudAds>()) return *installed;
  }
  static EntryPointAds entryPoints;
  return entryPoints;
}

}  // namespace game
