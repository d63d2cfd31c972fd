#include "scenes/menus/MenuData.h"

#include <cfloat>

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/data/DataReader.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/BuildList.h"

namespace scenes {

std::vector<TruckData> MenuData::defaultTrucks() {
  return {
      {"Red Rooster", 0, 0, 70, 150, 1.5},
      {"Milk Runner", 1500, 3, 80, 220, 3.0},
      {"Green Hauler", 3000, 5, 75, 300, 5.0},
      {"Golden Giant", 5000, 8, 90, 420, 8.0},
  };
}

namespace {

// Absent fields keep their default quietly; present ones must have the right shape, or an
// error line names the field and the default stays.
void bad(const eng::DataNode& n, const std::string& why) { n.error(why + "; default kept"); }

void text(const eng::DataNode& n, std::string& out) {
  if (!n.present()) return;
  if (!n.isText() || n.textOr("").empty()) return bad(n, "must be a non-empty string");
  out = n.textOr(out);
}
void link(const eng::DataNode& n, std::string& out) {
  std::string value = out;
  text(n, value);
  if (value == out) return;
  if (!eng::Device::allowedURL(value)) return bad(n, "must start with market:, http: or https:");
  out = value;
}
void flag(const eng::DataNode& n, bool& out) {
  if (!n.present()) return;
  if (!n.isBoolean()) return bad(n, "must be true or false");
  out = n.booleanOr(out);
}
void count(const eng::DataNode& n, int& out) { out = n.integerOr(out, 0, 1000000000); }
// Above 0: the smallest number above it is the lower limit.
void positive(const eng::DataNode& n, double& out) { out = n.realOr(out, DBL_TRUE_MIN, 1000); }
// Objects that hold fields: a wrong kind is reported and the defaults stay.
bool object(const eng::DataNode& n) {
  if (!n.present()) return false;
  if (!n.isObject()) bad(n, "must be an object");
  return n.isObject();
}

MenuData read(eng::DataReader& r) {
  MenuData d;
  const eng::DataNode j = r.root();
  if (!r.loaded()) return d;  // the reader has said why; every default stays
  if (!j.isObject()) {
    j.error("the menu settings must be a JSON object; defaults kept");
    return d;
  }
  text(j["applicationId"], d.applicationId);
  text(j["developerStoreName"], d.developerStoreName);
  link(j["privacyPolicyUrl"], d.privacyPolicyUrl);
  if (const eng::DataNode links = j["storeLinks"]; object(links)) {
    link(links["rateLinkForm"], d.rateLinkForm);
    link(links["developerPageHost"], d.developerPageHost);
  }
  if (const eng::DataNode splash = j["splash"]; object(splash)) {
    flag(splash["tapToContinue"], d.splashTapToContinue);
    positive(splash["fillSeconds"], d.splashFillSeconds);
  }
  if (const eng::DataNode list = j["trucks"]; list.present()) {
    const size_t want = static_cast<size_t>(game::lengths::trucks);
    if (!list.isArray() || list.size() != want) {
      bad(list, "must be a list of exactly " + std::to_string(want) + " trucks");
    } else {
      for (size_t i = 0; i < list.size(); ++i) {
        const eng::DataNode e = list[i];
        if (!e.isObject()) {
          bad(e, "must be an object");
          continue;
        }
        TruckData& t = d.trucks[i];
        text(e["name"], t.name);
        count(e["price"], t.price);
        count(e["videos"], t.videos);
        count(e["speed"], t.speed);
        count(e["power"], t.power);
        positive(e["load"], t.load);
      }
    }
  }
  return d;
}

}  // namespace

MenuData parseMenuData(const nlohmann::json& j, std::string_view source) {
  eng::DataReader r{std::string(source)};
  r.adopt(j);
  return read(r);
}

MenuData loadMenuData(const std::string& path) {
  eng::DataReader r(path);
  r.load(path);
  return read(r);
}

MenuData loadMenuData() { return loadMenuData(assetPath("menus/menus.json")); }

}  // namespace scenes
