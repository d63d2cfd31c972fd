#pragma once
// Drives a cut-scene object along a chain of waypoints by setting its pose directly, without
// physics: in Milk mode the cut-scene truck that fetches the tanker, in Animal mode the
// cut-scene driver who walks to the parked truck. The object always moves along its own
// forward direction and turns towards the current waypoint gradually (pitching too, when
// the waypoint lies higher or lower). Reaching the last waypoint ends the cut scene.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class WayPointHandler : public eng::Behaviour {
 public:
  // The route's parent; its children, in order, are the waypoints. Milk mode takes the
  // level's route from CutSceneWork when it starts.
  eng::Ref<eng::GameObject> WayPoints;
  float MoveSpeed = 0.0f;
  float RotationSpeed = 1.0f;
  glm::vec3 TargetPoint{0.0f};
  int pointer = 0;
  glm::quat TargetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  int level = 0;
  int mode = 0;

  // A waypoint counts as reached within these distances (full 3D distance).
  static constexpr float kTruckArrivalRadius = 5.0f;
  static constexpr float kDriverArrivalRadius = 3.0f;

  void Start() override;
  void Update() override { StopFollowPlayer(); }

  // One frame of the mover.
  void StopFollowPlayer();
  // The Milk cut-scene truck has reached the trailer.
  void AfterTrailerAttach();

  void reflect(eng::Reflector& r) override;

 private:
  // Advances to the next waypoint when the current one is within radius; true on arrival
  // at the last one. An unusable route (reported once) never arrives.
  bool reachedEnd(float radius);
  void steer();
  std::shared_ptr<eng::GameObject> waypoint(int index);
  bool routeUsable();

  bool routeReported_ = false;
  bool managerReported_ = false;
};

}  // namespace game
