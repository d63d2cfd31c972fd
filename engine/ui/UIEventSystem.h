#pragma once
// Turns the primary pointer into UI presses, one per scene. A scene builder adds it as a
// behaviour on an object of its own, created before the scene's other behaviours so that
// its Update, which reads the pointer, comes first each frame and every later Update and
// LateUpdate sees this frame's clicks, stick and drag. It serves the canvases of its scene
// and of the persistent scene (DontDestroyOnLoad objects); don't give the persistent scene
// one of its own.
//
// Each frame: the window pointer (Input::pointer(), pixels) is mapped into canvas units
// (CanvasScaler, window size from UIScreen) and
//   - on press, the topmost element under it (UIRaycast) is found; its control, if any,
//     takes the press (OnPointerDown) and keeps it until release;
//   - while held, that control gets OnPointerDrag every frame;
//   - on release it gets OnPointerUp, `inside` telling whether it is still the topmost
//     target under the pointer (a button clicks only then).
// A press whose control goes inactive or is destroyed is taken away from it (OnPointerUp
// with `inside` false). A press that began before the system ran (a finger still down from
// the previous scene) is ignored until it lifts. The system works while the game is paused.

#include <memory>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/UIRaycast.h"

namespace eng {

class UIEventSystem : public Behaviour {
 public:
  void Update() override;
  void OnDisable() override { cancelPress(); }

  // One frame of pointer handling; Update calls it with the runtime's pointer.
  void process(const Input::Pointer& pointer);

  // What the pointer would hit at a window point now.
  UIHit raycast(glm::vec2 windowPoint) const;
  // The canvases served, bottom first: the app draws them in this order.
  std::vector<std::shared_ptr<Canvas>> canvases() const;
  // The control holding the current press, or null.
  std::shared_ptr<Behaviour> pressTarget() const;

 private:
  void cancelPress();
  PointerEventData eventAt(glm::vec2 windowPoint, bool inside);

  std::weak_ptr<Behaviour> target_;
  std::weak_ptr<Canvas> canvas_;
  glm::vec2 last_{0.0f};  // canvas units
  glm::vec2 pressAt_{0.0f};
};

}  // namespace eng
