#pragma once
// What the bot sees of the level, the way a player sees the screen: whether a result panel
// is up, whether the driving controls or the walking stick are shown, where the truck or the
// walker is, how fast the truck goes, and which marker is shown now. It reads the scene and
// never changes it.
//
// The marker to head for: on foot, the shown boarding spot (a truck's door, the farmer's
// spot); at the wheel, the route marker that was switched on most recently, as a player
// follows the newest arrow and gate.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/level/character/LeftJoystickPlayerController.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace autopilot {

enum class Phase {
  Loading,   // no level HUD yet
  Walking,   // the walking stick is up and a walker answers it
  Driving,   // the driving controls are up with a truck under them
  Watching,  // neither: a cut scene, the finish camera, a black image
  Complete,  // the level-complete panel
  Failed,    // the failed or time-over panel
};
const char* phaseName(Phase p);

class LevelView {
 public:
  explicit LevelView(eng::Runtime& rt, int mode) : rt_(rt), mode_(mode) {}

  // Reads this frame's state. Cheap: the whole scene is searched only now and then.
  void refresh();

  Phase phase() const { return phase_; }
  std::string failure() const { return failure_; }  // "water" or "time_over"

  // Walking.
  std::shared_ptr<game::LeftJoystickPlayerController> walker() const { return walker_.lock(); }
  // Driving.
  std::shared_ptr<veh::VehicleController> truck() const { return truck_.lock(); }
  // The marker or spot to reach; null when none is shown.
  std::shared_ptr<eng::GameObject> target() const { return target_.lock(); }
  // The target is a bay that wants the truck held inside, not driven through.
  bool targetIsHoldBay() const;
  bool targetIsBay() const;

  // All loaded scenes, for the map.
  std::vector<eng::Scene*> scenes() const;
  // The colliders of the level that are active now, for the map.
  std::vector<eng::Collider*> activeColliders() const;
  // The coin balance as stored.
  int storedCoins() const;

 private:
  void scanScene();
  void pickRouteMarker();
  void pickWalkTarget();

  eng::Runtime& rt_;
  int mode_;
  Phase phase_ = Phase::Loading;
  std::string failure_;
  eng::Ref<game::LeftJoystickPlayerController> walker_;
  eng::Ref<veh::VehicleController> truck_;
  eng::Ref<eng::GameObject> target_;

  // Everything that can walk, every collider, and every boarding spot (shown or not, in
  // the order of the tags looked for), found once per scene.
  std::vector<eng::Ref<game::LeftJoystickPlayerController>> walkers_;
  std::vector<eng::Ref<eng::Collider>> colliders_;
  std::vector<eng::Ref<eng::GameObject>> spots_;
  // The driving controls last seen and the truck input found under them.
  const eng::GameObject* inputOf_ = nullptr;
  eng::Ref<veh::VehicleInput> input_;
  const eng::Scene* scanned_ = nullptr;
  // Route markers shown now, by the frame they were first seen shown: a handful at most.
  std::vector<std::pair<const eng::GameObject*, long long>> shownSince_;
  // Boarding spots, looked for again a few times a second.
  double nextSpotSearch_ = -1.0;
  eng::Ref<eng::GameObject> spot_;
};

}  // namespace autopilot
