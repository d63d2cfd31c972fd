#pragma once
// The ad test panel, behind a hidden debug entry: when opened it asks for a banner and the
// app-open ad, and its buttons show an interstitial from a chosen network or a rewarded video.

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class AdsTest : public eng::Behaviour {
 public:
  static constexpr double kPollSeconds = 0.6;

  void InterstialAds();
  void VideoAdsInterstialAds();
  void ApplovinInterstialAds();
  void RewardedVideoAds();
  // Shows the app-open ad once it has loaded, asking again every 0.6 s until then.
  void ShowAppOpeneAds();
  void CompleteMethod(bool completed, std::string advertiser);

  void Start() override;
  void reflect(eng::Reflector& r) override;
};

}  // namespace game
