#include "scenes/gp/hud/DriveButtons.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/gp/hud/HudWidgets.h"
#include "vehicle/VehicleCamera.h"

namespace scenes::gp {

using namespace hudui;

void cycleDriveCameraView() {
  auto cam = eng::GameObject::Find(game::names::DriveCamera);
  if (auto chase = cam ? cam->GetComponent<veh::VehicleCamera>() : nullptr) chase->CycleView();
}

void soundHorn(const eng::Ref<veh::VehicleInput>& controls) {
  const veh::VehicleInput* in = controls.get();
  if (veh::VehicleController* truck = in ? in->target() : nullptr) truck->Horn();
}

void DriveHotkeys::Update() {
  if (eng::Time::timeScale() == 0.0) return;  // paused: the panel covers the buttons too
  const eng::Input& in = eng::Runtime::current().input();
  if (in.keyDown(eng::Key::C)) cycleDriveCameraView();
  if (in.keyDown(eng::Key::H)) soundHorn(controls);
}

void buildDriveButtons(DriveCanvasParts& p) {
  eng::GameObject& controls = *p.vehicleControls;
  eng::Ref<veh::VehicleInput> input(p.vehicleInput);
  controls.AddComponent<DriveHotkeys>()->controls = input;
  // In the driving controls' zone, one above the other left of the small map's column (the
  // map is at most 340 wide from the zone's right edge) and level with it: below the notice
  // strip and the parking bar, above the handbrake and the pedals, right of the wheel even
  // in the narrow zone of a tablet.
  eng::GameObject& zone = *p.vehicleZone;
  button(zone, "CameraViewButton", {{-470, 303}, {140, 140}, anchor::topRight},
         {"", "camera", colour::glass, 40.0f, 40.0f}, [] { cycleDriveCameraView(); });
  button(zone, "HornButton", {{-470, 463}, {140, 140}, anchor::topRight},
         {"HORN", "", colour::glass, 38.0f, 40.0f}, [input] { soundHorn(input); });
  // A thumb rolling from one arrow to the other lets go of the first.
  for (veh::HoldButton* arrow :
       {p.vehicleInput->steerLeftButton.get(), p.vehicleInput->steerRightButton.get()})
    if (arrow) arrow->slideOffReleases = true;
}

}  // namespace scenes::gp
