/*
 * Plays scripted press, drag and release steps on the running game by setting pointer states on
 * the runtime's input and advancing the host by fixed frames. `validate` checks the JSON shape of
 * a step; `run` then reads the fields without checking them again, so it needs a step that
 * `validate` accepted. `down_` links the steps: a press stores the pointer's window position, a
 * drag moves it and a release removes it. A step that fails returns false with the reason in
 * `detail`, before it has changed any input or run a frame.
 */
#include "app/scenario/PointerSteps.h"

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

// `drag` divides its duration by this same step, so the frames it runs add up to the time asked
// for.
constexpr double kFrame = 1.0 / 60.0;

// The type test comes first because `get` throws on a value that is not a number.
bool isPointerId(const json& j) {
  return j.is_number_integer() && j.get<long long>() >= 0 &&
         j.get<long long>() <= PointerSteps::kMaxPointer;
}

bool isPair(const json& j) {
  return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

std::vector<eng::Scene*> uiScenes(eng::Runtime& rt) {
  return {&rt.scenes().persistentScene(), &rt.scenes().activeScene()};
}

// A test ad over the point takes the press, as on a phone.
bool coveredByAd(glm::vec2 p, const std::string& what, std::string& detail) {
  // A full-screen ad blocks every point, so `p` matters only for the banners below.
  auto& sandbox = adsdk::Sandbox::instance();
  if (auto shown = sandbox.fullScreen()) {
    detail =
        what + " is covered by the " + adsdk::toString(shown->kind) + " test ad " + shown->unit;
    return true;
  }
  // Edges count as covered: a banner with x 0 and width 320 still takes a press at x = 320.
  for (auto& b : sandbox.visibleBanners())
    if (p.x >= b.rect.x && p.y >= b.rect.y && p.x <= b.rect.x + b.rect.width &&
        p.y <= b.rect.y + b.rect.height) {
      detail = what + " is covered by the banner " + b.unit;
      return true;
    }
  return false;
}

// The window point at the centre of the control REF names, when a finger could press it
// there: it is active, interactable and the topmost control at that point.
bool controlCentre(eng::Runtime& rt, const std::string& ref, glm::vec2& at, std::string& detail) {
  auto r = resolveRef(ref);
  if (!r.error.empty()) {
    detail = r.error;
    return false;
  }
  auto go = std::dynamic_pointer_cast<eng::GameObject>(ownerObject(r.object));
  if (!go) {
    detail = ref + " is not an object";
    return false;
  }
  // There is no break, so with several pointer handlers on the object the last enabled or disabled
  // one is kept.
  std::shared_ptr<eng::Behaviour> control;
  for (auto& c : go->components())
    if (auto b = std::dynamic_pointer_cast<eng::Behaviour>(c);
        b && dynamic_cast<eng::PointerHandler*>(b.get()))
      control = b;
  if (!control) {
    detail = ref + " is not a control";
    return false;
  }
  if (!go->activeInHierarchy() || !control->isActiveAndEnabled()) {
    detail = ref + " is not active";
    return false;
  }
  // Only buttons and sliders are tested for `interactable`; for other handlers both casts give
  // null and the test passes.
  auto button = std::dynamic_pointer_cast<eng::Button>(control);
  auto slider = std::dynamic_pointer_cast<eng::Slider>(control);
  if ((button && !button->interactable) || (slider && !slider->interactable)) {
    detail = ref + " is not interactable";
    return false;
  }
  // The walk starts at the object itself and stops at the nearest canvas up the parent chain.
  std::shared_ptr<eng::Canvas> canvas;
  for (auto* g = go.get(); g && !canvas; g = g->parent()) canvas = g->GetComponent<eng::Canvas>();
  auto rect = go->GetComponent<eng::RectTransform>();
  if (!canvas || !rect) {
    detail = ref + " is not on a canvas";
    return false;
  }
  at = canvas->scaler().toWindow(rect->rect().center());
  if (coveredByAd(at, ref, detail)) return false;
  // The raycast has to return this very control as handler; `hit.object` can be null, hence the
  // "nothing" text.
  auto hit = eng::raycastUI(eng::canvasesInDrawOrder(uiScenes(rt)), at);
  if (hit.handler != control) {
    detail = ref + " is covered by " + (hit.object ? "'" + hit.object->path() + "'" : "nothing");
    return false;
  }
  return true;
}

// Canvas points are in the units of the topmost canvas (every canvas of the game has the
// same reference resolution, so any of them maps the same); without one, window pixels.
glm::vec2 canvasToWindow(eng::Runtime& rt, glm::vec2 p) {
  auto canvases = eng::canvasesInDrawOrder(uiScenes(rt));
  return canvases.empty() ? p : canvases.back()->scaler().toWindow(p);
}

// Inverse of `canvasToWindow`, through the same topmost canvas, so `drag` can convert there and
// back.
glm::vec2 windowToCanvas(eng::Runtime& rt, glm::vec2 w) {
  auto canvases = eng::canvasesInDrawOrder(uiScenes(rt));
  return canvases.empty() ? w : canvases.back()->scaler().toCanvas(w);
}

}  // namespace

// `step` must already hold the key named by `action`, since a const `operator[]` must not be given
// a missing key.
bool PointerSteps::validate(const std::string& action, const json& step, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = what;
    return false;
  };
  if (action == "release") {
    if (!isPointerId(step["release"]))
      return fail("'release' needs a pointer number 0 to " + std::to_string(kMaxPointer));
    return true;
  }
  if (!step.contains("pointer") || !isPointerId(step["pointer"]))
    return fail("'" + action + "' needs 'pointer', a number 0 to " + std::to_string(kMaxPointer));
  if (action == "press" && !step["press"].is_string() && !isPair(step["press"]))
    return fail("'press' needs a reference string or a canvas point [x, y]");
  if (action == "drag") {
    if (!isPair(step["drag"])) return fail("'drag' needs [dx, dy]");
    // Zero seconds is accepted; `drag` still runs one frame for it.
    if (!step.contains("for") || !step["for"].is_number() || step["for"].get<double>() < 0)
      return fail("'drag' needs 'for' in seconds");
  }
  return true;
}

bool PointerSteps::run(GameHost& host, const std::string& action, const json& step,
                       std::string& detail) {
  if (action == "release") return release(host, step["release"].get<int>(), detail);
  const int pointer = step["pointer"].get<int>();
  if (action == "press") return press(host, step["press"], pointer, detail);
  const glm::vec2 by(step["drag"][0].get<float>(), step["drag"][1].get<float>());
  return drag(host, by, pointer, step["for"].get<double>(), detail);
}

bool PointerSteps::press(GameHost& host, const json& at, int pointer, std::string& detail) {
  if (held(pointer)) {
    detail = "pointer " + std::to_string(pointer) + " is already down";
    return false;
  }
  glm::vec2 window(0.0f);
  if (at.is_string()) {
    if (!controlCentre(rt_, at.get<std::string>(), window, detail)) return false;
  } else {
    // A raw point needs no control under it; only a test ad refuses the press.
    window = canvasToWindow(rt_, {at[0].get<float>(), at[1].get<float>()});
    if (coveredByAd(window, "the point", detail)) return false;
  }
  // Recorded only after the checks, so a refused press leaves the pointer up and free for another
  // try.
  down_[pointer] = window;
  rt_.input().setPointer(pointer, window, true);
  host.frame(kFrame);
  return true;
}

bool PointerSteps::drag(GameHost& host, glm::vec2 by, int pointer, double seconds,
                        std::string& detail) {
  auto it = down_.find(pointer);
  if (it == down_.end()) {
    detail = "pointer " + std::to_string(pointer) + " is not down";
    return false;
  }
  // The move is in canvas units; the pointer lives in window pixels.
  const glm::vec2 from = windowToCanvas(rt_, it->second);
  // 0.5 seconds gives 30 frames; 0 seconds gives 1, which makes the whole move at once.
  const long long frames = std::max(1LL, std::llround(seconds / kFrame));
  for (long long f = 1; f <= frames && !rt_.scenes().quitRequested(); ++f) {
    // Each position is worked out from the start point, so rounding does not build up. With `by`
    // (60, 0) over 30 frames, frame 15 is 30 units along and frame 30 has share 1, the full move.
    // A quit request ends the loop early, still counts as success and leaves the pointer held
    // where it got to.
    const float share = static_cast<float>(f) / static_cast<float>(frames);
    it->second = canvasToWindow(rt_, from + by * share);
    rt_.input().setPointer(pointer, it->second, true);
    host.frame(kFrame);
  }
  return true;
}

bool PointerSteps::release(GameHost& host, int pointer, std::string& detail) {
  auto it = down_.find(pointer);
  if (it == down_.end()) {
    detail = "pointer " + std::to_string(pointer) + " is not down";
    return false;
  }
  // The pointer goes up where it last was; the position is read before `erase` invalidates the
  // iterator.
  rt_.input().setPointer(pointer, it->second, false);
  down_.erase(it);
  host.frame(kFrame);
  return true;
}

}  // namespace app
