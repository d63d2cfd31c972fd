/*
 * Steers a truck through a level in a closed loop: each pass reads the HUD panels, finds the
 * active route marker and sets the driving axes towards it. The panels end the run as completed or
 * failed, while a truck that stops moving or a timeout ends it with neither flag set. Time is
 * counted from the frames requested, so waiting uses up the timeout too.
 */
#include "RouteDriver.h"

#include <algorithm>
#include <cmath>

namespace gptest {

namespace {

constexpr int kFramesPerStep = 5;  // 0.1 s of game time between decisions
constexpr double kFrame = 0.02;
constexpr float kCruiseKmh = 35.0f;
constexpr float kNearKmh = 12.0f;
constexpr float kTurnKmh = 10.0f;

// Searches fp1 before fp2, so the first active entry wins; null when none is active.
GO shown(scenes::gp::GameplayParts& p, int mode, int level) {
  const std::vector<GO>* lists[2] = {mode == 1 ? &p.milk[level].fp1 : &p.animal[level].fp1,
                                     mode == 1 ? &p.milk[level].fp2 : nullptr};
  for (const auto* l : lists)
    if (l)
      for (const auto& m : *l)
        if (m->activeSelf()) return m;
  return nullptr;
}

}  // namespace

DriveResult driveLevel(eng::Runtime& rt, scenes::gp::GameplayParts& p, int mode, int level,
                       int truckNo, double timeoutSeconds) {
  DriveResult r;
  auto& in = rt.input();
  const GO truck = p.trucks[truckNo].root;
  // On foot the way is short and clear; the walk itself is the walking tests' business.
  if (mode == 1 && level != 1) p.driver.root->transform().setPosition(pos(p.trucks[truckNo].door));
  if (mode == 2) p.farmer.root->transform().setPosition(pos(p.animal[level].first));

  int stuckSteps = 0;
  glm::vec3 last = pos(truck);
  auto step = [&] {
    rt.runFrames(kFramesPerStep, kFrame);
    r.gameSeconds += kFramesPerStep * kFrame;
  };
  while (r.gameSeconds < timeoutSeconds) {
    if (p.hud.hud->game_complete_panel->activeInHierarchy()) {
      r.completed = true;
      break;
    }
    if (p.hud.hud->game_over_panel->activeInHierarchy()) {
      r.failed = true;
      break;
    }
    const GO marker = shown(p, mode, level);
    // Neutral axes keep the last throttle and steering from carrying on through a wait.
    if (!marker || !truck->activeInHierarchy() || !p.hud.vehicleControls->activeInHierarchy()) {
      in.setAxisOverride("Throttle", 0.0f);
      in.setAxisOverride("Steer", 0.0f);
      in.setAxisOverride("Brake", 0.0f);
      step();
      continue;
    }
    const glm::vec3 at = pos(truck), fwd = truck->transform().forward();
    glm::vec3 to = pos(marker) - at;
    to.y = 0.0f;
    // Angle from the heading to the marker in the x-z plane; positive lies to the left.
    const float angle = std::atan2(fwd.x * to.z - fwd.z * to.x, fwd.x * to.x + fwd.z * to.z);
    const float speed = p.trucks[truckNo].controller->speed();
    float want = glm::length(to) < 25.0f ? kNearKmh : kCruiseKmh;
    if (std::abs(angle) > 0.8f) want = kTurnKmh;
    // Full lock is reached at 0.5 rad; 0.2 rad to the left gives -0.4.
    in.setAxisOverride("Steer", std::clamp(-2.0f * angle, -1.0f, 1.0f));
    in.setAxisOverride("Throttle", speed < want ? 1.0f : 0.0f);
    // With a target of 35 the truck coasts between 35 and 43, with neither throttle nor brake.
    in.setAxisOverride("Brake", speed > want + 8.0f ? 1.0f : 0.0f);
    step();
    stuckSteps = glm::length(pos(truck) - last) < 0.05f ? stuckSteps + 1 : 0;
    last = pos(truck);
    // That is about 15 s of successive steps, each moving the truck less than 0.05.
    if (stuckSteps > 150) {
      r.stuck = "stuck at (" + std::to_string(at.x) + ", " + std::to_string(at.z) +
                ") on the way to " + marker->name();
      break;
    }
  }
  // Every way out of the loop passes here, so no override outlives the drive.
  for (const char* axis : {"Throttle", "Steer", "Brake"}) in.clearAxisOverride(axis);
  return r;
}

}  // namespace gptest
