#include "game/ads/AppOpenAds.h"

#include <optional>

#include "adsdk/AdRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/ads/AdSettings.h"

namespace game {

static const eng::StaticField regInstance("AppOpenAds", "instance", AppOpenAds::instance);

void AppOpenAds::Awake() {
  if (!instance) {
    instance = std::static_pointer_cast<AppOpenAds>(shared_from_this());
    eng::GameObject::DontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    gameObject().Destroy();
  }
}

void AppOpenAds::Start() {
  // A copy on its way out must not load a second ad.
  if (instance.get() != this) return;
  if (isTest) admobOpenAppAdsId = AdSettingsData::units().appOpenTest;
  Invoke("LoadOpenAppAd", 1.0);
}

void AppOpenAds::LoadOpenAppAd() {
  eng::Ref<AppOpenAds> self = std::static_pointer_cast<AppOpenAds>(shared_from_this());
  adsdk::AppOpenAd::load(
      admobOpenAppAdsId, Orientation, adsdk::AdRequest{},
      [self](std::shared_ptr<adsdk::AppOpenAd> ad, const std::optional<adsdk::LoadAdError>& error) {
        auto p = self.lock();
        if (!p) return;
        if (error || !ad) {
          eng::Log::info("Failed to load the ad. (reason: " + (error ? error->message : "") + ")");
          return;
        }
        p->admobOpenAppAd = std::move(ad);
      });
}

void AppOpenAds::dropAd() {
  if (!admobOpenAppAd) return;
  admobOpenAppAd->destroy();
  admobOpenAppAd.reset();
}

void AppOpenAds::ShowOpenAppAdIfAvailable() {
  if (!admobOpenAppAd || isShowingAd) return;
  eng::Ref<AppOpenAds> self = std::static_pointer_cast<AppOpenAds>(shared_from_this());
  std::weak_ptr<adsdk::AppOpenAd> shown = admobOpenAppAd;
  // Only the ad that raised an event may be dropped by it.
  auto isHeld = [shown](AppOpenAds& p) {
    return p.admobOpenAppAd && p.admobOpenAppAd == shown.lock();
  };
  auto& ad = *admobOpenAppAd;
  ad.onClosed.add([self, isHeld] {
    eng::Log::info("Closed app open ad");
    auto p = self.lock();
    if (!p) return;
    if (isHeld(*p)) p->dropAd();
    p->isShowingAd = false;
    p->LoadOpenAppAd();
  });
  ad.onFailedToShow.add([self, isHeld, shown](const adsdk::AdError& e) {
    eng::Log::info("Failed to present the ad (reason: " + e.message + ")");
    auto p = self.lock();
    if (!p) return;
    // A second request for an ad that an earlier request put on screen fails with "already
    // shown". Dropping would destroy the ad on screen and with it the dismissal handler that
    // clears isShowingAd; that ad's dismissal drops it and loads the next one instead.
    if (auto failed = shown.lock(); failed && !failed->canShow() && !failed->isDestroyed()) return;
    if (isHeld(*p)) p->dropAd();
    p->LoadOpenAppAd();
  });
  ad.onOpened.add([self] {
    eng::Log::info("Displayed app open ad");
    if (auto p = self.lock()) p->isShowingAd = true;
  });
  ad.onImpression.add([] { eng::Log::info("Recorded ad impression"); });
  ad.onPaid.add([](const adsdk::AdValue& v) {
    eng::Log::info("Received paid event. (currency: " + v.currencyCode +
                   ", value: " + std::to_string(v.valueMicros));
  });
  ad.show();
}

void AppOpenAds::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("isTest", isTest);
  r.field("Orientation", Orientation);
  r.field("admobOpenAppAdsId", admobOpenAppAdsId);
  r.field("isShowingAd", isShowingAd);
  r.prop("IsOpenAppAdAvailable", [this] { return eng::Value(IsOpenAppAdAvailable()); });
  r.op("ShowOpenAppAdIfAvailable", [this] { ShowOpenAppAdIfAvailable(); });
  r.op("LoadOpenAppAd", [this] { LoadOpenAppAd(); });
}

}  // namespace game
