#include "app/scenario/Expect.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "adsdk/Sandbox.h"
#include "app/scenario/RefResolver.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Toast.h"
#include "engine/ui/Widgets.h"

namespace app {

using nlohmann::json;

eng::Value jsonToValue(const json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) {
    auto v = j.get<long long>();
    if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    return static_cast<double>(v);
  }
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return j.get<std::string>();
  if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number())
    return glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
  return {};
}

std::string valueText(const eng::Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return "null";
  if (auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
  if (auto* p = std::get_if<glm::vec3>(&v)) {
    std::ostringstream o;
    o << "[" << p->x << ", " << p->y << ", " << p->z << "]";
    return o.str();
  }
  return eng::toString(v);
}

namespace {

bool sameValue(const json& want, const eng::Value& got) {
  if (want.is_null()) return std::holds_alternative<std::monostate>(got);
  if (want.is_boolean()) {
    if (auto* b = std::get_if<bool>(&got)) return *b == want.get<bool>();
    if (auto* i = std::get_if<int>(&got)) return (*i != 0) == want.get<bool>();
    return false;
  }
  if (want.is_number()) {
    if (!std::holds_alternative<int>(got) && !std::holds_alternative<double>(got) &&
        !std::holds_alternative<bool>(got))
      return false;
    return std::abs(eng::toDouble(got) - want.get<double>()) <= 1e-3;
  }
  if (want.is_string()) {
    auto* s = std::get_if<std::string>(&got);
    return s && *s == want.get<std::string>();
  }
  if (want.is_array() && want.size() == 3) {
    auto* p = std::get_if<glm::vec3>(&got);
    if (!p) return false;
    for (int i = 0; i < 3; ++i)
      if (!want[static_cast<size_t>(i)].is_number() ||
          std::abs((*p)[i] - want[static_cast<size_t>(i)].get<double>()) > 1e-3)
        return false;
    return true;
  }
  return false;
}

std::shared_ptr<eng::GameObject> objectOf(const std::string& ref, std::string& error) {
  auto r = resolveRef(ref);
  if (!r.error.empty()) {
    error = r.error;
    return nullptr;
  }
  auto go = std::dynamic_pointer_cast<eng::GameObject>(ownerObject(r.object));
  if (!go) error = "'" + ref + "' is not an object";
  return go;
}

bool position(const json& j, glm::vec3& out, std::string& error) {
  if (j.is_array()) {
    auto v = jsonToValue(j);
    if (auto* p = std::get_if<glm::vec3>(&v)) {
      out = *p;
      return true;
    }
    error = "not a position [x, y, z]";
    return false;
  }
  auto go = objectOf(j.get<std::string>(), error);
  if (!go) return false;
  out = go->transform().position();
  return true;
}

bool audioPlaying(const std::string& ref, bool& playing, std::string& error) {
  auto r = resolveRef(ref);
  if (!r.error.empty()) {
    error = r.error;
    return false;
  }
  std::vector<std::shared_ptr<eng::Object>> candidates{r.object};
  if (auto go = std::dynamic_pointer_cast<eng::GameObject>(r.object))
    for (auto& c : go->components()) candidates.push_back(c);
  for (auto& c : candidates) {
    eng::Value v;
    if (c && c->getField("isPlaying", v)) {
      playing = eng::toBool(v);
      return true;
    }
  }
  error = "'" + ref + "' has no audio source";
  return false;
}

const char* const kOnScreen[] = {"interstitial", "rewarded", "appOpen", "none"};

bool validOnScreen(const json& v, std::string& error) {
  for (auto* w : kOnScreen)
    if (v == w) return true;
  error = "what is on screen is \"interstitial\", \"rewarded\", \"appOpen\" or \"none\"";
  return false;
}

bool validAds(const json& v, std::string& error) {
  if (!v.is_object()) {
    error = "'ads' must be an object";
    return false;
  }
  for (auto& [k, x] : v.items()) {
    if (k == "onScreen") {
      if (!validOnScreen(x, error)) return false;
    } else if (k == "loads" || k == "shows") {
      if (!x.is_object() ||
          !std::all_of(x.begin(), x.end(), [](const json& n) { return n.is_number_integer(); })) {
        error = "ads." + k + " must map ad units to whole numbers";
        return false;
      }
    } else if (k == "banner") {
      if (!x.is_object() || !std::all_of(x.begin(), x.end(), [](const json& n) {
            return n == "shown" || n == "hidden" || n == "none";
          })) {
        error = "ads.banner must map ad units to \"shown\", \"hidden\" or \"none\"";
        return false;
      }
    } else if (k == "extras") {
      if (!x.is_object() ||
          !std::all_of(x.begin(), x.end(), [](const json& n) { return n.is_object(); })) {
        error = "ads.extras must map ad units to objects of request extras";
        return false;
      }
    } else {
      error = "unknown ad expectation 'ads." + k + "'";
      return false;
    }
  }
  return true;
}

std::string onScreenNow() {
  auto shown = adsdk::Sandbox::instance().fullScreen();
  return shown ? adsdk::toString(shown->kind) : "none";
}

void checkOnScreen(const json& want, std::vector<std::string>& fails) {
  std::string got = onScreenNow();
  if (got != want.get<std::string>()) {
    auto shown = adsdk::Sandbox::instance().fullScreen();
    fails.push_back("on screen is " + got + (shown ? " (" + shown->unit + ")" : ""));
  }
}

void checkAds(const json& e, std::vector<std::string>& fails) {
  auto& sandbox = adsdk::Sandbox::instance();
  const auto& journal = sandbox.journal();
  for (auto& [k, v] : e.items()) {
    if (k == "onScreen") {
      checkOnScreen(v, fails);
    } else if (k == "loads" || k == "shows") {
      for (auto& [unit, n] : v.items()) {
        int got = k == "loads" ? journal.loads(unit) : journal.shows(unit);
        if (got != n.get<long long>())
          fails.push_back(unit + " has " + std::to_string(got) +
                          (k == "loads" ? " load requests" : " shows"));
      }
    } else if (k == "banner") {
      for (auto& [unit, want] : v.items()) {
        std::string got = adsdk::toString(sandbox.bannerState(unit));
        if (got != want.get<std::string>()) fails.push_back("banner " + unit + " is " + got);
      }
    } else if (k == "extras") {
      for (auto& [unit, want] : v.items()) {
        auto got = journal.lastExtras(unit);
        for (auto& [key, value] : want.items()) {
          auto it = got.find(key);
          std::string wanted = value.is_string() ? value.get<std::string>() : value.dump();
          if (value.is_null() ? it != got.end() : (it == got.end() || it->second != wanted))
            fails.push_back(unit + " extra " + key + " is " +
                            (it == got.end() ? std::string("absent") : "\"" + it->second + "\""));
        }
      }
    }
  }
}

}  // namespace

bool validExpect(const json& e, std::string& error) {
  static const char* keys[] = {
      "active", "inactive",  "text",         "pref",  "value",   "distance", "log", "nolog",
      "scene",  "timeScale", "masterVolume", "toast", "playing", "stopped",  "ads", "ad"};
  if (!e.is_object()) {
    error = "an expectation must be an object";
    return false;
  }
  for (auto& [k, v] : e.items()) {
    bool known = false;
    for (auto* key : keys) known = known || k == key;
    if (!known) {
      error = "unknown expectation '" + k + "'";
      return false;
    }
    bool arrays = k == "active" || k == "inactive" || k == "playing" || k == "stopped";
    if (arrays && (!v.is_array() ||
                   !std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_string(); }))) {
      error = "'" + k + "' must be an array of references";
      return false;
    }
    if ((k == "text" || k == "pref" || k == "value") && !v.is_object()) {
      error = "'" + k + "' must be an object";
      return false;
    }
    if (k == "distance" && (!v.is_object() || !v.contains("a") || !v.contains("b") ||
                            !v["a"].is_string() || !(v["b"].is_string() || v["b"].is_array()))) {
      error = "'distance' needs a (reference) and b (reference or [x, y, z])";
      return false;
    }
    if ((k == "log" || k == "nolog" || k == "toast") && !v.is_string()) {
      error = "'" + k + "' must be a string";
      return false;
    }
    if ((k == "timeScale" || k == "masterVolume") && !v.is_number()) {
      error = "'" + k + "' must be a number";
      return false;
    }
    if (k == "scene" && !v.is_string() && !v.is_number_integer()) {
      error = "'scene' must be a name or an index";
      return false;
    }
    if (k == "ad" && !validOnScreen(v, error)) return false;
    if (k == "ads" && !validAds(v, error)) return false;
  }
  return true;
}

bool checkExpect(const json& e, std::string& detail) {
  std::vector<std::string> fails;
  auto& rt = eng::Runtime::current();
  for (auto& [k, v] : e.items()) {
    if (k == "active" || k == "inactive") {
      bool want = k == "active";
      for (auto& r : v) {
        auto ref = r.get<std::string>();
        std::string err;
        auto go = objectOf(ref, err);
        bool active = go && go->activeInHierarchy();
        // An object not found among the active ones is inactive as far as a player can tell.
        if (!go && want)
          fails.push_back(ref + ": " + err);
        else if (go && active != want)
          fails.push_back(ref + " is " + (active ? "active" : "inactive"));
      }
    } else if (k == "text") {
      for (auto& [ref, want] : v.items()) {
        auto res = resolveRef(ref);
        std::string got;
        if (!res.error.empty()) {
          fails.push_back(ref + ": " + res.error);
          continue;
        }
        if (res.isValue) {
          got = eng::toString(res.value);
        } else {
          auto obj = res.object;
          auto text = std::dynamic_pointer_cast<eng::Text>(obj);
          if (!text)
            if (auto go = std::dynamic_pointer_cast<eng::GameObject>(obj))
              text = go->GetComponent<eng::Text>();
          if (!text) {
            fails.push_back(ref + " has no text");
            continue;
          }
          got = text->text;
        }
        if (!want.is_string() || got != want.get<std::string>())
          fails.push_back(ref + " text is \"" + got + "\"");
      }
    } else if (k == "pref") {
      auto& prefs = rt.service<eng::Prefs>();
      for (auto& [key, want] : v.items()) {
        bool has = prefs.hasKey(key);
        std::string seen =
            !has ? "absent"
                 : (prefs.getString(key).empty() ? std::to_string(prefs.getInt(key))
                                                 : "\"" + prefs.getString(key) + "\"");
        bool ok = want.is_null()     ? !has
                  : want.is_string() ? has && prefs.getString(key) == want.get<std::string>()
                  : want.is_number() ? has && prefs.getInt(key) == want.get<long long>()
                                     : false;
        if (!ok) fails.push_back("pref " + key + " is " + seen);
      }
    } else if (k == "value") {
      for (auto& [ref, want] : v.items()) {
        auto res = resolveRef(ref);
        if (!res.error.empty()) {
          fails.push_back(ref + ": " + res.error);
        } else if (!res.isValue) {
          bool ok = want.is_null() ? !res.object : false;
          if (!ok) fails.push_back(ref + " is an object, not a value");
        } else if (!sameValue(want, res.value)) {
          fails.push_back(ref + " is " + valueText(res.value));
        }
      }
    } else if (k == "distance") {
      glm::vec3 a, b;
      std::string err;
      if (!position(v["a"], a, err) || !position(v["b"], b, err)) {
        fails.push_back("distance: " + err);
        continue;
      }
      double d = glm::length(a - b);
      double mn = v.value("min", 0.0), mx = v.value("max", 1e30);
      if (d < mn || d > mx) fails.push_back("distance is " + std::to_string(d));
    } else if (k == "log" || k == "nolog") {
      bool has = eng::Log::contains(v.get<std::string>());
      if (has != (k == "log"))
        fails.push_back(std::string(has ? "a log line contains \"" : "no log line contains \"") +
                        v.get<std::string>() + "\"");
    } else if (k == "scene") {
      auto& sm = rt.scenes();
      bool ok = v.is_string() ? sm.activeName() == v.get<std::string>()
                              : sm.activeIndex() == v.get<long long>();
      if (!ok)
        fails.push_back("scene is \"" + sm.activeName() + "\" (" +
                        std::to_string(sm.activeIndex()) + ")");
    } else if (k == "timeScale") {
      if (std::abs(rt.time().timeScale - v.get<double>()) > 1e-3)
        fails.push_back("timeScale is " + std::to_string(rt.time().timeScale));
    } else if (k == "masterVolume") {
      if (std::abs(eng::Audio::masterVolume() - v.get<double>()) > 1e-3)
        fails.push_back("masterVolume is " + std::to_string(eng::Audio::masterVolume()));
    } else if (k == "toast") {
      auto& h = eng::Toast::history();
      std::string got = h.empty() ? "" : h.back().text;
      if (got != v.get<std::string>())
        fails.push_back(h.empty() ? "no toast was shown" : "last toast is \"" + got + "\"");
    } else if (k == "ad") {
      checkOnScreen(v, fails);
    } else if (k == "ads") {
      checkAds(v, fails);
    } else if (k == "playing" || k == "stopped") {
      for (auto& r : v) {
        bool playing = false;
        std::string err;
        if (!audioPlaying(r.get<std::string>(), playing, err))
          fails.push_back(err);
        else if (playing != (k == "playing"))
          fails.push_back(r.get<std::string>() + (playing ? " is playing" : " is stopped"));
      }
    }
  }
  detail.clear();
  for (size_t i = 0; i < fails.size(); ++i) detail += (i ? "; " : "") + fails[i];
  return fails.empty();
}

}  // namespace app
