/*
 * Turns the ad enums into fixed text and a stored integer back into a consent answer. The
 * functions are plain lookups with no shared state, so they can be called at any time and in any
 * order. The returned strings are literals, so callers never free them.
 */
#include "game/ads/AdTypes.h"

namespace game {

const char* toString(SupportedAdvertisers advertiser) {
  switch (advertiser) {
    case SupportedAdvertisers::Admob:
      return "Admob";
    case SupportedAdvertisers::Vungle:
      return "Vungle";
    case SupportedAdvertisers::AdColony:
      return "AdColony";
    case SupportedAdvertisers::Chartboost:
      return "Chartboost";
    case SupportedAdvertisers::VideoAds:
      return "VideoAds";
    case SupportedAdvertisers::Heyzap:
      return "Heyzap";
    case SupportedAdvertisers::AppLovin:
      return "AppLovin";
    case SupportedAdvertisers::Facebook:
      return "Facebook";
    case SupportedAdvertisers::MoPub:
      return "MoPub";
    case SupportedAdvertisers::IronSource:
      return "IronSource";
  }
  // Reached only by a number cast to the enum from outside its list. The switch has no default
  // label, so a compiler with switch warnings on can point out a new network that was given no
  // name.
  return "Unknown";
}

const char* toString(SupportedAdTypes type) {
  switch (type) {
    case SupportedAdTypes::None:
      return "None";
    case SupportedAdTypes::Banner:
      return "Banner";
    case SupportedAdTypes::Interstitial:
      return "Interstitial";
    case SupportedAdTypes::Rewarded:
      return "Rewarded";
  }
  return "Unknown";
}

const char* toString(BannerPosition position) {
  switch (position) {
    case BannerPosition::TOP:
      return "TOP";
    case BannerPosition::BOTTOM:
      return "BOTTOM";
    case BannerPosition::TopLeftRect:
      return "TopLeftRect";
    case BannerPosition::TOPRIGHT:
      return "TOPRIGHT";
  }
  return "Unknown";
}

const char* toString(BannerType type) {
  switch (type) {
    case BannerType::Banner:
      return "Banner";
    case BannerType::SmartBanner:
      return "SmartBanner";
    case BannerType::Adaptive:
      return "Adaptive";
  }
  return "Unknown";
}

const char* toString(UserConsent consent) {
  switch (consent) {
    case UserConsent::Unset:
      return "Unset";
    case UserConsent::Accept:
      return "Accept";
    case UserConsent::Deny:
      return "Deny";
  }
  // An odd value reads as "Unset" here, not "Unknown", in line with consentFromInt.
  return "Unset";
}

// Only an exact 1 or 2 counts as an answer: 2 gives Deny, while 0, 7 or -1 give Unset, so a stray
// number never passes for an acceptance.
UserConsent consentFromInt(int stored) {
  if (stored == 1) return UserConsent::Accept;
  if (stored == 2) return UserConsent::Deny;
  return UserConsent::Unset;
}

}  // namespace game
