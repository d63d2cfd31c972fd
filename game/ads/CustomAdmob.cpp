/*
 * Loads, shows and reloads interstitials and rewarded videos in three tiers each, and reports the
 * outcome to the caller's callback. InitializeAds copies ids and consent, then starts the SDK,
 * whose completion runs InitComplete and with it the first six loads. Each load takes a token from
 * its tier's slot, and its answer counts only while the slot still accepts that token. A failed
 * load raises a flag that Update turns into a delayed new load. A show only stores the callback
 * and raises a trigger; OnApplicationFocus turns the trigger into a coroutine that makes the call.
 */
#include "game/ads/CustomAdmob.h"

#include "adsdk/MobileAds.h"
#include "engine/core/Log.h"
#include "game/ads/AdSettings.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/Advertisements.h"
#include "game/ads/ScreenWriter.h"

namespace game {

namespace {
// The enum values double as positions in the unit arrays: High reads entry 0, Medium 1, Low 2.
// Reordering Tier would make the loads ask for another tier's unit.
size_t index(CustomAdmob::Tier t) { return static_cast<size_t>(t); }
const char* trueFalse(bool b) { return b ? "True" : "False"; }
// A refusal is the only answer that asks for non-personalised ads.
std::string consentFlag(UserConsent c) { return c == UserConsent::Deny ? "1" : "0"; }

// Each kind of ad keeps one field per tier; this picks the tier's own.
template <class T>
T& byTier(CustomAdmob::Tier tier, T& high, T& medium, T& low) {
  switch (tier) {
    case CustomAdmob::Tier::High:
      return high;
    case CustomAdmob::Tier::Medium:
      return medium;
    case CustomAdmob::Tier::Low:
      break;
  }
  // Low is returned after the switch, so every path has a return. The result is a reference to the
  // caller's own field, which lets callers assign through it.
  return low;
}
}  // namespace

// The SDK callbacks capture this handle instead of a bare this. They must lock it at each call and
// return when the result is null, because an answer can come after the component is gone. It
// relies on shared_from_this, so it cannot be used from a constructor.
eng::Ref<CustomAdmob> CustomAdmob::self() {
  return std::static_pointer_cast<CustomAdmob>(shared_from_this());
}

void CustomAdmob::debugLine(const std::string& text) const {
  if (debug) eng::Log::info(text);
}

void CustomAdmob::screenLine(const std::string& text) const {
  if (debug) ScreenWriter::Write(text);
}

// Built anew for each load, so a load carries the consent strings as they stand at that moment.
// With gdpr refused and ccpa not refused, npa is "1" and rdp is "0".
adsdk::AdRequest CustomAdmob::request() const {
  adsdk::AdRequest r;
  r.addExtra("npa", consent);
  r.addExtra("is_designed_for_families", designedForFamilies);
  r.addExtra("rdp", ccpaConsent);
  return r;
}

// --- Start-up ---

void CustomAdmob::InitializeAds(UserConsent gdpr, UserConsent ccpa,
                                const PlatformSettings& platformSettings) {
  // Copied first, so that the debug lines below already follow the service's setting. It is a
  // one-time copy: a later change of the service's flag does not reach this object from here.
  if (auto service = Advertisements::instance.lock()) debug = service->debug;
  debugLine("Admob Start Initialization");
  screenLine("Admob Start Initialization");

  const AdUnitIds& units = AdSettingsData::units();
  // The rewarded loads read their unit from these fields, so they must be filled before
  // InitComplete can run. The interstitial loads instead look the unit up again each time and
  // overwrite their field.
  rewardedVideoIdHigh = units.rewarded[0];
  rewardedVideoIdMed = units.rewarded[1];
  rewardedVideoIdLow = units.rewarded[2];
  interstitialId = units.interstitial[0];
  interstitialIdMed = units.interstitial[1];
  interstitialIdLow = units.interstitial[2];
  bannerIdhigh = units.banner[0];
  bannerIdMed = units.banner[1];
  bannerIdLow = units.banner[2];

  directedForChildren = platformSettings.directedForChildren;
  adsdk::RequestConfiguration config;
  // The choice travels two ways: as tags in the SDK-wide configuration, and as the
  // is_designed_for_families extra that request() adds to each load. Both have to change together.
  if (directedForChildren) {
    designedForFamilies = "true";
    config.tagForChildDirectedTreatment = adsdk::Tag::True;
    config.tagForUnderAgeOfConsent = adsdk::Tag::True;
    config.maxAdContentRating = adsdk::MaxAdContentRating::G;
  } else {
    designedForFamilies = "false";
  }
  // Set before initialize, since the completion of initialize starts the first loads and they must
  // already run under this configuration.
  adsdk::MobileAds::setRequestConfiguration(config);
  adsdk::MobileAds::setIosAppPauseOnBackground(true);

  debugLine("Admob Interstitial ID: " + interstitialId);
  debugLine(std::string("Admob Directed for children: ") + trueFalse(directedForChildren));

  // These too must be ready before initialize: request() reads them for the loads that
  // InitComplete starts, and they are empty until now.
  consent = consentFlag(gdpr);
  ccpaConsent = consentFlag(ccpa);

  eng::Ref<CustomAdmob> me = self();
  adsdk::MobileAds::initialize([me](const adsdk::InitializationStatus& status) {
    if (auto p = me.lock()) p->InitComplete(status);
  });
  // Means that start-up was requested, not that the SDK has answered or that an ad is loaded.
  initialized = true;
}

// The adapter states are only logged; the loads start even when an adapter reports NotReady. All
// six are started in a row, so a lower tier does not wait for a higher one to fail.
void CustomAdmob::InitComplete(const adsdk::InitializationStatus& status) {
  for (const auto& [name, adapter] : status.adapters) {
    debugLine("Adapter: " + name + " State: " +
              (adapter.state == adsdk::AdapterStatus::State::Ready ? "Ready" : "NotReady") +
              " Description: " + adapter.description);
  }
  LoadRewardedVideo(Tier::High);
  LoadRewardedVideo(Tier::Medium);
  LoadRewardedVideo(Tier::Low);
  LoadInterstitial(Tier::High);
  LoadInterstitial(Tier::Medium);
  LoadInterstitial(Tier::Low);
}

// Changes only the strings for later requests. Ads already loaded or on their way were asked for
// with the former consent and are not reloaded here.
void CustomAdmob::UpdateConsent(UserConsent gdpr, UserConsent ccpa) {
  consent = consentFlag(gdpr);
  ccpaConsent = consentFlag(ccpa);
  eng::Log::info(std::string("Admob Update consent to ") + toString(gdpr) + " and CCPA " +
                 toString(ccpa));
}

// --- Interstitials ---

FullScreenSlot<adsdk::InterstitialAd>& CustomAdmob::interstitialSlot(Tier tier) {
  return byTier(tier, interstitialH, interstitialM, interstitialL);
}

// Starting a load takes back the tier's failure mark, which puts the tier ahead of the lower ones
// again while its answer is pending. Low has no mark because there is no tier below it to fall
// back to.
void CustomAdmob::LoadInterstitial(Tier tier) {
  if (tier == Tier::High) highFail = false;
  if (tier == Tier::Medium) medFail = false;
  debugLine("Admob Start Loading Interstitial");
  const AdUnitIds& units = AdSettingsData::units();
  // The splash flag is read at each load, so a retry may ask for a different unit than the load
  // that failed.
  const std::string unit = AdShowInterstitial::splashInterAD ? units.splashInterstitial[index(tier)]
                                                             : units.interstitial[index(tier)];
  byTier(tier, interstitialId, interstitialIdMed, interstitialIdLow) = unit;

  auto& slot = interstitialSlot(tier);
  const auto token = slot.begin(unit);
  eng::Ref<CustomAdmob> me = self();
  adsdk::InterstitialAd::load(unit, request(),
                              [me, tier, token](std::shared_ptr<adsdk::InterstitialAd> ad,
                                                const std::optional<adsdk::LoadAdError>& error) {
                                auto p = me.lock();
                                // An answer with an outdated token is ignored whole: it stores no
                                // ad, sets no failure mark and uses up no retry.
                                if (!p || !p->interstitialSlot(tier).current(token)) return;
                                if (error || !ad) {
                                  // No ad and no error also counts as a failure; an empty error
                                  // then stands in, so that the retry path still runs.
                                  p->InterstitialFailed(tier, error.value_or(adsdk::LoadAdError{}));
                                  return;
                                }
                                p->interstitialSlot(tier).ad = std::move(ad);
                                p->debugLine("Admob Interstitial Loaded");
                                // The count is shared by the three tiers, so one success on any of
                                // them gives all of them the full number of retries again.
                                p->currentRetryInterstitial = 0;
                              });
  eng::Log::info("inter ad loading from id: " + unit);
}

// Marks the tier as failed so that the tier choice passes it by, then asks for a retry while the
// shared count allows one.
void CustomAdmob::InterstitialFailed(Tier tier, const adsdk::LoadAdError& error) {
  const std::string info = error.responseInfo.toString();
  switch (tier) {
    case Tier::High:
      highFail = true;
      eng::Log::info("Load error string: " + error.message);
      break;
    case Tier::Medium:
      medFail = true;
      eng::Log::info("Load error string Med: " + error.message);
      eng::Log::info("Response info Med: " + info);
      break;
    case Tier::Low:
      eng::Log::info("Load error string Low: " + error.message);
      eng::Log::info("Response info Low: " + info);
      break;
  }
  screenLine("Admob Interstitial Failed To Load ");
  screenLine("Admob Interstitial -> Load error string: " + error.message);
  screenLine("Admob Interstitial -> Response info: " + info);
  // With the limit at 10 and all three tiers failing each round, three rounds bring the count to
  // 9. The first failure of the fourth round makes it 10 and is still retried; the other two are
  // not.
  if (currentRetryInterstitial < maxRetryCount) {
    ++currentRetryInterstitial;
    debugLine("Admob RETRY " + std::to_string(currentRetryInterstitial));
    byTier(tier, interstitialFailedToLoad, interstitialFailedToLoadMed,
           interstitialFailedToLoadLow) = true;
  }
}

// Picks the first tier that exists and carries no failure mark, whether or not its ad has arrived.
// The caller must still check loaded().
FullScreenSlot<adsdk::InterstitialAd>* CustomAdmob::interstitialTier() {
  if (interstitialH.exists && !highFail) return &interstitialH;
  if (interstitialM.exists && !medFail) return &interstitialM;
  if (interstitialL.exists) return &interstitialL;
  return nullptr;
}

bool CustomAdmob::IsInterstitialAvailable() {
  // A high tier still loading answers for the adapter, even with a lower tier ready.
  auto* tier = interstitialTier();
  return tier && tier->loaded();
}

// Chooses by loaded ads, unlike interstitialTier: with High still loading and Medium loaded, this
// shows Medium. Returns false, with nothing changed, when no tier qualifies.
bool CustomAdmob::showInterstitialTier() {
  Tier tier;
  if (interstitialH.loaded() && !highFail)
    tier = Tier::High;
  else if (interstitialM.loaded() && !medFail)
    tier = Tier::Medium;
  else if (interstitialL.loaded())
    tier = Tier::Low;
  else
    return false;
  // Raised before the show, so that the return of the focus after the ad is sure to find it.
  triggerInterstitialCallback = true;
  interstitialSlot(tier).ad->show();
  // The shown ad is replaced at once; its closed event is never heard, so the callback
  // waits for the focus to come back instead.
  LoadInterstitial(tier);
  return true;
}

// The new callback is put in place first and the former one restored if nothing was shown. A
// request that fails therefore cannot wipe a callback that an earlier ad still owes; the new
// callback is dropped without being called.
void CustomAdmob::ShowInterstitial(InterstitialClosed interstitialClosed) {
  auto kept = std::move(OnInterstitialClosed);
  OnInterstitialClosed = std::move(interstitialClosed);
  if (!showInterstitialTier()) OnInterstitialClosed = std::move(kept);
}

// This form has its own field, independent of the plain one. If both forms have shown an ad before
// the focus returns, one delivery calls both.
void CustomAdmob::ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) {
  auto kept = std::move(OnInterstitialClosedWithAdvertiser);
  OnInterstitialClosedWithAdvertiser = std::move(interstitialClosed);
  if (!showInterstitialTier()) OnInterstitialClosedWithAdvertiser = std::move(kept);
}

// --- Rewarded videos ---

FullScreenSlot<adsdk::RewardedAd>& CustomAdmob::rewardedSlot(Tier tier) {
  return byTier(tier, rewardedVideoHigh, rewardedVideoMed, rewardedVideoLow);
}

void CustomAdmob::LoadRewardedVideo(Tier tier) {
  if (tier == Tier::High) highFailreward = false;
  if (tier == Tier::Medium) medFailreward = false;
  debugLine("Admob Start Loading Rewarded Video");
  const std::string& unit =
      byTier(tier, rewardedVideoIdHigh, rewardedVideoIdMed, rewardedVideoIdLow);
  auto& slot = rewardedSlot(tier);
  const auto token = slot.begin(unit);
  eng::Ref<CustomAdmob> me = self();
  adsdk::RewardedAd::load(unit, request(),
                          [me, tier, token](std::shared_ptr<adsdk::RewardedAd> ad,
                                            const std::optional<adsdk::LoadAdError>& error) {
                            auto p = me.lock();
                            if (!p || !p->rewardedSlot(tier).current(token)) return;
                            if (error || !ad) {
                              p->RewardedFailed(tier, error.value_or(adsdk::LoadAdError{}));
                              return;
                            }
                            // The handlers are attached before the ad goes into its slot, so no ad
                            // can be shown from there without the closed handler that starts the
                            // next loads.
                            ad->onClosed.add([me] {
                              if (auto q = me.lock()) q->RewardedClosed();
                            });
                            ad->onOpened.add([me] {
                              if (auto q = me.lock()) {
                                q->debugLine("Admob OnAdOpening ");
                                q->screenLine("Admob OnAdOpening");
                              }
                            });
                            ad->onFailedToShow.add([me](const adsdk::AdError& e) {
                              if (auto q = me.lock())
                                q->debugLine("Admob OnAdFailedToShow " + e.message);
                            });
                            p->rewardedSlot(tier).ad = std::move(ad);
                            p->debugLine("Admob Rewarded Video Loaded");
                            p->currentRetryRewardedVideo = 0;
                          });
}

void CustomAdmob::RewardedFailed(Tier tier, const adsdk::LoadAdError& error) {
  const std::string info = error.responseInfo.toString();
  switch (tier) {
    case Tier::High:
      highFailreward = true;
      eng::Log::info("Load error High reward string: " + error.message);
      break;
    case Tier::Medium:
      medFailreward = true;
      eng::Log::info("Load error Med reward string: " + error.message);
      break;
    case Tier::Low:
      eng::Log::info("Load error Low reward string: " + error.message);
      break;
  }
  eng::Log::info("Response info: " + info);
  screenLine("Admob Rewarded Video Failed ");
  debugLine("Admob Rewarded Video -> Load error string: " + error.message);
  debugLine("Admob Rewarded Video -> Response info: " + info);
  if (currentRetryRewardedVideo < maxRetryCount) {
    ++currentRetryRewardedVideo;
    debugLine("Admob RETRY " + std::to_string(currentRetryRewardedVideo));
    rewardedVideoFailedToLoad = true;
  }
}

// Reloads all three tiers, not just the one shown, which also clears the marks of High and Medium
// and gives a failed tier another chance. The caller's callback is not touched here; it waits for
// the focus.
void CustomAdmob::RewardedClosed() {
  debugLine("Admob OnAdClosed");
  LoadRewardedVideo(Tier::High);
  LoadRewardedVideo(Tier::Medium);
  LoadRewardedVideo(Tier::Low);
}

// Follows the same rule as interstitialTier and also reports which tier was picked. The
// availability query passes no pointer, hence the null check.
FullScreenSlot<adsdk::RewardedAd>* CustomAdmob::rewardedTier(Tier* which) {
  auto take = [which](FullScreenSlot<adsdk::RewardedAd>& s, Tier t) {
    if (which) *which = t;
    return &s;
  };
  if (rewardedVideoHigh.exists && !highFailreward) return take(rewardedVideoHigh, Tier::High);
  if (rewardedVideoMed.exists && !medFailreward) return take(rewardedVideoMed, Tier::Medium);
  if (rewardedVideoLow.exists) return take(rewardedVideoLow, Tier::Low);
  return nullptr;
}

bool CustomAdmob::IsRewardVideoAvailable() {
  auto* tier = rewardedTier();
  return tier && tier->loaded();
}

bool CustomAdmob::showRewardedTier() {
  // The tier that answered availability is the one shown, so a request never reaches a
  // tier whose ad is not there.
  Tier tier = Tier::High;
  auto* slot = rewardedTier(&tier);
  if (!slot || !slot->loaded()) return false;
  eng::Log::info(tier == Tier::High     ? "High reward showing"
                 : tier == Tier::Medium ? "Med reward showing"
                                        : "Low reward showing");
  // Reads in reverse: true means the reward has not been earned yet. The reward handler below
  // lowers it, so a video closed early leaves it true and the caller is told false.
  triggerCompleteMethod = true;
  triggerRewardedVideoCallback = true;
  eng::Ref<CustomAdmob> me = self();
  slot->ad->show([me](const adsdk::Reward&) {
    if (auto p = me.lock()) {
      p->debugLine("Admob RewardedVideoWatched");
      p->triggerCompleteMethod = false;
    }
  });
  return true;
}

// Restores the former callback when nothing was shown, as ShowInterstitial does, so a refused
// request leaves a pending answer intact.
void CustomAdmob::ShowRewardVideo(CompleteMethod completeMethod) {
  auto kept = std::move(OnCompleteMethod);
  OnCompleteMethod = std::move(completeMethod);
  if (!showRewardedTier()) OnCompleteMethod = std::move(kept);
}

void CustomAdmob::ShowRewardVideo(CompleteMethodWithAdvertiser completeMethod) {
  auto kept = std::move(OnCompleteMethodWithAdvertiser);
  OnCompleteMethodWithAdvertiser = std::move(completeMethod);
  if (!showRewardedTier()) OnCompleteMethodWithAdvertiser = std::move(kept);
}

// --- Frame and focus ---

void CustomAdmob::Update() {
  // Each flag is lowered before its Invoke, so one failure schedules one retry instead of one per
  // frame. The names passed to Invoke match the operations registered in reflect; rename them
  // together.
  if (interstitialFailedToLoad) {
    interstitialFailedToLoad = false;
    Invoke("LoadInterstitialHigh", kRetryDelay);
  }
  if (interstitialFailedToLoadMed) {
    interstitialFailedToLoadMed = false;
    Invoke("LoadInterstitialMed", kRetryDelay);
  }
  if (interstitialFailedToLoadLow) {
    interstitialFailedToLoadLow = false;
    Invoke("LoadInterstitialLow", kRetryDelay);
  }
  if (rewardedVideoFailedToLoad) {
    rewardedVideoFailedToLoad = false;
    Invoke("LoadRewardedVideoHigh", kRetryDelay);
  }
}

void CustomAdmob::OnApplicationFocus(bool focused) {
  if (!focused) return;
  // The count stops at the limit, so equality means the retries are used up. It is not reset here:
  // if this load fails as well, no retry follows, and the next attempt waits for another return of
  // the focus. A success sets it back to 0.
  if (!IsInterstitialAvailable() && currentRetryInterstitial == maxRetryCount)
    LoadInterstitial(Tier::High);
  if (!IsRewardVideoAvailable() && currentRetryRewardedVideo == maxRetryCount) {
    LoadRewardedVideo(Tier::High);
    LoadRewardedVideo(Tier::Medium);
    LoadRewardedVideo(Tier::Low);
  }
  // Lowered before the coroutine starts, so a second focus event does not deliver the same result
  // twice.
  if (triggerRewardedVideoCallback) {
    triggerRewardedVideoCallback = false;
    StartCoroutine(DeliverRewarded());
  }
  if (triggerInterstitialCallback) {
    triggerInterstitialCallback = false;
    StartCoroutine(DeliverInterstitial());
  }
}

eng::Co CustomAdmob::DeliverRewarded() {
  co_await eng::NextFrame();
  // Read after the one-frame wait, so a reward reported just after the focus came back still
  // counts. It is kept in a local because a callback that starts another video raises the flag
  // again, and both callbacks must get the same answer.
  const bool completed = !triggerCompleteMethod;
  // Taken out before the call: a callback may ask for the next video at once.
  if (auto cb = std::exchange(OnCompleteMethod, nullptr)) cb(completed);
  if (auto cb = std::exchange(OnCompleteMethodWithAdvertiser, nullptr))
    cb(completed, kAdvertiserName);
}

eng::Co CustomAdmob::DeliverInterstitial() {
  co_await eng::NextFrame();
  // Emptying the field after the call instead would wipe the callback of an interstitial requested
  // from inside cb.
  if (auto cb = std::exchange(OnInterstitialClosed, nullptr)) cb();
  if (auto cb = std::exchange(OnInterstitialClosedWithAdvertiser, nullptr)) cb(kAdvertiserName);
}

void CustomAdmob::OnDestroy() {
  dropBanner();
  // The loops run over pointers, so the members themselves are dropped, not copies.
  for (auto* s : {&interstitialH, &interstitialM, &interstitialL}) s->drop();
  for (auto* s : {&rewardedVideoHigh, &rewardedVideoMed, &rewardedVideoLow}) s->drop();
}

void CustomAdmob::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("position", position);
  r.field("bannerType", bannerType);
  r.field("rewardedVideoIdHigh", rewardedVideoIdHigh);
  r.field("rewardedVideoIdMed", rewardedVideoIdMed);
  r.field("rewardedVideoIdLow", rewardedVideoIdLow);
  r.field("interstitialId", interstitialId);
  r.field("interstitialIdMed", interstitialIdMed);
  r.field("interstitialIdLow", interstitialIdLow);
  r.field("bannerIdhigh", bannerIdhigh);
  r.field("bannerIdMed", bannerIdMed);
  r.field("bannerIdLow", bannerIdLow);
  r.field("consent", consent);
  r.field("ccpaConsent", ccpaConsent);
  r.field("designedForFamilies", designedForFamilies);
  r.field("directedForChildren", directedForChildren);
  r.field("maxRetryCount", maxRetryCount);
  r.field("currentRetryRewardedVideo", currentRetryRewardedVideo);
  r.field("currentRetryInterstitial", currentRetryInterstitial);
  r.field("debug", debug);
  r.field("initialized", initialized);
  r.field("triggerCompleteMethod", triggerCompleteMethod);
  r.field("bannerLoadedhigh", bannerLoadedhigh);
  r.field("bannerUsed", bannerUsed);
  r.field("triggerRewardedVideoCallback", triggerRewardedVideoCallback);
  r.field("triggerInterstitialCallback", triggerInterstitialCallback);
  r.field("interstitialFailedToLoad", interstitialFailedToLoad);
  r.field("interstitialFailedToLoadMed", interstitialFailedToLoadMed);
  r.field("interstitialFailedToLoadLow", interstitialFailedToLoadLow);
  r.field("rewardedVideoFailedToLoad", rewardedVideoFailedToLoad);
  r.field("forceReload", forceReload);
  r.field("highFail", highFail);
  r.field("medFail", medFail);
  r.field("highFailbanner", highFailbanner);
  r.field("medFailbanner", medFailbanner);
  r.field("highFailreward", highFailreward);
  r.field("medFailreward", medFailreward);
  // Computed at each read from the current slots and failure marks, not stored.
  r.prop("IsInterstitialAvailable", [this] { return eng::Value(IsInterstitialAvailable()); });
  r.prop("IsRewardVideoAvailable", [this] { return eng::Value(IsRewardVideoAvailable()); });
  // These wrappers take no argument and fix the tier, which lets Update schedule a tier's load by
  // name alone.
  r.op("LoadInterstitialHigh", [this] { LoadInterstitial(Tier::High); });
  r.op("LoadInterstitialMed", [this] { LoadInterstitial(Tier::Medium); });
  r.op("LoadInterstitialLow", [this] { LoadInterstitial(Tier::Low); });
  r.op("LoadRewardedVideoHigh", [this] { LoadRewardedVideo(Tier::High); });
  r.op("HideBanner", [this] { HideBanner(); });
}

}  // namespace game
