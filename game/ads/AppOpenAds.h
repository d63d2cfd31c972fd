#pragma once
// Keeps one app-open ad loaded and shows it on request: at launch through the main menu and
// when the player comes back to the game, unless an ad was just requested (otherADClick).
// Talks to the ad SDK directly. The first object keeps the role for the whole run; later
// copies destroy their object.

#include <memory>
#include <string>

#include "adsdk/AdLayout.h"
#include "adsdk/AppOpenAd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class AppOpenAds : public eng::Behaviour {
 public:
  static inline eng::Ref<AppOpenAds> instance;

  // When true the network's test unit replaces admobOpenAppAdsId at start.
  bool isTest = true;
  adsdk::Orientation Orientation = adsdk::Orientation::Portrait;
  std::string admobOpenAppAdsId;
  std::shared_ptr<adsdk::AppOpenAd> admobOpenAppAd;
  bool isShowingAd = false;

  // An ad is held (loaded ads never expire).
  bool IsOpenAppAdAvailable() const { return admobOpenAppAd != nullptr; }
  void ShowOpenAppAdIfAvailable();
  void LoadOpenAppAd();

  void Awake() override;
  void Start() override;
  void reflect(eng::Reflector& r) override;

 private:
  void dropAd();
};

}  // namespace game
