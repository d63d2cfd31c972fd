/*
 * Plays a JSON scenario against a fresh game and prints a line for each step and a final tally. A
 * script is read, checked as a whole and only then played, so a malformed step is reported before
 * the game starts. Playing sets up preferences and ads, starts the scene and takes the steps in
 * order; time passes only when a step runs frames of fixed length. Steps share the captured
 * values, the held pointers and the resolver's list of remarks. A failed step is counted and the
 * next one still runs, and the exit code tells a failed run from an unusable script.
 */
#include "app/scenario/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <set>

#include "adsdk/Sandbox.h"
#include "app/host/GameHost.h"
#include "app/host/Screenshot.h"
#include "app/scenario/Expect.h"
#include "app/scenario/PointerSteps.h"
#include "app/scenario/RefResolver.h"
#include "app/scenario/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Toast.h"

namespace app {

using nlohmann::json;

namespace {

// Game time moves by this fixed amount per frame, whatever the real time, so the same script runs
// the same number of frames on a slow machine as on a fast one.
constexpr double kFrame = 1.0 / 60.0;

// The order of this list decides when a step holds two action names: {"click": "#Ok", "wait": 1}
// is a wait, and the click is ignored. validate and play both ask here, so they agree on which
// action it is.
const char* actionOf(const json& step) {
  static const char* actions[] = {"wait",    "waitUntil", "click",  "call",   "input", "focus",
                                  "move",    "set",       "expect", "ad",     "key",   "prefs",
                                  "capture", "press",     "drag",   "release"};
  for (auto* a : actions)
    if (step.contains(a)) return a;
  return nullptr;
}

// Waits, timeouts and holds longer than one game day are a typo, not a test.
constexpr double kMaxSeconds = 24 * 60 * 60;

// The type test comes first because get<double> throws on anything that is not a number.
bool isSeconds(const json& j) {
  return j.is_number() && j.get<double>() >= 0 && j.get<double>() <= kMaxSeconds;
}
const std::string kSeconds = "seconds (0 to 86400, one game day)";

bool inInt(const json& j) {
  // Unsigned numbers are compared before the signed test, which accepts them too:
  // 18446744073709551615 read as a long long would become -1 and pass as a small number.
  if (j.is_number_unsigned()) return j.get<unsigned long long>() <= INT32_MAX;
  return j.is_number_integer() && j.get<long long>() >= INT32_MIN &&
         j.get<long long>() <= INT32_MAX;
}

// Integers and strings, as the preferences store holds them.
bool validPrefs(const json& prefs, const std::string& what, std::string& error) {
  if (!prefs.is_object()) {
    error = "'" + what + "' must be an object";
    return false;
  }
  for (auto& [k, v] : prefs.items())
    if (!(v.is_number_integer() && inInt(v)) && !v.is_string()) {
      error = what + "." + k + " must be a 32-bit integer or a string";
      return false;
    }
  return true;
}

// Expects values that validPrefs has accepted. The narrowing to int loses nothing only because
// inInt has already bounded the number.
void writePrefs(eng::Prefs& prefs, const json& values) {
  for (auto& [k, v] : values.items()) {
    if (v.is_string())
      prefs.setString(k, v.get<std::string>());
    else
      prefs.setInt(k, static_cast<int>(v.get<long long>()));
  }
}

// What a field can be set to, or an operation given: a float-sized number, a boolean, a
// string or [x, y, z].
bool validArgument(const json& v) {
  // JSON numbers arrive as doubles, and 1e39 is a fine double but beyond the largest float, about
  // 3.4e38, so it is refused here and not turned into infinity later.
  constexpr double kMax = std::numeric_limits<float>::max();
  auto number = [&](const json& n) { return n.is_number() && std::abs(n.get<double>()) <= kMax; };
  return v.is_null() || v.is_boolean() || v.is_string() || number(v) ||
         (v.is_array() && v.size() == 3 && std::all_of(v.begin(), v.end(), number));
}

bool validSet(const json& set, std::string& error) {
  if (!set.is_object()) {
    error = "'set' must be an object";
    return false;
  }
  for (auto& [ref, v] : set.items()) {
    if (!validRef(ref, error)) return false;
    if (!validArgument(v)) {
      error = "set " + ref + ": a number, boolean, string or [x, y, z]";
      return false;
    }
  }
  return true;
}

bool validKeyStep(const json& step, std::string& error) {
  if (!step["key"].is_string() || !validKey(step["key"].get<std::string>())) {
    error = "'key' is one of W, A, S, D, Up, Down, Left, Right, Space, Escape, F11, H, Enter";
    return false;
  }
  if (step.contains("for") && !isSeconds(step["for"])) {
    error = "'for' needs " + kSeconds;
    return false;
  }
  return true;
}

// {"name": REF, ...}: each name is captured from here on.
bool validCapture(const json& capture, std::set<std::string>& captured, std::string& error) {
  if (!capture.is_object() || capture.empty()) {
    error = "'capture' must be an object of names and references";
    return false;
  }
  for (auto& [name, ref] : capture.items()) {
    if (name.empty() || name[0] == '$') {
      error = "capture names are written without '$'";
      return false;
    }
    if (!ref.is_string()) {
      error = "capture " + name + " needs a reference";
      return false;
    }
    if (!validRef(ref.get<std::string>(), error)) return false;
    // Names are added in step order, and validExpect is handed the set as it stands, so it knows
    // only the names captured by steps before it.
    captured.insert(name);
  }
  return true;
}

// Tries each name even after one has failed, and joins the reasons with "; " so that a single run
// shows them all.
bool capture(const json& what, Captures& captures, std::string& detail) {
  bool ok = true;
  for (auto& [name, ref] : what.items()) {
    auto r = resolveRef(ref.get<std::string>());
    std::string why = !r.error.empty() ? r.error
                      : !r.isValue     ? ref.get<std::string>() + " is an object, not a value"
                                       : "";
    if (why.empty()) {
      captures[name] = r.value;
      noteOnStep(name + " = " + valueText(r.value));
    } else {
      // Drops a value left from an earlier capture of this name, so a later check can't compare
      // against the old one as if this step had worked.
      captures.erase(name);
      detail += (detail.empty() ? "" : "; ") + why;
      ok = false;
    }
  }
  return ok;
}

// Every element of `args` goes to the operation; it must take as many.
bool call(const json& step, std::string& detail) {
  auto r = resolveRef(step["call"].get<std::string>(), true);
  if (!r.op) {
    detail = r.error;
    return false;
  }
  std::vector<eng::Value> args;
  if (step.contains("args"))
    for (auto& a : step["args"]) args.push_back(jsonToValue(a));
  // The count is checked before the call, since the operation itself is handed whatever the list
  // holds. An operation without parameters has arity 0 and is called with no 'args' or an empty
  // list.
  if (args.size() != r.arity) {
    detail = step["call"].get<std::string>() + " takes " + std::to_string(r.arity) +
             (r.arity == 1 ? " argument, " : " arguments, ") + "'args' has " +
             std::to_string(args.size());
    return false;
  }
  r.op(args);
  return true;
}

// Empties the list as it reads it, so it may be called only once per step. Two remarks come out as
// " (first; second)", none as an empty string.
std::string notesText() {
  std::string s;
  for (auto& n : takeStepNotes()) s += (s.empty() ? " (" : "; ") + n;
  return s.empty() ? s : s + ")";
}

std::string brief(const json& step) {
  std::string s = step.dump();
  // Text of up to 90 characters stays whole; longer text is cut to 87 plus three dots, which is 90
  // again.
  return s.size() > 90 ? s.substr(0, 87) + "..." : s;
}

// The player closes the full-screen ad on screen with its close button; the reward follows
// the settings unless the step says otherwise. The close lands in the next frames, as a
// press would.
bool closeAd(GameHost& host, const json& step, std::string& detail) {
  auto& sandbox = adsdk::Sandbox::instance();
  if (!sandbox.fullScreen()) {
    detail = "no full-screen ad is on screen";
    return false;
  }
  // Left empty when the step gives no 'reward', which is different from false: empty lets the
  // sandbox's settings decide.
  std::optional<bool> reward;
  if (step.contains("reward")) reward = step["reward"].get<bool>();
  sandbox.closeFullScreen(reward);
  // Stops as soon as the ad is gone, so between none and five frames run. An ad still up after the
  // fifth fails the step.
  for (int f = 0; f < 5 && sandbox.fullScreen(); ++f) host.frame(kFrame);
  if (auto still = sandbox.fullScreen()) {
    detail = "the " + std::string(adsdk::toString(still->kind)) + " ad " + still->unit +
             " stayed on screen";
    return false;
  }
  return true;
}

}  // namespace

// Checks the form of the script without starting a game or resolving a reference, and stops at the
// first mistake. Each check tests a value's type before reading it, because reading the wrong type
// throws. play relies on these checks and reads most fields without testing them again.
bool ScenarioRunner::validate(const json& script, std::string& error) {
  if (!script.is_object()) {
    error = "the scenario must be a JSON object";
    return false;
  }
  if (script.contains("prefs") && !validPrefs(script["prefs"], "prefs", error)) return false;
  if (script.contains("device")) {
    auto& d = script["device"];
    if (!d.is_object()) {
      error = "'device' must be an object";
      return false;
    }
    // inInt also turns away fractions such as 512.5. The range matters because play reads this as
    // an int.
    if (d.contains("memoryMB") && (!inInt(d["memoryMB"]) || d["memoryMB"] <= 0)) {
      error = "device.memoryMB must be a positive whole number";
      return false;
    }
    if (d.contains("mobile") && !d["mobile"].is_boolean()) {
      error = "device.mobile must be true or false";
      return false;
    }
  }
  if (script.contains("ads") && !script["ads"].is_object()) {
    error = "'ads' must be an object (the ad sandbox's settings)";
    return false;
  }
  if (script.contains("scene") && !script["scene"].is_string() &&
      !(script["scene"].is_number_integer() && inInt(script["scene"]) && script["scene"] >= 0)) {
    error = "'scene' must be a name or a build index";
    return false;
  }
  if (!script.contains("steps") || !script["steps"].is_array()) {
    error = "'steps' must be an array";
    return false;
  }
  // Counts from 0, as play does, so the number in an error matches the one in the step lines.
  size_t i = 0;
  std::set<std::string> captured;
  for (auto& step : script["steps"]) {
    auto fail = [&](const std::string& what) {
      error = "step " + std::to_string(i) + ": " + what;
      return false;
    };
    if (!step.is_object()) return fail("a step must be an object");
    const char* a = actionOf(step);
    if (!a) return fail("no known action in " + brief(step));
    std::string act = a;
    std::string why;
    if (act == "wait" && !isSeconds(step["wait"])) return fail("'wait' needs " + kSeconds);
    if (act == "waitUntil") {
      if (!validExpect(step["waitUntil"], why, captured)) return fail(why);
      if (step.contains("timeout") && !isSeconds(step["timeout"]))
        return fail("'timeout' needs " + kSeconds);
    }
    if ((act == "click" || act == "call") && !step[act].is_string())
      return fail("'" + act + "' needs a reference string");
    // Runs only after the string test above has passed, otherwise get<std::string> would throw.
    if ((act == "click" || act == "call") && !validRef(step[act].get<std::string>(), why))
      return fail(why);
    if (act == "call" && step.contains("args") &&
        (!step["args"].is_array() ||
         !std::all_of(step["args"].begin(), step["args"].end(), validArgument)))
      return fail("'args' must be an array of numbers, booleans, strings or [x, y, z]");
    if (act == "input") {
      if (!step["input"].is_object()) return fail("'input' must be an object");
      if (!step.contains("for") || !isSeconds(step["for"]))
        return fail("'input' needs 'for', " + kSeconds);
      if (!validInput(step["input"], why)) return fail(why);
    }
    if (act == "focus" && !step["focus"].is_boolean()) return fail("'focus' must be true or false");
    if (act == "move" &&
        (!step["move"].is_string() || !step.contains("to") || !step["to"].is_string()))
      return fail("'move' needs a reference and 'to' a reference");
    if (act == "move" && (!validRef(step["move"].get<std::string>(), why) ||
                          !validRef(step["to"].get<std::string>(), why)))
      return fail(why);
    if (act == "set" && !validSet(step["set"], why)) return fail(why);
    if (act == "expect" && !validExpect(step["expect"], why, captured)) return fail(why);
    if (act == "key" && !validKeyStep(step, why)) return fail(why);
    if (act == "prefs" && !validPrefs(step["prefs"], "prefs", why)) return fail(why);
    if (act == "capture" && !validCapture(step["capture"], captured, why)) return fail(why);
    if (PointerSteps::isPointerStep(act) && !PointerSteps::validate(act, step, why))
      return fail(why);
    if (act == "ad") {
      if (step["ad"] != "close") return fail("'ad' knows only \"close\"");
      if (step.contains("reward") && !step["reward"].is_boolean())
        return fail("'reward' must be true or false");
    }
    ++i;
  }
  return true;
}

// Returns 2 when the file can't be read or parsed, the same code run gives for a malformed script;
// otherwise the result of run.
int ScenarioRunner::runFile(const std::string& path, const Options& options) {
  std::error_code ec;
  std::ifstream in;
  // Some platforms let a stream open a directory and fail only on reading, so the file type is
  // tested first. The error_code form reports a missing path without throwing.
  if (std::filesystem::is_regular_file(path, ec)) in.open(path);
  if (!in.is_open()) {
    out_ << "scenario error: cannot read " << path
         << (std::filesystem::is_directory(path, ec) ? " (a directory)" : "") << "\n";
    return 2;
  }
  json script;
  try {
    script = json::parse(in);
  } catch (const json::exception& e) {
    // Bad syntax, or a number no double holds (1e400).
    out_ << "scenario error: " << path << " is not valid JSON: " << e.what() << "\n";
    return 2;
  }
  return run(script, options, path);
}

int ScenarioRunner::run(const json& script, const Options& options, const std::string& source) {
  std::string error;
  if (!validate(script, error)) {
    out_ << "scenario error: " << error << "\n";
    return 2;
  }
  try {
    return play(script, options, source);
  } catch (const json::exception& e) {
    // The checks above let through nothing that reaches here; should one slip past, it is
    // still a malformed script, never a crash.
    out_ << "scenario error: " << e.what() << "\n";
    return 2;
  }
}

int ScenarioRunner::play(const json& script, const Options& options, const std::string& source) {
  // Declared before host, and so destroyed after it: the game's preferences may live in this
  // directory for as long as the host exists.
  TempDir temp;
  std::string prefsPath = options.prefsPath ? *options.prefsPath : temp.path() + "/prefs.sqlite";
  // A copy, so that the script's "device" can override the caller's options for this run alone.
  Options opts = options;
  if (script.contains("device")) {
    auto& d = script["device"];
    if (d.contains("memoryMB") && d["memoryMB"].is_number_integer())
      opts.memoryMB = d["memoryMB"].get<int>();
    if (d.contains("mobile") && d["mobile"].is_boolean()) opts.mobile = d["mobile"].get<bool>();
  }
  // The log and the toasts are shared by the whole process. Clearing them before the host exists
  // keeps an earlier run's messages out of this one while leaving those of the new start in place.
  eng::Log::clear();
  eng::Toast::clear();
  GameHost host(opts, prefsPath);
  // Preferences and ads are set before host.start, so the scene's first code already sees what the
  // script asked for.
  if (script.contains("prefs")) writePrefs(host.prefs(), script["prefs"]);
  // Every scenario gets the ad side as the game has it; what the network does comes from
  // the script's "ads". A script without one plays on a phone that is offline: every
  // request fails, so no ad covers what the script clicks.
  static const json offline = {{"default", {{"fill", false}, {"error", "Network error."}}}};
  host.configureAds(script.contains("ads") ? script["ads"] : offline, source);
  std::string scene = "0";
  if (script.contains("scene"))
    scene = script["scene"].is_string() ? script["scene"].get<std::string>()
                                        : std::to_string(script["scene"].get<int>());
  if (!host.start(scene)) {
    out_ << "scenario error: scene " << scene << " is not in the build list\n";
    return 2;
  }
  auto& rt = host.runtime();
  ScriptedInput input(rt);
  PointerSteps pointers(rt);
  // A finger meets the screen as the scene's first frame drew it, after its Start hooks
  // (a level may open on a panel): a script that touches it before any frame ran gets that
  // frame first.
  auto firstFrame = [&] {
    if (rt.time().frameCount == 0) host.frame(kFrame);
  };
  auto runSeconds = [&](double s) {
    // Rounds to whole frames: 0.5 s is 30 frames, 0.01 s is one, and 0.005 s is none. A game that
    // asks to quit ends the wait early without failing the step.
    long long frames = std::llround(s / kFrame);
    for (long long f = 0; f < frames && !rt.scenes().quitRequested(); ++f) host.frame(kFrame);
  };

  int passed = 0, failed = 0;
  size_t index = 0;
  Captures captures;
  // Throws away remarks left from before the first step, which would otherwise be printed on its
  // line.
  takeStepNotes();
  for (auto& step : script["steps"]) {
    std::string act = actionOf(step);
    std::string detail;
    bool ok = true;
    if (act == "wait") {
      runSeconds(step["wait"].get<double>());
    } else if (act == "waitUntil") {
      double timeout = step.value("timeout", 30.0);
      long long frames = std::llround(timeout / kFrame);
      // Checked once before any frame, so a condition that already holds costs no game time and a
      // timeout of 0 is a single check. The default of 30 s allows 1800 more frames, with a check
      // after each.
      ok = checkExpect(step["waitUntil"], detail, captures);
      for (long long f = 0; !ok && f < frames && !rt.scenes().quitRequested(); ++f) {
        host.frame(kFrame);
        ok = checkExpect(step["waitUntil"], detail, captures);
      }
      if (!ok) detail = "timed out after " + std::to_string(timeout) + " s: " + detail;
    } else if (act == "click") {
      // A click needs pointer 0 for itself. While a press step holds that pointer the click is
      // refused, and the script has to release it first.
      ok = !pointers.held(eng::Input::kPrimary);
      if (!ok) detail = "pointer 0, the one clicks use, is held down by a press step";
      if (ok) {
        firstFrame();
        ok = input.click(host, step["click"].get<std::string>(), detail);
      }
    } else if (PointerSteps::isPointerStep(act)) {
      firstFrame();
      ok = pointers.run(host, act, step, detail);
    } else if (act == "call") {
      ok = call(step, detail);
    } else if (act == "input") {
      ok = input.hold(host, step["input"], step["for"].get<double>(), detail);
    } else if (act == "focus") {
      // As on a phone: focus goes before the pause, and the resume before the focus.
      if (step["focus"].get<bool>()) {
        rt.applicationPause(false);
        rt.applicationFocus(true);
      } else {
        rt.applicationFocus(false);
        rt.applicationPause(true);
      }
    } else if (act == "move") {
      auto what = resolveRef(step["move"].get<std::string>());
      auto to = resolveRef(step["to"].get<std::string>());
      // Either reference may end at a component; ownerObject turns it into the game object it sits
      // on. A failed reference gives null here, and its own error is then preferred to the general
      // message.
      auto a = std::dynamic_pointer_cast<eng::GameObject>(ownerObject(what.object));
      auto b = std::dynamic_pointer_cast<eng::GameObject>(ownerObject(to.object));
      if (!a || !b) {
        ok = false;
        detail = !a ? (what.error.empty() ? "move: not an object" : what.error)
                    : (to.error.empty() ? "to: not an object" : to.error);
      } else {
        // Only position and rotation are copied. The object keeps its parent and scale, and no
        // frame runs, so the game reacts when a later step runs one.
        a->transform().setPosition(b->transform().position());
        a->transform().setRotation(b->transform().rotation());
      }
    } else if (act == "set") {
      for (auto& [ref, v] : step["set"].items()) {
        auto r = resolveRef(ref);
        // Objects, read-only members and single axes resolve without an error but have no setter.
        // The other entries of the step are still tried, and those already set stay set.
        if (!r.error.empty() || !r.set) {
          ok = false;
          detail +=
              (detail.empty() ? "" : "; ") + (r.error.empty() ? ref + " cannot be set" : r.error);
          continue;
        }
        r.set(jsonToValue(v));
      }
    } else if (act == "expect") {
      ok = checkExpect(step["expect"], detail, captures);
    } else if (act == "ad") {
      ok = closeAd(host, step, detail);
    } else if (act == "key") {
      // Without 'for' the key is given a hold of 0 seconds. Nothing is reported back, so a key
      // step counts as passed.
      input.key(host, step["key"].get<std::string>(), step.value("for", 0.0));
    } else if (act == "prefs") {
      // As another screen would write them: the game reads them when it next looks.
      writePrefs(host.prefs(), step["prefs"]);
    } else if (act == "capture") {
      ok = capture(step["capture"], captures, detail);
    }
    out_ << "step " << index << " " << act << ": " << (ok ? "ok" : "FAIL: " + detail) << notesText()
         << "\n";
    (ok ? passed : failed)++;
    ++index;
  }
  // A picture of where the script left the game, for a person to look at. A run that was
  // asked for one and could not make it does not pass.
  int shot = 0;
  if (options.screenshot) {
    shot = takeScreenshot(rt, *options.screenshot, glm::ivec2(options.width, options.height));
    if (shot != 0) out_ << "screenshot " << *options.screenshot << ": not written\n";
  }
  // The tally counts steps only; a screenshot that could not be written shows up in the line above
  // and in the exit code.
  out_ << passed << " passed, " << failed << " failed\n";
  // Failed steps come first: any of them gives 1, even if the screenshot failed too. With none,
  // the screenshot's code is returned, which is 0 when it was written or not asked for.
  return failed != 0 ? 1 : shot;
}

}  // namespace app
