#pragma once

#include "adsdk/AdLayout.h"
#include "adsdk/AdRequest.h"
#include "adsdk/FullScreenAd.h"

namespace adsdk {

// Loaded app-open ads do not expire: one loaded long ago still shows.
class AppOpenAd final : public FullScreenAd {
  struct Passkey {};

 public:
  static void load(const std::string& unitId, Orientation orientation, const AdRequest& request,
                   LoadCallback<AppOpenAd> onComplete);

  AppOpenAd(Passkey, Birth birth) : FullScreenAd(std::move(birth)) {}
  void show() { present({}); }
};

}  // namespace adsdk
