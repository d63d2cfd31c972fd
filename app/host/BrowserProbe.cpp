// What the browser test may look at in the running page, read-only: where a named object is
// (a UI element's centre on the screen, anything's place in the world), the active scene and
// stored preferences. The test acts through real touch events only; this is its eyes, as the
// scenario runner's "expect" steps are.
#include <emscripten.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "adsdk/Sandbox.h"
#include "app/scenario/RefResolver.h"
#include "app/ui/AdOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Widgets.h"
#include "scenes/LayoutSafeArea.h"

namespace {

// The text handed to the page; valid until the next call.
const char* answer(const nlohmann::json& j) {
  static std::string text;
  text = j.dump();
  return text.c_str();
}

}  // namespace

extern "C" {

// {"found", "active", "world", "forward", "right", "screen", "size"} for a reference as
// scenarios write them ("#Name", "tag:Tag", "Class.field"); "screen" (centre) and "size" in
// drawable pixels, only for UI elements on a canvas.
EMSCRIPTEN_KEEPALIVE const char* farmtruck_probe(const char* ref) {
  nlohmann::json out{{"found", false}};
  if (!ref || !eng::Runtime::exists()) return answer(out);
  auto found = app::resolveRef(ref);
  auto go = found.error.empty()
                ? std::dynamic_pointer_cast<eng::GameObject>(app::ownerObject(found.object))
                : nullptr;
  if (!go) {
    out["error"] = found.error.empty() ? std::string(ref) + " is not an object" : found.error;
    return answer(out);
  }
  out["found"] = true;
  out["active"] = go->activeInHierarchy();
  const glm::vec3 p = go->transform().position();
  const glm::vec3 f = go->transform().forward();
  const glm::vec3 r = go->transform().right();
  out["world"] = {p.x, p.y, p.z};
  out["forward"] = {f.x, f.y, f.z};
  out["right"] = {r.x, r.y, r.z};
  std::shared_ptr<eng::Canvas> canvas;
  for (auto* g = go.get(); g && !canvas; g = g->parent()) canvas = g->GetComponent<eng::Canvas>();
  if (auto rt = go->GetComponent<eng::RectTransform>(); canvas && rt) {
    const eng::UIRectArea box = canvas->scaler().toWindow(rt->rect());
    out["screen"] = {box.center().x, box.center().y};
    out["size"] = {box.size().x, box.size().y};
  }
  return answer(out);
}

// {"scene", "prefs": {key: value}, "banners": [{"unit", "rect": [x, y, w, h]}], "ad": {"kind",
// "unit", "countdown", "close": [x, y]}, "platformButton": [x, y, w, h]}: the active scene,
// every stored preference, the banners on screen, the full-screen test ad with its close
// button while one is up, and the corner the layouts keep for the page's full-screen button
// (all in drawable pixels).
EMSCRIPTEN_KEEPALIVE const char* farmtruck_state() {
  nlohmann::json out{{"scene", nullptr}, {"prefs", nlohmann::json::object()}, {"ad", nullptr}};
  if (!eng::Runtime::exists()) return answer(out);
  eng::Runtime& rt = eng::Runtime::current();
  out["scene"] = rt.scenes().activeName();
  out["banners"] = nlohmann::json::array();
  for (const auto& b : adsdk::Sandbox::instance().visibleBanners())
    out["banners"].push_back(
        {{"unit", b.unit}, {"rect", {b.rect.x, b.rect.y, b.rect.width, b.rect.height}}});
  const eng::CanvasScaler scaler{{1920.0f, 1080.0f}, eng::UIScreen::windowSize()};
  const eng::UIRectArea corner =
      scaler.toWindow(scenes::layout::platformButtonSlot(adsdk::Sandbox::instance().screen()));
  out["platformButton"] = {corner.min.x, corner.min.y, corner.size().x, corner.size().y};
  if (auto shown = adsdk::Sandbox::instance().fullScreen()) {
    const app::ui::Box close = app::ui::AdOverlay::closeButton(eng::UIScreen::windowSize());
    const glm::vec2 c = (close.min + close.max) * 0.5f;
    out["ad"] = {{"kind", adsdk::toString(shown->kind)},
                 {"unit", shown->unit},
                 {"countdown", shown->rewardCountdown},
                 {"close", {c.x, c.y}}};
  }
  if (auto prefs = rt.findService<eng::Prefs>()) {
    for (const auto& key : prefs->keys()) {
      const std::string s = prefs->getString(key);
      out["prefs"][key] = s.empty() ? nlohmann::json(prefs->getInt(key)) : nlohmann::json(s);
    }
  }
  return answer(out);
}
}
