/*
 * Builds the farm scene in code for the level tests and starts a runtime on it. start writes mode,
 * level and vehicle to the preferences, registers a scene whose builder calls Farm::build, loads
 * it and runs one frame, so the choice is stored before the gameplay code can read it. build
 * creates each object through object or volume, keeps handles by role in the Farm and wires them
 * into the game components. SetUp must have run first, since it installs the preferences and the
 * silent audio.
 */
#include "FarmFixture.h"

#include <glm/gtc/quaternion.hpp>

#include "FixturePhysics.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/sound/ClipNames.h"
#include "game/state/SceneVocabulary.h"

namespace leveltest {

namespace tags = game::tags;
namespace names = game::names;

glm::vec3 pos(const GO& o) { return o->transform().position(); }
// Reads the object's own flag, not its parents': a child of an inactive level root can still count
// as active. Null gives false, so a false result alone does not prove the object exists.
bool active(const GO& o) { return o && o->activeSelf(); }
bool near(glm::vec3 a, glm::vec3 b, float eps) { return glm::distance(a, b) <= eps; }

// A null parent puts the object at the scene's top level. Uses scene, so build must have set it;
// after that tests call this too, for extra objects such as a lake.
GO Farm::object(const std::string& name, const std::string& tag, GO parent, bool isActive) {
  GO o = parent ? parent->CreateChild(name) : scene->CreateObject(name);
  o->setTag(tag);
  o->SetActive(isActive);
  return o;
}

GO Farm::volume(const std::string& name, const std::string& tag, GO parent, glm::vec3 at,
                bool isActive) {
  GO v = object(name, tag, parent, isActive);
  v->transform().setPosition(at);
  addTriggerVolume(v);
  return v;
}

namespace {
template <class T>
std::vector<eng::Ref<T>> refs(const std::vector<std::shared_ptr<T>>& objs) {
  // Copies the list in order, converting each shared_ptr to a Ref, so index n in a component
  // matches index n in the Farm. It is a snapshot: objects pushed later do not reach the
  // component.
  return {objs.begin(), objs.end()};
}
glm::quat yaw(float degrees) { return eng::eulerDegrees({0.0f, degrees, 0.0f}); }
}  // namespace

// Expects a fresh Farm: the lists are appended to and never cleared, so a second build would leave
// milk with 20 entries, the old ones first. Order matters too, as later blocks index into lists
// filled by earlier ones, for example the standing tankers into milk and the cages into trucks.
void Farm::build(eng::Scene& s) {
  scene = &s;

  // HUD.
  canvas = object(names::DriveCanvas);
  hud = canvas->AddComponent<game::UIControler>();
  blackImage = object("BlackImage", "Untagged", canvas, false);
  joystic = object("Joystick", "Untagged", canvas);
  particles = object("MilkParticles", "Untagged", canvas, false);
  completePanel = object("CompletePanel", "Untagged", canvas, false);
  overPanel = object("FailPanel", "Untagged", canvas, false);
  notifyImg = object("NotifyImg", "Untagged", canvas, false);
  notifyTxt = object("NotifyTxt", "Untagged", canvas)->AddComponent<eng::Text>();
  chkPointSound = object("CheckpointSound", "Untagged", canvas)->AddComponent<eng::AudioSource>();
  chkPointSound->clip = game::clips::kCheckpoint;
  // With playOnAwake left on, a play at load could be added to the counts that tests take from the
  // audio backend.
  chkPointSound->playOnAwake = false;
  completeSound = object("CompleteSound", "Untagged", canvas)->AddComponent<eng::AudioSource>();
  completeSound->clip = game::clips::kComplete;
  completeSound->playOnAwake = false;
  hud->blackImage = blackImage;
  hud->joystic = joystic;
  hud->partilcesMilkAndMan = particles;
  hud->game_complete_panel = completePanel;
  hud->game_over_panel = overPanel;
  hud->notifyImg = notifyImg;
  hud->notifyTxt = notifyTxt;
  hud->chkPointSound = chkPointSound;
  hud->completeSound = completeSound;
  vehicleControls = object("VehicleControls", "Untagged", canvas, false);
  slider = object("ParkingSlider", "Untagged", canvas, false)->AddComponent<eng::Slider>();
  slider->minValue = 0.0f;
  // The Animal bay adds 2.5 per physics step and completes at 50, so the range must reach at least
  // 50.
  slider->maxValue = 100.0f;

  driveCamera = object(names::DriveCamera, "Untagged", nullptr, false);
  addVehicleCamera(driveCamera);
  characterCam = object(names::ChracterCam);
  finishCam = object("FinishCam", "Untagged", nullptr, false);
  hud->vehicleControls = vehicleControls;
  hud->vehicleCam = driveCamera;
  hud->chractercam = characterCam;

  // Level roots: Milk levels 0..9, Animal levels 0..4, all inactive.
  auto makeRoot = [&](const std::string& name, float x, bool milkMode, int levelNo) {
    // The root is not moved; x offsets the markers instead. Levels are 200 apart and a Milk route
    // reaches x + 90, so level 2 has its first bay at 590 and level 3 begins at 700, which keeps
    // their volumes apart.
    LevelRoot L;
    L.root = object(name, "Untagged", nullptr, false);
    L.Truckpos = object(names::Truckpos, "Untagged", L.root);
    L.Truckpos->transform().setPosition({x, 0.5f, 0.0f});
    L.Truckpos->transform().setRotation(yaw(10.0f * levelNo + 5.0f));
    L.route = L.root->AddComponent<game::CheckPointAndArrowsControl>();
    for (int a = 0; a < 3; ++a) {
      // Just arrow 0 starts on. The sequences later turn on arrow 1 for route 1 and arrow 2 for
      // route 2.
      L.arrows.push_back(object("Arrow" + std::to_string(a), "Untagged", L.root, a == 0));
    }
    if (milkMode) {
      L.Menpos = object(names::Menpos, "Untagged", L.root);
      L.Menpos->transform().setPosition({x, 0.0f, 20.0f});
      L.Menpos->transform().setRotation(yaw(90.0f));
      for (int c = 0; c < 2; ++c) {
        L.fp1.push_back(volume("R1Check" + std::to_string(c), tags::CheckPoint, L.root,
                               {x + 30.0f * (c + 1), 0, 0}, false));
      }
      L.firstBay = volume("FirstBay", tags::NewParking, L.root, {x + 90, 0, 10}, false);
      L.firstBay->transform().setRotation(yaw(45.0f));
      // Pushed last to close route 1: in level 0 the checkpoints are at x 130 and 160 and the bay
      // at 190.
      L.fp1.push_back(L.firstBay);
      for (int c = 0; c < 2; ++c) {
        L.fp2.push_back(volume("R2Check" + std::to_string(c), tags::CheckPoint, L.root,
                               {x + 30.0f * (c + 1), 0, 50}, false));
      }
      L.destinationBay = volume("DestinationBay", tags::NewParking, L.root, {x, 0, 90}, false);
      L.fp2.push_back(L.destinationBay);
    } else {
      L.startpos = object(names::startpos, "Untagged", L.root);
      L.startpos->transform().setPosition({x, 0.0f, -20.0f});
      L.startpos->transform().setRotation(yaw(180.0f));
      // The constant differs from Truckpos by case alone, and both markers are children of an
      // Animal root. This is the one the truck stands on after the Animal hand-over.
      L.truckpos = object(names::truckpos, "Untagged", L.root);
      L.truckpos->transform().setPosition({x + 5.0f, 0.5f, -30.0f});
      L.truckpos->transform().setRotation(yaw(30.0f));
      L.aniFirst = volume("AniFirst", levelNo == 4 ? tags::Ani3park : tags::ani1park, L.root,
                          {x + 3.0f, 0.0f, -25.0f});
      L.menstop = volume("MenStop", tags::menstop, L.root, {x, 0, -40});
      L.fp1.push_back(volume("R1Check0", tags::CheckPoint, L.root, {x + 40, 0, 0}, false));
      L.aniBay = volume("AnimalBay", tags::ani2park, L.root, {x + 80, 0, 0}, false);
      L.fp1.push_back(L.aniBay);
      // The Animal levels have no second route; this single inactive object keeps the list from
      // being empty.
      L.fp2.push_back(object("Unused", "Untagged", L.root, false));
    }
    L.route->directionArrows = refs(L.arrows);
    L.route->chkPointsAndFP1 = refs(L.fp1);
    L.route->chkPointsAndFP2 = refs(L.fp2);
    return L;
  };
  for (int m = 0; m < 10; ++m)
    milk.push_back(makeRoot("Milk" + std::to_string(m), 100.0f + 200 * m, true, m));
  for (int a = 0; a < 5; ++a)
    animal.push_back(makeRoot("Animal" + std::to_string(a), -100.0f - 200 * a, false, a));

  // Milk cut scene: a route to the tanker and a camera per level, a cut-scene truck per truck.
  auto cutScenes = object("CutScenes");
  cut = cutScenes->AddComponent<game::CutSceneWork>();
  for (int m = 0; m < 10; ++m) {
    GO route = object("TrailerRoute" + std::to_string(m), "Untagged", cutScenes);
    // Level 0 can be cut to a single waypoint by setting the option before start. Otherwise, for
    // example, point 1 of route 3 lies at z = 340.
    const int points = (m == 0 && singleWaypointLevel0) ? 1 : 2;
    for (int w = 0; w < points; ++w) {
      object("WP" + std::to_string(w), "Untagged", route)
          ->transform()
          .setPosition({1000.0f, 0.0f, 100.0f * m + 40.0f * w});
    }
    wayPointsLevelWise.push_back(route);
    camAttachTrailers.push_back(
        object("TrailerCam" + std::to_string(m), "Untagged", cutScenes, false));
    standingTankers.push_back(
        object("StandingTanker" + std::to_string(m), "Untagged", milk[m].root));
  }

  // Trucks with their door triggers and tankers; the walkers.
  auto manObj = object("LevelManager");
  manager = manObj->AddComponent<game::Level_Manager_Milk>();
  particleChkPoint = object("CheckpointParticles", "Untagged", manObj, false);
  for (int t = 0; t < kTrucks; ++t) {
    GO truck = object("Truck" + std::to_string(t), tags::truck, nullptr, false);
    truck->transform().setPosition({0.0f, 0.5f, 10.0f * t});
    addBody(truck);
    // Placed beside its own truck: door 1 at (2, 0, 10) for the truck at (0, 0.5, 10). As a child
    // it moves with the truck.
    doors.push_back(volume("Door", tags::park1, truck, {2.0f, 0.0f, 10.0f * t}));
    tankers.push_back(object("Tanker", "Untagged", truck, false));
    trucks.push_back({truck, truck->AddComponent<game::Milk_Level_Parking>()});
  }
  auto walker = [&](const std::string& name, const std::string& tag, glm::vec3 at) {
    GO w = object(name, tag);
    w->transform().setPosition(at);
    addBody(w);
    w->AddComponent<LeftJoystickPlayerController>();
    auto anim = w->AddComponent<eng::Animator>();
    anim->SetBool(game::anim::IsRuning, true);
    // Walkers carry the same rules component as the trucks, each instance with its own state.
    auto rules = w->AddComponent<game::Milk_Level_Parking>();
    rules->ani = anim;
    return Carrier{w, rules};
  };
  milkWalker = walker("Driver", tags::Players, {-5.0f, 1.0f, -5.0f});
  hud->chracter = milkWalker.obj;
  animalWalker = walker(names::animalmanager, "Untagged", {-6.0f, 1.5f, -6.0f});
  otherWalker = walker("Helper", "Untagged", {-7.0f, 1.0f, -7.0f});
  ani = object("AnimalObject", tags::Ani);
  ani->transform().setPosition({7.0f, 0.0f, 7.0f});

  // Animal cut scene: parked trucks with a driver's seat child, the drivers and their route.
  driverRoute = object("DriverRoute");
  for (int w = 0; w < 2; ++w) {
    object("DWP" + std::to_string(w), "Untagged", driverRoute)
        ->transform()
        .setPosition({-2000.0f, 0.0f, 10.0f * (w + 1)});
  }
  // Sized first because the loop below indexes it by level while going through the trucks. Each
  // inner list then fills in truck order: level 1, truck 1 gets (-100, 0.5, 3) with a yaw of 20
  // degrees.
  animalDummyTruckPos.resize(4);
  for (int t = 0; t < kTrucks; ++t) {
    GO parked = object("ParkedTruck" + std::to_string(t), "Untagged", nullptr, false);
    object("Seat", "Untagged", parked, false);
    dummyTrucks.push_back(parked);
    GO driver = object("CutDriver" + std::to_string(t), "Untagged", nullptr, false);
    driver->transform().setPosition({-2000.0f, 0.0f, 0.0f});
    auto mover = driver->AddComponent<game::WayPointHandler>();
    mover->WayPoints = driverRoute;
    mover->MoveSpeed = 2.0f;
    mover->setEnabled(false);
    driver->AddComponent<eng::Animator>();
    dummyDrivers.push_back(driver);
    GO cutTruck = object("CutTruck" + std::to_string(t), "Untagged", nullptr, false);
    auto truckMover = cutTruck->AddComponent<game::WayPointHandler>();
    truckMover->MoveSpeed = 10.0f;
    cutSceneTrucks.push_back(cutTruck);
    for (int a = 0; a < 4; ++a) {
      GO marker = object("ParkedTruckPos", "Untagged", animal[a].root);
      marker->transform().setPosition({-50.0f * (a + 1), 0.5f, 3.0f * t});
      marker->transform().setRotation(yaw(20.0f * a));
      animalDummyTruckPos[a].push_back(marker);
    }
    cages.push_back(object("HenCage", "Untagged", trucks[t].obj, false));
    hens.push_back(object("Hens", "Untagged", cages.back(), false));
    truckCages.push_back(object("AnimalCage", "Untagged", trucks[t].obj, false));
  }
  // The order here becomes the first index of animals, and the bindings at the end rely on it: 0
  // horse, 1 cow, 2 goat, 3 sheep.
  const char* kinds[] = {"Horse", "Cow", "Goat", "Sheep"};
  for (const char* kind : kinds) {
    std::vector<GO> perTruck;
    for (int t = 0; t < kTrucks; ++t)
      perTruck.push_back(object(kind, "Untagged", truckCages[t], false));
    animals.push_back(perTruck);
  }
  level5CharacterPos = object("Level5CharacterPos", "Untagged", animal[4].root);
  level5CharacterPos->transform().setPosition({-900.0f, 0.0f, 60.0f});
  level5CharacterPos->transform().setRotation(yaw(75.0f));
  animalCharacter = object("HenFarmer");
  // Same order as kinds, with the hens as entry 4.
  const char* calls[] = {game::clips::kHorse, game::clips::kCow, game::clips::kGoat,
                         game::clips::kSheep, game::clips::kHens};
  for (const char* call : calls) {
    auto src =
        object(std::string("Call_") + call, "Untagged", manObj)->AddComponent<eng::AudioSource>();
    src->clip = call;
    src->playOnAwake = false;
    animalsSounds.push_back(src);
  }

  // Bind the manager and the cut-scene holder.
  for (auto& L : milk) manager->Levelsman.push_back(L.root);
  for (auto& L : animal) manager->Levelani.push_back(L.root);
  for (auto& t : trucks) manager->Trucks.push_back(t.obj);
  manager->dummyTrucks = refs(dummyTrucks);
  manager->dummyDrivers = refs(dummyDrivers);
  // The manager's field names count levels from 1 and the fixture from 0, so level1 takes index 0.
  // Animal level 4 has no such markers and gets level5CharacterPos instead.
  manager->level1AnimalDummyTruckPos = refs(animalDummyTruckPos[0]);
  manager->level2AnimalDummyTruckPos = refs(animalDummyTruckPos[1]);
  manager->level3AnimalDummyTruckPos = refs(animalDummyTruckPos[2]);
  manager->level4AnimalDummyTruckPos = refs(animalDummyTruckPos[3]);
  manager->level5CharacterPos = level5CharacterPos;
  manager->animalCharacter = animalCharacter;
  manager->cag = refs(cages);
  manager->hen = refs(hens);
  manager->animalsSounds = refs(animalsSounds);
  manager->particleChkPoint = particleChkPoint;
  cut->wayPointsLevelWise = refs(wayPointsLevelWise);
  cut->camAttachTrailers = refs(camAttachTrailers);
  cut->dummyTruckMilkMode = refs(cutSceneTrucks);

  // Every carrier shares the scene's controls and cameras and knows every truck's door.
  auto bindCommon = [&](game::Milk_Level_Parking& r) {
    r.joystic = joystic;
    r.vehicleControls = vehicleControls;
    r.vehicleCam = driveCamera;
    r.chractercam = characterCam;
    r.finishCamAnim = finishCam;
    r.parkingslider = slider;
    r.driverEnterPoint = refs(doors);
  };
  for (int t = 0; t < kTrucks; ++t) {
    auto& r = *trucks[t].rules;
    bindCommon(r);
    r.tanker = tankers[t];
    // Holds the bays of Milk levels 0 and 1 only, whereas parking3 has one bay per Milk level and
    // AniParking2 one per Animal level.
    r.parking2 = {milk[0].firstBay, milk[1].firstBay};
    for (auto& L : milk) r.parking3.push_back(L.destinationBay);
    // On a truck, dummytruck holds one standing tanker per Milk level; on the Animal walker below,
    // the same field holds one parked truck per vehicle. An index valid for one can be out of
    // range for the other: 10 entries against 2.
    r.dummytruck = refs(standingTankers);
    for (auto& L : animal) r.AniParking2.push_back(L.aniBay);
  }
  for (Carrier* w : {&milkWalker, &animalWalker, &otherWalker}) bindCommon(*w->rules);
  // The Animal walker gets the hand-over objects on top of the common ones. These lists go by
  // truck, except AniParking1, which has one entry per level.
  auto& a = *animalWalker.rules;
  for (auto& L : animal) a.AniParking1.push_back(L.aniFirst);
  a.dummytruck = refs(dummyTrucks);
  a.Truckcage = refs(truckCages);
  a.horse = refs(animals[0]);
  a.cow = refs(animals[1]);
  a.goat = refs(animals[2]);
  a.sheep = refs(animals[3]);
  a.chracter = object("FarmerModel");
}

void FarmTest::SetUp() {
  eng::Log::setEcho(false);
  // The log is shared between tests, so lines from an earlier one must go before this one counts
  // its own.
  eng::Log::clear();
  backend = eng::Audio::useNullBackend();
  rt.setService<eng::Prefs>(prefs);
}

// Mode 1 is Milk and 2 is Animal; vehicle is an index into trucks, 0 or 1. Call it once per test,
// after changing any build option on farm.
void FarmTest::start(int mode, int level, int vehicle) {
  prefs->setInt("Mode", mode);
  prefs->setInt("levelno", level);
  prefs->setInt("vehicle", vehicle);
  rt.scenes().setBuildList({{game::scene::gp, [this](eng::Scene& s) { farm.build(s); }}});
  rt.scenes().loadNow(0);
  rt.frame(1.0 / 60);
}

}  // namespace leveltest
