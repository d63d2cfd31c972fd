#pragma once
// The small vocabulary shared by the screens, the ad objects and the network adapters: which
// networks exist, which kinds of ad, where a banner goes, what shape it has, and the shapes
// of the callbacks that come back when an ad is done.

#include <functional>
#include <string>

namespace game {

// The ad networks the service knows. The name as text is what two-argument callbacks report.
enum class SupportedAdvertisers {
  Admob = 0,
  Vungle = 1,
  AdColony = 2,
  Chartboost = 3,
  VideoAds = 4,
  Heyzap = 5,
  AppLovin = 6,
  Facebook = 7,
  MoPub = 8,
  IronSource = 9,
};
inline constexpr int kSupportedAdvertisersCount = 10;

enum class SupportedAdTypes { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };

// The screens ask for TOPRIGHT; TopLeftRect is where the rectangle banner belongs.
enum class BannerPosition { TOP = 0, BOTTOM = 1, TopLeftRect = 2, TOPRIGHT = 3 };

// The screens always ask for Banner. Adaptive: anchored adaptive, full screen width.
enum class BannerType { Banner = 0, SmartBanner = 1, Adaptive = 2 };

// How the service picks a network among those ready for an ad kind.
enum class SupportedMediation { OrderMediation = 0, PercentMediation = 1 };

// A stored consent answer; an absent key reads as Unset.
enum class UserConsent { Unset = 0, Accept = 1, Deny = 2 };

// "Admob", "VideoAds", ...; "Unknown" for a value outside the list.
const char* toString(SupportedAdvertisers advertiser);
const char* toString(SupportedAdTypes type);
const char* toString(BannerPosition position);
const char* toString(BannerType type);
const char* toString(UserConsent consent);  // "Unset", "Accept", "Deny"
// Reads a stored integer as a consent; values outside 0..2 count as Unset.
UserConsent consentFromInt(int stored);

// Rewarded video finished: completed is true only when the reward was earned.
using CompleteMethod = std::function<void(bool completed)>;
using CompleteMethodWithAdvertiser = std::function<void(bool completed, std::string advertiser)>;
// Interstitial closed.
using InterstitialClosed = std::function<void()>;
using InterstitialClosedWithAdvertiser = std::function<void(std::string advertiser)>;
// Between the service and its adapters: did the banner make it to the screen.
using DisplayResult = std::function<void(bool displayed, BannerPosition position, BannerType type)>;

}  // namespace game
