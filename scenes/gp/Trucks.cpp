#include "scenes/gp/Trucks.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/level/animal/TriggerController.h"
#include "game/sound/ClipNames.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/gp/behaviours/BuildOnWake.h"
#include "scenes/gp/behaviours/LookAtTarget.h"
#include "scenes/gp/behaviours/TrailerFollow.h"
#include "scenes/gp/models/Animals.h"
#include "scenes/gp/models/People.h"
#include "scenes/gp/models/TruckModels.h"

namespace scenes::gp {

namespace {

constexpr float kCutTruckSpeed = 8.0f;  // m/s along the trailer route
constexpr float kCutTruckTurn = 2.5f;   // slerp rate towards the next waypoint
constexpr float kDriverSpeed = 2.4f;    // the cut-scene driver's walk
constexpr float kDriverTurn = 4.0f;
constexpr float kGarageSpacing = 11.0f;

// Fits an animal into a cage: no taller than the cage, no longer than it.
float fit(models::Animal a, glm::vec3 cage) {
  float length = 2.3f, height = 2.3f;
  switch (a) {
    case models::Animal::Horse:
      break;
    case models::Animal::Cow:
      length = 2.0f, height = 1.8f;
      break;
    case models::Animal::Goat:
      length = 1.2f, height = 1.4f;
      break;
    case models::Animal::Sheep:
      length = 1.3f, height = 1.2f;
      break;
    default:
      length = 0.5f, height = 0.7f;
  }
  return std::min({1.0f, (cage.z - 0.3f) / length, (cage.y - 0.1f) / height});
}

}  // namespace

glm::vec3 garageSpot(int index, const TruckDef& t) {
  return {-416.0f + kGarageSpacing * static_cast<float>(index), t.rideHeight() + 0.05f, -408.0f};
}

PlayerTruck buildPlayerTruck(eng::Scene& s, const TruckDef& t, int index) {
  PlayerTruck p;
  p.root = rootObject(s, "Truck" + std::to_string(index), false);
  p.root->setTag(game::tags::truck);
  p.root->transform().setPosition(garageSpot(index, t));
  const float ground = -t.rideHeight();

  p.root->AddComponent<eng::Rigidbody>()->setMass(t.tuning.mass);
  solidBox(*p.root, t.colliderSize, {0.0f, t.colliderLift, t.colliderZ});
  p.controller = p.root->AddComponent<veh::VehicleController>();
  p.controller->tuning = t.tuning;
  p.controller->soundSwitchKey = game::keys::SoundState;
  auto engine = p.root->AddComponent<eng::AudioSource>();
  engine->clip = game::clips::kEngine;
  p.controller->hornClip = game::clips::kHorn;
  engine->loop = true;
  engine->playOnAwake = false;
  p.controller->engineSound = engine;
  p.rules = p.root->AddComponent<game::Milk_Level_Parking>();
  p.root->AddComponent<game::TriggerController>();

  Builds looks;  // of the parts only the chosen truck ever shows
  std::vector<GO> wheels;
  models::truckBody(*p.root, t, ground, &wheels, &looks);
  for (const auto& w : wheels) p.controller->wheelModels.push_back(w);

  // The driver's door: the walker boards when he reaches it.
  p.door = holder(*p.root, "DriverDoor", {t.door.x, ground + t.door.y, t.door.z});
  p.door->setTag(game::tags::park1);
  triggerBox(*p.door, {1.6f, 2.2f, 2.2f});

  // The tanker swings on the hitch like a trailer once it is on.
  const glm::vec3 hitch{t.hitch.x, ground + t.hitch.y, t.hitch.z};
  p.tanker = models::tanker(*p.root, "Tanker", hitch, t.hitch.y, false, &looks);
  p.tanker->AddComponent<TrailerFollow>()->length = models::kTankerAxle;
  p.tanker->SetActive(false);

  const glm::vec3 bed{t.bed.x, ground + t.bed.y, t.bed.z};
  p.cage = models::cage(*p.root, "AnimalCage", bed, t.cageSize);
  p.cage->SetActive(false);
  auto loaded = [&](models::Animal a, const char* name) {
    GO m = models::animal(*p.cage, a, name, {0, 0.1f, 0}, 0.0f, fit(a, t.cageSize), &looks);
    m->SetActive(false);
    return m;
  };
  p.horse = loaded(models::Animal::Horse, "Horse");
  p.cow = loaded(models::Animal::Cow, "Cow");
  p.goat = loaded(models::Animal::Goat, "Goat");
  p.sheep = loaded(models::Animal::Sheep, "Sheep");

  const glm::vec3 crate{t.cageSize.x * 0.9f, t.cageSize.y * 0.6f, t.cageSize.z * 0.8f};
  p.henCage = models::cage(*p.root, "HenCage", bed, crate);
  p.henCage->SetActive(false);
  p.hens = holder(*p.henCage, "Hens", {0, 0.1f, 0});
  const float dx = crate.x * 0.25f, dz = crate.z * 0.25f;
  const glm::vec2 spots[] = {{-dx, -dz}, {dx, -dz}, {0, 0}, {-dx, dz}, {dx, dz}};
  int n = 0;
  for (const auto& sp : spots) {
    models::animal(*p.hens, models::Animal::Hen, "Hen" + std::to_string(n), {sp.x, 0, sp.y},
                   40.0f * static_cast<float>(n), 1.0f, &looks);
    ++n;
  }
  p.hens->SetActive(false);
  p.root->AddComponent<BuildOnWake>()->builds = std::move(looks);
  return p;
}

GO buildCutSceneTruck(eng::Scene& s, const TruckDef& t, int index) {
  GO root = rootObject(s, "CutSceneTruck" + std::to_string(index), false);
  Builds looks;  // shown only in the chosen truck's cut scene
  models::truckBody(*root, t, 0.0f, nullptr, &looks);
  auto mover = root->AddComponent<game::WayPointHandler>();
  mover->MoveSpeed = kCutTruckSpeed;
  mover->RotationSpeed = kCutTruckTurn;
  root->AddComponent<BuildOnWake>()->builds = std::move(looks);
  return root;
}

ParkedTruck buildParkedTruck(eng::Scene& s, const TruckDef& t, int index) {
  ParkedTruck p;
  p.root = rootObject(s, "ParkedTruck" + std::to_string(index), false);
  const float halfWidth = t.colliderSize.x * 0.5f;

  // First child: the camera that watches the driver walk up, shown only while he walks.
  p.driverCam = holder(*p.root, "DriverCam", {24.0f, 6.5f, 12.0f}, 0.0f, false);
  auto cam = p.driverCam->AddComponent<eng::Camera>();
  cam->depth = -1;
  auto look = p.driverCam->AddComponent<LookAtTarget>();

  Builds looks;  // shown only when the chosen truck's level puts it out
  GO model = holder(*p.root, game::names::dummyTruck);
  models::truckBody(*model, t, 0.0f, nullptr, &looks);
  solidBox(*p.root, t.colliderSize, {0.0f, t.rideHeight() + t.colliderLift, t.colliderZ});

  // The driver's walk, in the parked truck's own frame: he comes from the pen gate the
  // levels put on the truck's right, behind it, round to the cab on that side.
  p.route = holder(*p.root, "DriverRoute");
  const glm::vec3 points[] = {{18.0f, 0, -10.0f},
                              {9.0f, 0, -5.0f},
                              {halfWidth + 1.6f, 0, -2.0f},
                              {halfWidth + 1.2f, 0, t.door.z}};
  int n = 0;
  for (const auto& pt : points) holder(*p.route, "WP" + std::to_string(n++), pt);

  models::PersonLook driverLook;
  driverLook.shirt = t.paint;
  driverLook.trousers = {0.22f, 0.28f, 0.45f, 1.0f};
  driverLook.hat = t.trim;
  driverLook.strawHat = false;
  p.driver = holder(*p.root, "CutSceneDriver", points[0], -60.0f, false);
  models::person(*p.driver, "Model", driverLook);
  p.driver->AddComponent<eng::Animator>();
  auto bob = p.driver->AddComponent<eng::ProceduralMotion>();
  bob->flag = game::anim::walk;
  p.walk = p.driver->AddComponent<game::WayPointHandler>();
  p.walk->WayPoints = p.route;
  p.walk->MoveSpeed = kDriverSpeed;
  p.walk->RotationSpeed = kDriverTurn;
  p.walk->setEnabled(false);
  look->targets = {p.driver};
  look->lookOffset = {0.0f, 1.0f, 0.0f};
  p.root->AddComponent<BuildOnWake>()->builds = std::move(looks);
  return p;
}

}  // namespace scenes::gp
