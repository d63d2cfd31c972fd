#pragma once

#include "adsdk/AdRequest.h"
#include "adsdk/FullScreenAd.h"

namespace adsdk {

class RewardedAd final : public FullScreenAd {
  struct Passkey {};

 public:
  static void load(const std::string& unitId, const AdRequest& request,
                   LoadCallback<RewardedAd> onComplete);

  RewardedAd(Passkey, Birth birth) : FullScreenAd(std::move(birth)) {}
  // onUserEarnedReward runs when the video is closed having earned its reward, before the
  // ad's closed event.
  void show(std::function<void(const Reward&)> onUserEarnedReward) {
    present(std::move(onUserEarnedReward));
  }
  Reward reward() const { return {}; }
};

}  // namespace adsdk
