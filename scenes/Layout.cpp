/*
 * Both helpers make a child with a RectTransform; they differ in whether the anchors meet in one
 * point or span the parent.
 */
#include "scenes/Layout.h"

#include "engine/ui/Widgets.h"

namespace scenes::layout {

std::shared_ptr<eng::GameObject> rect(eng::GameObject& parent, const std::string& name,
                                      const Place& p) {
  auto go = parent.CreateChild(name);
  auto r = go->AddComponent<eng::RectTransform>();
  r->setAnchors(p.at, p.at);
  r->pivot = {0.5f, 0.5f};
  r->anchoredPosition = p.pos;
  r->sizeDelta = p.size;
  return go;
}

std::shared_ptr<eng::GameObject> fill(eng::GameObject& parent, const std::string& name) {
  auto go = parent.CreateChild(name);
  auto r = go->AddComponent<eng::RectTransform>();
  r->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The size is added to the anchored span, so zero means exactly the parent's size.
  r->sizeDelta = {0.0f, 0.0f};
  return go;
}

}  // namespace scenes::layout
