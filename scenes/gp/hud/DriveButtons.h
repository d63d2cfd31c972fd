#pragma once
// The driver's extra buttons on the driving controls: the camera view (cycles chase, high
// chase, cab and top-down) and the horn, with their keys (C and H; a gamepad's Y and X
// reach the game as those keys). They sit in the driving controls' zone clear of the banners,
// left of the small map and above the handbrake. Shown only while driving, with the rest
// of the driving controls.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "scenes/gp/hud/DriveCanvas.h"

namespace scenes::gp {

// The vehicle camera of the scene (the active DriveCamera) turns to its next view.
void cycleDriveCameraView();
// The truck under the driving controls sounds its horn.
void soundHorn(const eng::Ref<veh::VehicleInput>& controls);

// The keys of the two buttons, read while the driving controls are up.
class DriveHotkeys : public eng::Behaviour {
 public:
  eng::Ref<veh::VehicleInput> controls;
  void Update() override;
};

// On `p.vehicleZone`, which the driving controls have made.
void buildDriveButtons(DriveCanvasParts& p);

}  // namespace scenes::gp
