#include "app/scenario/ScenarioRunner.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <ostream>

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

constexpr double kFrame = 1.0 / 60.0;

const char* actionOf(const json& step) {
  static const char* actions[] = {"wait", "waitUntil", "click", "call",  "input", "focus",  "move",
                                  "set",  "expect",    "ad",    "press", "drag",  "release"};
  for (auto* a : actions)
    if (step.contains(a)) return a;
  return nullptr;
}

bool isSeconds(const json& j) { return j.is_number() && j.get<double>() >= 0; }

bool inInt(const json& j) {
  if (j.is_number_unsigned()) return j.get<unsigned long long>() <= INT32_MAX;
  return j.is_number_integer() && j.get<long long>() >= INT32_MIN &&
         j.get<long long>() <= INT32_MAX;
}

std::string brief(const json& step) {
  std::string s = step.dump();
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
  std::optional<bool> reward;
  if (step.contains("reward")) reward = step["reward"].get<bool>();
  sandbox.closeFullScreen(reward);
  for (int f = 0; f < 5 && sandbox.fullScreen(); ++f) host.frame(kFrame);
  if (auto still = sandbox.fullScreen()) {
    detail = "the " + std::string(adsdk::toString(still->kind)) + " ad " + still->unit +
             " stayed on screen";
    return false;
  }
  return true;
}

}  // namespace

bool ScenarioRunner::validate(const json& script, std::string& error) {
  if (!script.is_object()) {
    error = "the scenario must be a JSON object";
    return false;
  }
  if (script.contains("prefs")) {
    if (!script["prefs"].is_object()) {
      error = "'prefs' must be an object";
      return false;
    }
    for (auto& [k, v] : script["prefs"].items())
      if (!(v.is_number_integer() && inInt(v)) && !v.is_string()) {
        error = "prefs." + k + " must be a 32-bit integer or a string";
        return false;
      }
  }
  if (script.contains("device")) {
    auto& d = script["device"];
    if (!d.is_object()) {
      error = "'device' must be an object";
      return false;
    }
    if (d.contains("memoryMB") && (!d["memoryMB"].is_number_integer() || d["memoryMB"] <= 0)) {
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
  size_t i = 0;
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
    if (act == "wait" && !isSeconds(step["wait"])) return fail("'wait' needs seconds");
    if (act == "waitUntil") {
      if (!validExpect(step["waitUntil"], why)) return fail(why);
      if (step.contains("timeout") && !isSeconds(step["timeout"]))
        return fail("'timeout' needs seconds");
    }
    if ((act == "click" || act == "call") && !step[act].is_string())
      return fail("'" + act + "' needs a reference string");
    if (act == "call" && step.contains("args") && !step["args"].is_array())
      return fail("'args' must be an array");
    if (act == "input") {
      if (!step["input"].is_object()) return fail("'input' must be an object");
      if (!step.contains("for") || !isSeconds(step["for"])) return fail("'input' needs 'for'");
      if (!validInput(step["input"], why)) return fail(why);
    }
    if (act == "focus" && !step["focus"].is_boolean()) return fail("'focus' must be true or false");
    if (act == "move" &&
        (!step["move"].is_string() || !step.contains("to") || !step["to"].is_string()))
      return fail("'move' needs a reference and 'to' a reference");
    if (act == "set" && !step["set"].is_object()) return fail("'set' must be an object");
    if (act == "expect" && !validExpect(step["expect"], why)) return fail(why);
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

int ScenarioRunner::runFile(const std::string& path, const Options& options) {
  std::ifstream in(path);
  if (!in) {
    out_ << "scenario error: cannot read " << path << "\n";
    return 2;
  }
  json script;
  try {
    script = json::parse(in);
  } catch (const json::parse_error& e) {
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
  TempDir temp;
  std::string prefsPath = options.prefsPath ? *options.prefsPath : temp.path() + "/prefs.sqlite";
  Options opts = options;
  if (script.contains("device")) {
    auto& d = script["device"];
    if (d.contains("memoryMB") && d["memoryMB"].is_number_integer())
      opts.memoryMB = d["memoryMB"].get<int>();
    if (d.contains("mobile") && d["mobile"].is_boolean()) opts.mobile = d["mobile"].get<bool>();
  }
  eng::Log::clear();
  eng::Toast::clear();
  GameHost host(opts, prefsPath);
  if (script.contains("prefs"))
    for (auto& [k, v] : script["prefs"].items()) {
      if (v.is_string())
        host.prefs().setString(k, v.get<std::string>());
      else
        host.prefs().setInt(k, static_cast<int>(v.get<long long>()));
    }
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
  auto runSeconds = [&](double s) {
    long long frames = std::llround(s / kFrame);
    for (long long f = 0; f < frames && !rt.scenes().quitRequested(); ++f) host.frame(kFrame);
  };

  int passed = 0, failed = 0;
  size_t index = 0;
  for (auto& step : script["steps"]) {
    std::string act = actionOf(step);
    std::string detail;
    bool ok = true;
    if (act == "wait") {
      runSeconds(step["wait"].get<double>());
    } else if (act == "waitUntil") {
      double timeout = step.value("timeout", 30.0);
      long long frames = std::llround(timeout / kFrame);
      ok = checkExpect(step["waitUntil"], detail);
      for (long long f = 0; !ok && f < frames && !rt.scenes().quitRequested(); ++f) {
        host.frame(kFrame);
        ok = checkExpect(step["waitUntil"], detail);
      }
      if (!ok) detail = "timed out after " + std::to_string(timeout) + " s: " + detail;
    } else if (act == "click") {
      ok = !pointers.held(eng::Input::kPrimary);
      if (!ok) detail = "pointer 0, the one clicks use, is held down by a press step";
      if (ok) ok = input.click(host, step["click"].get<std::string>(), detail);
    } else if (PointerSteps::isPointerStep(act)) {
      ok = pointers.run(host, act, step, detail);
    } else if (act == "call") {
      auto r = resolveRef(step["call"].get<std::string>(), true);
      if (!r.op) {
        ok = false;
        detail = r.error;
      } else {
        eng::Value arg;
        if (step.contains("args") && !step["args"].empty()) arg = jsonToValue(step["args"][0]);
        r.op(arg);
      }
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
      auto a = std::dynamic_pointer_cast<eng::GameObject>(ownerObject(what.object));
      auto b = std::dynamic_pointer_cast<eng::GameObject>(ownerObject(to.object));
      if (!a || !b) {
        ok = false;
        detail = !a ? "move: " + (what.error.empty() ? "not an object" : what.error)
                    : "to: " + (to.error.empty() ? "not an object" : to.error);
      } else {
        a->transform().setPosition(b->transform().position());
        a->transform().setRotation(b->transform().rotation());
      }
    } else if (act == "set") {
      for (auto& [ref, v] : step["set"].items()) {
        auto r = resolveRef(ref);
        if (!r.error.empty() || !r.set) {
          ok = false;
          detail += (detail.empty() ? "" : "; ") + ref + ": " +
                    (r.error.empty() ? "cannot be set" : r.error);
          continue;
        }
        r.set(jsonToValue(v));
      }
    } else if (act == "expect") {
      ok = checkExpect(step["expect"], detail);
    } else if (act == "ad") {
      ok = closeAd(host, step, detail);
    }
    out_ << "step " << index << " " << act << ": " << (ok ? "ok" : "FAIL: " + detail) << "\n";
    (ok ? passed : failed)++;
    ++index;
  }
  // A picture of where the script left the game, for a person to look at.
  if (options.screenshot)
    takeScreenshot(rt, *options.screenshot, glm::ivec2(options.width, options.height));
  out_ << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace app
