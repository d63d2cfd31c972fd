/*
 * Tests a scenario step's expectations, a JSON object with one key per thing to test, against the
 * running game and the ad sandbox. validExpect() judges the shape, the references and the captured
 * names; the checks then read the JSON without testing its types again, so it has to come first.
 * checkExpect() walks the same keys, passes each to its check and gathers the failures into one
 * line of detail. The two key lists must stay in step: a key that validation accepts but
 * checkExpect() has no branch for would pass untested.
 */
#include "app/scenario/Expect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "adsdk/Sandbox.h"
#include "app/scenario/RefResolver.h"
#include "app/scenario/ScriptedInput.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Toast.h"
#include "engine/ui/Widgets.h"

namespace app {

using nlohmann::json;

namespace {
// Script numbers are doubles; a float field gets the nearest float, never an overflow.
float toFloat(const json& j) {
  // Converting a double beyond float's range is undefined, so 1e300 is first clamped to the
  // largest float.
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(j.get<double>(), -kMax, kMax));
}
}  // namespace

// Integers stay int while they fit in 32 bits: 5 becomes an int, 3000000000 a double, and 2.0 is a
// double as written. An array of three numbers is a vector; null, objects and other arrays give
// the empty value.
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
    return glm::vec3(toFloat(j[0]), toFloat(j[1]), toFloat(j[2]));
  return {};
}

// Strings are quoted so that a failure message tells the text "5" from the number 5.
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

// The wanted JSON type decides how loosely to compare. A wanted true accepts any non-zero int, so
// 7 matches, while a wanted 1 does not match 7. Numbers agree within 0.001, strings must be equal,
// and null matches only the empty value.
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
  // Compared per component, each within 0.001, rather than by the distance between the two points.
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

// A null result comes with `error` filled in, so callers can report it as it stands.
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

// Takes either a literal point or a reference to an object, whose current position is used.
// Anything that is not an array is read as a string, which validOne() has made sure of.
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

// The return value says whether a source was found; `playing` carries the answer. The object
// itself is asked first, then its components, and the first one with an `isPlaying` field decides,
// so a second source on the same object is not looked at.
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

// These words are compared with what onScreenNow() returns, so they must match adsdk::toString()
// for the ad kinds; "none" is its answer when nothing is shown.
const char* const kOnScreen[] = {"interstitial", "rewarded", "appOpen", "none"};

// Comparing the JSON value itself lets a number or an object fail here without a type error.
bool validOnScreen(const json& v, std::string& error) {
  for (auto* w : kOnScreen)
    if (v == w) return true;
  error = "what is on screen is \"interstitial\", \"rewarded\", \"appOpen\" or \"none\"";
  return false;
}

// Unknown keys are refused, so a misspelt one stops the scenario instead of passing untested. The
// types accepted here are the ones checkAds() reads without asking.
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

// The sandbox is asked again only on failure, to add the unit of the ad that is on screen to the
// message.
void checkOnScreen(const json& want, std::vector<std::string>& fails) {
  std::string got = onScreenNow();
  if (got != want.get<std::string>()) {
    auto shown = adsdk::Sandbox::instance().fullScreen();
    fails.push_back("on screen is " + got + (shown ? " (" + shown->unit + ")" : ""));
  }
}

// Only the units a scenario names are compared. Load and show counts must match exactly, so 0
// states that a unit had none, and 2 fails when there were 3.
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
          // The journal's extras are text, so a wanted value that is not a string is compared by
          // its JSON form: 1 as "1", true as "true".
          std::string wanted = value.is_string() ? value.get<std::string>() : value.dump();
          // A wanted null means that the key must be absent; any other value needs the key present
          // with that exact text.
          if (value.is_null() ? it != got.end() : (it == got.end() || it->second != wanted))
            fails.push_back(unit + " extra " + key + " is " +
                            (it == got.end() ? std::string("absent") : "\"" + it->second + "\""));
        }
      }
    }
  }
}

}  // namespace

namespace {

// The way back from jsonToValue(), which lets a captured value stand as the wanted side of
// sameValue(). The empty value becomes null.
json valueJson(const eng::Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* p = std::get_if<glm::vec3>(&v)) return json::array({p->x, p->y, p->z});
  return nullptr;
}

// Returns false so that a validator can set the message and leave in one statement.
bool fail(std::string& error, std::string what) {
  error = std::move(what);
  return false;
}

// Testing for strings here is what lets validRefs() and the checks call get<std::string>() on the
// entries.
bool refsArray(const json& v) {
  return v.is_array() &&
         std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_string(); });
}

bool validRefs(const json& refs, std::string& error) {
  for (auto& r : refs)
    if (!validRef(r.get<std::string>(), error)) return false;
  return true;
}

// For objects keyed by reference: the keys are tested here, the values by the caller.
bool validKeysAreRefs(const json& v, std::string& error) {
  for (auto& [ref, x] : v.items())
    if (!validRef(ref, error)) return false;
  return true;
}

// `min`/`max` of a range, each optional; nothing else.
bool validRange(const json& v, const std::string& what, std::string& error) {
  if (!v.is_object()) return fail(error, what + " must be an object of min and max");
  // An empty object passes: both bounds are optional, and checkToast() puts 0 and 1e30 in their
  // place.
  for (auto& [k, x] : v.items()) {
    if (k != "min" && k != "max") return fail(error, what + ": unknown bound '" + k + "'");
    if (!x.is_number()) return fail(error, what + "." + k + " must be a number");
  }
  return true;
}

// A lone "$" has no name after it and counts as an ordinary string.
bool isCaptureName(const json& v) {
  return v.is_string() && v.get<std::string>().size() > 1 && v.get<std::string>()[0] == '$';
}

// The forms sameValue() can compare with: a scalar, null or three numbers.
bool validLiteral(const json& v) {
  return v.is_null() || v.is_boolean() || v.is_number() || v.is_string() ||
         (v.is_array() && v.size() == 3 &&
          std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); }));
}

// A value's wanted form: a literal, or {min, max, equals, differs} with "$name" for a
// captured value.
bool validWantedValue(const std::string& ref, const json& want,
                      const std::set<std::string>& captured, std::string& error) {
  if (!want.is_object()) {
    if (validLiteral(want)) return true;
    return fail(error, "value of " + ref + " must be a value, [x, y, z] or a comparison");
  }
  // An empty comparison would have nothing to fail on and so would pass for any value.
  if (want.empty()) return fail(error, "value of " + ref + " compares with nothing");
  for (auto& [k, x] : want.items()) {
    if (k == "min" || k == "max") {
      if (!x.is_number()) return fail(error, "value of " + ref + ": " + k + " must be a number");
    } else if (k == "equals" || k == "differs") {
      if (isCaptureName(x)) {
        // `captured` holds names without the "$", so "$coins" is looked up as "coins".
        if (!captured.count(x.get<std::string>().substr(1)))
          return fail(error, "value of " + ref + ": no earlier step captures " +
                                 x.get<std::string>().substr(1));
      } else if (!validLiteral(x)) {
        return fail(error, "value of " + ref + ": " + k + " needs a value or \"$name\"");
      }
    } else {
      return fail(error, "value of " + ref + ": unknown comparison '" + k + "'");
    }
  }
  return true;
}

// The object form with a count belongs to "log" alone; "nolog" takes just a string.
bool validLog(const std::string& k, const json& v, std::string& error) {
  if (v.is_string()) return true;
  if (k == "log" && v.is_object()) {
    for (auto& [key, x] : v.items())
      if (key != "text" && key != "count") return fail(error, "log: unknown key '" + key + "'");
    if (!v.contains("text") || !v["text"].is_string())
      return fail(error, "log.text must be a string");
    // The upper limit is there because checkLog() reads the count into an int.
    if (v.contains("count") &&
        !(v["count"].is_number_integer() && v["count"].get<long long>() >= 0 &&
          v["count"].get<long long>() <= INT32_MAX))
      return fail(error, "log.count must be a whole number from 0");
    return true;
  }
  return fail(error, "'" + k + "' must be a string" +
                         (k == "log" ? " or {\"text\": ..., \"count\": N}" : ""));
}

// The text is required in the object form, since checkToast() finds the toast by it; `shownFor`
// may be left out.
bool validToast(const json& v, std::string& error) {
  if (v.is_string()) return true;
  if (!v.is_object() || !v.contains("text") || !v["text"].is_string())
    return fail(error, "'toast' must be a string or {\"text\": ..., \"shownFor\": {...}}");
  for (auto& [key, x] : v.items())
    if (key != "text" && key != "shownFor") return fail(error, "toast: unknown key '" + key + "'");
  return !v.contains("shownFor") || validRange(v["shownFor"], "toast.shownFor", error);
}

// Tests the value of one key. The groups at the top return their own verdict, while the
// single-line tests further down return only on an error, so a well-formed value falls through to
// the final true.
bool validOne(const std::string& k, const json& v, const std::set<std::string>& captured,
              std::string& error) {
  if (k == "active" || k == "inactive" || k == "playing" || k == "stopped") {
    if (!refsArray(v)) return fail(error, "'" + k + "' must be an array of references");
    return validRefs(v, error);
  }
  if (k == "text" || k == "pref" || k == "value") {
    if (!v.is_object()) return fail(error, "'" + k + "' must be an object");
    // Preference keys are names in the store, not references to objects, so they skip the
    // reference test.
    if (k != "pref" && !validKeysAreRefs(v, error)) return false;
    for (auto& [key, want] : v.items()) {
      if (k == "text" && !want.is_string())
        return fail(error, "text of " + key + " must be a string");
      // Fractions are refused, as checkPref() compares numbers through getInt().
      if (k == "pref" && !want.is_null() && !want.is_string() &&
          !(want.is_number_integer() && want >= INT32_MIN && want <= INT32_MAX))
        return fail(error, "pref " + key + " must be null, a 32-bit integer or a string");
      if (k == "value" && !validWantedValue(key, want, captured, error)) return false;
    }
    return true;
  }
  if (k == "distance") {
    // `a` has to be a reference, while `b` may also be a fixed point; both bounds are optional.
    if (!v.is_object() || !v.contains("a") || !v.contains("b") || !v["a"].is_string() ||
        !(v["b"].is_string() || (v["b"].is_array() && validLiteral(v["b"]))))
      return fail(error, "'distance' needs a (reference) and b (reference or [x, y, z])");
    if (!validRef(v["a"].get<std::string>(), error)) return false;
    if (v["b"].is_string() && !validRef(v["b"].get<std::string>(), error)) return false;
    for (auto* bound : {"min", "max"})
      if (v.contains(bound) && !v[bound].is_number())
        return fail(error, std::string("distance.") + bound + " must be a number");
    return true;
  }
  if (k == "log" || k == "nolog") return validLog(k, v, error);
  if (k == "toast") return validToast(v, error);
  if ((k == "timeScale" || k == "masterVolume") && !v.is_number())
    return fail(error, "'" + k + "' must be a number");
  if (k == "scene" && !v.is_string() && !v.is_number_integer())
    return fail(error, "'scene' must be a name or an index");
  if (k == "refused" || k == "covered") {
    if (!v.is_string()) return fail(error, "'" + k + "' must be a reference");
    return validRef(v.get<std::string>(), error);
  }
  if (k == "quit" && !v.is_boolean()) return fail(error, "'quit' must be true or false");
  if (k == "ad") return validOnScreen(v, error);
  if (k == "ads") return validAds(v, error);
  return true;
}

// --- the checks -------------------------------------------------------------------------

void checkActive(const json& refs, bool want, std::vector<std::string>& fails) {
  for (auto& r : refs) {
    auto ref = r.get<std::string>();
    std::string err;
    // An object that cannot be found fails either way: "inactive" does not accept a missing
    // object.
    auto go = objectOf(ref, err);
    if (!go)
      fails.push_back(err);
    else if (go->activeInHierarchy() != want)
      fails.push_back(ref + " is " + (want ? "inactive" : "active"));
  }
}

// The text comes from one of three places: a reference to a value is turned into text, a reference
// to a Text is read directly, and one to a game object goes through its Text component. A failed
// entry moves on to the next, so the others are still reported.
void checkText(const json& v, std::vector<std::string>& fails) {
  for (auto& [ref, want] : v.items()) {
    auto res = resolveRef(ref);
    std::string got;
    if (!res.error.empty()) {
      fails.push_back(res.error);
      continue;
    }
    if (res.isValue) {
      got = eng::toString(res.value);
    } else {
      auto text = std::dynamic_pointer_cast<eng::Text>(res.object);
      if (!text)
        if (auto go = std::dynamic_pointer_cast<eng::GameObject>(res.object))
          text = go->GetComponent<eng::Text>();
      if (!text) {
        fails.push_back(ref + " has no text");
        continue;
      }
      got = text->text;
    }
    if (got != want.get<std::string>()) fails.push_back(ref + " text is \"" + got + "\"");
  }
}

void checkPref(const json& v, std::vector<std::string>& fails) {
  auto& prefs = eng::Runtime::current().service<eng::Prefs>();
  for (auto& [key, want] : v.items()) {
    bool has = prefs.hasKey(key);
    // For the message only: a present key whose string is empty is shown as its integer.
    std::string seen = !has ? "absent"
                            : (prefs.getString(key).empty() ? std::to_string(prefs.getInt(key))
                                                            : "\"" + prefs.getString(key) + "\"");
    // Null wants the key absent. The other forms also need hasKey(), so whatever getInt() returns
    // for a missing key cannot satisfy a wanted 0.
    bool ok = want.is_null()     ? !has
              : want.is_string() ? has && prefs.getString(key) == want.get<std::string>()
                                 : has && prefs.getInt(key) == want.get<long long>();
    if (!ok) fails.push_back("pref " + key + " is " + seen);
  }
}

// Bools count as numbers, the same as in sameValue().
bool isNumber(const eng::Value& v) {
  return std::holds_alternative<int>(v) || std::holds_alternative<double>(v) ||
         std::holds_alternative<bool>(v);
}

// {min, max, equals, differs}: each given one must hold.
void checkComparison(const std::string& ref, const json& want, const eng::Value& got,
                     const Captures& captures, std::vector<std::string>& fails) {
  for (auto& [k, x] : want.items()) {
    if (k == "min" || k == "max") {
      // One message is enough for a value that is not a number, so the remaining comparisons are
      // dropped.
      if (!isNumber(got)) {
        fails.push_back(ref + " is " + valueText(got) + ", not a number");
        return;
      }
      double g = eng::toDouble(got), bound = x.get<double>();
      // Bounds are inclusive: with max 5, a value of 5 passes and 7 reports "7, above 5".
      if (k == "min" ? g < bound : g > bound)
        fails.push_back(ref + " is " + valueText(got) + (k == "min" ? ", below " : ", above ") +
                        x.dump());
      continue;
    }
    json other = x;
    std::string named = x.dump();
    // Validation saw only the names; the values arrive with `captures`, so a missing one is still
    // reported here.
    if (isCaptureName(x)) {
      auto it = captures.find(x.get<std::string>().substr(1));
      if (it == captures.end()) {
        fails.push_back("nothing was captured as " + x.get<std::string>().substr(1));
        continue;
      }
      // Going through JSON gives captured values and literals the same comparison and the same
      // tolerance. The message shows both the name and what it held.
      other = valueJson(it->second);
      named = x.get<std::string>() + " (" + valueText(it->second) + ")";
    }
    bool same = sameValue(other, got);
    // Fails when "equals" finds a difference or "differs" finds none.
    if (same != (k == "equals"))
      fails.push_back(ref + " is " + valueText(got) + (same ? ", the same as " : ", not ") + named);
  }
}

// A reference may lead to a value or to an object. Only values are compared; an object slot can
// meet just one expectation, null, and does so when it holds no object.
void checkValue(const json& v, const Captures& captures, std::vector<std::string>& fails) {
  for (auto& [ref, want] : v.items()) {
    auto res = resolveRef(ref);
    if (!res.error.empty()) {
      fails.push_back(res.error);
    } else if (!res.isValue) {
      if (!(want.is_null() && !res.object)) fails.push_back(ref + " is an object, not a value");
    } else if (want.is_object()) {
      checkComparison(ref, want, res.value, captures, fails);
    } else if (!sameValue(want, res.value)) {
      fails.push_back(ref + " is " + valueText(res.value));
    }
  }
}

void checkDistance(const json& v, std::vector<std::string>& fails) {
  glm::vec3 a, b;
  std::string err;
  // Evaluation stops at the first point that cannot be found, so `err` describes that one.
  if (!position(v["a"], a, err) || !position(v["b"], b, err)) {
    fails.push_back("distance: " + err);
    return;
  }
  double d = glm::length(a - b);
  // A missing bound becomes 0 or 1e30, which leaves that side open. Both bounds are inclusive.
  double mn = v.value("min", 0.0), mx = v.value("max", 1e30);
  if (d < mn || d > mx) fails.push_back("distance is " + std::to_string(d));
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int linesContaining(const std::string& text) {
  auto lines = eng::Log::lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const eng::LogLine& l) {
    return l.text.find(text) != std::string::npos;
  }));
}

void checkLog(const std::string& k, const json& v, std::vector<std::string>& fails) {
  const std::string text = v.is_string() ? v.get<std::string>() : v["text"].get<std::string>();
  // With a count the match is exact, so {"count": 0} passes only if no line holds the text. An
  // object without a count is tested like the plain string.
  if (v.is_object() && v.contains("count")) {
    int got = linesContaining(text), want = v["count"].get<int>();
    if (got != want)
      fails.push_back(std::to_string(got) + " log lines contain \"" + text + "\", not " +
                      std::to_string(want));
    return;
  }
  bool has = eng::Log::contains(text);
  // "log" fails when the text is absent and "nolog" when it is present; `has` then picks the
  // wording.
  if (has != (k == "log"))
    fails.push_back(std::string(has ? "a log line contains \"" : "no log line contains \"") + text +
                    "\"");
}

// The plain form is the last toast's text; the object form finds the latest toast of that
// text and how long it stayed: its duration, cut short by the toast that replaced it.
void checkToast(const json& v, std::vector<std::string>& fails) {
  auto& h = eng::Toast::history();
  if (v.is_string()) {
    // With no toast shown yet the text counts as empty, so an expected "" passes.
    std::string got = h.empty() ? "" : h.back().text;
    if (got != v.get<std::string>())
      fails.push_back(h.empty() ? "no toast was shown" : "last toast is \"" + got + "\"");
    return;
  }
  const std::string text = v["text"].get<std::string>();
  // Searching from the back finds the newest toast of that text when it was shown more than once.
  auto it = std::find_if(h.rbegin(), h.rend(),
                         [&](const eng::Toast::Entry& e) { return e.text == text; });
  if (it == h.rend()) {
    fails.push_back("no toast \"" + text + "\" was shown");
    return;
  }
  if (!v.contains("shownFor")) return;
  double stayed = it->seconds;
  // On a reverse iterator std::prev steps to the toast shown next. One shown at 10 s for 3 s and
  // replaced at 11.5 s stayed 1.5 s. The newest toast has no successor and counts its full
  // duration.
  if (it != h.rbegin()) stayed = std::min(stayed, std::prev(it)->shownAt - it->shownAt);
  auto& range = v["shownFor"];
  if (stayed < range.value("min", 0.0) || stayed > range.value("max", 1e30))
    fails.push_back("toast \"" + text + "\" stayed " + std::to_string(stayed) + " s");
}

// `refused`: the control is there and active, but a click on it would not reach it;
// `covered`: a test ad lies over it. Either names why on the step's line.
void checkRefused(const std::string& k, const std::string& ref, std::vector<std::string>& fails) {
  using Kind = ClickVerdict::Kind;
  ClickVerdict v = judgeClick(eng::Runtime::current(), ref);
  // "covered" accepts an ad and nothing else; "refused" also accepts a control that is not
  // interactable or that something else covers.
  bool wanted = k == "covered" ? v.kind == Kind::CoveredByAd
                               : v.kind == Kind::CoveredByAd || v.kind == Kind::NotInteractable ||
                                     v.kind == Kind::Covered;
  if (wanted) {
    // The expectation holds, so the reason goes on the step's line and not among the failures.
    noteOnStep(v.why);
  } else if (v.kind == Kind::Takes) {
    fails.push_back("a click on " + ref + " would be taken");
  } else {
    // "not by an ad" is added only when the control was found and active but blocked by something
    // else; for a missing or inactive one the reason alone is enough.
    fails.push_back(k == "covered" && v.kind != Kind::Unresolved && v.kind != Kind::Inactive
                        ? v.why + ", not by an ad"
                        : v.why);
  }
}

void checkAudio(const std::string& k, const json& refs, std::vector<std::string>& fails) {
  for (auto& r : refs) {
    bool playing = false;
    std::string err;
    // An object without an audio source fails "stopped" as well as "playing".
    if (!audioPlaying(r.get<std::string>(), playing, err))
      fails.push_back(err);
    else if (playing != (k == "playing"))
      fails.push_back(r.get<std::string>() + (playing ? " is playing" : " is stopped"));
  }
}

}  // namespace

// Stops at the first problem and describes it in `error`. `captured` holds the names a "$name" may
// refer to; validLiteral() would also take such a string, so validWantedValue() looks for captures
// before it tries literals.
bool validExpect(const json& e, std::string& error, const std::set<std::string>& captured) {
  static const char* keys[] = {"active",       "inactive", "text",    "pref",    "value",
                               "distance",     "log",      "nolog",   "scene",   "timeScale",
                               "masterVolume", "toast",    "playing", "stopped", "ads",
                               "ad",           "refused",  "covered", "quit"};
  if (!e.is_object()) return fail(error, "an expectation must be an object");
  for (auto& [k, v] : e.items()) {
    const std::string& name = k;  // a structured binding cannot be captured before C++20's clang 16
    if (std::none_of(std::begin(keys), std::end(keys),
                     [&](const char* key) { return name == key; }))
      return fail(error, "unknown expectation '" + k + "'");
    if (!validOne(k, v, captured, error)) return false;
  }
  return true;
}

// Expects JSON that validExpect() has accepted: get<>() throws on a value of the wrong type.
// Unlike validation it does not stop at the first failure, so a single run shows everything that
// differs.
bool checkExpect(const json& e, std::string& detail, const Captures& captures) {
  std::vector<std::string> fails;
  auto& rt = eng::Runtime::current();
  for (auto& [k, v] : e.items()) {
    if (k == "active" || k == "inactive") {
      checkActive(v, k == "active", fails);
    } else if (k == "text") {
      checkText(v, fails);
    } else if (k == "pref") {
      checkPref(v, fails);
    } else if (k == "value") {
      checkValue(v, captures, fails);
    } else if (k == "distance") {
      checkDistance(v, fails);
    } else if (k == "log" || k == "nolog") {
      checkLog(k, v, fails);
    } else if (k == "scene") {
      auto& sm = rt.scenes();
      // A string is compared with the active scene's name, an integer with its index; the failure
      // message gives both.
      bool ok = v.is_string() ? sm.activeName() == v.get<std::string>()
                              : sm.activeIndex() == v.get<long long>();
      if (!ok)
        fails.push_back("scene is \"" + sm.activeName() + "\" (" +
                        std::to_string(sm.activeIndex()) + ")");
    } else if (k == "timeScale") {
      // The tolerance absorbs rounding, since a decimal such as 0.1 has no exact binary form and
      // differs between float and double.
      if (std::abs(rt.time().timeScale - v.get<double>()) > 1e-3)
        fails.push_back("timeScale is " + std::to_string(rt.time().timeScale));
    } else if (k == "masterVolume") {
      if (std::abs(eng::Audio::masterVolume() - v.get<double>()) > 1e-3)
        fails.push_back("masterVolume is " + std::to_string(eng::Audio::masterVolume()));
    } else if (k == "toast") {
      checkToast(v, fails);
    } else if (k == "ad") {
      checkOnScreen(v, fails);
    } else if (k == "ads") {
      checkAds(v, fails);
    } else if (k == "playing" || k == "stopped") {
      checkAudio(k, v, fails);
    } else if (k == "refused" || k == "covered") {
      checkRefused(k, v.get<std::string>(), fails);
    } else if (k == "quit") {
      if (rt.scenes().quitRequested() != v.get<bool>())
        fails.push_back(v.get<bool>() ? "the game did not ask to quit" : "the game asked to quit");
    }
  }
  // Cleared first so that a passing check leaves no old text behind. Failures are joined with ";
  // ", and an empty list means that the expectation holds.
  detail.clear();
  for (size_t i = 0; i < fails.size(); ++i) detail += (i ? "; " : "") + fails[i];
  return fails.empty();
}

}  // namespace app
