#include "game/ads/AdSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {

using nlohmann::json;

int MediationSettings::order(SupportedAdTypes kind) const {
  switch (kind) {
    case SupportedAdTypes::Banner:
      return bannerOrder;
    case SupportedAdTypes::Interstitial:
      return interstitialOrder;
    case SupportedAdTypes::Rewarded:
      return rewardedOrder;
    case SupportedAdTypes::None:
      break;
  }
  return 0;
}

int MediationSettings::weight(SupportedAdTypes kind) const {
  switch (kind) {
    case SupportedAdTypes::Banner:
      return bannerWeight;
    case SupportedAdTypes::Interstitial:
      return interstitialWeight;
    case SupportedAdTypes::Rewarded:
      return rewardedWeight;
    case SupportedAdTypes::None:
      break;
  }
  return 0;
}

const AdvertiserSettings* AdSettings::find(SupportedAdvertisers a) const {
  for (auto& s : advertisers)
    if (s.advertiser == a) return &s;
  return nullptr;
}

AdSettings AdSettings::defaults() {
  AdSettings s;
  AdvertiserSettings admob;
  admob.advertiser = SupportedAdvertisers::Admob;
  admob.use = true;
  admob.mediation = {1, 1, 1, 100, 50, 50};
  admob.android.appId = admob.ios.appId = "sandbox-app";
  AdvertiserSettings video;
  video.advertiser = SupportedAdvertisers::VideoAds;
  video.use = true;
  video.mediation = {0, 2, 2, 0, 50, 50};
  for (PlatformSettings* p : {&video.android, &video.ios}) {
    p->appId = "videoads-app";
    p->interstitialId = "videoads-interstitial";
    p->rewardedId = "videoads-rewarded";
  }
  AdvertiserSettings applovin;
  applovin.advertiser = SupportedAdvertisers::AppLovin;
  applovin.use = true;
  applovin.mediation = {3, 3, 3, 0, 0, 0};
  s.advertisers = {admob, video, applovin};
  return s;
}

namespace {

// Reads one field if present; a present field of the wrong kind is an error line and the
// default stays.
class Reader {
 public:
  Reader(std::string_view source) : source_(source) {}

  template <class T>
  void get(const json& obj, const char* key, const std::string& path, T& out) {
    if (!obj.is_object() || !obj.contains(key)) return;
    const json& v = obj.at(key);
    const std::string field = path.empty() ? key : path + "." + key;
    if constexpr (std::is_same_v<T, bool>) {
      if (v.is_boolean()) return void(out = v.get<bool>());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (v.is_string()) return void(out = v.get<std::string>());
    } else if constexpr (std::is_same_v<T, int>) {
      if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 1000000)
        return void(out = v.get<int>());
    } else if constexpr (std::is_same_v<T, unsigned>) {
      if (v.is_number_unsigned() && v.get<unsigned long long>() <= 0xffffffffULL)
        return void(out = v.get<unsigned>());
    }
    bad(field, "has the wrong type or range");
  }

  void mediation(const json& obj, const char* key, SupportedMediation& out) {
    if (!obj.contains(key)) return;
    const json& v = obj.at(key);
    if (v == "OrderMediation" || v == 0) return void(out = SupportedMediation::OrderMediation);
    if (v == "PercentMediation" || v == 1) return void(out = SupportedMediation::PercentMediation);
    bad(key, "must be \"OrderMediation\" or \"PercentMediation\"");
  }

  void tiers(const json& obj, const char* key, const std::string& path,
             std::array<std::string, 3>& out) {
    if (!obj.is_object() || !obj.contains(key)) return;
    const json& v = obj.at(key);
    const std::string field = path + "." + key;
    if (!v.is_array() || v.size() != 3) return bad(field, "must be a list of three unit ids");
    for (size_t i = 0; i < 3; ++i) {
      if (v[i].is_string())
        out[i] = v[i].get<std::string>();
      else
        bad(field + "[" + std::to_string(i) + "]", "must be a text");
    }
  }

  void bad(const std::string& field, const std::string& why) {
    eng::Log::error(std::string(source_) + ": field '" + field + "' " + why + "; default kept");
  }

 private:
  std::string_view source_;
};

std::optional<SupportedAdvertisers> advertiserByName(const std::string& name) {
  for (int i = 0; i < kSupportedAdvertisersCount; ++i) {
    auto a = static_cast<SupportedAdvertisers>(i);
    if (name == toString(a)) return a;
  }
  return std::nullopt;
}

void readPlatform(Reader& r, const json& obj, const std::string& path, PlatformSettings& p) {
  if (!obj.is_object()) return r.bad(path, "must be an object");
  r.get(obj, "appId", path, p.appId);
  r.get(obj, "bannerId", path, p.bannerId);
  r.get(obj, "interstitialId", path, p.interstitialId);
  r.get(obj, "rewardedId", path, p.rewardedId);
  r.get(obj, "directedForChildren", path, p.directedForChildren);
}

}  // namespace

AdSettings AdSettings::fromJson(const json& j, std::string_view source) {
  AdSettings s = defaults();
  Reader r(source);
  if (!j.is_object()) {
    r.bad("(top level)", "must be an object");
    return s;
  }
  r.mediation(j, "bannerMediation", s.bannerMediation);
  r.mediation(j, "interstitialMediation", s.interstitialMediation);
  r.mediation(j, "rewardedMediation", s.rewardedMediation);
  r.get(j, "debug", "", s.debug);
  std::string platform = s.ios ? "ios" : "android";
  r.get(j, "platform", "", platform);
  if (platform != "android" && platform != "ios")
    r.bad("platform", "must be \"android\" or \"ios\"");
  s.ios = platform == "ios";
  r.get(j, "percentSeed", "", s.percentSeed);

  if (j.contains("advertisers")) {
    const json& list = j.at("advertisers");
    if (!list.is_array()) {
      r.bad("advertisers", "must be a list");
    } else {
      std::vector<AdvertiserSettings> out;
      for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = "advertisers[" + std::to_string(i) + "]";
        const json& e = list[i];
        std::string name;
        r.get(e, "advertiser", path, name);
        auto which = advertiserByName(name);
        if (!which) {
          r.bad(path + ".advertiser", "is not a known network ('" + name + "'); entry skipped");
          continue;
        }
        bool duplicate = false;
        for (auto& o : out) duplicate = duplicate || o.advertiser == *which;
        if (duplicate) {
          r.bad(path + ".advertiser", "repeats '" + name + "'; entry skipped");
          continue;
        }
        AdvertiserSettings a;
        a.advertiser = *which;
        r.get(e, "use", path, a.use);
        const std::string order = path + ".order", weight = path + ".weight";
        if (e.contains("order")) {
          r.get(e["order"], "banner", order, a.mediation.bannerOrder);
          r.get(e["order"], "interstitial", order, a.mediation.interstitialOrder);
          r.get(e["order"], "rewarded", order, a.mediation.rewardedOrder);
        }
        if (e.contains("weight")) {
          r.get(e["weight"], "banner", weight, a.mediation.bannerWeight);
          r.get(e["weight"], "interstitial", weight, a.mediation.interstitialWeight);
          r.get(e["weight"], "rewarded", weight, a.mediation.rewardedWeight);
        }
        if (e.contains("android")) readPlatform(r, e["android"], path + ".android", a.android);
        if (e.contains("ios")) readPlatform(r, e["ios"], path + ".ios", a.ios);
        out.push_back(std::move(a));
      }
      s.advertisers = std::move(out);
    }
  }

  if (j.contains("units")) {
    const json& u = j.at("units");
    if (!u.is_object()) {
      r.bad("units", "must be an object");
    } else {
      r.tiers(u, "rewarded", "units", s.units.rewarded);
      r.tiers(u, "banner", "units", s.units.banner);
      r.tiers(u, "interstitial", "units", s.units.interstitial);
      r.tiers(u, "splashInterstitial", "units", s.units.splashInterstitial);
      r.tiers(u, "mrec", "units", s.units.mrec);
      r.get(u, "appOpen", "units", s.units.appOpen);
      r.get(u, "appOpenTest", "units", s.units.appOpenTest);
    }
  }
  if (j.contains("promotion")) {
    const json& pr = j.at("promotion");
    Promotion read;
    bool ok = pr.is_object() && pr.contains("images") && pr.contains("links") &&
              pr["images"].is_array() && pr["links"].is_array();
    if (ok) {
      for (auto& v : pr["images"]) ok = ok && v.is_string();
      for (auto& v : pr["links"]) ok = ok && v.is_string();
    }
    if (!ok) {
      r.bad("promotion", "must hold lists of texts \"images\" and \"links\"");
    } else if (pr["images"].empty() || pr["images"].size() != pr["links"].size()) {
      r.bad("promotion.links", "must have one link per picture, and at least one picture");
    } else {
      read.images = pr["images"].get<std::vector<std::string>>();
      read.links = pr["links"].get<std::vector<std::string>>();
      s.promotion = std::move(read);
    }
  }
  return s;
}

std::optional<AdSettings> AdSettings::fromFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    eng::Log::error(path + ": cannot read the ad settings (AdSettingsData)");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  json j = json::parse(text.str(), nullptr, false, true);
  if (j.is_discarded()) {
    eng::Log::error(path + ": the ad settings (AdSettingsData) are not valid JSON");
    return std::nullopt;
  }
  return fromJson(j, path);
}

namespace {
std::optional<AdSettings>& installed() {
  static std::optional<AdSettings> s;
  return s;
}
}  // namespace

const std::optional<AdSettings>& AdSettingsData::get() { return installed(); }

void AdSettingsData::install(std::optional<AdSettings> settings) {
  installed() = std::move(settings);
}

const AdUnitIds& AdSettingsData::units() {
  static const AdUnitIds fallback;
  return installed() ? installed()->units : fallback;
}

const Promotion& AdSettingsData::promotion() {
  static const Promotion fallback;
  return installed() ? installed()->promotion : fallback;
}

}  // namespace game
