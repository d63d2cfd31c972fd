/*
 * Reads the ad settings from JSON over a set of built-in defaults and keeps the installed record
 * for the rest of the game. Both entry points, fromJson and fromFile, end in the same read
 * function, which starts from AdSettings::defaults and overwrites only what the input gives
 * correctly. The small readers take the target as an in-out argument: it holds the default on
 * entry and keeps it when the field is absent or wrong. AdSettingsData then hands out references
 * into the one installed record, or into default objects when there is none.
 */
#include "game/ads/AdSettings.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/data/DataReader.h"

namespace game {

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
  // Reached for None, which has no place in the mediation. With no default label, compilers can
  // warn when a new ad kind is missing from the switch.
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

// The pointer leads into the advertisers vector, so it is valid only until that vector or its
// record changes. Null means the network isn't listed; a listed one may still have `use` off.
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
  // Filled by position: the orders for banner, interstitial and rewarded, then the weights in the
  // same sequence. Here each order is 1, with weights 100, 50 and 50. Reordering the fields of
  // MediationSettings would silently change these tables.
  admob.mediation = {1, 1, 1, 100, 50, 50};
  admob.android.appId = admob.ios.appId = "sandbox-app";
  AdvertiserSettings video;
  video.advertiser = SupportedAdvertisers::VideoAds;
  video.use = true;
  video.mediation = {0, 2, 2, 0, 50, 50};
  // Both platforms get the same identifiers.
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

// Absent fields keep their default quietly; a present field of the wrong kind or range is an
// error line and the default stays.
void bad(const eng::DataNode& n, const std::string& why) { n.error(why + "; default kept"); }

void get(const eng::DataNode& n, bool& out) {
  if (!n.present()) return;
  if (!n.isBoolean()) return bad(n, "must be true or false");
  out = n.booleanOr(out);
}
void get(const eng::DataNode& n, std::string& out) {
  if (!n.present()) return;
  if (!n.isText()) return bad(n, "must be a text");
  out = n.textOr(out);
}
// The current value is passed as the fallback, and the accepted range is 0 to 1000000.
void get(const eng::DataNode& n, int& out) { out = n.integerOr(out, 0, 1000000); }
void get(const eng::DataNode& n, unsigned& out) {
  // The limit is the largest 32-bit value, so the cast loses nothing and a negative seed can't
  // wrap round.
  out = static_cast<unsigned>(n.wholeOr(out, 0, 0xffffffffLL));
}

// Takes the kind by name or by number: "PercentMediation" and 1 mean the same.
void mediation(const eng::DataNode& n, SupportedMediation& out) {
  if (!n.present()) return;
  const std::string name = n.isText() ? n.textOr("") : "";
  // The full range is allowed here so that a number such as 7 gets through to the message at the
  // end, which names the valid choices. -1 stands for "not a whole number" and matches neither
  // kind.
  const long long number = n.isWhole() ? n.wholeOr(-1, LLONG_MIN, LLONG_MAX) : -1;
  if (name == "OrderMediation" || number == 0)
    return void(out = SupportedMediation::OrderMediation);
  if (name == "PercentMediation" || number == 1)
    return void(out = SupportedMediation::PercentMediation);
  bad(n, "must be \"OrderMediation\" or \"PercentMediation\"");
}

// A list of the wrong length changes nothing. In a list of three, each entry is judged alone: if
// just the second isn't a text, the first and third are taken and the second keeps its default.
void tiers(const eng::DataNode& n, std::array<std::string, 3>& out) {
  if (!n.present()) return;
  if (!n.isArray() || n.size() != 3) return bad(n, "must be a list of three unit ids");
  for (size_t i = 0; i < 3; ++i) get(n[i], out[i]);
}

// An "order" or "weight" object: one whole number per ad kind.
void perKind(const eng::DataNode& n, int& banner, int& interstitial, int& rewarded) {
  if (!n.present()) return;
  if (!n.isObject())
    return bad(n, "must be an object of \"banner\", \"interstitial\", \"rewarded\"");
  get(n["banner"], banner);
  get(n["interstitial"], interstitial);
  get(n["rewarded"], rewarded);
}

std::optional<SupportedAdvertisers> advertiserByName(const std::string& name) {
  // Relies on the enum values running from 0 without gaps up to kSupportedAdvertisersCount. The
  // match is exact, including upper and lower case.
  for (int i = 0; i < kSupportedAdvertisersCount; ++i) {
    auto a = static_cast<SupportedAdvertisers>(i);
    if (name == toString(a)) return a;
  }
  return std::nullopt;
}

void readPlatform(const eng::DataNode& n, PlatformSettings& p) {
  if (!n.present()) return;
  if (!n.isObject()) return bad(n, "must be an object");
  get(n["appId"], p.appId);
  get(n["bannerId"], p.bannerId);
  get(n["interstitialId"], p.interstitialId);
  get(n["rewardedId"], p.rewardedId);
  get(n["directedForChildren"], p.directedForChildren);
}

// A usable list replaces the default networks as a whole and isn't merged with them: a list naming
// only AppLovin leaves Admob and VideoAds out of the record. Bad entries are skipped one by one,
// so the rest still count.
void readAdvertisers(const eng::DataNode& list, std::vector<AdvertiserSettings>& into) {
  if (!list.present()) return;
  if (!list.isArray()) return bad(list, "must be a list");
  std::vector<AdvertiserSettings> out;
  for (size_t i = 0; i < list.size(); ++i) {
    const eng::DataNode e = list[i];
    if (!e.isObject()) {
      e.error("must be an object; entry skipped");
      continue;
    }
    std::string name;
    get(e["advertiser"], name);
    auto which = advertiserByName(name);
    if (!which) {
      e["advertiser"].error("is not a known network ('" + name + "'); entry skipped");
      continue;
    }
    bool duplicate = false;
    // Compares with the entries accepted so far, so the first one for a network wins and a later
    // one is dropped. This keeps the rule of at most one entry per network.
    for (auto& o : out) duplicate = duplicate || o.advertiser == *which;
    if (duplicate) {
      e["advertiser"].error("repeats '" + name + "'; entry skipped");
      continue;
    }
    // Starts from an empty entry and not from the network's default one: without "use" the network
    // stays off, and orders, weights and ids that are left out stay zero or empty.
    AdvertiserSettings a;
    a.advertiser = *which;
    get(e["use"], a.use);
    MediationSettings& m = a.mediation;
    perKind(e["order"], m.bannerOrder, m.interstitialOrder, m.rewardedOrder);
    perKind(e["weight"], m.bannerWeight, m.interstitialWeight, m.rewardedWeight);
    readPlatform(e["android"], a.android);
    readPlatform(e["ios"], a.ios);
    out.push_back(std::move(a));
  }
  // No network at all would leave every ad kind without a source, silently.
  if (out.empty()) return bad(list, "names no usable network");
  // Replaced only now, after the whole list is read, so the early returns leave the defaults
  // whole.
  into = std::move(out);
}

// All or nothing: pictures and links are paired by index, so keeping only the good entries could
// join a picture to another's link.
void readPromotion(const eng::DataNode& pr, Promotion& into) {
  if (!pr.present()) return;
  const eng::DataNode images = pr["images"], links = pr["links"];
  // Once ok turns false the loops below stop, so images and links are indexed only when both are
  // lists.
  bool ok = pr.isObject() && images.isArray() && links.isArray();
  for (size_t i = 0; ok && i < images.size(); ++i) ok = images[i].isText();
  for (size_t i = 0; ok && i < links.size(); ++i) ok = links[i].isText();
  if (!ok) return bad(pr, "must hold lists of texts \"images\" and \"links\"");
  if (images.size() == 0 || images.size() != links.size())
    return bad(links, "must have one link per picture, and at least one picture");
  Promotion read;
  // A new Promotion already holds three default entries; without clearing, a file with one picture
  // would end up with four.
  read.images.clear();
  read.links.clear();
  for (size_t i = 0; i < images.size(); ++i) {
    read.images.push_back(images[i].textOr(""));
    read.links.push_back(links[i].textOr(""));
  }
  into = std::move(read);
}

AdSettings read(eng::DataReader& r) {
  // Every later step writes over these defaults, so a file needs to hold only what differs from
  // them.
  AdSettings s = AdSettings::defaults();
  const eng::DataNode j = r.root();
  if (!j.isObject()) {
    bad(j, "the ad settings must be an object");
    return s;
  }
  mediation(j["bannerMediation"], s.bannerMediation);
  mediation(j["interstitialMediation"], s.interstitialMediation);
  mediation(j["rewardedMediation"], s.rewardedMediation);
  get(j["debug"], s.debug);
  // Starts as the name of the current default, so an absent field passes the check below and
  // changes nothing.
  std::string platform = s.ios ? "ios" : "android";
  get(j["platform"], platform);
  if (platform != "android" && platform != "ios") {
    bad(j["platform"], "must be \"android\" or \"ios\"");
    // s.ios hasn't been written yet and still holds the default, which undoes the unknown name.
    platform = s.ios ? "ios" : "android";
  }
  s.ios = platform == "ios";
  get(j["percentSeed"], s.percentSeed);
  readAdvertisers(j["advertisers"], s.advertisers);

  if (const eng::DataNode u = j["units"]; u.present()) {
    if (!u.isObject()) {
      bad(u, "must be an object");
    } else {
      tiers(u["rewarded"], s.units.rewarded);
      tiers(u["banner"], s.units.banner);
      tiers(u["interstitial"], s.units.interstitial);
      tiers(u["splashInterstitial"], s.units.splashInterstitial);
      tiers(u["mrec"], s.units.mrec);
      get(u["appOpen"], s.units.appOpen);
      get(u["appOpenTest"], s.units.appOpenTest);
    }
  }
  readPromotion(j["promotion"], s.promotion);
  return s;
}

}  // namespace

// Goes through the same checks as a file; source only labels the error lines.
AdSettings AdSettings::fromJson(const nlohmann::json& j, std::string_view source) {
  eng::DataReader r{std::string(source)};
  r.adopt(j);
  return read(r);
}

std::optional<AdSettings> AdSettings::fromFile(const std::string& path) {
  eng::DataReader r(path);
  // Only a file that fails to load gives no record. One that loads but whose root isn't an object
  // still yields the full defaults, with an error line.
  if (!r.load(path)) return std::nullopt;
  return read(r);
}

namespace {
// A static inside a function is built on first use, so code running during static initialisation
// can call this too.
std::optional<AdSettings>& installed() {
  static std::optional<AdSettings> s;
  return s;
}
}  // namespace

const std::optional<AdSettings>& AdSettingsData::get() { return installed(); }

// Passing nullopt removes the record. References from units() or promotion() must not be kept
// across this call, as they may point into the record being replaced.
void AdSettingsData::install(std::optional<AdSettings> settings) {
  installed() = std::move(settings);
}

const AdUnitIds& AdSettingsData::units() {
  // Static because the function returns a reference, which has to outlive the call.
  static const AdUnitIds fallback;
  return installed() ? installed()->units : fallback;
}

// The default has three pictures and readPromotion refuses an empty list, so a record read from
// JSON offers at least one.
const Promotion& AdSettingsData::promotion() {
  static const Promotion fallback;
  return installed() ? installed()->promotion : fallback;
}

}  // namespace game
