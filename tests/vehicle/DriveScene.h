/*
 * Assembles a drivable scene in code and owns the runtime it lives in. Constructing DriveScene
 * installs in-memory prefs, registers a two-entry build list and loads entry 0, whose builder
 * creates the objects and leaves handles to them in parts. Tests then feed input(), advance time
 * with seconds() and read the result through position(), heading() or parts.
 */
#pragma once
// A scene as the gameplay scene lays a truck out: flat ground, a truck with its rigid body,
// chassis collider, controller and wheel models, the on-screen driving controls, and the
// DriveCamera. Built in a runtime of its own; input is fed the way the app feeds it.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widgets.h"
#include "vehicle/ControlScheme.h"
#include "vehicle/VehicleCamera.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace vehicle_test {

// Filled by buildDriveScene. The handles share ownership, so holding them keeps the objects alive
// even after the scene lets go. wheels is in the order FL, FR, RL, RR, index for index the same as
// the controller's wheelModels.
struct DriveParts {
  std::shared_ptr<eng::GameObject> truck, controls, camera;
  std::shared_ptr<veh::VehicleController> controller;
  std::shared_ptr<eng::Rigidbody> body;
  std::shared_ptr<veh::VehicleInput> input;
  std::shared_ptr<veh::HoldButton> gas, brake, left, right;
  std::shared_ptr<veh::SteeringWheel> wheel;
  std::shared_ptr<veh::VehicleCamera> cam;
  std::vector<std::shared_ptr<eng::GameObject>> wheels;
};

inline std::shared_ptr<eng::GameObject> addGround(eng::Scene& s, glm::vec3 at, glm::vec3 size) {
  auto g = s.CreateObject("Ground");
  g->transform().setPosition(at);
  g->AddComponent<eng::BoxCollider>()->setSize(size);
  return g;
}

// Canvas units, which are window pixels in a headless run (1920 x 1080).
inline const glm::vec2 kGasAt{1750, 900};
inline const glm::vec2 kWheelAt{250, 850};

// Both anchors are at the parent's top-left corner, so anchoredPosition is a plain canvas
// coordinate and sizeDelta is the whole size. The pivot keeps its default.
inline void placeOnCanvas(eng::GameObject& go, glm::vec2 centre, float size) {
  auto rt = go.AddComponent<eng::RectTransform>();
  rt->setAnchors({0, 0}, {0, 0});
  rt->anchoredPosition = centre;
  rt->sizeDelta = {size, size};
}

inline void buildDriveScene(eng::Scene& s, DriveParts& p, bool controlsOn) {
  s.CreateObject("EventSystem")->AddComponent<eng::UIEventSystem>();
  // Centred at y = -1 and 2 thick, the ground has its top at y = 0.
  addGround(s, {0, -1, 0}, {1200, 2, 1200});

  p.truck = s.CreateObject("Truck");
  p.truck->setTag("truck");
  p.truck->transform().setPosition({0, 0.7f, 0});
  p.body = p.truck->AddComponent<eng::Rigidbody>();
  auto box = p.truck->AddComponent<eng::BoxCollider>();
  box->setSize({2.3f, 1.1f, 6.0f});
  // The box is raised from the truck's origin: at the start its underside is at 0.7 + 0.65 - 0.55
  // = 0.8, which leaves room below for the wheels.
  box->setCenter({0, 0.65f, 0});
  p.controller = p.truck->AddComponent<veh::VehicleController>();
  for (const char* name : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
    p.wheels.push_back(p.truck->CreateChild(name));
    p.controller->wheelModels.push_back(p.wheels.back());
  }

  p.controls = s.CreateObject("DrivingControls");
  p.controls->AddComponent<eng::Canvas>();
  p.input = p.controls->AddComponent<veh::VehicleInput>();
  auto button = [&](const char* name, glm::vec2 at) {
    auto go = p.controls->CreateChild(name);
    placeOnCanvas(*go, at, 160);
    return go->AddComponent<veh::HoldButton>();
  };
  p.gas = button("Gas", kGasAt);
  p.brake = button("Brake", {1550, 900});
  p.left = button("Left", {150, 900});
  p.right = button("Right", {350, 900});
  auto wheel = p.controls->CreateChild("Wheel");
  // The wheel spans 100..400 by 700..1000 and so overlaps the Left and Right buttons. A test that
  // presses there must know which of these controls is active.
  placeOnCanvas(*wheel, kWheelAt, 300);
  wheel->AddComponent<eng::Image>()->icon = "wheel";
  p.wheel = wheel->AddComponent<veh::SteeringWheel>();
  p.input->gasPedal = p.gas;
  p.input->brakePedal = p.brake;
  p.input->steerLeftButton = p.left;
  p.input->steerRightButton = p.right;
  p.input->steeringWheel = p.wheel;
  // Switched last, once the controls are wired up; when they are off, the handles in parts can
  // still be used.
  p.controls->SetActive(controlsOn);

  p.camera = s.CreateObject("DriveCamera");
  p.camera->AddComponent<eng::Camera>();
  p.cam = p.camera->AddComponent<veh::VehicleCamera>();
}

// One runtime with the driving scene loaded (and an empty second scene to change to).
struct DriveScene {
  explicit DriveScene(bool controlsOn = true) {
    eng::Log::setEcho(false);
    rt.setService<eng::Prefs>(prefs);
    // The builder keeps a pointer to this DriveScene, so the object must not be copied or moved.
    // The prefs and this list have to be in place before loadNow(0) runs the builder.
    rt.scenes().setBuildList(
        {{"gp", [this, controlsOn](eng::Scene& s) { buildDriveScene(s, parts, controlsOn); }},
         {"MainMenu", [](eng::Scene&) {}}});
    rt.scenes().loadNow(0);
  }
  // Members are destroyed only after this body, in reverse order, so the scenes unload while
  // parts, prefs and rt all still exist.
  ~DriveScene() { rt.scenes().unloadAll(); }

  void seconds(double s) { rt.runFor(s, 0.02); }
  eng::Input& input() { return rt.input(); }
  glm::vec3 position() const { return parts.truck->transform().position(); }
  // Angle of the truck's forward direction in radians: 0 along +z, pi/2 along +x. It jumps between
  // pi and -pi when the truck faces -z, so differences across that point need care.
  float heading() const {
    const glm::vec3 f = parts.truck->transform().forward();
    return std::atan2(f.x, f.z);
  }

  eng::Runtime rt;
  std::shared_ptr<eng::MemoryPrefs> prefs = std::make_shared<eng::MemoryPrefs>();
  DriveParts parts;
};

}  // namespace vehicle_test
