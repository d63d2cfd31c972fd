/*
 * Builds the whole gameplay scene in one pass and collects what it makes in a GameplayParts,
 * through which the steps hand objects to each other. Data is loaded first, then come the HUD,
 * world, walkers, trucks, cameras and level roots, and last the bind steps that connect them. The
 * order matters, because a step copies handles from the struct as it stands at that moment. Lists
 * about trucks share one truck index and lists about levels share one level index, so entries must
 * be added in step.
 */
#include "scenes/gp/GameplayScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIEventSystem.h"
#include "game/ads/AdObjects.h"
#include "game/level/animal/Animalmode.h"
#include "game/level/character/CameraRotationHandler.h"
#include "game/sound/ClipNames.h"
#include "game/state/PrefsKeys.h"
#include "scenes/BuildList.h"
#include "scenes/gp/behaviours/ChaseCameraFit.h"
#include "scenes/gp/behaviours/FollowActiveTruck.h"
#include "scenes/gp/behaviours/LookAtTarget.h"
#include "vehicle/VehicleCamera.h"

namespace scenes::gp {

namespace {

// Keeps the order, so an index means the same object in both lists.
template <class T>
std::vector<eng::Ref<T>> refs(const std::vector<std::shared_ptr<T>>& objs) {
  return {objs.begin(), objs.end()};
}

constexpr float kFinishOrbitSpeed = 14.0f;  // degrees per second the finish view circles

void buildLightAndOverview(eng::Scene& s, GameplayParts& p) {
  p.sun = rootObject(s, "Sun");
  p.sun->transform().setRotation(eng::eulerDegrees({52.0f, -38.0f, 0.0f}));
  auto light = p.sun->AddComponent<eng::Light>();
  light->color = {1.0f, 0.95f, 0.84f};
  light->intensity = 1.05f;
  light->shadows = eng::LightShadows::Soft;
  // Shown only when no other camera is on (never for long): the whole farm from the south.
  p.overviewCamera = rootObject(s, "OverviewCamera");
  p.overviewCamera->transform().setPosition({0.0f, 160.0f, -420.0f});
  // The direction is the negated position, so the camera looks straight at the world's origin,
  // about 449 m away.
  p.overviewCamera->transform().setRotation(eng::lookRotation({0.0f, -160.0f, 420.0f}));
  auto cam = p.overviewCamera->AddComponent<eng::Camera>();
  // The lowest depth of the cameras built here; the walkers use 1, the drive camera 2 and the
  // finish view 10.
  cam->depth = -10;
  cam->farClipPlane = 1500.0f;
}

// Needs p.hud filled, because both walkers copy its stick and drag area. They share these
// controls, each from its own environment root.
void buildEnvironments(GameplayParts& p, eng::Scene& s) {
  p.milkEnv = rootObject(s, "MilkModeEnv", false);
  WalkerSetup driver;
  driver.name = "MilkDriver";
  driver.at = {40.0f, 0.05f, -165.0f};
  driver.stick = p.hud.stick;
  driver.look = p.hud.lookDrag;
  p.driver = buildWalker(*p.milkEnv, driver);

  p.animalEnv = rootObject(s, "AnimalModeEnv", false);
  p.animalEnv->AddComponent<game::Animalmode>();
  WalkerSetup farmer;
  farmer.name = game::names::animalmanager;
  farmer.at = {-230.0f, 0.05f, -45.0f};
  farmer.farmer = true;
  farmer.stick = p.hud.stick;
  farmer.look = p.hud.lookDrag;
  p.farmer = buildWalker(*p.animalEnv, farmer);
  // Only the farmer has this component; bindCarriers fills its fields.
  p.farmerBoarding = p.farmer.root->AddComponent<game::Animalmodmanagment>();
  p.dog = buildFarmDog(*p.animalEnv, {-28.0f, 0.0f, -50.0f}, 200.0f);
  p.stockTrailer = buildStockTrailer(*p.animalEnv, {-239.0f, 0.0f, -90.0f}, 0.0f);
}

// Must run after the truck loop: it reads p.trucks, and with an empty list the chase camera would
// get no fits.
void buildCameras(eng::Scene& s, GameplayParts& p) {
  p.driveCamera = rootObject(s, game::names::DriveCamera, false);
  p.driveCamera->transform().setPosition({0.0f, 10.0f, -200.0f});
  auto cam = p.driveCamera->AddComponent<eng::Camera>();
  cam->depth = 2;
  cam->farClipPlane = 600.0f;
  auto fit = p.driveCamera->AddComponent<ChaseCameraFit>();
  auto chase = p.driveCamera->AddComponent<veh::VehicleCamera>();
  chase->orbitDrag = p.hud.lookDrag;
  chase->viewKey = game::keys::DriveCameraView;
  // Truck data and built trucks are paired by index, which holds because the truck loop adds one
  // entry per data row.
  for (size_t v = 0; v < p.trucks.size(); ++v) {
    const auto& t = p.truckData.trucks[v];
    // The windscreen stands about a metre above and ahead of the driver's door.
    const glm::vec3 eye(0.0f, t.door.y + 1.05f - t.rideHeight(), t.door.z + 0.95f);
    // Distance and height come from the truck's own data. As an example for the eye, a door at y
    // 1.2 and z 1.5 with a ride height of 0.5 gives (0, 1.75, 2.45), on the truck's centre line.
    fit->fits.push_back(
        {p.trucks[v].root, p.trucks[v].tanker, t.cameraDistance, t.cameraHeight, eye});
  }

  // The finish: a slow circle round the truck where it stopped; a drag turns it further.
  p.finishCamera = rootObject(s, "FinishCam", false);
  auto follow = p.finishCamera->AddComponent<FollowActiveTruck>();
  follow->offset = {0.0f, 1.5f, 0.0f};
  follow->everyFrame = true;
  // The truck's heading is left out, so that the circling is left to the CameraRotationHandler
  // below.
  follow->takeHeading = false;
  // The camera hangs below the pivot at a distance, so turning the pivot swings it round the
  // truck.
  GO pivot = holder(*p.finishCamera, "Pivot");
  GO target = holder(*p.finishCamera, "Target");
  // Far enough back to take in a truck with its tanker.
  GO view = holder(*pivot, "View", {0.0f, 7.5f, -21.0f});
  // From 7.5 up and 21 back, this direction passes 1 m above the holder's origin, which itself
  // rides 1.5 m above the followed point.
  view->transform().setLocalRotation(eng::lookRotation({0.0f, -6.5f, 21.0f}));
  auto finishCam = view->AddComponent<eng::Camera>();
  finishCam->depth = 10;
  auto orbit = p.finishCamera->AddComponent<game::CameraRotationHandler>();
  orbit->cameraParentPivot = pivot;
  orbit->targetObject = target;
  orbit->cameraSpeed = kFinishOrbitSpeed;
}

void buildParticles(eng::Scene& s, GameplayParts& p) {
  // Both effects differ only in name, colours and count; speed, lifetime and the place 3 m above
  // the truck are shared.
  auto burst = [&](const std::string& name, std::vector<glm::vec4> colours, int count) {
    GO go = rootObject(s, name, false);
    go->AddComponent<FollowActiveTruck>()->offset = {0.0f, 3.0f, 0.0f};
    auto ps = go->AddComponent<eng::ParticleSystem>();
    ps->burstCount = count;
    ps->palette = std::move(colours);
    ps->speed = 7.0f;
    ps->lifetime = 1.4f;
    return go;
  };
  p.checkpointParticles =
      burst("CheckpointParticles", {{1, 0.85f, 0.2f, 1}, {1, 0.55f, 0.1f, 1}, {1, 1, 1, 1}}, 50);
  p.milkParticles =
      burst("MilkParticles", {{1, 1, 1, 1}, {0.55f, 0.8f, 1, 1}, {1, 0.9f, 0.3f, 1}}, 80);
}

// Reads the cameras, walkers, environments, sun and particles, so it has to follow the steps that
// make them; a missing sun or drive camera would be a null dereference. The HUD gets the milk
// driver's camera and root, while the farmer's go to the rules in bindCarriers.
void bindHud(GameplayParts& p) {
  auto& h = *p.hud.hud;
  h.vehicleCam = p.driveCamera;
  h.vehicleCamObj = p.driveCamera->GetComponent<eng::Camera>();
  h.chractercam = p.driver.camera;
  h.chracter = p.driver.root;
  h.milkModeEnv = p.milkEnv;
  h.animalModeEnv = p.animalEnv;
  h.envDirectionalLight = p.sun->GetComponent<eng::Light>();
  h.partilcesMilkAndMan = p.milkParticles;
}

// The same rules component sits on the trucks, the milk driver and the farmer. Each gets the
// common links first and then only the lists for its own part.
void bindCarriers(GameplayParts& p) {
  std::vector<eng::Ref<eng::GameObject>> doors;
  // The position in this list is the truck's index.
  for (const auto& t : p.trucks) doors.push_back(t.door);
  // The camera owner is the walker whose orbit camera these rules use: the farmer for his own
  // rules, the milk driver for all others.
  auto common = [&](game::Milk_Level_Parking& r, const Walker* cameraOwner) {
    r.joystic = p.hud.joystick;
    r.vehicleControls = p.hud.vehicleControls;
    r.vehicleCam = p.driveCamera;
    r.chractercam = cameraOwner->camera;
    r.finishCamAnim = p.finishCamera;
    r.parkingslider = p.hud.parkingSlider;
    r.driverEnterPoint = doors;
  };

  std::vector<eng::Ref<eng::GameObject>> standingTankers, lastBays, animalBays, animalFirst;
  // One entry per milk level, so index 0 is the first level in both lists.
  for (const auto& m : p.milk) {
    standingTankers.push_back(m.tanker);
    lastBays.push_back(m.lastBay);
  }
  for (const auto& a : p.animal) {
    animalBays.push_back(a.bay);
    animalFirst.push_back(a.first);
  }
  for (const auto& t : p.trucks) {
    auto& r = *t.rules;
    common(r, &p.driver);
    r.tanker = t.tanker;
    r.chracter = p.driver.root;
    // Holds the first bay of the first two milk levels only, whereas parking3 has the last bay of
    // each one. At least two milk roots must exist by now.
    r.parking2 = {p.milk[0].firstBay, p.milk[1].firstBay};
    r.parking3 = lastBays;
    r.dummytruck = standingTankers;
    r.AniParking2 = animalBays;
  }

  common(*p.driver.rules, &p.driver);
  p.driver.rules->chracter = p.driver.root;

  auto& f = *p.farmer.rules;
  common(f, &p.farmer);
  f.chracter = p.farmer.root;
  f.AniParking1 = animalFirst;
  // One turn adds one entry to each of these lists, so the same index gives a truck's parked copy,
  // cage and animals. Skipping an entry would shift the later trucks.
  for (size_t v = 0; v < p.trucks.size(); ++v) {
    f.dummytruck.push_back(p.parkedTrucks[v].root);
    f.Truckcage.push_back(p.trucks[v].cage);
    f.horse.push_back(p.trucks[v].horse);
    f.cow.push_back(p.trucks[v].cow);
    f.goat.push_back(p.trucks[v].goat);
    f.sheep.push_back(p.trucks[v].sheep);
  }
  auto& b = *p.farmerBoarding;
  // Child 0 is the model because buildWalker creates it before the camera focus.
  b.Men = p.farmer.root->childAt(0);
  b.ani = p.farmer.animator;
  b.vehicleCam = p.driveCamera;
  b.ChracterCam = p.farmer.camera;
  b.Leftjoystick = p.hud.joystick;
  b.Controlsbutton = p.hud.vehicleControls;
}

// Needs the level roots, trucks and farmer to be built, since it copies their handles into the
// manager's lists.
void buildManager(eng::Scene& s, GameplayParts& p) {
  p.managerObject = rootObject(s, "LevelManager");
  p.manager = p.managerObject->AddComponent<game::Level_Manager_Milk>();
  auto& m = *p.manager;
  m.particleChkPoint = p.checkpointParticles;
  for (const auto& r : p.milk) m.Levelsman.push_back(r.root);
  for (const auto& r : p.animal) m.Levelani.push_back(r.root);
  for (size_t v = 0; v < p.trucks.size(); ++v) {
    m.Trucks.push_back(p.trucks[v].root);
    m.cag.push_back(p.trucks[v].henCage);
    m.hen.push_back(p.trucks[v].hens);
    m.dummyTrucks.push_back(p.parkedTrucks[v].root);
    m.dummyDrivers.push_back(p.parkedTrucks[v].driver);
    // Animal levels 1 to 4 have a parked truck position for each truck, so their roots must hold
    // at least as many positions as there are trucks. Level 5, at index 4, gives a position for
    // the character instead.
    m.level1AnimalDummyTruckPos.push_back(p.animal[0].parkedTruckPos[v]);
    m.level2AnimalDummyTruckPos.push_back(p.animal[1].parkedTruckPos[v]);
    m.level3AnimalDummyTruckPos.push_back(p.animal[2].parkedTruckPos[v]);
    m.level4AnimalDummyTruckPos.push_back(p.animal[3].parkedTruckPos[v]);
  }
  m.level5CharacterPos = p.animal[4].characterPos;
  m.animalCharacter = p.farmer.root;
  // The order sets the index in animalsSounds: 0 horse, 1 cow, 2 goat, 3 sheep, 4 hens.
  const char* calls[] = {game::clips::kHorse, game::clips::kCow, game::clips::kGoat,
                         game::clips::kSheep, game::clips::kHens};
  for (const char* call : calls) {
    // Each call has its own child object and source, so its clip is set once and stays.
    auto src =
        p.managerObject->CreateChild(std::string("Call_") + call)->AddComponent<eng::AudioSource>();
    src->clip = call;
    src->playOnAwake = false;
    m.animalsSounds.push_back(src);
  }
}

}  // namespace

GameplayFiles GameplayFiles::installed() {
  // The values are matched to the fields by position: farm file, levels folder, truck file. All
  // three are strings, so a swap would still compile.
  return {assetPath("levels/farm.json"), assetPath("levels"), assetPath("trucks/trucks.json")};
}

GameplayParts buildGameplayScene(eng::Scene& s, const GameplayFiles& files) {
  GameplayParts p;
  p.levels = loadLevelData(files.levelsDir);
  p.truckData = loadTruckData(files.trucks, "trucks/trucks.json");

  game::ads::createAdObjects(s);
  s.CreateObject("EventSystem")->AddComponent<eng::UIEventSystem>();
  // Comes before the walkers and cameras, which copy the stick and drag area from p.hud.
  p.hud = buildDriveCanvas(s);

  buildLightAndOverview(s, p);
  p.farm = buildFarmWorld(s, files.farm);
  buildEnvironments(p, s);

  const int trucks = static_cast<int>(p.truckData.trucks.size());
  // The three builders get the same index v, which keeps the player, cut-scene and parked trucks
  // in step.
  for (int v = 0; v < trucks; ++v) {
    const auto& t = p.truckData.trucks[static_cast<size_t>(v)];
    p.trucks.push_back(buildPlayerTruck(s, t, v));
    p.cutSceneTrucks.push_back(buildCutSceneTruck(s, t, v));
    p.parkedTrucks.push_back(buildParkedTruck(s, t, v));
  }
  buildCameras(s, p);
  buildParticles(s, p);

  // Made before the milk roots, because buildMilkRoot takes this holder as an argument.
  p.cutScenesHolder = rootObject(s, "CutScenes");
  p.cutScenes = p.cutScenesHolder->AddComponent<game::CutSceneWork>();
  for (int l = 0; l < game::kMilkLevelCount; ++l)
    p.milk.push_back(
        buildMilkRoot(s, l, p.levels.milk[static_cast<size_t>(l)], *p.cutScenesHolder));
  for (int l = 0; l < game::kAnimalLevelCount; ++l)
    p.animal.push_back(buildAnimalRoot(s, l, p.levels.animal[static_cast<size_t>(l)]));
  // Only milk levels add a route and a camera to the cut scenes; one of each per level keeps the
  // two lists aligned.
  for (const auto& r : p.milk) {
    p.cutScenes->wayPointsLevelWise.push_back(r.cutRoute);
    p.cutScenes->camAttachTrailers.push_back(r.cutCamera);
    // Used without a check, so buildMilkRoot has to put a LookAtTarget on each cut camera.
    auto look = r.cutCamera->GetComponent<LookAtTarget>();
    // No truck choice is read while building, so the camera gets all the cut-scene trucks as
    // targets.
    look->targets = refs(p.cutSceneTrucks);
    look->lookOffset = {0.0f, 1.5f, 0.0f};
  }
  p.cutScenes->dummyTruckMilkMode = refs(p.cutSceneTrucks);

  bindHud(p);
  bindCarriers(p);
  buildManager(s, p);
  // buildGameplay drops this result, so the scene's objects must not depend on the struct staying
  // alive.
  return p;
}

}  // namespace scenes::gp
