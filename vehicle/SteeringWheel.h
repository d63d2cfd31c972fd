#pragma once
// The on-screen steering wheel: the finger turns it about the centre of its rect (clockwise
// steers right) up to `maxAngle` either way; let go, it springs back to the middle.

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widgets.h"

namespace veh {

class SteeringWheel : public eng::Behaviour, public eng::PointerHandler {
 public:
  float maxAngle = 200.0f;     // degrees of wheel turn for full lock
  float returnSpeed = 540.0f;  // degrees per second back to centre once released

  float angle() const { return angle_; }  // degrees, clockwise positive, for drawing
  // -1 full left .. 1 full right.
  float value() const { return maxAngle > 0.0f ? angle_ / maxAngle : 0.0f; }
  bool held() const { return pointerHeld_ || scripted_; }

  // Scripted input: holds the wheel at `v` (-1..1) until release().
  void setInput(float v);
  void release();

  void OnPointerDown(const eng::PointerEventData& e) override;
  void OnPointerDrag(const eng::PointerEventData& e) override;
  void OnPointerUp(const eng::PointerEventData& e) override;
  void OnDisable() override;
  void Update() override;
  void reflect(eng::Reflector& r) override;

 private:
  bool pointerAngle(glm::vec2 canvasPoint, float& degrees) const;

  float angle_ = 0.0f;
  float grabAngle_ = 0.0f;  // pointer angle at the last event of the press
  bool pointerHeld_ = false;
  bool scripted_ = false;
  std::weak_ptr<eng::Image> image_;  // its own picture, turned with it
};

}  // namespace veh
