#pragma once
// The adapter for the VideoAds network: one interstitial and one rewarded unit from its
// platform settings, preloaded at start and reloaded after each show; no banners. Failed
// loads are retried after 30 s, up to ten in a row. Its callbacks arrive when the ad closes.

#include <memory>
#include <string>

#include "adsdk/InterstitialAd.h"
#include "adsdk/RewardedAd.h"
#include "engine/core/Behaviour.h"
#include "game/ads/FullScreenSlot.h"
#include "game/ads/ICustomAds.h"

namespace game {

class CustomVideoAds : public eng::Behaviour, public ICustomAds {
 public:
  static constexpr const char* kAdvertiserName = "VideoAds";
  static constexpr double kRetryDelay = 30.0;
  static constexpr int kMaxRetryCount = 10;

  std::string interstitialId;
  std::string rewardedId;
  FullScreenSlot<adsdk::InterstitialAd> interstitial;
  FullScreenSlot<adsdk::RewardedAd> rewarded;
  int currentRetryInterstitial = 0;
  int currentRetryRewardedVideo = 0;

  void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                     const PlatformSettings& platformSettings) override;
  bool IsRewardVideoAvailable() override { return rewarded.loaded(); }
  void ShowRewardVideo(CompleteMethod completeMethod) override;
  void ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) override;
  bool IsInterstitialAvailable() override { return interstitial.loaded(); }
  void ShowInterstitial(InterstitialClosed interstitialClosed) override;
  void ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) override;
  bool IsBannerAvailable() override { return false; }
  void ShowBanner(BannerPosition, BannerType, DisplayResult displayResult) override;
  void HideBanner() override {}
  bool BannerAlreadyUsed() override { return false; }
  void ResetBannerUsage() override {}
  void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;

  void LoadInterstitial();
  void LoadRewardedVideo();

  void OnDestroy() override;
  void reflect(eng::Reflector& r) override;

 private:
  adsdk::AdRequest request() const;
  void showInterstitial(std::function<void()> onClosed);
  void showRewarded(std::function<void(bool)> onClosed);
  void retry(int& counter, const char* op);

  std::string npa_ = "0";
  std::string rdp_ = "0";
};

}  // namespace game
