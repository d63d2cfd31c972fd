#include "scenes/menus/MenuData.h"

#include <cfloat>

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/data/DataReader.h"
#include "scenes/BuildList.h"

namespace scenes {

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
  if (!r.load(path)) return {};  // the reader has said why: every default stays
  return read(r);
}

MenuData loadMenuData() { return loadMenuData(assetPath("menus/menus.json")); }

}  // namespace scenes
