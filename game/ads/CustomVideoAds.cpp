/*
 * Keeps one interstitial and one rewarded ad ready and reports to the caller when a shown ad ends.
 * InitializeAds stores the unit ids and consent, then starts both loads; an answer fills its slot
 * or schedules a retry. Showing an ad hooks its close event, which starts the next load and then
 * calls the game back. The public Show overloads are thin wrappers that fit their callback type to
 * one shared show routine per ad kind. Slot tokens tie each answer to the load that asked for it.
 */
#include "game/ads/CustomVideoAds.h"

#include "engine/core/Log.h"

namespace game {

namespace {
// Only Deny turns a flag on; every other consent value gives "0".
std::string consentFlag(UserConsent c) { return c == UserConsent::Deny ? "1" : "0"; }
}  // namespace

adsdk::AdRequest CustomVideoAds::request() const {
  adsdk::AdRequest r;
  r.addExtra("npa", npa_);
  r.addExtra("rdp", rdp_);
  return r;
}

void CustomVideoAds::InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                                   const PlatformSettings& platformSettings) {
  interstitialId = platformSettings.interstitialId;
  rewardedId = platformSettings.rewardedId;
  // Ids and consent must be in place before the loads: a load with an empty id returns at once,
  // and request() copies the flags as they are at that moment.
  UpdateConsent(consent, ccpaConsent);
  LoadRewardedVideo();
  LoadInterstitial();
}

// Affects requests built from now on; an ad already loaded or loading was asked for with the
// earlier flags.
void CustomVideoAds::UpdateConsent(UserConsent consent, UserConsent ccpaConsent) {
  npa_ = consentFlag(consent);
  rdp_ = consentFlag(ccpaConsent);
}

// The counter is per ad kind and goes back to 0 when a load fills. Starting from 0, ten failures
// each schedule another load, and the eleventh in a row finds the counter at 10 and stops.
void CustomVideoAds::retry(int& counter, const char* op) {
  if (counter >= kMaxRetryCount) return;
  ++counter;
  // The op text must match a name registered in reflect.
  Invoke(op, kRetryDelay);
}

void CustomVideoAds::LoadInterstitial() {
  if (interstitialId.empty()) return;
  // begin() throws away the ad held so far and returns a new token, so from here until the load
  // fills the slot counts as not loaded.
  const auto token = interstitial.begin(interstitialId);
  eng::Ref<CustomVideoAds> me = std::static_pointer_cast<CustomVideoAds>(shared_from_this());
  adsdk::InterstitialAd::load(
      interstitialId, request(),
      [me, token](std::shared_ptr<adsdk::InterstitialAd> ad,
                  const std::optional<adsdk::LoadAdError>& error) {
        auto p = me.lock();
        // An answer is ignored when the adapter is gone, the slot was dropped, or a newer load has
        // begun.
        if (!p || !p->interstitial.current(token)) return;
        if (error || !ad) {
          eng::Log::info("VideoAds interstitial failed to load: " + (error ? error->message : ""));
          p->retry(p->currentRetryInterstitial, "LoadInterstitial");
          return;
        }
        p->currentRetryInterstitial = 0;
        p->interstitial.ad = std::move(ad);
      });
}

void CustomVideoAds::LoadRewardedVideo() {
  if (rewardedId.empty()) return;
  const auto token = rewarded.begin(rewardedId);
  eng::Ref<CustomVideoAds> me = std::static_pointer_cast<CustomVideoAds>(shared_from_this());
  adsdk::RewardedAd::load(rewardedId, request(),
                          [me, token](std::shared_ptr<adsdk::RewardedAd> ad,
                                      const std::optional<adsdk::LoadAdError>& error) {
                            auto p = me.lock();
                            if (!p || !p->rewarded.current(token)) return;
                            // A missing ad counts as a failure even when no error came with it.
                            if (error || !ad) {
                              eng::Log::info("VideoAds rewarded video failed to load: " +
                                             (error ? error->message : ""));
                              p->retry(p->currentRetryRewardedVideo, "LoadRewardedVideo");
                              return;
                            }
                            p->currentRetryRewardedVideo = 0;
                            p->rewarded.ad = std::move(ad);
                          });
}

// With nothing loaded it returns without calling onClosed, so callers should ask
// IsInterstitialAvailable first.
void CustomVideoAds::showInterstitial(std::function<void()> onClosed) {
  if (!interstitial.loaded()) return;
  // This share keeps the ad alive until the function returns, even if a handler starts a new load,
  // which empties the slot.
  auto ad = interstitial.ad;
  eng::Ref<CustomVideoAds> me = std::static_pointer_cast<CustomVideoAds>(shared_from_this());
  ad->onClosed.add([me, onClosed] {
    // The next load starts before the game's callback runs, and the callback runs even if the
    // adapter is gone by then.
    if (auto p = me.lock()) p->LoadInterstitial();
    if (onClosed) onClosed();
  });
  ad->onFailedToShow.add([me](const adsdk::AdError&) {
    if (auto p = me.lock()) p->LoadInterstitial();
  });
  ad->show();
}

void CustomVideoAds::showRewarded(std::function<void(bool)> onClosed) {
  if (!rewarded.loaded()) return;
  auto ad = rewarded.ad;
  // Shared by the reward and close handlers: the reward sets it, closing reads it. An ad closed
  // before any reward therefore reports false.
  auto earned = std::make_shared<bool>(false);
  eng::Ref<CustomVideoAds> me = std::static_pointer_cast<CustomVideoAds>(shared_from_this());
  ad->onClosed.add([me, onClosed, earned] {
    if (auto p = me.lock()) p->LoadRewardedVideo();
    if (onClosed) onClosed(*earned);
  });
  ad->onFailedToShow.add([me, onClosed](const adsdk::AdError&) {
    if (auto p = me.lock()) p->LoadRewardedVideo();
    if (onClosed) onClosed(false);
  });
  ad->show([earned](const adsdk::Reward&) { *earned = true; });
}

void CustomVideoAds::ShowInterstitial(InterstitialClosed interstitialClosed) {
  showInterstitial([cb = std::move(interstitialClosed)] {
    if (cb) cb();
  });
}

void CustomVideoAds::ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) {
  showInterstitial([cb = std::move(interstitialClosed)] {
    if (cb) cb(kAdvertiserName);
  });
}

void CustomVideoAds::ShowRewardVideo(CompleteMethod completeMethod) {
  showRewarded([cb = std::move(completeMethod)](bool done) {
    if (cb) cb(done);
  });
}

void CustomVideoAds::ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) {
  showRewarded([cb = std::move(completeMethod)](bool done) {
    if (cb) cb(done, kAdvertiserName);
  });
}

// There are no banners here, so the request is refused at once with its own position and type
// handed back.
void CustomVideoAds::ShowBanner(BannerPosition position, BannerType type,
                                DisplayResult displayResult) {
  if (displayResult) displayResult(false, position, type);
}

// Dropping also moves the tokens on, so answers to loads still under way are ignored.
void CustomVideoAds::OnDestroy() {
  interstitial.drop();
  rewarded.drop();
}

void CustomVideoAds::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("interstitialId", interstitialId);
  r.field("rewardedId", rewardedId);
  r.field("currentRetryInterstitial", currentRetryInterstitial);
  r.field("currentRetryRewardedVideo", currentRetryRewardedVideo);
  r.op("LoadInterstitial", [this] { LoadInterstitial(); });
  r.op("LoadRewardedVideo", [this] { LoadRewardedVideo(); });
}

}  // namespace game
