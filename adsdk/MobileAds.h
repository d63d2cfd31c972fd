#pragma once
// The SDK's process-wide entry: start-up and the request configuration.

#include <functional>

#include "adsdk/AdRequest.h"
#include "adsdk/AdTypes.h"

namespace adsdk {

class MobileAds {
 public:
  // The completion runs from the update pump and lists every adapter with its state. Ads may
  // be loaded before it has run.
  static void initialize(std::function<void(const InitializationStatus&)> onComplete);
  static void setRequestConfiguration(const RequestConfiguration& configuration);
  static RequestConfiguration requestConfiguration();
  // Kept for the app's iOS path. The sandbox behaves as a phone whose full-screen ads always
  // pause the app, so this only records the wish.
  static void setIosAppPauseOnBackground(bool pause);
  static bool iosAppPauseOnBackground();
};

}  // namespace adsdk
