#pragma once
// A screen area that turns a finger's drag into two input axes, for looking around: each
// frame of a drag that began on the area feeds the movement of that frame (canvas units,
// times `sensitivity`, right and up positive, within -1 to 1) to the axes. A finger that
// rests feeds 0; the drag may leave the area and still counts until release. While no
// finger drags, input axes named as its sources (scripted look input, a gamepad stick)
// pass through to the same axes.

#include <string>

#include "engine/ui/Widgets.h"

namespace eng {

class TouchDragInput : public Behaviour, public PointerHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  // Axis units per canvas unit moved in one frame: at 0.02 a drag of 50 units in a frame
  // is a full axis.
  float sensitivity = 0.02f;
  // Axes passed through while no finger drags; empty: none.
  std::string sourceHorizontal, sourceVertical;

  float Horizontal() const;
  float Vertical() const;
  bool dragging() const { return dragging_; }

  void Update() override;
  void OnDisable() override { stop(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override {
    (void)e;
    stop();
  }
  void reflect(Reflector& r) override;

 private:
  void stop();
  glm::vec2 value_{0.0f};
  bool dragging_ = false;
};

}  // namespace eng
