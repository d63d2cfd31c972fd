#pragma once
// Lets scripted and device driving input ("Throttle", "Brake", "Steer": the scenario runner,
// the autopilot, a gamepad's triggers) reach the driving controls, which read the axes
// "Vertical" and "Horizontal": each physics step, before the controls read them, the pedals
// are fed into "Vertical" (throttle minus brake) and the steering into "Horizontal". It sits
// on the driving controls object, so it only feeds while the player drives.

#include <string>

#include "engine/core/Behaviour.h"

namespace scenes::gp {

class DriveAxisFeed : public eng::Behaviour {
 public:
  std::string throttleAxis = "Throttle";
  std::string brakeAxis = "Brake";
  std::string steerAxis = "Steer";
  std::string verticalAxis = "Vertical";
  std::string horizontalAxis = "Horizontal";

  void FixedUpdate() override;
  void reflect(eng::Reflector& r) override;
};

}  // namespace scenes::gp
