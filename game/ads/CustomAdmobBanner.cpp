// The primary adapter's top banner: one view for all tiers, the tier chosen by device
// memory and by which tiers failed before.
#include "adsdk/AdLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ads/CustomAdmob.h"

namespace game {

namespace {

// A value outside the three enumerators falls past the switch and gets the plain banner size.
adsdk::AdSize sizeFor(BannerType type) {
  switch (type) {
    case BannerType::Banner:
      return adsdk::AdSize::banner();
    case BannerType::SmartBanner:
      return adsdk::AdSize::smartBanner();
    case BannerType::Adaptive:
      return adsdk::AdSize::anchoredAdaptiveFullWidth(adsdk::Orientation::Current);
  }
  return adsdk::AdSize::banner();
}

bool served(BannerPosition p) {
  return p == BannerPosition::BOTTOM || p == BannerPosition::TOPRIGHT;
}

// Whatever is not BOTTOM maps to the top right, so a position has to pass served() first;
// ShowBanner checks that before storing it.
adsdk::AdPosition anchorFor(BannerPosition p) {
  return p == BannerPosition::BOTTOM ? adsdk::AdPosition::Bottom : adsdk::AdPosition::TopRight;
}

const char* tierWord(CustomAdmob::Tier t) {
  switch (t) {
    case CustomAdmob::Tier::High:
      return "high";
    case CustomAdmob::Tier::Medium:
      return "Med";
    case CustomAdmob::Tier::Low:
      break;
  }
  return "Low";
}

}  // namespace

// Answers a waiting request at most once. The slot is empty afterwards, so a repeated load event,
// or a hide after the answer, finds nothing to call.
void CustomAdmob::report(bool displayed) {
  // Taken out first: the service's answer to a failure may ask this adapter again.
  if (auto cb = std::exchange(DisplayResult, nullptr)) cb(displayed, position, bannerType);
}

// Handlers come off before destroy, so the old view cannot report into a later request. Without a
// view it does nothing, so callers need not check.
void CustomAdmob::dropBanner() {
  if (!banner) return;
  banner->onLoaded.remove(bannerLoadedId_);
  banner->onFailedToLoad.remove(bannerFailedId_);
  bannerLoadedId_ = bannerFailedId_ = 0;
  banner->destroy();
  banner.reset();
}

void CustomAdmob::ShowBanner(BannerPosition wantPosition, BannerType wantType,
                             game::DisplayResult displayResult) {
  if (!served(wantPosition)) {
    // This network has no slot there; the service moves on to the next network.
    eng::Log::info(std::string("Admob banner position ") + toString(wantPosition) +
                   " is not served");
    bannerUsed = true;
    // Answered directly rather than through DisplayResult, so an earlier request still waiting for
    // its load keeps its own callback.
    if (displayResult) displayResult(false, wantPosition, wantType);
    return;
  }
  Tier tier = Tier::Low;
  // Devices below kBannerMemoryMB go straight to Low. On the others the failure marks decide:
  // highFailbanner set and medFailbanner clear gives Medium, both set gives Low.
  if (eng::Runtime::current().device().memoryMB() >= kBannerMemoryMB) {
    tier = !highFailbanner ? Tier::High : !medFailbanner ? Tier::Medium : Tier::Low;
  }
  bannerUsed = true;
  DisplayResult = std::move(displayResult);
  // Stays false until a load or the reuse below sets it, so a HideBanner in between drops the view
  // instead of keeping it.
  if (tier == Tier::High) bannerLoadedhigh = false;

  // Reuse needs the same place and type and no forced reload. The tier is not compared; here it
  // picks the unit named in the log and whether bannerLoadedhigh is set.
  if (banner && position == wantPosition && bannerType == wantType && !forceReload) {
    debugLine("Admob Show banner");
    screenLine("Admob Show Banner");
    const std::string& unit = tier == Tier::High     ? bannerIdhigh
                              : tier == Tier::Medium ? bannerIdMed
                                                     : bannerIdLow;
    eng::Log::info(std::string("Admob Show ") + tierWord(tier) + " banner" + unit);
    if (tier == Tier::High) bannerLoadedhigh = true;
    banner->show();
    report(true);
    return;
  }
  position = wantPosition;
  bannerType = wantType;
  LoadBanner(tier);
}

void CustomAdmob::LoadBanner(Tier tier) {
  // A tier's mark describes its latest attempt: cleared here, set again by BannerFailed.
  if (tier == Tier::High) highFailbanner = false;
  if (tier == Tier::Medium) medFailbanner = false;
  debugLine("Admob  Start Loading Banner");
  screenLine("Admob Start Loading Banner");
  dropBanner();
  const std::string& unit = tier == Tier::High     ? bannerIdhigh
                            : tier == Tier::Medium ? bannerIdMed
                                                   : bannerIdLow;
  banner = adsdk::BannerView::create(unit, sizeFor(bannerType), anchorFor(position));
  // The handlers hold a weak reference, so the view does not keep the adapter alive, and each
  // carries its tier so the answer is booked to the right one.
  eng::Ref<CustomAdmob> me = self();
  bannerLoadedId_ = banner->onLoaded.add([me, tier] {
    if (auto p = me.lock()) p->BannerLoaded(tier);
  });
  bannerFailedId_ = banner->onFailedToLoad.add([me, tier](const adsdk::LoadAdError& e) {
    if (auto p = me.lock()) p->BannerFailed(tier, e);
  });
  banner->load(request());
}

void CustomAdmob::BannerLoaded(Tier tier) {
  debugLine("Admob Banner Loaded");
  if (tier == Tier::High) bannerLoadedhigh = true;
  report(true);
}

// The order matters: the mark is set first so that a new request from the callback steps down a
// tier, and report comes last because a view created by that request would otherwise be destroyed
// by dropBanner.
void CustomAdmob::BannerFailed(Tier tier, const adsdk::LoadAdError& error) {
  const std::string info = error.responseInfo.toString();
  if (tier == Tier::High) highFailbanner = true;
  if (tier == Tier::Medium) medFailbanner = true;
  eng::Log::info("Admob Banner -> Load error string: " + error.message);
  eng::Log::info(std::string("Admob Banner Fail ") +
                 (tier == Tier::High     ? "High"
                  : tier == Tier::Medium ? "Med"
                                         : "Low") +
                 " -> Response info: " + info);
  screenLine("Admob Banner Failed To Load ");
  screenLine(error.message);
  screenLine("Admob Banner -> Response info: " + info);
  dropBanner();
  report(false);
}

void CustomAdmob::HideBanner() {
  debugLine("Admob Hide banner");
  if (!banner) return;
  // A loaded high tier view is kept for the next show. Otherwise a request still waiting is
  // answered false, the view is destroyed and forceReload makes the next ShowBanner load anew.
  if (bannerLoadedhigh) {
    banner->hide();
    forceReload = false;
    return;
  }
  report(false);
  dropBanner();
  forceReload = true;
}

}  // namespace game
