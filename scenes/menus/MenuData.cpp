#include "scenes/menus/MenuData.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "scenes/BuildList.h"

namespace scenes {

using nlohmann::json;

namespace {

class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  void bad(const std::string& field, const std::string& why) const {
    eng::Log::error(source_ + ": field '" + field + "' " + why + "; default kept");
  }

  // Absent fields keep their default quietly; present ones must have the right shape.
  void text(const json& j, const char* key, const std::string& field, std::string& out) const {
    if (!j.contains(key)) return;
    if (!j[key].is_string() || j[key].get<std::string>().empty()) {
      bad(field, "must be a non-empty string");
      return;
    }
    out = j[key].get<std::string>();
  }
  void link(const json& j, const char* key, const std::string& field, std::string& out) const {
    std::string value = out;
    text(j, key, field, value);
    if (value == out) return;
    if (!eng::Device::allowedURL(value)) {
      bad(field, "must start with market:, http: or https:");
      return;
    }
    out = value;
  }
  void flag(const json& j, const char* key, const std::string& field, bool& out) const {
    if (!j.contains(key)) return;
    if (!j[key].is_boolean()) return bad(field, "must be true or false");
    out = j[key].get<bool>();
  }
  void positive(const json& j, const char* key, const std::string& field, double& out) const {
    if (!j.contains(key)) return;
    const json& v = j[key];
    if (!v.is_number() || !(v.get<double>() > 0) || v.get<double>() > 1000) {
      bad(field, "must be a number above 0 and at most 1000");
      return;
    }
    out = v.get<double>();
  }
  // Objects that hold fields: a wrong kind is reported and the defaults stay.
  bool object(const json& j, const char* key, const std::string& field) const {
    if (!j.contains(key)) return false;
    if (!j[key].is_object()) {
      bad(field, "must be an object");
      return false;
    }
    return true;
  }

 private:
  std::string source_;
};

}  // namespace

MenuData parseMenuData(const json& j, std::string_view source) {
  MenuData d;
  Reader r(source);
  if (!j.is_object()) {
    eng::Log::error(std::string(source) +
                    ": the menu settings must be a JSON object; defaults kept");
    return d;
  }
  r.text(j, "applicationId", "applicationId", d.applicationId);
  r.text(j, "developerStoreName", "developerStoreName", d.developerStoreName);
  r.link(j, "privacyPolicyUrl", "privacyPolicyUrl", d.privacyPolicyUrl);
  if (r.object(j, "storeLinks", "storeLinks")) {
    r.link(j["storeLinks"], "rateLinkForm", "storeLinks.rateLinkForm", d.rateLinkForm);
    r.link(j["storeLinks"], "developerPageHost", "storeLinks.developerPageHost",
           d.developerPageHost);
  }
  if (r.object(j, "splash", "splash")) {
    r.flag(j["splash"], "tapToContinue", "splash.tapToContinue", d.splashTapToContinue);
    r.positive(j["splash"], "fillSeconds", "splash.fillSeconds", d.splashFillSeconds);
  }
  return d;
}

MenuData loadMenuData(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    eng::Log::error(path + ": cannot read the menu settings; defaults kept");
    return {};
  }
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded()) {
    eng::Log::error(path + ": the menu settings are not valid JSON; defaults kept");
    return {};
  }
  return parseMenuData(j, path);
}

MenuData loadMenuData() { return loadMenuData(assetPath("menus/menus.json")); }

}  // namespace scenes
