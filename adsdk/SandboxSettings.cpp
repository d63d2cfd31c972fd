/*
 * Turns the JSON that scripts the simulated ad network into a SandboxSettings. The three entry
 * points differ only in how they fill a DataReader; all then pass it to read(), which walks the
 * root's keys and hands each outcome to outcome() and each duration to seconds(). Every result
 * starts from the struct defaults and a field is overwritten only once its value has passed its
 * check, so a bad field costs an error line and nothing else.
 */
#include "adsdk/SandboxSettings.h"

#include <cfloat>

#include <nlohmann/json.hpp>

#include "engine/data/DataReader.h"

namespace adsdk {
namespace {

bool isNote(const std::string& key) { return !key.empty() && key[0] == '_'; }

// Writes out only on success, so the caller's value survives a bad one: "after": -1 leaves an
// outcome at 0.1. Zero is accepted.
bool seconds(const eng::DataNode& v, double& out, const std::string& fallback) {
  // A parsed number is always finite: the reader refuses the rest.
  if (v.isNumber() && v.realOr(-1.0, -DBL_MAX, DBL_MAX) >= 0.0) {
    out = v.realOr(0.0, 0.0, DBL_MAX);
    return true;
  }
  v.error("must be a number of seconds >= 0; " + fallback);
  return false;
}

// Gaps are filled from Outcome's own initializers, not from the settings' "default" entry:
// {"fill": false} in a unit's list answers after 0.1 s whatever "default" says.
Outcome outcome(const eng::DataNode& v) {
  Outcome o;
  if (!v.isObject()) {
    v.error("must be an object like {\"fill\": true, \"after\": 0.1}; using a fill after 0.1 s");
    return o;
  }
  const eng::DataNode fill = v["fill"];
  if (!fill.present()) {
    // Unlike "after" and "error", which may be left out silently, a missing "fill" is reported.
    fill.error("is missing; using true");
  } else if (!fill.isBoolean()) {
    fill.error("must be true or false; using true");
  } else {
    o.fill = fill.booleanOr(true);
  }
  if (v["after"].present()) seconds(v["after"], o.after, "using 0.1");
  if (const eng::DataNode error = v["error"]; error.present()) {
    if (error.isText()) {
      o.error = error.textOr(o.error);
    } else {
      error.error("must be a text; using \"No fill.\"");
    }
  }
  for (const auto& key : v.keys()) {
    if (key == "fill" || key == "after" || key == "error" || isNote(key)) continue;
    v[key].error("is not a field of an outcome; ignored");
  }
  return o;
}

SandboxSettings read(eng::DataReader& r) {
  SandboxSettings s;
  const eng::DataNode root = r.root();
  if (!r.loaded()) return s;  // the reader has said why
  if (!root.isObject()) {
    root.error("the ad settings must be a JSON object; using the default ad settings");
    return s;
  }
  for (const auto& key : root.keys()) {
    const eng::DataNode v = root[key];
    if (key == "units") {
      if (!v.isObject()) {
        v.error("must be an object of unit lists; every unit uses \"default\"");
        continue;
      }
      for (const auto& unit : v.keys()) {
        const eng::DataNode list = v[unit];
        // An empty list is not stored, so each list in units has at least one outcome to take and
        // repeat.
        if (!list.isArray() || list.size() == 0) {
          list.error(
              std::string(list.isArray() ? "is an empty list" : "must be a list of outcomes") +
              "; the unit uses \"default\"");
          continue;
        }
        std::vector<Outcome> outcomes;
        // A bad entry still takes its place as a default fill, so the outcomes after it keep their
        // positions.
        for (size_t i = 0; i < list.size(); ++i) outcomes.push_back(outcome(list[i]));
        s.units[unit] = std::move(outcomes);
      }
    } else if (key == "default") {
      s.defaultOutcome = outcome(v);
    } else if (key == "reward") {
      if (v.isBoolean()) {
        s.reward = v.booleanOr(true);
      } else {
        v.error("must be true or false; using true");
      }
    } else if (key == "autoClose") {
      double sec = 0;
      if (!v.present()) continue;
      // Assigned only on success, because an empty autoClose means stay open while 0 is a real
      // delay.
      if (seconds(v, sec, "full-screen ads stay until closed")) s.autoClose = sec;
    } else if (!isNote(key)) {
      v.error("is not an ad settings field; ignored");
    }
  }
  return s;
}

}  // namespace

SandboxSettings SandboxSettings::fromJson(const nlohmann::json& j, std::string_view source,
                                          std::string_view fieldPrefix) {
  eng::DataReader r{std::string(source)};
  std::string at(fieldPrefix);
  // The prefix arrives with its trailing dot, but the reader is given the bare path: "ads."
  // becomes "ads".
  if (!at.empty() && at.back() == '.') at.pop_back();
  r.adopt(j, at);
  return read(r);
}

SandboxSettings SandboxSettings::fromText(std::string_view text, std::string_view source) {
  eng::DataReader r{std::string(source)};
  if (!r.parse(text)) return {};  // the reader has said why: the default settings
  return read(r);
}

SandboxSettings SandboxSettings::fromFile(const std::string& path) {
  eng::DataReader r(path);
  if (!r.load(path)) return {};  // the reader has said why: the default settings
  return read(r);
}

}  // namespace adsdk
