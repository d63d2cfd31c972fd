#include "adsdk/SandboxSettings.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace adsdk {
namespace {

using nlohmann::json;

// Collects the error lines of one settings source so each names the file and the field.
class Reader {
 public:
  Reader(std::string_view source, std::string_view prefix) : source_(source), prefix_(prefix) {}

  void fail(const std::string& field, const std::string& problem, const std::string& fallback) {
    eng::Log::error("adsdk: " + source_ + ": field \"" + prefix_ + field + "\" " + problem + "; " +
                    fallback);
  }

  bool seconds(const json& v, const std::string& field, double& out, const std::string& fallback) {
    if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0.0) {
      out = v.get<double>();
      return true;
    }
    fail(field, "must be a number of seconds >= 0", fallback);
    return false;
  }

  Outcome outcome(const json& v, const std::string& field) {
    Outcome o;
    if (!v.is_object()) {
      fail(field, "must be an object like {\"fill\": true, \"after\": 0.1}",
           "using a fill after 0.1 s");
      return o;
    }
    if (auto it = v.find("fill"); it == v.end()) {
      fail(field + ".fill", "is missing", "using true");
    } else if (!it->is_boolean()) {
      fail(field + ".fill", "must be true or false", "using true");
    } else {
      o.fill = it->get<bool>();
    }
    if (auto it = v.find("after"); it != v.end())
      seconds(*it, field + ".after", o.after, "using 0.1");
    if (auto it = v.find("error"); it != v.end()) {
      if (it->is_string()) {
        o.error = it->get<std::string>();
      } else {
        fail(field + ".error", "must be a text", "using \"No fill.\"");
      }
    }
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& key = it.key();
      if (key == "fill" || key == "after" || key == "error" || isNote(key)) continue;
      fail(field + "." + key, "is not a field of an outcome", "ignored");
    }
    return o;
  }

  static bool isNote(const std::string& key) { return !key.empty() && key[0] == '_'; }

 private:
  std::string source_;
  std::string prefix_;
};

}  // namespace

SandboxSettings SandboxSettings::fromJson(const json& j, std::string_view source,
                                          std::string_view fieldPrefix) {
  SandboxSettings s;
  Reader r(source, fieldPrefix);
  if (!j.is_object()) {
    eng::Log::error(
        "adsdk: " + std::string(source) + ": the ad settings" +
        (fieldPrefix.empty() ? std::string() : " \"" + std::string(fieldPrefix) + "\"") +
        " must be a JSON object; using the default ad settings");
    return s;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const json& v = it.value();
    if (key == "units") {
      if (!v.is_object()) {
        r.fail("units", "must be an object of unit lists", "every unit uses \"default\"");
        continue;
      }
      for (auto u = v.begin(); u != v.end(); ++u) {
        const std::string field = "units." + u.key();
        if (!u->is_array() || u->empty()) {
          r.fail(field, u->is_array() ? "is an empty list" : "must be a list of outcomes",
                 "the unit uses \"default\"");
          continue;
        }
        std::vector<Outcome> list;
        for (size_t i = 0; i < u->size(); ++i)
          list.push_back(r.outcome((*u)[i], field + "[" + std::to_string(i) + "]"));
        s.units[u.key()] = std::move(list);
      }
    } else if (key == "default") {
      s.defaultOutcome = r.outcome(v, "default");
    } else if (key == "reward") {
      if (v.is_boolean()) {
        s.reward = v.get<bool>();
      } else {
        r.fail("reward", "must be true or false", "using true");
      }
    } else if (key == "autoClose") {
      double sec = 0;
      if (v.is_null()) continue;
      if (r.seconds(v, "autoClose", sec, "full-screen ads stay until closed")) s.autoClose = sec;
    } else if (!Reader::isNote(key)) {
      r.fail(key, "is not an ad settings field", "ignored");
    }
  }
  return s;
}

SandboxSettings SandboxSettings::fromText(std::string_view text, std::string_view source) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    eng::Log::error("adsdk: " + std::string(source) + ": broken JSON (" + e.what() +
                    "); using the default ad settings");
    return {};
  }
  return fromJson(j, source);
}

SandboxSettings SandboxSettings::fromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    eng::Log::error("adsdk: " + path +
                    ": cannot open the ad settings file; using the default ad settings");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return fromText(text.str(), path);
}

}  // namespace adsdk
