#pragma once
// An on-screen control that counts while it is held: a pedal, a steering arrow, the
// handbrake. The finger that landed on it owns it until it lifts (another finger landing on
// it changes nothing). A pedal stays held if that finger slides off, as drivers expect; a
// button with `slideOffReleases` (the steering arrows) lets go while the finger is off it
// and holds again when it slides back. Hidden or disabled, it lets go.

#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widgets.h"

namespace veh {

class HoldButton : public eng::Behaviour, public eng::PointerHandler {
 public:
  unsigned frameHooks() const override { return 0; }
  bool slideOffReleases = false;
  bool held() const { return pointerHeld_ || scripted_; }
  float value() const { return held() ? 1.0f : 0.0f; }

  // Scripted input (scenarios, the autopilot): held until release().
  void press() { scripted_ = true; }
  void release() {
    scripted_ = false;
    pointerHeld_ = false;
  }

  void OnPointerDown(const eng::PointerEventData& e) override {
    (void)e;
    pointerHeld_ = true;
  }
  void OnPointerDrag(const eng::PointerEventData& e) override {
    if (slideOffReleases) pointerHeld_ = e.inside;
  }
  void OnPointerUp(const eng::PointerEventData& e) override {
    (void)e;
    pointerHeld_ = false;
  }
  void OnDisable() override { release(); }
  void reflect(eng::Reflector& r) override;

 private:
  bool pointerHeld_ = false;
  bool scripted_ = false;
};

}  // namespace veh
