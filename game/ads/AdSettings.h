#pragma once
// The ad settings record "AdSettingsData": mediation kind per ad kind, each network's use,
// order and weight per ad kind, each network's identifiers per platform, the debug switch,
// and the ad unit identifiers of the primary network's adapter, the rectangle banner and
// the app-open ad. It is data (assets/ads/ad_settings.json) so units can be scripted.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/ads/AdTypes.h"

namespace game {

// A network's place per ad kind: lower order is asked first; weight counts in percent
// mediation. Order 0 or weight 0 still lists the network; `use` decides whether it exists.
struct MediationSettings {
  int bannerOrder = 0;
  int interstitialOrder = 0;
  int rewardedOrder = 0;
  int bannerWeight = 0;
  int interstitialWeight = 0;
  int rewardedWeight = 0;
  int order(SupportedAdTypes kind) const;
  int weight(SupportedAdTypes kind) const;
};

// A network's identifiers on the platform the game runs on.
struct PlatformSettings {
  std::string appId;
  std::string bannerId;
  std::string interstitialId;
  std::string rewardedId;
  bool directedForChildren = false;
};

struct AdvertiserSettings {
  SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
  bool use = false;
  MediationSettings mediation;
  PlatformSettings android;
  PlatformSettings ios;
  const PlatformSettings& platform(bool isIos) const { return isIos ? ios : android; }
};

// Ad units of the primary network, three tiers each, and of the two holders that talk to
// the SDK directly.
struct AdUnitIds {
  std::array<std::string, 3> rewarded{"sandbox-rewarded-high", "sandbox-rewarded-med",
                                      "sandbox-rewarded-low"};
  std::array<std::string, 3> banner{"sandbox-banner-high", "sandbox-banner-med",
                                    "sandbox-banner-low"};
  std::array<std::string, 3> interstitial{"sandbox-interstitial-high", "sandbox-interstitial-med",
                                          "sandbox-interstitial-low"};
  std::array<std::string, 3> splashInterstitial{"sandbox-splash-interstitial-high",
                                                "sandbox-splash-interstitial-med",
                                                "sandbox-splash-interstitial-low"};
  std::array<std::string, 3> mrec{"sandbox-mrec-high", "sandbox-mrec-medium", "sandbox-mrec-all"};
  std::string appOpen = "sandbox-app-open";
  std::string appOpenTest = "sandbox-app-open-test";
};

// The cross-promotion tile's pictures (icon names) and their links, entry by entry.
struct Promotion {
  std::vector<std::string> images{"truck", "tractor", "cow"};
  std::vector<std::string> links{
      "https://play.google.com/store/apps/details?id=com.example.trucks",
      "https://play.google.com/store/apps/details?id=com.example.tractor",
      "https://play.google.com/store/apps/details?id=com.example.dairy"};
};

struct AdSettings {
  SupportedMediation bannerMediation = SupportedMediation::OrderMediation;
  SupportedMediation interstitialMediation = SupportedMediation::OrderMediation;
  SupportedMediation rewardedMediation = SupportedMediation::OrderMediation;
  bool debug = false;
  bool ios = false;          // which platform's identifiers count
  unsigned percentSeed = 1;  // seeds the draw of percent mediation, so runs repeat
  std::vector<AdvertiserSettings> advertisers;  // at most one entry per network
  AdUnitIds units;
  Promotion promotion;

  const AdvertiserSettings* find(SupportedAdvertisers a) const;

  // The shipped defaults: the primary network for everything, VideoAds second for
  // rewarded videos and interstitials.
  static AdSettings defaults();
  // Bad fields get an error line naming source and field and keep their defaults.
  static AdSettings fromJson(const nlohmann::json& j, std::string_view source);
  // Missing or unreadable file: an error line, and no record.
  [[nodiscard]] static std::optional<AdSettings> fromFile(const std::string& path);
};

// The installed record, read by the service at start-up; none until the app installs one.
// The primary adapter, the rectangle banner and the app-open holder take their units from
// it too (the defaults above when nothing is installed).
class AdSettingsData {
 public:
  static const std::optional<AdSettings>& get();
  static void install(std::optional<AdSettings> settings);
  static const AdUnitIds& units();
  static const Promotion& promotion();
};

}  // namespace game
