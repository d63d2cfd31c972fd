#pragma once
// The chase camera of the truck (on the object named DriveCamera, next to its eng::Camera).
// SetTarget names the vehicle it follows and puts the camera behind it at once; from then on
// it trails behind and above, turning after the vehicle's heading and easing after its
// position, so bumps and quick steering do not shake the view. In a turn it swings out a
// little ahead of the heading, to show where the road goes, but never so far that the
// truck's back leaves the view. A drag on `orbitDrag` turns the view around the vehicle, and
// so do the look axes it passes through; a while after the drag ends it swings back behind.
//
// The view never ends inside a wall, a tree or the ground: a ray from the vehicle to where
// the camera would be pulls it in to the first thing in between, and it is kept above the
// ground under it.
//
// Four views, cycled by CycleView: chase, high chase, from the cab, and straight down from
// above (turning with the truck). With `viewKey` set, the view is read from that preference
// when the camera starts and written there on every change, so it lasts between levels.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/TouchDragInput.h"

namespace veh {

enum class CameraView { Chase = 0, HighChase = 1, Cab = 2, TopDown = 3 };
inline constexpr int kCameraViewCount = 4;
const char* cameraViewName(CameraView v);

class VehicleCamera : public eng::Behaviour {
 public:
  float distance = 10.0f;          // behind the vehicle, m
  float height = 3.8f;             // above the vehicle's origin
  float lookHeight = 1.6f;         // the point looked at, above the vehicle's origin
  float positionSmoothing = 8.0f;  // 1/s: how fast the camera closes on its place
  float headingSmoothing = 3.5f;   // 1/s: how fast it turns after the vehicle's heading
  float groundClearance = 0.6f;    // m kept between the camera and the ground below it

  // Into turns: the view leads the heading by the turn rate times this, up to maxLead.
  float turnLeadSeconds = 0.6f;
  float maxLeadDegrees = 20.0f;
  // The view is brought back within this of the truck's heading, at up to catchUp degrees
  // a second beyond its easing, so the truck's back stays in sight.
  float maxOffAxisDegrees = 30.0f;
  float catchUpDegreesPerSecond = 120.0f;
  // The chase views look ahead of the truck by its speed times this, up to maxLookAhead m.
  float lookAheadSeconds = 0.35f;
  float maxLookAhead = 5.0f;

  // The other views, relative to distance and height of the chase view.
  float highChaseDistanceFactor = 1.35f;
  float highChaseHeightFactor = 2.3f;
  float topDownHeight = 32.0f;  // m above the truck
  // The driver's eye for the cab view, in the vehicle's frame: just ahead of the windscreen,
  // so the cab's own body does not fill the view.
  glm::vec3 cabEye{0.0f, 1.8f, 1.5f};

  eng::Ref<eng::TouchDragInput> orbitDrag;  // optional
  float orbitDegreesPerUnit = 120.0f;       // degrees per unit of the drag's horizontal axis
  float lookDegreesPerSecond = 180.0f;      // per unit of a look axis held, with no finger
  float orbitReturnDelay = 1.5f;            // s after the drag before the view swings back
  float orbitReturnSpeed = 90.0f;           // degrees per second back behind the vehicle

  std::string viewKey;  // a preference; empty: the view is not stored

  // Follow this vehicle from now on; the camera cuts to its place behind it.
  void SetTarget(eng::GameObject& target);
  eng::GameObject* target() const { return target_.get(); }
  float orbitAngle() const { return orbit_; }

  CameraView view() const { return view_; }
  void SetView(CameraView v);
  void CycleView();

  void Start() override;
  void LateUpdate() override;
  void reflect(eng::Reflector& r) override;

 private:
  float targetHeading() const;
  void place(float dt, bool cut);
  void turnOrbit(float dt, bool cut);

  eng::Ref<eng::GameObject> target_;
  CameraView view_ = CameraView::Chase;
  float heading_ = 0.0f;  // degrees, smoothed
  float lastTruckHeading_ = 0.0f;
  float turnRate_ = 0.0f;  // degrees per second, smoothed
  glm::vec3 lastBase_{0.0f};
  float speed_ = 0.0f;  // m/s over the ground, smoothed
  float orbit_ = 0.0f;  // degrees added by dragging
  float sinceDrag_ = 0.0f;
  bool cutNext_ = false;
};

}  // namespace veh
