#pragma once
// The people on foot and what follows them: the Milk driver (tag "Players", in the Milk
// environment) and the farmer "animalmanager" (tag "Players", in the Animal environment),
// each with the walking controller, the level rules, an animator with the run flag and an
// orbit camera "ChracterCam"; the farm dog (tag "Ani") that waits at the farmer's start; the
// livestock trailer "Model_Trailer" by the barns.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TouchDragInput.h"
#include "game/level/Milk_Level_Parking.h"
#include "game/level/animal/Animalmodmanagment.h"
#include "game/level/character/LeftJoystickPlayerController.h"
#include "game/level/character/MouseOrbitImproved.h"
#include "scenes/gp/Shapes.h"

namespace scenes::gp {

struct Walker {
  GO root;
  std::shared_ptr<game::Milk_Level_Parking> rules;
  std::shared_ptr<game::LeftJoystickPlayerController> controller;
  std::shared_ptr<eng::Animator> animator;
  GO focus;   // the head-high point the camera circles (tag "MenPos")
  GO camera;  // "ChracterCam"
  std::shared_ptr<game::MouseOrbitImproved> orbit;
};

struct WalkerSetup {
  std::string name;
  glm::vec3 at{0.0f};
  float yaw = 0.0f;
  bool farmer = false;  // the Animal walker: footsteps, its own look
  eng::Ref<eng::Joystick> stick;
  eng::Ref<eng::TouchDragInput> look;
};

// The walker under `env`, with its camera beside it under the same environment root.
Walker buildWalker(eng::GameObject& env, const WalkerSetup& setup);

// The farm dog, tagged "Ani".
GO buildFarmDog(eng::GameObject& env, glm::vec3 at, float yaw);
// The livestock trailer parked by the barns, named "Model_Trailer".
GO buildStockTrailer(eng::GameObject& env, glm::vec3 at, float yaw);

}  // namespace scenes::gp
