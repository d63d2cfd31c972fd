/*
 * Plays a script's clicks, key presses and held controls into the runtime's input and steps the
 * host frame by frame so the game reacts to them. The validators check names and ranges
 * beforehand, because the methods that play a step read its values without checking them again. A
 * click is first judged by judgeClick, which finds the button and whatever lies over it, and is
 * pressed only when the verdict is Takes. Key presses and holds last a number of 60 Hz frames,
 * stop early once the game asks to quit, and put the previous acceleration back afterwards.
 */
#include "app/scenario/ScriptedInput.h"

#include <algorithm>
#include <cmath>

#include "adsdk/Sandbox.h"
#include "app/host/DeviceInput.h"
#include "app/host/GameHost.h"
#include "app/scenario/RefResolver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/Widgets.h"

namespace app {

using nlohmann::json;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// A tilt beyond this many g is no phone held in a hand.
constexpr double kMaxTilt = 8.0;

// The type is tested first, since get<double>() throws on a string or an object; such a value is
// simply out of range here. The limit itself is allowed.
bool within(const json& j, double limit) {
  return j.is_number() && std::abs(j.get<double>()) <= limit;
}

bool pair(const json& j) {
  return j.is_array() && j.size() == 2 && within(j[0], 1.0) && within(j[1], 1.0);
}

bool triple(const json& j) {
  return j.is_array() && j.size() == 3 &&
         std::all_of(j.begin(), j.end(), [](const json& v) { return within(v, kMaxTilt); });
}

struct KeyName {
  const char* name;
  Key key;
};
constexpr KeyName kKeyNames[] = {
    {"W", Key::W},         {"A", Key::A},           {"S", Key::S},       {"D", Key::D},
    {"Up", Key::Up},       {"Down", Key::Down},     {"Left", Key::Left}, {"Right", Key::Right},
    {"Space", Key::Space}, {"Escape", Key::Escape}, {"F11", Key::F11},   {"H", Key::H},
    {"Enter", Key::Enter},
};

// Matches the exact spelling, so "escape" finds nothing. The pointer leads into the constant table
// and stays valid for the whole run.
const Key* keyNamed(const std::string& name) {
  for (auto& k : kKeyNames)
    if (name == k.name) return &k.key;
  return nullptr;
}

bool insideBanner(glm::vec2 p, const adsdk::BannerInfo& b) {
  return p.x >= b.rect.x && p.y >= b.rect.y && p.x <= b.rect.x + b.rect.width &&
         p.y <= b.rect.y + b.rect.height;
}

}  // namespace

bool validKey(const std::string& name) { return keyNamed(name) != nullptr; }

// Stops at the first bad entry and names it in error. An empty object passes, and hold() then just
// lets the time go by.
bool validInput(const json& input, std::string& error) {
  for (auto& [k, v] : input.items()) {
    if (k == "joystick" || k == "axes" || k == "drag") {
      if (!pair(v)) {
        error = "input." + k + " must be [x, y], each from -1 to 1";
        return false;
      }
    } else if (k == "throttle" || k == "brake" || k == "steer") {
      if (!within(v, 1.0)) {
        error = "input." + k + " must be a number from -1 to 1";
        return false;
      }
    } else if (k == "tilt") {
      if (!triple(v)) {
        error = "input.tilt must be [x, y, z] in g, each from -8 to 8";
        return false;
      }
    } else {
      error = "unknown input '" + k + "'";
      return false;
    }
  }
  return true;
}

// The checks run from the control outwards: found, active, on a canvas, clear of ads,
// interactable, topmost. The first that fails decides the verdict, so a disabled button under an
// ad reports CoveredByAd. Failures before the active check, and a missing canvas, keep the default
// kind Unresolved.
ClickVerdict judgeClick(eng::Runtime& rt, const std::string& ref) {
  ClickVerdict v;
  auto r = resolveRef(ref);
  if (!r.error.empty()) {
    v.why = r.error;
    return v;
  }
  auto go = std::dynamic_pointer_cast<eng::GameObject>(ownerObject(r.object));
  v.button = go ? go->GetComponent<eng::Button>() : nullptr;
  if (!v.button) {
    v.why = ref + " is not a button";
    return v;
  }
  if (!go->activeInHierarchy() || !v.button->isActiveAndEnabled()) {
    v.kind = ClickVerdict::Kind::Inactive;
    v.why = ref + " is not active";
    return v;
  }
  std::shared_ptr<eng::Canvas> canvas;
  // Takes the nearest canvas, starting at the button's own object and going up through its
  // parents.
  for (auto* g = go.get(); g && !canvas; g = g->parent()) canvas = g->GetComponent<eng::Canvas>();
  auto rect = go->GetComponent<eng::RectTransform>();
  if (!canvas || !rect) {
    v.why = ref + " is not on a canvas";
    return v;
  }
  v.centre = canvas->scaler().toWindow(rect->rect().center());
  // Test ads lie above the game's UI and take the presses that land on them.
  auto& sandbox = adsdk::Sandbox::instance();
  // Set ahead of both ad checks, which share this kind; every path past them overwrites it.
  v.kind = ClickVerdict::Kind::CoveredByAd;
  if (auto shown = sandbox.fullScreen()) {
    v.why = ref + " is covered by the " + adsdk::toString(shown->kind) + " test ad " + shown->unit;
    return v;
  }
  for (auto& b : sandbox.visibleBanners())
    if (insideBanner(v.centre, b)) {
      v.why = ref + " is covered by the banner " + b.unit;
      return v;
    }
  if (!v.button->interactable) {
    v.kind = ClickVerdict::Kind::NotInteractable;
    v.why = ref + " is not interactable";
    return v;
  }
  // The raycast gets the canvases of the persistent scene as well as the active one, so a control
  // in either can turn out to cover the button.
  std::vector<eng::Scene*> scenes{&rt.scenes().persistentScene(), &rt.scenes().activeScene()};
  auto hit = eng::raycastUI(eng::canvasesInDrawOrder(scenes), v.centre);
  if (hit.handler.get() != v.button.get()) {
    v.kind = ClickVerdict::Kind::Covered;
    v.why = ref + " is covered by " + (hit.object ? "'" + hit.object->path() + "'" : "nothing");
    return v;
  }
  v.kind = ClickVerdict::Kind::Takes;
  return v;
}

// Takes two host frames, one pressed and one released. The verdict's shared pointer keeps the
// button alive even if its own click destroys it, so the count can still be read afterwards.
bool ScriptedInput::click(GameHost& host, const std::string& ref, std::string& detail) {
  ClickVerdict v = judgeClick(rt_, ref);
  if (v.kind != ClickVerdict::Kind::Takes) {
    detail = v.why;
    return false;
  }
  // Press and release at the button's centre, as a finger would.
  int before = v.button->clickCount();
  auto& in = rt_.input();
  in.setPointer(v.centre, true);
  host.frame(kFrame);
  in.setPointer(v.centre, false);
  host.frame(kFrame);
  // The verdict only foresees the click; the count proves that the button got it.
  if (v.button->clickCount() == before) {
    detail = ref + " did not take the click (no event system in the scene?)";
    return false;
  }
  return true;
}

// An unknown name returns without running a frame, so names should go through validKey first.
void ScriptedInput::key(GameHost& host, const std::string& name, double seconds) {
  const Key* k = keyNamed(name);
  if (!k) return;
  auto& in = rt_.input();
  auto& sandbox = adsdk::Sandbox::instance();
  const glm::vec3 tilt = in.acceleration();
  DeviceInput devices;
  // 0.5 s gives 30 held frames and the loop runs 31, the last for the release. 0 s still gives one
  // held frame, so press and release never share a frame.
  const long long frames = std::max(1LL, std::llround(seconds / kFrame));
  // The frames it is held, then one frame in which it is let go.
  for (long long f = 0; f <= frames && !rt_.scenes().quitRequested(); ++f) {
    PlatformEvents ev;
    auto& state = ev.keys[static_cast<size_t>(*k)];
    state.held = f < frames;
    state.pressed = f == 0;
    state.released = f == frames;
    // Only the first frame closes an ad, so a long Esc closes one at most. It happens before
    // apply, whose last argument then already sees the screen without that ad.
    if (state.pressed && *k == Key::Escape && sandbox.fullScreen()) sandbox.close();
    // The pointer stays where it is; this step is the keyboard's.
    ev.pointer.position = in.pointer().position;
    ev.pointer.button.held = in.pointer().held;
    devices.apply(ev, in, static_cast<float>(kFrame), true, !sandbox.fullScreen());
    host.frame(kFrame);
  }
  // Without an accelerometer the steering keys lean a virtual phone; it stands up again.
  in.setAcceleration(tilt);
}

// Expects input that validInput accepted: a wrong type would throw in get<float>(). Fewer than
// 1/120 s rounds to no frames, so the controls are set and cleared without the game seeing them.
bool ScriptedInput::hold(GameHost& host, const json& input, double seconds, std::string& detail) {
  (void)detail;
  auto& in = rt_.input();
  // An index below zero means the value is a plain number; otherwise it picks x (0) or y (1) from
  // the pair. Controls the step does not mention get no override.
  auto set = [&](const char* name, const char* key, int i) {
    if (!input.contains(key)) return;
    auto& v = input[key];
    in.setAxisOverride(name, i < 0 ? v.get<float>() : v[static_cast<size_t>(i)].get<float>());
  };
  set("Horizontal", "axes", 0);
  set("Vertical", "axes", 1);
  set(axis::kJoystickX, "joystick", 0);
  set(axis::kJoystickY, "joystick", 1);
  set(axis::kDragX, "drag", 0);
  set(axis::kDragY, "drag", 1);
  set(axis::kThrottle, "throttle", -1);
  set(axis::kBrake, "brake", -1);
  set(axis::kSteer, "steer", -1);
  const glm::vec3 tilt = in.acceleration();
  if (input.contains("tilt")) {
    auto& t = input["tilt"];
    in.setAcceleration({t[0].get<float>(), t[1].get<float>(), t[2].get<float>()});
  }
  // 2 s gives 120 frames. The loop below it clears all nine axes, including those this step never
  // set, so no override outlives the step.
  long long frames = std::llround(seconds / kFrame);
  for (long long f = 0; f < frames && !rt_.scenes().quitRequested(); ++f) host.frame(kFrame);
  for (auto* name : {"Horizontal", "Vertical", axis::kJoystickX, axis::kJoystickY, axis::kDragX,
                     axis::kDragY, axis::kThrottle, axis::kBrake, axis::kSteer})
    in.clearAxisOverride(name);
  in.setAcceleration(tilt);
  return true;
}

}  // namespace app
