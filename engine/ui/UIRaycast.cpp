/*
 * Finds the UI object under a window point by searching in reverse draw order. canvasesInDrawOrder
 * gathers the enabled canvases bottom first; raycastUI walks that list from its end, takes the
 * first object that accepts the pointer, then climbs its parents to find a control. An inactive or
 * destroyed object takes its whole subtree out of the search.
 */
#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

PointerHandler* UIHit::pointerHandler() const {
  return dynamic_cast<PointerHandler*>(handler.get());
}

namespace {

void findCanvases(GameObject& g, std::vector<std::shared_ptr<Canvas>>& out) {
  if (g.destroyed() || !g.activeInHierarchy()) return;
  if (auto c = g.GetComponent<Canvas>()) {
    if (c->isActiveAndEnabled()) out.push_back(c);
    // This return also applies when the canvas is disabled, so canvases nested inside it are not
    // collected either.
    return;  // inner canvases belong to this one
  }
  for (auto& child : std::vector(g.children())) findCanvases(*child, out);
}

void visit(GameObject& g, const std::function<void(GameObject&)>& f) {
  if (g.destroyed() || !g.activeInHierarchy()) return;
  f(g);
  // Walks a copy because f may add or remove children, which could invalidate iterators into the
  // real list.
  for (auto& child : std::vector(g.children())) visit(*child, f);
}

bool takesPointer(const GameObject& g) {
  if (pointerHandlerOn(g)) return true;
  auto img = g.GetComponent<Image>();
  return img && img->raycastTarget && img->isActiveAndEnabled();
}

// Reverse draw order: later children first, then the object itself.
GameObject* topmostIn(GameObject& g, glm::vec2 p) {
  if (g.destroyed() || !g.activeInHierarchy()) return nullptr;
  const auto& kids = g.children();
  for (size_t i = kids.size(); i-- > 0;)
    if (GameObject* hit = topmostIn(*kids[i], p)) return hit;
  auto rt = g.GetComponent<RectTransform>();
  // The rect is tested only after the children, so a child reaching outside its parent's rect can
  // still be hit.
  if (rt && takesPointer(g) && rt->rect().contains(p)) return &g;
  return nullptr;
}

}  // namespace

std::shared_ptr<Behaviour> pointerHandlerOn(const GameObject& go) {
  for (auto& c : go.components()) {
    if (c->destroyed()) continue;
    auto b = std::dynamic_pointer_cast<Behaviour>(c);
    if (b && b->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(b.get())) return b;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Canvas>> canvasesInDrawOrder(const std::vector<Scene*>& scenes) {
  std::vector<std::shared_ptr<Canvas>> out;
  for (Scene* s : scenes) {
    if (!s) continue;
    for (auto& root : std::vector(s->roots())) findCanvases(*root, out);
  }
  // Stable, so canvases with equal sortOrder keep scene order, then root order.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void forEachInDrawOrder(const Canvas& canvas, const std::function<void(GameObject&)>& f) {
  if (canvas.hasGameObject()) visit(canvas.gameObject(), f);
}

UIHit raycastUI(const std::vector<std::shared_ptr<Canvas>>& drawOrder, glm::vec2 windowPoint) {
  UIHit hit;
  for (size_t i = drawOrder.size(); i-- > 0;) {
    const auto& canvas = drawOrder[i];
    if (!canvas || !canvas->hasGameObject() || !canvas->isActiveAndEnabled()) continue;
    glm::vec2 p = canvas->scaler().toCanvas(windowPoint);
    GameObject* top = topmostIn(canvas->gameObject(), p);
    if (!top) continue;
    hit.object = top->shared_from_this();
    hit.canvas = canvas;
    hit.canvasPoint = p;
    for (GameObject* g = top; g; g = g->parent()) {
      // An image inside a button is the hit object, while the button found on its parent becomes
      // the handler.
      if ((hit.handler = pointerHandlerOn(*g))) break;
      if (g == &canvas->gameObject()) break;
    }
    // Returns even when no handler was found: a plain raycast-target image blocks the canvases
    // below it.
    return hit;
  }
  return hit;
}

}  // namespace eng
