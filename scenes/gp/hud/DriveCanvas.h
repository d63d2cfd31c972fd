#pragma once
// The level HUD: the canvas object "DriveCanvas" with its UIControler, every panel, text,
// button and sound of the HUD, the on-screen driving controls, the walking joystick, the
// look-around drag area, the Animal parking bar and the countdown. Objects that live outside
// the canvas (cameras, the sun, the walking character, the mode environments, the particle
// effects) are bound by the scene builder afterwards through `hud`.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchDragInput.h"
#include "engine/ui/Widgets.h"
#include "game/hud/TimeManagment.h"
#include "game/hud/UIControler.h"
#include "vehicle/VehicleInput.h"

namespace scenes::gp {

struct DriveCanvasParts {
  std::shared_ptr<eng::GameObject> canvas;  // "DriveCanvas"
  std::shared_ptr<game::UIControler> hud;

  // Walking: the stick object (UIControler.joystic) and its control.
  std::shared_ptr<eng::GameObject> joystick;
  std::shared_ptr<eng::Joystick> stick;
  // Looking around: a drag area under everything else, feeding no input axes of its own
  // (the orbit and vehicle cameras read it directly).
  std::shared_ptr<eng::TouchDragInput> lookDrag;

  // Driving: the controls object (UIControler.vehicleControls), inactive at start.
  std::shared_ptr<eng::GameObject> vehicleControls;
  // Its zone clear of the banners ("Safe"), which holds every driving control.
  std::shared_ptr<eng::GameObject> vehicleZone;
  std::shared_ptr<veh::VehicleInput> vehicleInput;

  // Animal bays: the parking progress bar (range 0..50), inactive at start.
  std::shared_ptr<eng::Slider> parkingSlider;

  std::shared_ptr<game::TimeManagment> timer;
};

DriveCanvasParts buildDriveCanvas(eng::Scene& s);

}  // namespace scenes::gp
