/*
 * Assembles the walkers, the farm dog and the stock trailer from plain parts. A walker's root
 * carries the body, controller, level rules and animator, while its camera is a separate object
 * under the environment that orbits a focus point on the root. The links within a walker are made
 * here; its links to trucks, bays and the HUD's controls are added later by bindCarriers.
 */
#include "scenes/gp/Characters.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/level/animal/TriggerController.h"
#include "game/sound/ClipNames.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/gp/Palette.h"
#include "scenes/gp/behaviours/StartFacing.h"
#include "scenes/gp/models/Animals.h"
#include "scenes/gp/models/People.h"

namespace scenes::gp {

namespace {

// moveSpeed enters the walk twice: 1.9 x 1.9 gives about 3.6 m/s with the stick pushed fully.
constexpr float kWalkSpeedFactor = 1.9f;
// Used for both the camera's first position and the orbit's distance, so the two agree from the
// start.
constexpr float kOrbitDistance = 6.0f;
constexpr float kMass = 70.0f;

}  // namespace

Walker buildWalker(eng::GameObject& env, const WalkerSetup& setup) {
  Walker w;
  w.root = holder(env, setup.name, setup.at, setup.yaw);
  w.root->setTag(game::tags::Players);

  // The model comes first: the run bob moves the first child.
  models::PersonLook look;
  if (setup.farmer) {
    look.shirt = {0.85f, 0.22f, 0.2f, 1.0f};
    look.trousers = {0.25f, 0.42f, 0.75f, 1.0f};
    look.hat = {0.95f, 0.82f, 0.45f, 1.0f};
  } else {
    look.shirt = {0.96f, 0.96f, 0.98f, 1.0f};
    look.trousers = {0.18f, 0.45f, 0.9f, 1.0f};
    look.hat = {0.18f, 0.45f, 0.9f, 1.0f};
    look.strawHat = false;
  }
  // bindCarriers also relies on this order, as it takes the farmer's child 0 as the model.
  models::person(*w.root, "Model", look);
  // A child of the root, so the point the camera circles moves along with the walker.
  w.focus = holder(*w.root, "CamFocus", {0.0f, 1.6f, 0.0f});
  w.focus->setTag(game::tags::MenPos);

  auto body = w.root->AddComponent<eng::Rigidbody>();
  body->setMass(kMass);
  // Without this, contacts could tip the upright capsule over.
  body->setConstraints(eng::RigidbodyConstraints::FreezeRotation);
  auto capsule = w.root->AddComponent<eng::CapsuleCollider>();
  capsule->setRadius(0.35f);
  capsule->setHeight(1.8f);
  // Half the height of 1.8, which puts the capsule's lower end at the root's origin, at the feet.
  capsule->setCenter({0.0f, 0.9f, 0.0f});

  w.animator = w.root->AddComponent<eng::Animator>();
  w.animator->SetBool(game::anim::IsRuning, false);
  w.root->AddComponent<eng::ProceduralMotion>();
  auto steps = w.root->AddComponent<eng::AudioSource>();
  steps->playOnAwake = false;

  w.controller = w.root->AddComponent<game::LeftJoystickPlayerController>();
  w.controller->leftJoystick = setup.stick;
  w.controller->rotationTarget = w.focus;
  w.controller->moveSpeed = kWalkSpeedFactor;
  w.controller->animator = w.animator;
  w.controller->aniwalk = steps;
  w.controller->aniwalkclip = game::clips::kFootsteps;

  // Only the animator is set here; the rules are not fully wired until bindCarriers has run.
  w.rules = w.root->AddComponent<game::Milk_Level_Parking>();
  w.rules->ani = w.animator;
  w.root->AddComponent<game::TriggerController>();

  // The orbit camera, behind and above the start heading until the player turns it.
  w.camera =
      holder(env, game::names::ChracterCam, setup.at + glm::vec3(0.0f, 3.0f, -kOrbitDistance));
  auto cam = w.camera->AddComponent<eng::Camera>();
  // Lies between the overview camera's -10 and the drive camera's 2.
  cam->depth = 1;
  cam->farClipPlane = 600.0f;
  w.orbit = w.camera->AddComponent<game::MouseOrbitImproved>();
  w.orbit->target = w.focus;
  w.orbit->distance = kOrbitDistance;
  w.orbit->dragInput = setup.look;
  // The limits are in degrees and stop the view from swinging far below the walker or right over
  // his head.
  w.orbit->yMinLimit = -5.0f;
  w.orbit->yMaxLimit = 60.0f;

  auto facing = w.root->AddComponent<StartFacing>();
  facing->orbit = w.orbit;
  facing->walker = w.controller;
  return w;
}

GO buildFarmDog(eng::GameObject& env, glm::vec3 at, float yaw) {
  // The root stands exactly on the given point and carries the tag; only the model below it is
  // shifted aside.
  GO dog = holder(env, "FarmDog", at, yaw);
  dog->setTag(game::tags::Ani);
  // Sits beside whoever stands on the start marker, not in his way.
  models::animal(*dog, models::Animal::Dog, "Model", {1.4f, 0.0f, 0.6f}, -30.0f);
  return dog;
}

GO buildStockTrailer(eng::GameObject& env, glm::vec3 at, float yaw) {
  GO tr = holder(env, game::names::Model_Trailer, at, yaw);
  // Reaches from 0.1 to 2.5 m in height, level with the roof's top. The drawbar runs on to z =
  // 3.7, beyond this box's front at 2.5.
  solidBox(*tr, {2.4f, 2.4f, 5.0f}, {0, 1.3f, 0});
  part(*tr, "Box", eng::Mesh::Cube, palette::woodLight, {0, 1.5f, 0}, {2.3f, 1.8f, 4.8f});
  part(*tr, "Roof", eng::Mesh::Cube, palette::white, {0, 2.45f, 0}, {2.4f, 0.1f, 4.9f});
  part(*tr, "Drawbar", eng::Mesh::Cube, palette::black, {0, 0.5f, 3.0f}, {0.2f, 0.2f, 1.4f});
  // The cylinders are turned by 90 degrees so that their axes lie across the trailer. A centre
  // height of 0.4 is half the 0.8 diameter, so they just touch the ground.
  for (float x : {-1.05f, 1.05f})
    part(*tr, "Wheel", eng::Mesh::Cylinder, palette::tyre, {x, 0.4f, 0}, {0.8f, 0.15f, 0.8f},
         {0, 0, 90});
  // Stands upright against the box's rear face at z = -2.4, as a closed ramp.
  part(*tr, "Ramp", eng::Mesh::Cube, palette::wood, {0, 1.2f, -2.42f}, {2.2f, 1.6f, 0.08f});
  return tr;
}

}  // namespace scenes::gp
