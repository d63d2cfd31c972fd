/*
 * Drives the ad service by hand for testing. Opening the panel requests a banner and starts
 * polling for the app-open ad, while the buttons reach the other methods through the names
 * registered in reflect.
 */
#include "game/ads/AdsTest.h"

#include "engine/core/Log.h"
#include "game/ads/Advertisements.h"
#include "game/ads/AppOpenAds.h"
#include "game/ads/WeakCallback.h"

namespace game {

void AdsTest::Start() {
  Advertisements::Instance().ShowBanner(BannerPosition::TOP, BannerType::Banner);
  ShowAppOpeneAds();
}

void AdsTest::ShowAppOpeneAds() {
  // The app-open object may not exist yet; that counts as not loaded, and the poll goes on.
  auto appOpen = AppOpenAds::instance.lock();
  if (appOpen && appOpen->IsOpenAppAdAvailable())
    appOpen->ShowOpenAppAdIfAvailable();
  else
    Invoke("ShowAppOpeneAds", kPollSeconds);
  eng::Log::info("Add Not Call");
}

void AdsTest::InterstialAds() {
  // Names a preferred network only: if it has nothing ready, the service falls back to its normal
  // choice.
  Advertisements::Instance().ShowInterstitial(SupportedAdvertisers::Admob);
}

void AdsTest::VideoAdsInterstialAds() {
  Advertisements::Instance().ShowInterstitial(SupportedAdvertisers::VideoAds);
}

void AdsTest::ApplovinInterstialAds() {
  Advertisements::Instance().ShowInterstitial(SupportedAdvertisers::AppLovin);
}

void AdsTest::RewardedVideoAds() {
  eng::Ref<AdsTest> self = std::static_pointer_cast<AdsTest>(shared_from_this());
  // The handler takes the network's name too, so this uses the two-argument callback form.
  Advertisements::Instance().ShowRewardedVideo(weakly(self, &AdsTest::CompleteMethod));
}

void AdsTest::CompleteMethod(bool completed, std::string advertiser) {
  eng::Log::info("Closed rewarded from: " + advertiser + " -> Completed " +
                 (completed ? "True" : "False"));
}

void AdsTest::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.op("InterstialAds", [this] { InterstialAds(); });
  r.op("VideoAdsInterstialAds", [this] { VideoAdsInterstialAds(); });
  r.op("ApplovinInterstialAds", [this] { ApplovinInterstialAds(); });
  r.op("RewardedVideoAds", [this] { RewardedVideoAds(); });
  r.op("ShowAppOpeneAds", [this] { ShowAppOpeneAds(); });
}

}  // namespace game
