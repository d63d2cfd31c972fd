#include "app/scenario/ScriptedInput.h"

#include <cmath>

#include "adsdk/Sandbox.h"
#include "app/host/GameHost.h"
#include "app/scenario/RefResolver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/Widgets.h"

namespace app {

using nlohmann::json;

namespace {
bool pair(const json& j) {
  return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}
}  // namespace

bool validInput(const json& input, std::string& error) {
  for (auto& [k, v] : input.items()) {
    if (k == "joystick" || k == "axes" || k == "drag") {
      if (!pair(v)) {
        error = "input." + k + " must be [x, y]";
        return false;
      }
    } else if (k == "throttle" || k == "brake" || k == "steer") {
      if (!v.is_number()) {
        error = "input." + k + " must be a number";
        return false;
      }
    } else {
      error = "unknown input '" + k + "'";
      return false;
    }
  }
  return true;
}

bool ScriptedInput::click(GameHost& host, const std::string& ref, std::string& detail) {
  auto r = resolveRef(ref);
  if (!r.error.empty()) {
    detail = r.error;
    return false;
  }
  auto go = std::dynamic_pointer_cast<eng::GameObject>(ownerObject(r.object));
  auto button = go ? go->GetComponent<eng::Button>() : nullptr;
  if (!button) {
    detail = ref + " is not a button";
    return false;
  }
  if (!go->activeInHierarchy() || !button->isActiveAndEnabled()) {
    detail = ref + " is not active";
    return false;
  }
  if (!button->interactable) {
    detail = ref + " is not interactable";
    return false;
  }
  // Press and release at the button's centre, as a finger would; whatever is drawn on top
  // there takes the press.
  std::shared_ptr<eng::Canvas> canvas;
  for (auto* g = go.get(); g && !canvas; g = g->parent()) canvas = g->GetComponent<eng::Canvas>();
  auto rt = go->GetComponent<eng::RectTransform>();
  if (!canvas || !rt) {
    detail = ref + " is not on a canvas";
    return false;
  }
  glm::vec2 centre = canvas->scaler().toWindow(rt->rect().center());
  // Test ads lie above the game's UI and take the presses that land on them.
  auto& sandbox = adsdk::Sandbox::instance();
  if (auto shown = sandbox.fullScreen()) {
    detail = ref + " is covered by the " + adsdk::toString(shown->kind) + " test ad " + shown->unit;
    return false;
  }
  for (auto& b : sandbox.visibleBanners())
    if (centre.x >= b.rect.x && centre.y >= b.rect.y && centre.x <= b.rect.x + b.rect.width &&
        centre.y <= b.rect.y + b.rect.height) {
      detail = ref + " is covered by the banner " + b.unit;
      return false;
    }
  std::vector<eng::Scene*> scenes{&rt_.scenes().persistentScene(), &rt_.scenes().activeScene()};
  auto hit = eng::raycastUI(eng::canvasesInDrawOrder(scenes), centre);
  if (hit.handler.get() != button.get()) {
    detail = ref + " is covered by " + (hit.object ? "'" + hit.object->path() + "'" : "nothing");
    return false;
  }
  int before = button->clickCount();
  auto& in = rt_.input();
  in.setPointer(centre, true);
  host.frame(1.0 / 60.0);
  in.setPointer(centre, false);
  host.frame(1.0 / 60.0);
  if (button->clickCount() == before) {
    detail = ref + " did not take the click (no event system in the scene?)";
    return false;
  }
  return true;
}

bool ScriptedInput::hold(GameHost& host, const json& input, double seconds, std::string& detail) {
  (void)detail;
  auto& in = rt_.input();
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
  long long frames = std::llround(seconds * 60.0);
  for (long long f = 0; f < frames && !rt_.scenes().quitRequested(); ++f) host.frame(1.0 / 60.0);
  for (auto* name : {"Horizontal", "Vertical", axis::kJoystickX, axis::kJoystickY, axis::kDragX,
                     axis::kDragY, axis::kThrottle, axis::kBrake, axis::kSteer})
    in.clearAxisOverride(name);
  return true;
}

}  // namespace app
