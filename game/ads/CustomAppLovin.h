#pragma once
// The AppLovin adapter carries no SDK: every query answers false and every request does
// nothing, so a request aimed at it falls back to whatever network is ready.

#include "engine/core/Behaviour.h"
#include "game/ads/ICustomAds.h"

namespace game {

class CustomAppLovin : public eng::Behaviour, public ICustomAds {
 public:
  void InitializeAds(UserConsent, UserConsent, const PlatformSettings&) override {}
  bool IsRewardVideoAvailable() override { return false; }
  void ShowRewardVideo(CompleteMethod) override {}
  void ShowRewardVideo(CompleteMethodWithAdvertiser) override {}
  bool IsInterstitialAvailable() override { return false; }
  void ShowInterstitial(InterstitialClosed) override {}
  void ShowInterstitial(InterstitialClosedWithAdvertiser) override {}
  bool IsBannerAvailable() override { return false; }
  void ShowBanner(BannerPosition, BannerType, DisplayResult) override {}
  void HideBanner() override {}
  bool BannerAlreadyUsed() override { return false; }
  void ResetBannerUsage() override {}
  void UpdateConsent(UserConsent, UserConsent) override {}
};

}  // namespace game
