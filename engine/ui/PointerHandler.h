#pragma once
// What a control sees of the pointer. The event system gives one press to the topmost
// control under it and keeps giving that press to the same control until release, the
// way a finger on a phone stays with what it touched first.

#include <glm/vec2.hpp>

namespace eng {

struct PointerEventData {
  glm::vec2 position{0.0f};       // canvas units of the control's canvas
  glm::vec2 delta{0.0f};          // movement since the previous event of this press
  glm::vec2 pressPosition{0.0f};  // where the press began
  bool inside = false;            // the control is the topmost target under the pointer now
};

// Mixed into a UI behaviour next to Behaviour. A non-interactable control still takes the
// press (it lies on top, it hides what is below) and simply ignores it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) { (void)e; }
  // Every frame the press is held after the frame it began, moved or not.
  virtual void OnPointerDrag(const PointerEventData& e) { (void)e; }
  // Release, or the press taken away (the control went inactive): then `inside` is false.
  virtual void OnPointerUp(const PointerEventData& e) { (void)e; }
};

}  // namespace eng
