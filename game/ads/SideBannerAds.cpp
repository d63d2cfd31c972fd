/*
 * Shows, hides and reloads one rectangle banner view, choosing its ad unit by which tiers have
 * failed. ShowBannerMRECT shows the view it already has or loads the highest tier not marked as
 * failed. A failed load marks its tier, drops the view and may call ShowBannerMRECT again, which
 * then picks the next tier. Loading replaces the current view, so there is at most one at a time.
 */
#include "game/ads/SideBannerAds.h"

#include "adsdk/AdRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/ads/AdSettings.h"

namespace game {

static const eng::StaticField regInstance("SideBannerAds", "Instance", SideBannerAds::Instance);

void SideBannerAds::Awake() {
  Instance = std::static_pointer_cast<SideBannerAds>(shared_from_this());
  eng::GameObject::DontDestroyOnLoad(gameObject());
  const AdUnitIds& units = AdSettingsData::units();
  // Ids already set on the object win; the shared settings fill only the empty ones, in the order
  // high, medium, all.
  if (bannerIdHigh.empty()) bannerIdHigh = units.mrec[0];
  if (bannerIdMedium.empty()) bannerIdMedium = units.mrec[1];
  if (bannerIdAll.empty()) bannerIdAll = units.mrec[2];
}

void SideBannerAds::OnDestroy() { dropView(); }

const std::string& SideBannerAds::unit(Tier tier) const {
  switch (tier) {
    case Tier::High:
      return bannerIdHigh;
    case Tier::Medium:
      return bannerIdMedium;
    case Tier::All:
      break;
  }
  return bannerIdAll;
}

void SideBannerAds::ShowBannerMRECT() {
  const BannerPosition wantPosition = BannerPosition::TopLeftRect;
  const BannerType wantType = BannerType::Banner;
  // loadTier stores these same two values, so this holds for any view it made unless position or
  // bannerType was changed from outside.
  const bool sameShape = bannerAdView && position == wantPosition && bannerType == wantType;
  // An existing view is shown whichever tier it came from; the marks then decide just the log
  // line. Without a view they choose the unit: highFail alone leads to Medium, both marks to All.
  if (!highFail) {
    if (sameShape) {
      eng::Log::info("Admob Show high mrec" + bannerIdHigh);
      bannerAdView->show();
    } else {
      loadTier(Tier::High);
    }
  } else if (!medFail) {
    if (sameShape) {
      eng::Log::info("Admob Show med mrec" + bannerIdMedium);
      bannerAdView->show();
    } else {
      loadTier(Tier::Medium);
    }
  } else if (sameShape) {
    eng::Log::info("Admob Show low mrec" + bannerIdAll);
    bannerAdView->show();
  } else {
    loadTier(Tier::All);
  }
}

// The view is hidden, not dropped, so the next show needs no new load.
void SideBannerAds::HideBannerMRECT() {
  if (bannerAdView) bannerAdView->hide();
}

// Handlers are removed before destroy so that a late answer from the old view cannot mark a tier
// or drop its successor.
void SideBannerAds::dropView() {
  if (!bannerAdView) return;
  bannerAdView->onLoaded.remove(loadedId_);
  bannerAdView->onFailedToLoad.remove(failedId_);
  loadedId_ = 0;
  failedId_ = 0;
  bannerAdView->destroy();
  bannerAdView.reset();
}

void SideBannerAds::loadTier(Tier tier) {
  if (tier == Tier::High) highFail = false;
  if (tier == Tier::Medium) medFail = false;
  dropView();
  position = BannerPosition::TopLeftRect;
  bannerType = BannerType::Banner;
  // The place on screen is set here, at the bottom left; the position field serves the sameShape
  // comparison and does not move the view.
  bannerAdView = adsdk::BannerView::create(unit(tier), adsdk::AdSize::mediumRectangle(),
                                           adsdk::AdPosition::BottomLeft);
  // The view is shared with the SDK; a handler must not keep this holder alive.
  eng::Ref<SideBannerAds> self = std::static_pointer_cast<SideBannerAds>(shared_from_this());
  loadedId_ = bannerAdView->onLoaded.add([] {});  // a loaded view shows itself
  failedId_ = bannerAdView->onFailedToLoad.add([self, tier](const adsdk::LoadAdError& e) {
    if (auto p = self.lock()) p->failed(tier, e);
  });
  // Loading starts after both handlers are attached, so an early answer is not missed.
  bannerAdView->load(adsdk::AdRequest{});
}

// If high fails first, highFail is set and ShowBannerMRECT loads medium; if that fails too,
// medFail is set and All is loaded. A failure of All ends the chain until the next ShowBannerMRECT
// call.
void SideBannerAds::failed(Tier tier, const adsdk::LoadAdError& error) {
  const std::string info = error.responseInfo.toString();
  switch (tier) {
    case Tier::High:
      highFail = true;
      eng::Log::info("Admob Banner High fail -> Load error string: " + error.message);
      eng::Log::info("Admob Banner -> Response info: " + info);
      // The view must go before ShowBannerMRECT runs, or sameShape would hold and the failed view
      // would be shown again instead of the next tier being loaded.
      dropView();
      // Allows one automatic step down from this tier; after that a failure waits for the next
      // call to ShowBannerMRECT.
      if (!failoneTime) {
        ShowBannerMRECT();
        failoneTime = true;
      }
      break;
    case Tier::Medium:
      medFail = true;
      eng::Log::info("Admob Banner Med Fail -> Load error string: " + error.message);
      eng::Log::info("Admob Banner -> Response info: " + info);
      dropView();
      if (!failsecondtime) {
        ShowBannerMRECT();
        failsecondtime = true;
      }
      break;
    case Tier::All:
      eng::Log::info("Admob Banner Low fail -> Load error string: " + error.message);
      eng::Log::info("Admob Banner -> Response info: " + info);
      dropView();
      break;
  }
}

void SideBannerAds::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("position", position);
  r.field("bannerType", bannerType);
  r.field("bannerIdHigh", bannerIdHigh);
  r.field("bannerIdMedium", bannerIdMedium);
  r.field("bannerIdAll", bannerIdAll);
  r.field("highFail", highFail);
  r.field("medFail", medFail);
  r.field("failoneTime", failoneTime);
  r.field("failsecondtime", failsecondtime);
  // Exposes the view as its unit id, with an empty string when there is none.
  r.prop("bannerAdView", [this] { return eng::Value(bannerAdView ? bannerAdView->unitId() : ""); });
  r.op("ShowBannerMRECT", [this] { ShowBannerMRECT(); });
  r.op("HideBannerMRECT", [this] { HideBannerMRECT(); });
}

}  // namespace game
