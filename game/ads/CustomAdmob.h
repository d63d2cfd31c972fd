#pragma once
// The adapter for the primary network. Every ad kind has three ad units, high, medium and
// low, and a request goes to the highest tier that has not failed. Interstitials and
// rewarded videos of all tiers are preloaded at start; failed loads are retried after 30 s,
// up to ten in a row per kind; callbacks to the screens are held back until the game has
// its focus again after a full-screen ad, and then delivered one frame later. While the
// splash flag is up the interstitial tiers load from the splash units.

#include <memory>
#include <string>

#include "adsdk/AdRequest.h"
#include "adsdk/AdTypes.h"
#include "adsdk/BannerView.h"
#include "adsdk/Event.h"
#include "adsdk/InterstitialAd.h"
#include "adsdk/RewardedAd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "game/ads/FullScreenSlot.h"
#include "game/ads/ICustomAds.h"

namespace game {

class CustomAdmob : public eng::Behaviour, public ICustomAds {
 public:
  static constexpr const char* kAdvertiserName = "Admob";
  // Below this much device memory only the low banner unit is asked.
  static constexpr int kBannerMemoryMB = 3096;
  static constexpr double kRetryDelay = 30.0;

  enum class Tier { High = 0, Medium = 1, Low = 2 };

  CompleteMethod OnCompleteMethod;
  CompleteMethodWithAdvertiser OnCompleteMethodWithAdvertiser;
  InterstitialClosed OnInterstitialClosed;
  InterstitialClosedWithAdvertiser OnInterstitialClosedWithAdvertiser;
  game::DisplayResult DisplayResult;
  FullScreenSlot<adsdk::InterstitialAd> interstitialH, interstitialM, interstitialL;
  std::shared_ptr<adsdk::BannerView> banner;
  FullScreenSlot<adsdk::RewardedAd> rewardedVideoHigh, rewardedVideoMed, rewardedVideoLow;
  BannerPosition position = BannerPosition::TOP;
  BannerType bannerType = BannerType::Banner;
  std::string rewardedVideoIdHigh, rewardedVideoIdMed, rewardedVideoIdLow;
  std::string interstitialId, interstitialIdMed, interstitialIdLow;
  std::string bannerIdhigh, bannerIdMed, bannerIdLow;
  std::string consent, ccpaConsent;
  std::string designedForFamilies;
  bool directedForChildren = false;
  int maxRetryCount = 10;
  int currentRetryRewardedVideo = 0;
  int currentRetryInterstitial = 0;
  bool debug = false;
  bool initialized = false;
  bool triggerCompleteMethod = false;
  bool bannerLoadedhigh = false;
  bool bannerUsed = false;
  bool triggerRewardedVideoCallback = false;
  bool triggerInterstitialCallback = false;
  bool interstitialFailedToLoad = false;
  bool interstitialFailedToLoadMed = false;
  bool interstitialFailedToLoadLow = false;
  bool rewardedVideoFailedToLoad = false;
  bool forceReload = false;
  bool highFail = false;
  bool medFail = false;
  bool highFailbanner = false;
  bool medFailbanner = false;
  bool highFailreward = false;
  bool medFailreward = false;

  // ICustomAds
  void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                     const PlatformSettings& platformSettings) override;
  bool IsRewardVideoAvailable() override;
  void ShowRewardVideo(CompleteMethod completeMethod) override;
  void ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitial(InterstitialClosed interstitialClosed) override;
  void ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) override;
  bool IsBannerAvailable() override { return true; }
  void ShowBanner(BannerPosition position, BannerType bannerType,
                  game::DisplayResult displayResult) override;
  void HideBanner() override;
  bool BannerAlreadyUsed() override { return bannerUsed; }
  void ResetBannerUsage() override { bannerUsed = false; }
  void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;

  void InitComplete(const adsdk::InitializationStatus& status);
  void LoadInterstitial(Tier tier);
  void LoadRewardedVideo(Tier tier);
  void LoadBanner(Tier tier);

  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;
  void reflect(eng::Reflector& r) override;

 private:
  adsdk::AdRequest request() const;
  FullScreenSlot<adsdk::InterstitialAd>& interstitialSlot(Tier tier);
  FullScreenSlot<adsdk::RewardedAd>& rewardedSlot(Tier tier);
  // The tier the availability rule looks at, or none when no tier object exists.
  FullScreenSlot<adsdk::InterstitialAd>* interstitialTier();
  FullScreenSlot<adsdk::RewardedAd>* rewardedTier(Tier* which = nullptr);
  [[nodiscard]] bool showInterstitialTier();
  [[nodiscard]] bool showRewardedTier();
  void InterstitialFailed(Tier tier, const adsdk::LoadAdError& error);
  void RewardedFailed(Tier tier, const adsdk::LoadAdError& error);
  void RewardedClosed();
  void BannerLoaded(Tier tier);
  void BannerFailed(Tier tier, const adsdk::LoadAdError& error);
  void report(bool displayed);
  void dropBanner();
  eng::Co DeliverRewarded();
  eng::Co DeliverInterstitial();
  void debugLine(const std::string& text) const;
  void screenLine(const std::string& text) const;
  eng::Ref<CustomAdmob> self();

  adsdk::Event<>::Id bannerLoadedId_ = 0;
  adsdk::Event<const adsdk::LoadAdError&>::Id bannerFailedId_ = 0;
};

}  // namespace game
