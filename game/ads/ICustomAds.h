/*
 * Declares the common set of calls through which rewarded videos, interstitials and banners of any
 * network are queried, shown and given consent.
 */
#pragma once
// What every ad network adapter answers, so the mediation service can treat them alike.

#include <string>

#include "game/ads/AdSettings.h"
#include "game/ads/AdTypes.h"

namespace game {

class ICustomAds {
 public:
  // Virtual, so deleting an adapter through this interface runs its own destructor.
  virtual ~ICustomAds() = default;

  virtual void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                             const PlatformSettings& platformSettings) = 0;
  virtual bool IsRewardVideoAvailable() = 0;
  virtual void ShowRewardVideo(CompleteMethod completeMethod) = 0;
  // This overload's callback also receives the advertiser's name.
  virtual void ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowInterstitial(InterstitialClosed interstitialClosed) = 0;
  virtual void ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) = 0;
  virtual bool IsBannerAvailable() = 0;
  // An adapter without banners may refuse through displayResult or do nothing, so an answer is not
  // guaranteed.
  virtual void ShowBanner(BannerPosition position, BannerType bannerType,
                          DisplayResult displayResult) = 0;
  virtual void HideBanner() = 0;
  virtual bool BannerAlreadyUsed() = 0;
  virtual void ResetBannerUsage() = 0;
  virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;
};

}  // namespace game
