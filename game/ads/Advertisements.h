#pragma once
// The ad mediation service: the one entry through which the screens ask for top banners,
// interstitials and rewarded videos. It keeps the configured network adapters, picks one
// per request (in order, or by weight), forwards the request, and raises the ad-click flag
// (AdShowInterstitial::otherADClick) around requests so that coming back to the game right
// after an ad brings no app-open ad on top.
//
// Reached through Instance(), which creates it on first use on a new object named
// "MobieAdsScripts" that survives every scene change. Until Initialize() has run with a
// settings record the service has no networks: every query answers false and every request
// does nothing.

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/ads/AdSettings.h"
#include "game/ads/AdTypes.h"
#include "game/ads/ICustomAds.h"

namespace game {

class Advertisements : public eng::Behaviour {
 public:
  struct Advertiser {
    std::weak_ptr<ICustomAds> advertiserScript;  // the adapter, a component of this object
    SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
    MediationSettings mediationSettings;
    PlatformSettings platformSettings;
  };

  static inline eng::Ref<Advertisements> instance;
  static inline bool initialized = false;

  // The service, created on first access.
  static Advertisements& Instance();

  void Initialize();

  void ShowBanner(BannerPosition position, BannerType bannerType);
  void HideBanner();
  bool isBannerOnScreen = false;

  bool IsInterstitialAvailable();
  void ShowInterstitial(InterstitialClosed interstitialClosed = {});
  void ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed);
  void ShowInterstitial(SupportedAdvertisers advertiser,
                        InterstitialClosed interstitialClosed = {});
  void ShowInterstitial(SupportedAdvertisers advertiser,
                        InterstitialClosedWithAdvertiser interstitialClosed);

  bool IsRewardVideoAvailable();
  void ShowRewardedVideo(CompleteMethod completeMethod);
  void ShowRewardedVideo(CompleteMethodWithAdvertiser completeMethod);
  void ShowRewardedVideo(SupportedAdvertisers advertiser, CompleteMethod completeMethod);
  void ShowRewardedVideo(SupportedAdvertisers advertiser,
                         CompleteMethodWithAdvertiser completeMethod);

  // Consent: 1 accept, 2 refuse, stored and handed to every adapter once initialised.
  void SetUserConsent(bool accept);
  void SetCCPAConsent(bool accept);

  // Scheduled 10 s after a rewarded request: the click flag goes down.
  void adFalse();
  // The adapters' banner report.
  void BannerDisplayedResult(bool succesfullyDisplayed, BannerPosition position,
                             BannerType bannerType);

  bool debugMode() const { return debug; }

  std::vector<Advertiser> allAdvertisers;
  std::vector<Advertiser> bannerAdvertisers;
  std::vector<Advertiser> interstitialAdvertisers;
  std::vector<Advertiser> rewardedAdvertisers;
  SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
  SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
  SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
  bool hideBanners = false;
  bool debug = false;
  std::optional<AdSettings> adSettings;

  void Awake() override;
  void reflect(eng::Reflector& r) override;

 private:
  enum class Readiness { Banner, Interstitial, Rewarded };
  std::shared_ptr<ICustomAds> choose(const std::vector<Advertiser>& list, SupportedMediation how,
                                     Readiness kind, SupportedAdvertisers* chosen = nullptr);
  const Advertiser* findIn(const std::vector<Advertiser>& list, SupportedAdvertisers a) const;
  void startClickWindow(double seconds);
  void runWindow(eng::Co co);
  // Our own interstitials and rewarded videos take the app away while they are up; the
  // return that closing one brings opens a click window from that moment.
  void fullScreenHandedOut();
  void applicationPaused(bool paused);
  void raiseFlagForRewarded();
  template <class Closed>
  void showInterstitialAny(Closed interstitialClosed);
  template <class Closed>
  void showInterstitialFrom(SupportedAdvertisers advertiser, Closed interstitialClosed);
  template <class Complete>
  void showRewardedAny(Complete completeMethod);
  template <class Complete>
  void showRewardedFrom(SupportedAdvertisers advertiser, Complete completeMethod);
  void showBannerStep(BannerPosition position, BannerType bannerType);
  void attachAdapter(SupportedAdvertisers advertiser);
  void passConsentToAdapters();
  void debugLine(const std::string& text, bool onScreen = true) const;
  void screenLine(const std::string& text) const;

  std::mt19937 draw_{1};
  std::optional<double> handedOutAt_;  // real time of the last show handed to a network
  bool ownAdUp_ = false;               // the app is away behind one of our full-screen ads
};

}  // namespace game
