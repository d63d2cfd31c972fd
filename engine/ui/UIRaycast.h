#pragma once
// Which canvases show, in what order their elements draw, and what lies under a point.
// Drawing and the pointer share these, so the element drawn on top is the one touched.
//
// Draw order: canvases by sortOrder (ties keep scene, then hierarchy order); inside a
// canvas, hierarchy pre-order, so children draw over their parent and later siblings over
// earlier ones. A canvas below another canvas is part of the outer one.
//
// What takes the pointer: an active object with a RectTransform containing the point that
// carries an active, enabled pointer handler (Button, Slider, Joystick, TouchDragInput) or
// an Image with raycastTarget. A hit on a plain image goes to the nearest handler above it
// in the hierarchy (the icon on a button presses the button); an image with no handler
// above blocks the press. Texts and images without raycastTarget let the pointer through.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Widgets.h"

namespace eng {

class Scene;

struct UIHit {
  std::shared_ptr<GameObject> object;  // the topmost element under the point, or null
  std::shared_ptr<Behaviour> handler;  // the control that takes the press; null if blocked
  std::shared_ptr<Canvas> canvas;      // the canvas of `object`
  glm::vec2 canvasPoint{0.0f};         // the point in that canvas's units
  PointerHandler* pointerHandler() const;
};

// Active, enabled outermost canvases of the scenes, bottom first.
std::vector<std::shared_ptr<Canvas>> canvasesInDrawOrder(const std::vector<Scene*>& scenes);

// Every active object of the canvas, in draw order (the canvas object first).
void forEachInDrawOrder(const Canvas& canvas, const std::function<void(GameObject&)>& f);

// The topmost element under a window point (pixels) over canvases given bottom first.
UIHit raycastUI(const std::vector<std::shared_ptr<Canvas>>& drawOrder, glm::vec2 windowPoint);

// The active, enabled pointer handler on this object, or null.
std::shared_ptr<Behaviour> pointerHandlerOn(const GameObject& go);

}  // namespace eng
