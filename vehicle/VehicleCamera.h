#pragma once
// The chase camera of the truck (on the object named DriveCamera, next to its eng::Camera).
// SetTarget names the vehicle it follows and puts the camera behind it at once; from then on
// it trails behind and above, turning after the vehicle's heading and easing after its
// position, so bumps and quick steering do not shake the view. A drag on `orbitDrag` turns
// the view around the vehicle, and so do the look axes it passes through; a while after the
// drag ends it swings back behind. The view
// never goes through the ground or a wall: it is pulled in to the first thing between the
// vehicle and the camera, and kept above the ground under it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/TouchDragInput.h"

namespace veh {

class VehicleCamera : public eng::Behaviour {
 public:
  float distance = 10.0f;          // behind the vehicle, m
  float height = 3.8f;             // above the vehicle's origin
  float lookHeight = 1.6f;         // the point looked at, above the vehicle's origin
  float positionSmoothing = 8.0f;  // 1/s: how fast the camera closes on its place
  float headingSmoothing = 3.5f;   // 1/s: how fast it turns after the vehicle's heading
  float groundClearance = 0.6f;    // m kept between the camera and the ground below it

  eng::Ref<eng::TouchDragInput> orbitDrag;  // optional
  float orbitDegreesPerUnit = 120.0f;       // degrees per unit of the drag's horizontal axis
  float lookDegreesPerSecond = 180.0f;      // per unit of a look axis held, with no finger
  float orbitReturnDelay = 1.5f;            // s after the drag before the view swings back
  float orbitReturnSpeed = 90.0f;           // degrees per second back behind the vehicle

  // Follow this vehicle from now on; the camera cuts to its place behind it.
  void SetTarget(eng::GameObject& target);
  eng::GameObject* target() const { return target_.get(); }
  float orbitAngle() const { return orbit_; }

  void LateUpdate() override;
  void reflect(eng::Reflector& r) override;

 private:
  float targetHeading() const;
  void place(float dt, bool cut);

  eng::Ref<eng::GameObject> target_;
  float heading_ = 0.0f;  // degrees, smoothed
  float orbit_ = 0.0f;    // degrees added by dragging
  float sinceDrag_ = 0.0f;
};

}  // namespace veh
