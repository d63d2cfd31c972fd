/*
 * Tracks one Press per pointer id and turns each frame's pointer list into down, drag and up calls
 * on controls. Update hands the list to process, which first cancels presses whose pointer has
 * vanished, then runs processOne for each pointer. A Press refers to its control and canvas
 * weakly, so it keeps neither alive.
 */
#include "engine/ui/UIEventSystem.h"

#include <utility>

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
    // Put before the scene's own canvases, so at equal sortOrder the scene's canvases end up on
    // top.
    if (persistent != own) scenes.push_back(persistent);
  }
  scenes.push_back(own);
  return canvasesInDrawOrder(scenes);
}

UIHit UIEventSystem::raycast(glm::vec2 windowPoint) const {
  return raycastUI(canvases(), windowPoint);
}

std::shared_ptr<Behaviour> UIEventSystem::pressTarget(int pointerId) const {
  auto it = presses_.find(pointerId);
  return it == presses_.end() ? nullptr : it->second.target.lock();
}

int UIEventSystem::pointerOn(const Behaviour& control) const {
  for (const auto& [id, p] : presses_)
    if (p.target.lock().get() == &control) return id;
  return -1;
}

PointerEventData UIEventSystem::eventAt(Press& p, glm::vec2 windowPoint, bool inside) {
  PointerEventData e;
  auto canvas = p.canvas.lock();
  // If the canvas is gone the last known point stands in, which makes the delta zero.
  e.position = canvas ? canvas->scaler().toCanvas(windowPoint) : p.last;
  e.delta = e.position - p.last;
  e.pressPosition = p.pressAt;
  e.inside = inside;
  p.last = e.position;
  return e;
}

void UIEventSystem::cancel(int pointerId) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  const Press p = it->second;
  // Erased before the handler runs, so a nested cancel finds nothing to end twice; cancelAll also
  // relies on the entry going when no handler is left to call.
  presses_.erase(it);
  auto target = p.target.lock();
  auto* handler = dynamic_cast<PointerHandler*>(target.get());
  if (!handler || target->destroyed()) return;
  PointerEventData e;
  e.position = p.last;
  e.pressPosition = p.pressAt;
  target->guarded("OnPointerUp", [&] { handler->OnPointerUp(e); });
}

void UIEventSystem::cancelAll() {
  while (!presses_.empty()) cancel(presses_.begin()->first);
}

void UIEventSystem::Update() {
  // Taken out while in use: a frame run from a handler fills a list of its own.
  std::vector<Input::Pointer> pointers = std::move(pointers_);
  Runtime::current().input().pointers(pointers);
  process(pointers);
  pointers_ = std::move(pointers);
}

void UIEventSystem::process(const std::vector<Input::Pointer>& pointers) {
  // Ids are collected first because cancel erases from the map this loop walks.
  std::vector<int> gone;
  for (const auto& [id, p] : presses_) {
    bool seen = false;
    for (const auto& q : pointers) seen = seen || q.id == id;
    if (!seen) gone.push_back(id);
  }
  for (int id : gone) cancel(id);
  for (const auto& p : pointers) processOne(p);
}

void UIEventSystem::processOne(const Input::Pointer& pointer) {
  auto it = presses_.find(pointer.id);
  if (it != presses_.end() && !usable(it->second.target.lock())) {
    cancel(pointer.id);
    // The old iterator died with the erased entry. A pointer that is merely held now stops at the
    // empty check below, so it cannot grab another control without a new press.
    it = presses_.end();
  }

  if (pointer.pressed) {
    if (it != presses_.end()) cancel(pointer.id);  // a release we never saw
    UIHit hit = raycast(pointer.position);
    auto* handler = hit.pointerHandler();
    // No Press is recorded here, so this finger's later drags and release are ignored as well.
    if (!handler || pointerOn(*hit.handler) >= 0) return;  // held by another finger
    Press& p = presses_[pointer.id];
    p.target = hit.handler;
    p.canvas = hit.canvas;
    p.last = p.pressAt = hit.canvasPoint;
    PointerEventData e = eventAt(p, pointer.position, true);
    hit.handler->guarded("OnPointerDown", [&] { handler->OnPointerDown(e); });
    return;
  }

  if (it == presses_.end()) return;
  auto target = it->second.target.lock();
  auto* handler = dynamic_cast<PointerHandler*>(target.get());
  if (!handler) {
    presses_.erase(it);
    return;
  }
  const bool inside = raycast(pointer.position).handler == target;
  // Must come before the erase below, since it reads and updates the Press.
  PointerEventData e = eventAt(it->second, pointer.position, inside);
  if (pointer.held) {
    target->guarded("OnPointerDrag", [&] { handler->OnPointerDrag(e); });
  } else {
    // Removed first, so during OnPointerUp the control already counts as free; the local target
    // keeps it alive through the call.
    presses_.erase(it);
    target->guarded("OnPointerUp", [&] { handler->OnPointerUp(e); });
  }
}

}  // namespace eng
