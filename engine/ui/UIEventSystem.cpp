#include "engine/ui/UIEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
bool usable(const std::shared_ptr<Behaviour>& b) {
  return b && !b->destroyed() && b->hasGameObject() && b->isActiveAndEnabled();
}
}  // namespace

std::vector<std::shared_ptr<Canvas>> UIEventSystem::canvases() const {
  std::vector<Scene*> scenes;
  Scene* own = hasGameObject() ? gameObject().scene() : nullptr;
  if (Runtime::exists()) {
    Scene* persistent = &Runtime::current().scenes().persistentScene();
    if (persistent != own) scenes.push_back(persistent);
  }
  scenes.push_back(own);
  return canvasesInDrawOrder(scenes);
}

UIHit UIEventSystem::raycast(glm::vec2 windowPoint) const {
  return raycastUI(canvases(), windowPoint);
}

std::shared_ptr<Behaviour> UIEventSystem::pressTarget() const { return target_.lock(); }

PointerEventData UIEventSystem::eventAt(glm::vec2 windowPoint, bool inside) {
  PointerEventData e;
  auto canvas = canvas_.lock();
  e.position = canvas ? canvas->scaler().toCanvas(windowPoint) : last_;
  e.delta = e.position - last_;
  e.pressPosition = pressAt_;
  e.inside = inside;
  last_ = e.position;
  return e;
}

void UIEventSystem::cancelPress() {
  auto target = target_.lock();
  target_.reset();
  auto* handler = dynamic_cast<PointerHandler*>(target.get());
  if (!handler || target->destroyed()) return;
  PointerEventData e;
  e.position = last_;
  e.pressPosition = pressAt_;
  target->guarded("OnPointerUp", [&] { handler->OnPointerUp(e); });
}

void UIEventSystem::Update() { process(Runtime::current().input().pointer()); }

void UIEventSystem::process(const Input::Pointer& pointer) {
  auto target = target_.lock();
  if (target && !usable(target)) {
    cancelPress();
    target = nullptr;
  }

  if (pointer.pressed) {
    if (target) cancelPress();  // a release we never saw
    UIHit hit = raycast(pointer.position);
    auto* handler = hit.pointerHandler();
    if (!handler) return;
    target_ = hit.handler;
    canvas_ = hit.canvas;
    last_ = pressAt_ = hit.canvasPoint;
    PointerEventData e = eventAt(pointer.position, true);
    hit.handler->guarded("OnPointerDown", [&] { handler->OnPointerDown(e); });
    return;
  }

  auto* handler = dynamic_cast<PointerHandler*>(target.get());
  if (!handler) return;
  if (pointer.held) {
    PointerEventData e = eventAt(pointer.position, false);
    e.inside = raycast(pointer.position).handler == target;
    target->guarded("OnPointerDrag", [&] { handler->OnPointerDrag(e); });
  } else {
    bool inside = raycast(pointer.position).handler == target;
    PointerEventData e = eventAt(pointer.position, inside);
    target_.reset();
    target->guarded("OnPointerUp", [&] { handler->OnPointerUp(e); });
  }
}

}  // namespace eng
