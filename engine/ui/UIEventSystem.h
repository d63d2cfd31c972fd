#pragma once
// Turns the pointers (the mouse and every finger) into UI presses, one system per scene. A scene
// builder adds it as a behaviour on an object of its own, created before the scene's other
// behaviours so that its Update, which reads the pointer, comes first each frame and every later
// Update and LateUpdate sees this frame's clicks, stick and drag. It serves the canvases of its
// scene and of the persistent scene (DontDestroyOnLoad objects); don't give the persistent scene
// one of its own.
//
// Each frame, for every pointer (Input::pointers(), pixels) on its own: its position is
// mapped into canvas units (CanvasScaler, window size from UIScreen) and
//   - on press, the topmost element under it (UIRaycast) is found; its control, if any,
//     takes the press (OnPointerDown) and keeps it until release;
//   - while held, that control gets OnPointerDrag every frame;
//   - on release it gets OnPointerUp, `inside` telling whether it is still the topmost
//     target under the pointer (a button clicks only then).
// A control belongs to the pointer that landed on it until that pointer lifts: another
// finger that lands on it while it is held does nothing (it is not passed to what lies
// below either) until it lifts. So one thumb holds the gas while the other steers.
// A press whose control goes inactive or is destroyed is taken away from it (OnPointerUp
// with `inside` false). A press that began before the system ran (a finger still down from
// the previous scene) is ignored until it lifts. The system works while the game is paused.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/UIRaycast.h"

namespace eng {

class UIEventSystem : public Behaviour {
 public:
  void Update() override;
  void OnDisable() override { cancelAll(); }

  // One frame of pointer handling; Update calls it with the runtime's pointers. A pointer
  // missing from the list counts as lifted where it last was, without a click.
  void process(const std::vector<Input::Pointer>& pointers);

  // What the pointer would hit at a window point now.
  UIHit raycast(glm::vec2 windowPoint) const;
  // The canvases served, bottom first: the app draws them in this order.
  std::vector<std::shared_ptr<Canvas>> canvases() const;
  // The control holding the press of a pointer, or null.
  std::shared_ptr<Behaviour> pressTarget(int pointerId = Input::kPrimary) const;
  // The pointer holding a control, or -1.
  int pointerOn(const Behaviour& control) const;

 private:
  struct Press {
    std::weak_ptr<Behaviour> target;
    std::weak_ptr<Canvas> canvas;
    glm::vec2 last{0.0f};  // canvas units
    glm::vec2 pressAt{0.0f};
  };
  void processOne(const Input::Pointer& pointer);
  void cancel(int pointerId);
  void cancelAll();
  PointerEventData eventAt(Press& p, glm::vec2 windowPoint, bool inside);

  std::map<int, Press> presses_;
  std::vector<Input::Pointer> pointers_;  // kept to reuse its storage every frame
};

}  // namespace eng
