/*
 * Drives a cut-scene object along the children of WayPoints and triggers the hand-over when the
 * last one is reached. Each StopFollowPlayer call checks for arrival, moves pointer on, and then
 * turns and moves the object by one frame's delta time. Arrival is recorded in the level manager
 * (driverReached or truckReached), and a set flag stops further movement in that mode. In both
 * modes the end of the route shows the black image and calls the registered Milk_Level_Parking.
 */
#include "game/level/WayPointHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/CutSceneWork.h"
#include "game/level/HudLink.h"
#include "game/level/Level_Manager_Milk.h"
#include "game/level/Milk_Level_Parking.h"
#include "game/level/SceneOps.h"
#include "game/state/Modes.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"

namespace game {

namespace {
constexpr float kBlackImageSeconds = 2.0f;
}

void WayPointHandler::Start() {
  level = prefs().getInt(keys::levelno);
  mode = prefs().getInt(keys::Mode);
  // Only Milk mode takes its route from CutSceneWork and jumps to a waypoint; otherwise WayPoints
  // and the object's position stay as they are.
  if (mode != kMilkMode) return;
  if (auto cut = required(CutSceneWork::instance, "CutSceneWork.instance")) {
    WayPoints = entryAt(cut->wayPointsLevelWise, level, "wayPointsLevelWise");
  }
  if (auto first = waypoint(pointer)) moveToMarker(gameObject(), *first);
}

// Reports an unusable route once per handler, since the check runs again with every movement step.
bool WayPointHandler::routeUsable() {
  auto route = WayPoints.lock();
  if (route && route->childCount() > 0) return true;
  if (!routeReported_) {
    routeReported_ = true;
    eng::Log::error("WayPointHandler on '" + gameObject().path() +
                    "': WayPoints is not set or has no waypoints");
  }
  return false;
}

std::shared_ptr<eng::GameObject> WayPointHandler::waypoint(int index) {
  if (!routeUsable()) return nullptr;
  return WayPoints.lock()->childAt(static_cast<size_t>(index));
}

// Passes at most one waypoint per call and is true only for the last. With three children, pointer
// goes 0 to 1 and 1 to 2 with false, then 2 to 3 with true. It is then past the last child, so the
// caller resets it before another lookup.
bool WayPointHandler::reachedEnd(float radius) {
  auto target = waypoint(pointer);
  if (!target) return false;
  const float d =
      glm::distance(target->transform().position(), gameObject().transform().position());
  if (d > radius) return false;
  ++pointer;
  return pointer == static_cast<int>(WayPoints.lock()->childCount());
}

void WayPointHandler::StopFollowPlayer() {
  if (mode != kAnimalMode && mode != kMilkMode) return;
  auto manager = Level_Manager_Milk::instance.lock();
  if (!manager) {
    if (!managerReported_) {
      managerReported_ = true;
      eng::Log::error("WayPointHandler on '" + gameObject().path() +
                      "': Level_Manager_Milk.instance is not set");
    }
    return;
  }
  if (mode == kAnimalMode) {
    if (manager->driverReached) return;
    if (reachedEnd(kDriverArrivalRadius)) {
      manager->GeneralCutSceneDriverEnterFunc(false);
      if (auto hud = driveCanvasHud("WayPointHandler")) {
        hud->ObjectOnOffFunc(hud->blackImage, kBlackImageSeconds);
      }
      if (auto rules = required(Milk_Level_Parking::instance, "Milk_Level_Parking.instance")) {
        rules->AfterParkingAnimal();
      }
      manager->driverReached = true;
      pointer = 0;
    }
    // Tested again because the flag may have been set just above; the finished driver must not
    // take another step.
    if (manager->driverReached) return;
    steer();
  } else if (mode == kMilkMode) {
    if (manager->truckReached) return;
    if (reachedEnd(kTruckArrivalRadius)) {
      manager->truckReached = true;
      AfterTrailerAttach();
      pointer = 0;
    }
    if (manager->truckReached) return;
    steer();
  }
}

// After an intermediate waypoint is passed, pointer already names the next one, so the same call
// heads for it.
void WayPointHandler::steer() {
  auto target = waypoint(pointer);
  if (!target) return;
  auto& t = gameObject().transform();
  TargetPoint = target->transform().position() - t.position();
  TargetRotation = eng::lookRotation(TargetPoint, {0.0f, 1.0f, 0.0f});
  const float dt = static_cast<float>(eng::Time::deltaTime());
  // A slow frame or a large RotationSpeed must not overshoot the waypoint's heading.
  const float factor = std::clamp(dt * RotationSpeed, 0.0f, 1.0f);
  t.setRotation(glm::slerp(t.rotation(), TargetRotation, factor));
  // Moves along the new heading, not straight at the waypoint, so the path curves while the object
  // is still turning. At 0.02 seconds and MoveSpeed 5 the step is 0.1 units.
  t.setPosition(t.position() + t.forward() * dt * MoveSpeed);
}

void WayPointHandler::AfterTrailerAttach() {
  if (auto hud = driveCanvasHud("WayPointHandler")) {
    hud->ObjectOnOffFunc(hud->blackImage, kBlackImageSeconds);
  }
  // The bay comes from the registered carrier's own parkingObj, so that must be set before the
  // truck arrives.
  if (auto rules = required(Milk_Level_Parking::instance, "Milk_Level_Parking.instance")) {
    rules->GeneralFunc(rules->parkingObj);
  }
}

void WayPointHandler::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("WayPoints", WayPoints);
  r.field("MoveSpeed", MoveSpeed);
  r.field("RotationSpeed", RotationSpeed);
  r.field("TargetPoint", TargetPoint);
  r.field("pointer", pointer);
  // Shown as Euler angles in degrees, computed at each read from the stored quaternion.
  r.prop("TargetRotation",
         [this] { return eng::Value(glm::degrees(glm::eulerAngles(TargetRotation))); });
  r.field("level", level);
  r.field("mode", mode);
  r.op("StopFollowPlayer", [this] { StopFollowPlayer(); });
  r.op("AfterTrailerAttach", [this] { AfterTrailerAttach(); });
}

}  // namespace game
