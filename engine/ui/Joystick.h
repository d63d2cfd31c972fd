#pragma once
// A fixed on-screen stick: a round pad (the RectTransform's rect, radius half its smaller
// side) with a handle that follows the finger within the pad. While held, Horizontal() and
// Vertical() give the handle's offset in radii, right and up positive, inside the unit
// circle; a small dead zone around the centre reads as (0, 0) and the rest of the travel is
// rescaled so the value still grows smoothly from 0. Released or hidden: (0, 0).
//
// Besides the finger, other input can move the stick while no finger holds it: scripted
// input (setInput), or input axes named as its sources (a gamepad stick, keys the app maps,
// the scenario runner's overrides), read when asked, so FixedUpdate sees them too.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

namespace eng {

class Joystick : public Behaviour, public PointerHandler {
 public:
  float deadZone = 0.1f;     // fraction of the radius, 0 to 0.95
  float handleRange = 1.0f;  // how far the handle travels, in pad radii
  // Input axes fed with the stick's value every frame; empty: the stick feeds none and is
  // read through Horizontal()/Vertical()/Direction().
  std::string horizontalAxis, verticalAxis;
  // Input axes that move the stick while it is shown and no finger or script holds it;
  // empty: none.
  std::string sourceHorizontal, sourceVertical;
  // Moved to follow the finger (its anchoredPosition is the offset from the pad's centre),
  // so the app draws the handle as any other element. Optional.
  Ref<RectTransform> handle;

  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  glm::vec2 Direction() const;
  bool held() const { return held_; }  // by a finger or a script
  glm::vec2 handleOffset() const;      // canvas units from the centre, y down

  // Scripted input (scenarios, the autopilot): as if the handle were held at `v`, kept
  // inside the unit circle, exact (no dead zone). Stays until release().
  void setInput(glm::vec2 v);
  void release();

  void Update() override;
  void OnDisable() override { release(); }
  void OnPointerDown(const PointerEventData& e) override { follow(e.position); }
  // A press taken away (the stick was hidden) stays away until the finger lifts.
  void OnPointerDrag(const PointerEventData& e) override {
    if (held_) follow(e.position);
  }
  void OnPointerUp(const PointerEventData& e) override {
    (void)e;
    release();
  }
  void reflect(Reflector& r) override;

 private:
  void follow(glm::vec2 canvasPoint);
  float radius() const;
  void moveHandle();

  glm::vec2 value_{0.0f};
  glm::vec2 offset_{0.0f};  // while held
  bool held_ = false;
};

}  // namespace eng
