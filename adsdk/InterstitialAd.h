#pragma once

#include "adsdk/AdRequest.h"
#include "adsdk/FullScreenAd.h"

namespace adsdk {

class InterstitialAd final : public FullScreenAd {
  struct Passkey {};

 public:
  // The completion runs from the update pump with the ad, or with no ad and an error.
  static void load(const std::string& unitId, const AdRequest& request,
                   LoadCallback<InterstitialAd> onComplete);

  InterstitialAd(Passkey, Birth birth) : FullScreenAd(std::move(birth)) {}
  void show() { present({}); }
};

}  // namespace adsdk
