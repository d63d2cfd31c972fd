/*
 * Runs the ad networks behind one service that lives across scenes. Initialize reads the settings,
 * attaches an adapter for each network in use and builds one sorted list per ad kind; the show
 * methods do nothing useful before that. A show request goes through choose, which picks a ready
 * adapter, and the adapter then gets the caller's callback. Full-screen requests also work the
 * shared otherADClick flag, and the pause listener raises it again when one of the service's own
 * ads closes. Banners differ: a failed one reports back and the next network is tried.
 */
#include "game/ads/Advertisements.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/AdapterFactory.h"
#include "game/ads/ScreenWriter.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"

namespace game {

static const eng::StaticField regInstance("Advertisements", "instance", Advertisements::instance);
static const eng::StaticField regInitialized("Advertisements", "initialized",
                                             Advertisements::initialized);

namespace {
constexpr char kHolderName[] = "MobieAdsScripts";
// Also the length of the window opened when the app resumes from one of the service's own
// full-screen ads, rewarded videos included.
constexpr double kInterstitialClickWindow = 10.0;
constexpr double kRewardedClickWindow = 35.0;
constexpr double kRewardedFlagSeconds = 10.0;
// Real seconds from handing a full-screen ad to a network to the pause it brings.
constexpr double kHandOutToPause = 10.0;

// Tells "never answered" from a stored answer by asking for the key first, so the result does not
// depend on what getInt gives for an absent key.
UserConsent storedConsent(const char* key) {
  auto& p = prefs();
  return p.hasKey(key) ? consentFromInt(p.getInt(key)) : UserConsent::Unset;
}

const char* trueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

// Creates the service on first use. It is made in the active scene and then marked to outlive it,
// so a scene change does not take the adapters away. Creating it attaches no network: Initialize
// is a separate call, and until then the lists are empty and nothing is ready.
Advertisements& Advertisements::Instance() {
  if (auto* self = instance.get()) return *self;
  auto& scene = eng::Runtime::current().scenes().activeScene();
  auto holder = scene.CreateObject(kHolderName);
  eng::GameObject::DontDestroyOnLoad(*holder);
  auto service = holder->AddComponent<Advertisements>();
  instance = service;
  return *service;
}

void Advertisements::Awake() {
  // A copy that wakes while a service is already known leaves here, so it does not take over the
  // role or add a second pause listener.
  if (instance) return;
  instance = std::static_pointer_cast<Advertisements>(shared_from_this());
  // Process-wide listeners run before any screen's resume rule.
  eng::Runtime::current().addPauseListener([self = instance](bool paused) {
    // The listener holds a reference it must lock, so a pause that comes after the service is gone
    // does nothing.
    if (auto s = self.lock()) s->applicationPaused(paused);
  });
}

// With onScreen false the text goes to the log alone; callers use that when screenLine puts a
// different wording on the screen.
void Advertisements::debugLine(const std::string& text, bool onScreen) const {
  if (!debug) return;
  eng::Log::info(text);
  if (onScreen) ScreenWriter::Write(text);
}

void Advertisements::screenLine(const std::string& text) const {
  if (debug) ScreenWriter::Write(text);
}

void Advertisements::Initialize() {
  if (initialized) return;
  // Set before the settings are checked, so a run without settings logs its error once and later
  // calls return at once, with no networks attached.
  initialized = true;
  // Consent is never asked in game, so the wait for it passes straight through.
  adSettings = AdSettingsData::get();
  if (!adSettings) {
    eng::Log::error("Ad settings are not configured: no AdSettingsData record, so no ad network");
    return;
  }
  bannerMediation = adSettings->bannerMediation;
  interstitialMediation = adSettings->interstitialMediation;
  rewardedMediation = adSettings->rewardedMediation;
  debug = adSettings->debug;
  // Seeding from the settings makes the percentage draws repeatable: the same seed and the same
  // sequence of ready networks give the same picks.
  draw_.seed(adSettings->percentSeed);

  for (int i = 0; i < kSupportedAdvertisersCount; ++i) {
    const auto which = static_cast<SupportedAdvertisers>(i);
    const AdvertiserSettings* s = adSettings->find(which);
    // A network missing from the settings or switched off gets no adapter at all, so it appears in
    // none of the lists.
    if (!s || !s->use) continue;
    auto adapter = attachAdapterFor(gameObject(), which);
    if (!adapter) {
      eng::Log::error(std::string("Ad settings list network '") + toString(which) +
                      "', which this game has no adapter for; skipped");
      continue;
    }
    allAdvertisers.push_back({adapter, which, s->mediation, s->platform(adSettings->ios)});
  }

  const UserConsent consent = storedConsent(keys::UserConsent);
  const UserConsent ccpa = storedConsent(keys::CcpaConsent);
  screenLine(std::string("User GDPR consent is set to: ") + toString(consent));
  screenLine(std::string("User CCPA consent is set to: ") + toString(ccpa));
  // Adapters are initialized only after all are attached, and each gets both consent answers with
  // its platform settings from the start.
  for (auto& a : allAdvertisers)
    if (auto ad = a.advertiserScript.lock()) ad->InitializeAds(consent, ccpa, a.platformSettings);

  // Sorts a copy, so allAdvertisers keeps its enum order. The sort is stable, so equal orders stay
  // in enum order: with Admob 2, VideoAds 1 and AppLovin 1 the result is VideoAds, AppLovin,
  // Admob.
  auto sorted = [this](SupportedAdTypes kind) {
    auto list = allAdvertisers;
    std::stable_sort(list.begin(), list.end(), [kind](const Advertiser& x, const Advertiser& y) {
      return x.mediationSettings.order(kind) < y.mediationSettings.order(kind);
    });
    return list;
  };
  bannerAdvertisers = sorted(SupportedAdTypes::Banner);
  interstitialAdvertisers = sorted(SupportedAdTypes::Interstitial);
  rewardedAdvertisers = sorted(SupportedAdTypes::Rewarded);
}

// Gathers the adapters that are ready for the kind, in list order, and picks one by order or by
// weighted draw. Returns null when none is ready and then leaves chosen untouched, so callers read
// the network only after checking the result.
std::shared_ptr<ICustomAds> Advertisements::choose(const std::vector<Advertiser>& list,
                                                   SupportedMediation how, Readiness kind,
                                                   SupportedAdvertisers* chosen) {
  struct Ready {
    std::shared_ptr<ICustomAds> ad;
    const Advertiser* who;
    int weight;
  };
  std::vector<Ready> ready;
  const SupportedAdTypes type = kind == Readiness::Banner         ? SupportedAdTypes::Banner
                                : kind == Readiness::Interstitial ? SupportedAdTypes::Interstitial
                                                                  : SupportedAdTypes::Rewarded;
  for (auto& a : list) {
    auto ad = a.advertiserScript.lock();
    if (!ad) continue;
    bool ok = false;
    switch (kind) {
      case Readiness::Banner:
        // A banner adapter already used in this round is passed over, which is what moves a retry
        // on to the next network.
        ok = ad->IsBannerAvailable() && !ad->BannerAlreadyUsed();
        break;
      case Readiness::Interstitial:
        ok = ad->IsInterstitialAvailable();
        break;
      case Readiness::Rewarded:
        ok = ad->IsRewardVideoAvailable();
        break;
    }
    if (!ok) continue;
    // A negative weight counts as 0, so it cannot shrink the total or upset the draw.
    ready.push_back({ad, &a, std::max(0, a.mediationSettings.weight(type))});
    // The lists are sorted by order, so the first ready network is the answer and the rest need
    // not be asked.
    if (how == SupportedMediation::OrderMediation) break;
  }
  if (ready.empty()) return nullptr;
  size_t pick = 0;
  if (how == SupportedMediation::PercentMediation) {
    int total = 0;
    for (auto& r : ready) total += r.weight;
    // If all ready networks weigh 0 there is nothing to draw from, and pick stays 0: the first
    // ready one in order wins. This also keeps the upper bound of the draw from becoming -1.
    if (total > 0) {
      // Weights need not add up to 100, as the draw runs over the ready ones only. With 50, 30 and
      // 20 the roll is 0 to 99; a roll of 65 is not below 50, becomes 15, and 15 is below 30, so
      // the second network is picked. The roll is always below the total, so the loop ends on a
      // valid index, and a weight of 0 is never picked here.
      int roll = std::uniform_int_distribution<int>(0, total - 1)(draw_);
      for (pick = 0; pick < ready.size(); ++pick) {
        if (roll < ready[pick].weight) break;
        roll -= ready[pick].weight;
      }
    }
  }
  if (chosen) *chosen = ready[pick].who->advertiser;
  return ready[pick].ad;
}

// The result points into the list, so it holds only while that list is unchanged. Null means the
// network is not in use or has no adapter.
const Advertisements::Advertiser* Advertisements::findIn(const std::vector<Advertiser>& list,
                                                         SupportedAdvertisers a) const {
  for (auto& x : list)
    if (x.advertiser == a) return &x;
  return nullptr;
}

void Advertisements::startClickWindow(double seconds) {
  runWindow(AdShowInterstitial::ADClickStatusHandle(static_cast<float>(seconds)));
}

void Advertisements::runWindow(eng::Co co) {
  // The window belongs to the presenter; without one (a bare test scene) it runs here, so
  // the flag still rises and falls.
  if (auto presenter = AdShowInterstitial::instance.lock())
    presenter->StartCoroutine(std::move(co));
  else
    StartCoroutine(std::move(co));
}

// Raises the flag and asks for adFalse 10 s later. That comes before the 35 s window of
// showRewardedAny ends, so the flag can fall at 10 s.
void Advertisements::raiseFlagForRewarded() {
  AdShowInterstitial::otherADClick = true;
  Invoke("adFalse", kRewardedFlagSeconds);
}

// Goes through lowerClickFlag instead of clearing the flag itself: if a closed ad holds the flag
// until 40 and this runs at 35, the flag stays up.
void Advertisements::adFalse() { AdShowInterstitial::lowerClickFlag(); }

// Unscaled time, because a panel that stops game time would otherwise freeze the measure up to the
// pause.
void Advertisements::fullScreenHandedOut() { handedOutAt_ = eng::Time::unscaledTime(); }

// Tells a pause caused by an own ad from the player leaving, and opens the closed-ad window on the
// matching resume. Handed out at 100 and paused at 100.1, the pause is the ad's; paused at 115, it
// is not, since 15 s is over the limit of 10.
void Advertisements::applicationPaused(bool paused) {
  if (paused) {
    // A full-screen ad takes the app away within a frame of its show; a pause long after
    // the hand-out is the player leaving.
    ownAdUp_ = handedOutAt_ && eng::Time::unscaledTime() - *handedOutAt_ <= kHandOutToPause;
    // One hand-out explains one pause at most; a second pause soon after is not taken for the ad
    // again.
    handedOutAt_.reset();
    return;
  }
  if (!ownAdUp_) return;
  ownAdUp_ = false;
  // Runs before the screens hear of the resume, so none of them shows an app-open ad now.
  runWindow(AdShowInterstitial::ClosedAdWindow(static_cast<float>(kInterstitialClickWindow)));
}

// --- Interstitials ---

bool Advertisements::IsInterstitialAvailable() {
  // True if at least one network is ready, whatever the mediation mode; false before Initialize,
  // when the list is empty.
  for (auto& a : interstitialAdvertisers)
    if (auto ad = a.advertiserScript.lock(); ad && ad->IsInterstitialAvailable()) return true;
  return false;
}

// Both callback kinds take the same path; only the adapter overload differs.
template <class Closed>
void Advertisements::showInterstitialAny(Closed interstitialClosed) {
  // Starts before the choice, so the flag goes up for the request even if no network turns out to
  // be ready.
  startClickWindow(kInterstitialClickWindow);
  SupportedAdvertisers who{};
  auto ad = choose(interstitialAdvertisers, interstitialMediation, Readiness::Interstitial, &who);
  // With nothing ready the callback is dropped without being called, so a caller must not rely on
  // it to carry the game forward.
  if (!ad) return;
  debugLine(std::string("Interstitial loaded from ") + toString(who));
  ad->ShowInterstitial(std::move(interstitialClosed));
  fullScreenHandedOut();
}

template <class Closed>
void Advertisements::showInterstitialFrom(SupportedAdvertisers advertiser,
                                          Closed interstitialClosed) {
  const std::string name = toString(advertiser);
  const Advertiser* a = findIn(interstitialAdvertisers, advertiser);
  // An unknown network and an adapter that is gone both end as null here and take the fallback
  // below.
  auto ad = a ? a->advertiserScript.lock() : nullptr;
  if (ad && ad->IsInterstitialAvailable()) {
    debugLine("Interstitial from " + name + " is available");
    ad->ShowInterstitial(std::move(interstitialClosed));
    fullScreenHandedOut();
    return;
  }
  debugLine("Interstitial from " + name + " is NOT available");
  // Falls back to the mediated choice over all networks. The callback is still whole, as the
  // branch that moves it away has returned, and its type selects the matching overload.
  ShowInterstitial(std::move(interstitialClosed));
}

void Advertisements::ShowInterstitial(InterstitialClosed interstitialClosed) {
  showInterstitialAny(std::move(interstitialClosed));
}

void Advertisements::ShowInterstitial(InterstitialClosedWithAdvertiser interstitialClosed) {
  showInterstitialAny(std::move(interstitialClosed));
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser,
                                      InterstitialClosed interstitialClosed) {
  showInterstitialFrom(advertiser, std::move(interstitialClosed));
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser,
                                      InterstitialClosedWithAdvertiser interstitialClosed) {
  showInterstitialFrom(advertiser, std::move(interstitialClosed));
}

// --- Rewarded videos ---

bool Advertisements::IsRewardVideoAvailable() {
  for (auto& a : rewardedAdvertisers)
    if (auto ad = a.advertiserScript.lock(); ad && ad->IsRewardVideoAvailable()) return true;
  return false;
}

template <class Complete>
void Advertisements::showRewardedAny(Complete completeMethod) {
  startClickWindow(kRewardedClickWindow);
  SupportedAdvertisers who{};
  auto ad = choose(rewardedAdvertisers, rewardedMediation, Readiness::Rewarded, &who);
  // As with interstitials, no ready network means the callback is never called, so no reward
  // answer arrives.
  if (!ad) return;
  debugLine(std::string("Rewarded video loaded from ") + toString(who));
  ad->ShowRewardVideo(std::move(completeMethod));
  fullScreenHandedOut();
  // Needed here as well as in showRewardedFrom, because a mediated request can come straight from
  // a caller.
  raiseFlagForRewarded();
}

template <class Complete>
void Advertisements::showRewardedFrom(SupportedAdvertisers advertiser, Complete completeMethod) {
  const std::string name = toString(advertiser);
  const Advertiser* a = findIn(rewardedAdvertisers, advertiser);
  auto ad = a ? a->advertiserScript.lock() : nullptr;
  if (ad && ad->IsRewardVideoAvailable()) {
    debugLine("Rewarded Video from " + name + " is available");
    ad->ShowRewardVideo(std::move(completeMethod));
    fullScreenHandedOut();
  } else {
    debugLine("Rewarded Video from " + name + " is NOT available");
    ShowRewardedVideo(std::move(completeMethod));
  }
  // Runs on both branches. After the fallback the flag may have been raised already, and it is
  // raised here even if no video was ready.
  raiseFlagForRewarded();
}

void Advertisements::ShowRewardedVideo(CompleteMethod completeMethod) {
  showRewardedAny(std::move(completeMethod));
}

void Advertisements::ShowRewardedVideo(CompleteMethodWithAdvertiser completeMethod) {
  showRewardedAny(std::move(completeMethod));
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser,
                                       CompleteMethod completeMethod) {
  showRewardedFrom(advertiser, std::move(completeMethod));
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser,
                                       CompleteMethodWithAdvertiser completeMethod) {
  showRewardedFrom(advertiser, std::move(completeMethod));
}

// --- Banners ---

void Advertisements::ShowBanner(BannerPosition position, BannerType bannerType) {
  for (auto& a : bannerAdvertisers)
    if (auto ad = a.advertiserScript.lock()) ad->ResetBannerUsage();
  hideBanners = false;
  showBannerStep(position, bannerType);
}

void Advertisements::showBannerStep(BannerPosition position, BannerType bannerType) {
  SupportedAdvertisers who{};
  auto ad = choose(bannerAdvertisers, bannerMediation, Readiness::Banner, &who);
  // This ends the retry chain: once the networks are used up or not ready, nothing more is tried
  // until the next ShowBanner.
  if (!ad) return;
  debugLine(std::string("Banner loaded from ") + toString(who));
  // The report may come after this object is gone (process end); it must not dangle.
  eng::Ref<Advertisements> self = std::static_pointer_cast<Advertisements>(shared_from_this());
  ad->ShowBanner(position, bannerType, [self](bool shown, BannerPosition p, BannerType t) {
    if (auto s = self.lock()) s->BannerDisplayedResult(shown, p, t);
  });
}

void Advertisements::BannerDisplayedResult(bool succesfullyDisplayed, BannerPosition position,
                                           BannerType bannerType) {
  if (succesfullyDisplayed) {
    isBannerOnScreen = true;
    debugLine("Banner is on screen");
    return;
  }
  debugLine("Banner failed to load -> trying another advertiser", false);
  screenLine(std::string("Banner failed to load -> trying another advertiser hideBanners=") +
             trueFalse(hideBanners));
  // HideBanner may have been called while a banner was loading; without this check its failure
  // would bring up another network's banner after the hide.
  if (hideBanners) {
    eng::Log::info("Stop Loading Banners");
    return;
  }
  // Usage marks stay: the adapter that failed is skipped and the next network is tried.
  showBannerStep(position, bannerType);
}

void Advertisements::HideBanner() {
  debugLine("Hide Banners", false);
  screenLine("Hide banners");
  // Set before the adapters are told, so a failure reported during the hide already finds the
  // retries stopped.
  hideBanners = true;
  // Every banner adapter is told, since the service keeps no record of which one has the banner.
  for (auto& a : bannerAdvertisers)
    if (auto ad = a.advertiserScript.lock()) ad->HideBanner();
  isBannerOnScreen = false;
}

// --- Consent ---

void Advertisements::SetUserConsent(bool accept) {
  // 1 and 2 are the numbers consentFromInt reads as Accept and Deny. The answer is stored first,
  // so before Initialize that is enough: Initialize reads it later.
  prefs().setInt(keys::UserConsent, accept ? 1 : 2);
  if (initialized) passConsentToAdapters();
}

void Advertisements::SetCCPAConsent(bool accept) {
  prefs().setInt(keys::CcpaConsent, accept ? 1 : 2);
  if (initialized) passConsentToAdapters();
}

// Reads both answers back from storage because adapters take them as a pair; changing one thus
// passes the other along unchanged.
void Advertisements::passConsentToAdapters() {
  const UserConsent consent = storedConsent(keys::UserConsent);
  const UserConsent ccpa = storedConsent(keys::CcpaConsent);
  for (auto& a : allAdvertisers)
    if (auto ad = a.advertiserScript.lock()) ad->UpdateConsent(consent, ccpa);
}

void Advertisements::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("isBannerOnScreen", isBannerOnScreen);
  r.field("hideBanners", hideBanners);
  r.field("debug", debug);
  r.field("bannerMediation", bannerMediation);
  r.field("interstitialMediation", interstitialMediation);
  r.field("rewardedMediation", rewardedMediation);
  r.op("Initialize", [this] { Initialize(); });
  r.op("HideBanner", [this] { HideBanner(); });
  // The same name is given to Invoke in raiseFlagForRewarded, so keep the two spellings alike.
  r.op("adFalse", [this] { adFalse(); });
  r.prop("IsInterstitialAvailable", [this] { return eng::Value(IsInterstitialAvailable()); });
  r.prop("IsRewardVideoAvailable", [this] { return eng::Value(IsRewardVideoAvailable()); });
  r.opArg("SetUserConsent", [this](const eng::Value& v) { SetUserConsent(eng::toBool(v)); });
  r.opArg("SetCCPAConsent", [this](const eng::Value& v) { SetCCPAConsent(eng::toBool(v)); });
}

}  // namespace game
