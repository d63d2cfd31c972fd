/*
 * Builds a whole small farm into a scene by code: HUD, cameras, two walkers, ten milk levels, five
 * animal levels, four trucks and their cut-scene twins. A small helper creates each object with
 * its tag, place and collider, and the build function stores the results in the public fields of
 * the game's components. Much of it is built inactive, level roots, panels and trucks included.
 * The steps run in order of need: level roots come before the trucks that get parking places under
 * them, and the rules on walkers and trucks are filled in last, when the doors, bays and cages
 * they refer to exist. Lists kept per truck or per level share one index, so entry t in each
 * belongs to the same truck.
 */
#include "TestFarm.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widgets.h"
#include "game/hud/TimeManagment.h"
#include "game/hud/UIControler.h"
#include "game/level/CheckPointAndArrowsControl.h"
#include "game/level/CutSceneWork.h"
#include "game/level/Level_Manager_Milk.h"
#include "game/level/Milk_Level_Parking.h"
#include "game/level/WayPointHandler.h"
#include "game/level/animal/Animalmode.h"
#include "game/level/character/LeftJoystickPlayerController.h"
#include "game/level/character/MouseOrbitImproved.h"
#include "game/sound/ClipNames.h"
#include "game/state/SceneVocabulary.h"
#include "vehicle/HoldButton.h"
#include "vehicle/SteeringWheel.h"
#include "vehicle/VehicleCamera.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

namespace aptest {

namespace tags = game::tags;
namespace names = game::names;

namespace {

constexpr int kTrucks = 4;

// Turns owned pointers into the reference type the components hold, keeping order and length, so
// an index into the result still names the same truck as in the source list. An empty list gives
// an empty list.
template <class T>
std::vector<eng::Ref<T>> refs(const std::vector<std::shared_ptr<T>>& v) {
  return {v.begin(), v.end()};
}

glm::quat yaw(float degrees) { return eng::eulerDegrees({0.0f, degrees, 0.0f}); }

// Short calls for the object patterns the farm repeats. With no parent an object goes to the
// scene's root, where the local position given to it is also its world position; with a parent it
// moves and turns with that parent.
struct Builder {
  eng::Scene& s;

  GO object(const std::string& name, const std::string& tag = "Untagged",
            const GO& parent = nullptr, bool active = true) {
    GO o = parent ? parent->CreateChild(name) : s.CreateObject(name);
    o->setTag(tag);
    o->SetActive(active);
    return o;
  }
  // Sets the local pose, so things placed under a turned level root turn with it. It overwrites
  // the whole local rotation, which means a later call without an angle puts the yaw back to zero.
  GO at(GO o, glm::vec3 local, float yawDegrees = 0.0f) {
    o->transform().setLocalPosition(local);
    o->transform().setLocalRotation(yaw(yawDegrees));
    return o;
  }
  // The size goes on the collider and the object's scale is left alone, so children hung under a
  // box are not stretched. The box is centred on its position: to stand on the ground, a box 3 m
  // high needs a height of 1.5.
  GO box(const std::string& name, const GO& parent, glm::vec3 local, glm::vec3 size,
         bool trigger = false, const std::string& tag = "Untagged", bool active = true,
         float yawDegrees = 0.0f) {
    GO o = at(object(name, tag, parent, active), local, yawDegrees);
    auto c = o->AddComponent<eng::BoxCollider>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return o;
  }
  // Radius and height above ground are both 1.2 m in the places used below, so the sphere just
  // touches the ground at one point and is widest at 1.2 m up.
  GO tree(const GO& parent, glm::vec3 local) {
    GO o = at(object("Tree", "Untagged", parent), local);
    o->AddComponent<eng::SphereCollider>()->setRadius(1.2f);
    return o;
  }
  // Start on awake is turned off, so building or showing the parent does not set the clip playing;
  // it waits for the code that holds the source.
  std::shared_ptr<eng::AudioSource> sound(const std::string& name, const GO& parent,
                                          const char* clip) {
    auto src = object(name, "Untagged", parent)->AddComponent<eng::AudioSource>();
    src->clip = clip;
    src->playOnAwake = false;
    return src;
  }
  std::shared_ptr<eng::Text> text(const std::string& name, const GO& parent) {
    return object(name, "Untagged", parent)->AddComponent<eng::Text>();
  }
  GO ui(const std::string& name, const GO& parent, glm::vec2 centre, float size,
        bool active = true) {
    GO o = object(name, "Untagged", parent, active);
    auto rt = o->AddComponent<eng::RectTransform>();
    // Both anchors sit on the same corner, so the position is a plain offset from that corner and
    // the size stays fixed instead of stretching with the parent.
    rt->setAnchors({0, 0}, {0, 0});
    rt->anchoredPosition = centre;
    rt->sizeDelta = {size, size};
    return o;
  }
};

// What the build still needs from a walker after making it. The rules component is kept because it
// can only be filled in once the trucks and their doors exist.
struct Walker {
  GO obj;
  std::shared_ptr<game::Milk_Level_Parking> rules;
  std::shared_ptr<eng::Animator> animator;
};

// Makes a person on foot with everything the two modes share. The camera object must exist before
// this call, since the walker steers relative to it, while the camera's own target is set
// afterwards to the walker made here.
Walker makeWalker(Builder& b, const std::string& name, const GO& parent,
                  const std::shared_ptr<eng::Joystick>& stick, const GO& rotationTarget) {
  Walker w;
  w.obj = b.object(name, tags::Players, parent);
  auto body = w.obj->AddComponent<eng::Rigidbody>();
  body->setMass(80.0f);
  // Without this, contacts and pushes could tip the upright capsule over; its turning is left to
  // the walking code.
  body->setConstraints(eng::RigidbodyConstraints::FreezeRotation);
  auto capsule = w.obj->AddComponent<eng::CapsuleCollider>();
  capsule->setRadius(0.35f);
  capsule->setHeight(1.8f);
  // Half the 1.8 m height, so the object's origin is at the feet and a start position can be given
  // at ground level.
  capsule->setCenter({0.0f, 0.9f, 0.0f});
  w.animator = w.obj->AddComponent<eng::Animator>();
  auto walk = w.obj->AddComponent<game::LeftJoystickPlayerController>();
  walk->leftJoystick = stick;
  walk->rotationTarget = rotationTarget;
  walk->moveSpeed = 2.0f;
  walk->animator = w.animator;
  walk->aniwalk = b.sound("Footsteps", w.obj, game::clips::kFootsteps);
  walk->aniwalkclip = game::clips::kFootsteps;
  w.rules = w.obj->AddComponent<game::Milk_Level_Parking>();
  w.rules->ani = w.animator;
  return w;
}

// The parts of one milk level that the rules on the trucks refer to later, kept in a list indexed
// by level.
struct MilkRoot {
  GO root, firstBay, destinationBay, standingTanker, trailerRoute, trailerCam;
};

struct AnimalRoot {
  GO root, spot, bay;
};

// Checkpoint-first Milk levels (and level 1, which starts in the truck) advance along their
// first route, so only those may have checkpoints before the first bay.
bool firstRouteHasCheckpoints(int level) {
  // On the other levels the first bay is the first and only entry of the first route.
  return level == 1 || game::Milk_Level_Parking::isCheckpointFirstLevel(level);
}

}  // namespace

// The caller may pass no layout; it is only written to when given, and only objects the build has
// already made go into it.
void buildTestFarm(eng::Scene& s, const FarmOptions& opt, FarmLayout* layout) {
  Builder b{s};
  b.object("EventSystem")->AddComponent<eng::UIEventSystem>();
  // The top is at height 0, the level that the other heights are measured from. Each side lies 450
  // m from the centre, enough for the widest pond: its farthest corner, at local 370, 176, is
  // about 410 m out and so stays over ground however its level is turned.
  b.box("Ground", nullptr, {0.0f, -1.0f, 0.0f}, {900.0f, 2.0f, 900.0f});

  // --- HUD ------------------------------------------------------------------------------------
  GO canvas = b.object(names::DriveCanvas);
  canvas->AddComponent<eng::Canvas>();
  auto hud = canvas->AddComponent<game::UIControler>();
  GO milkHud = b.object("MilkHud", "Untagged", canvas, false);
  GO animalHud = b.object("AnimalHud", "Untagged", canvas, false);
  GO complete = b.object("CompletePanel", "Untagged", canvas, false);
  GO over = b.object("FailPanel", "Untagged", canvas, false);
  GO timeOver = b.object("TimeOverPanel", "Untagged", canvas, false);
  GO pause = b.object("PausePanel", "Untagged", canvas, false);
  GO rate = b.object("RatePanel", "Untagged", canvas, false);
  GO next = b.object("Next", "Untagged", complete, false);
  // Not hidden itself, unlike the Next button, so it shows as soon as the panel above it does.
  GO stars = b.object("Stars", "Untagged", complete);
  hud->Animalmode = animalHud;
  hud->MilkMode = milkHud;
  hud->game_complete_panel = complete;
  hud->game_over_panel = over;
  hud->time_over_Panel = timeOver;
  hud->game_pause_Panel = pause;
  hud->game_rateus_panel = rate;
  hud->nextBtn = next;
  hud->starObjP = stars;
  hud->starsSound.push_back(b.sound("Star", stars, game::clips::kStar));
  hud->game_Score_text = b.text("Score", canvas);
  hud->game_total_time_complete = b.text("TimeComplete", complete);
  hud->game_total_time_fail = b.text("TimeFail", over);
  hud->game_total__time_over = b.text("TimeOver", timeOver);
  hud->total_cash_com = b.text("CashComplete", complete);
  hud->total_cash_fail = b.text("CashFail", over);
  hud->total_cash_time = b.text("CashTimeOver", timeOver);
  hud->notifyTxt = b.text("Notice", canvas);
  hud->levelNoTxt = b.text("LevelNo", canvas);
  hud->click_audio_source = b.sound("Click", canvas, game::clips::kClick);
  hud->click_audio_clip = game::clips::kClick;
  hud->typingSound = b.sound("Typing", canvas, game::clips::kTyping);
  hud->notify_clip = game::clips::kNotify;
  hud->countingSound = b.sound("Counting", canvas, game::clips::kCounting);
  hud->completeSound = b.sound("Complete", canvas, game::clips::kComplete);
  hud->gp = b.sound("Music", canvas, game::clips::kGameplayMusic);
  hud->chkPointSound = b.sound("Checkpoint", canvas, game::clips::kCheckpoint);
  hud->gateSound = b.sound("Gate", canvas, game::clips::kGate);
  hud->notifyImg = b.object("NoticeImage", "Untagged", canvas, false);
  hud->blackImage = b.object("BlackImage", "Untagged", canvas, false);
  hud->partilcesMilkAndMan = b.object("MilkParticles", "Untagged", canvas, false);

  // One stick serves both walkers. It is built shown, while the vehicle controls, whose wheel
  // takes the same place on screen, are built hidden; the two share that corner and need to take
  // turns.
  GO stickObj = b.ui("Joystick", canvas, {250, 850}, 300);
  auto stick = stickObj->AddComponent<eng::Joystick>();
  stick->sourceHorizontal = "Joystick X";
  stick->sourceVertical = "Joystick Y";
  hud->joystic = stickObj;

  GO controls = b.object("VehicleControls", "Untagged", canvas, false);
  auto input = controls->AddComponent<veh::VehicleInput>();
  input->gasPedal = b.ui("Gas", controls, {1750, 900}, 160)->AddComponent<veh::HoldButton>();
  input->brakePedal = b.ui("Brake", controls, {1550, 900}, 160)->AddComponent<veh::HoldButton>();
  input->steerLeftButton = b.ui("Left", controls, {150, 900}, 160)->AddComponent<veh::HoldButton>();
  input->steerRightButton =
      b.ui("Right", controls, {350, 900}, 160)->AddComponent<veh::HoldButton>();
  input->steeringWheel =
      b.ui("Wheel", controls, {250, 850}, 300)->AddComponent<veh::SteeringWheel>();
  hud->vehicleControls = controls;

  // One slider from 0 to 100 is shared by the rules of both walkers and the four trucks, so they
  // must not drive it at the same time.
  GO slider = b.object("ParkingSlider", "Untagged", canvas, false);
  auto parking = slider->AddComponent<eng::Slider>();
  parking->minValue = 0.0f;
  parking->maxValue = 100.0f;

  GO timer = b.object("Timer");
  GO timeText = b.object("TimeText", "Untagged", canvas);
  timeText->AddComponent<eng::Text>();
  timer->AddComponent<game::TimeManagment>()->Timetext = timeText;

  // --- Cameras and the two worlds of the modes -------------------------------------------------
  GO driveCam = b.object(names::DriveCamera, "Untagged", nullptr, false);
  // The two field names read the other way round from what they hold: this one takes the camera
  // component, and vehicleCam below takes the object that carries it.
  hud->vehicleCamObj = driveCam->AddComponent<eng::Camera>();
  driveCam->AddComponent<veh::VehicleCamera>();
  hud->vehicleCam = driveCam;
  GO finishCam = b.object("FinishCam", "Untagged", nullptr, false);

  GO milkEnv = b.object("MilkWorld", "Untagged", nullptr, false);
  GO animalEnv = b.object("AnimalWorld", "Untagged", nullptr, false);
  hud->milkModeEnv = milkEnv;
  hud->animalModeEnv = animalEnv;
  // Both walking cameras carry the same name and differ only in the world they hang under. The HUD
  // is given the milk one, together with the milk walker.
  GO milkCam = b.object(names::ChracterCam, "Untagged", milkEnv);
  GO animalCam = b.object(names::ChracterCam, "Untagged", animalEnv);
  Walker milkWalker = makeWalker(b, "Driver", milkEnv, stick, milkCam);
  Walker farmer = makeWalker(b, names::animalmanager, animalEnv, stick, animalCam);
  milkCam->AddComponent<game::MouseOrbitImproved>()->target = milkWalker.obj;
  animalCam->AddComponent<game::MouseOrbitImproved>()->target = farmer.obj;
  hud->chractercam = milkCam;
  hud->chracter = milkWalker.obj;
  b.object("PlaceFarmer", "Untagged", animalEnv)->AddComponent<game::Animalmode>();
  GO aniObject = b.object("AnimalMarker", tags::Ani, animalEnv);
  GO farmerModel = b.object("FarmerModel", "Untagged", farmer.obj);

  // --- Level set-up and cut scenes -------------------------------------------------------------
  GO managerObj = b.object("LevelManager");
  auto manager = managerObj->AddComponent<game::Level_Manager_Milk>();
  GO cutObj = b.object("CutScenes");
  auto cut = cutObj->AddComponent<game::CutSceneWork>();
  manager->particleChkPoint = b.object("CheckpointParticles", "Untagged", managerObj, false);
  // The first four calls follow the same order as the animal kinds further down, with the hens,
  // which have their own cage, last.
  for (const char* call : {game::clips::kHorse, game::clips::kCow, game::clips::kGoat,
                           game::clips::kSheep, game::clips::kHens})
    manager->animalsSounds.push_back(b.sound(std::string("Call") + call, managerObj, call));

  // Milk level roots: each turned about the farm's centre, so every level drives its own way.
  std::vector<MilkRoot> milk(10);
  // The vector is sized before the loop, so the reference taken to each entry stays valid while it
  // is filled.
  for (int L = 0; L < 10; ++L) {
    MilkRoot& m = milk[L];
    m.root = b.object("MilkLevel" + std::to_string(L), "Untagged", nullptr, false);
    // Ten steps of 36 degrees fill the circle, so no two levels share a heading. Truckpos sits on
    // the axis: the turn changes which way the truck faces there but not where it stands.
    m.root->transform().setRotation(yaw(36.0f * L));
    b.at(b.object(names::Truckpos, "Untagged", m.root), {0.0f, 0.7f, 0.0f});
    b.at(b.object(names::Menpos, "Untagged", m.root), {-9.0f, 0.1f, -7.0f}, 30.0f);
    auto route = m.root->AddComponent<game::CheckPointAndArrowsControl>();
    for (int a = 0; a < 3; ++a)
      route->directionArrows.push_back(
          b.object("Arrow" + std::to_string(a), "Untagged", m.root, a == 0));
    // Covers x -7 to 23 at z 30, across the straight line x = 0 from the truck's start to the
    // first bay. A truck bound straight for the bay has to go round, and the west end is the
    // nearer one.
    if (opt.fence) b.box("Fence", m.root, {8.0f, 1.0f, 30.0f}, {30.0f, 2.0f, 0.3f});
    b.tree(m.root, {-14.0f, 1.2f, 20.0f});
    b.tree(m.root, {22.0f, 1.2f, 70.0f});
    if (firstRouteHasCheckpoints(L)) {
      // Level 1 starts in the truck: its first marker stands shown from the start.
      route->chkPointsAndFP1.push_back(b.box("R1Gate0", m.root, {-16.0f, 1.5f, 55.0f},
                                             {9.0f, 4.0f, 2.0f}, true, tags::CheckPoint, L == 1));
      route->chkPointsAndFP1.push_back(b.box("R1Gate1", m.root, {-8.0f, 1.5f, 88.0f},
                                             {9.0f, 4.0f, 2.0f}, true, tags::CheckPoint, false));
    }
    // Added after any checkpoints, which makes it the last entry of the first route: index 2 where
    // there are two gates, index 0 where there are none. The order of the list is the order of the
    // route.
    m.firstBay = b.box("FirstBay", m.root, {0.0f, 1.0f, 122.0f}, {7.0f, 3.0f, 9.0f}, true,
                       tags::NewParking, false);
    route->chkPointsAndFP1.push_back(m.firstBay);
    // The four walls meet at the corners, x -7 to 7 and z 114 to 130, and leave no opening, so the
    // bay inside cannot be reached by driving.
    if (opt.wallRoundFirstBay) {
      b.box("BayWallN", m.root, {0.0f, 1.5f, 130.0f}, {14.0f, 3.0f, 0.4f});
      b.box("BayWallS", m.root, {0.0f, 1.5f, 114.0f}, {14.0f, 3.0f, 0.4f});
      b.box("BayWallE", m.root, {7.0f, 1.5f, 122.0f}, {0.4f, 3.0f, 16.0f});
      b.box("BayWallW", m.root, {-7.0f, 1.5f, 122.0f}, {0.4f, 3.0f, 16.0f});
    }
    // Shown and solid from the start, so it is an obstacle between x 28.75 and 31.25 and z 146 and
    // 154 before any cut scene.
    m.standingTanker = b.box("StandingTanker", m.root, {30.0f, 1.5f, 150.0f}, {2.5f, 3.0f, 8.0f});
    m.trailerRoute = b.object("TrailerRoute", "Untagged", m.root);
    // The first point is the centre of the first bay, where the truck has just parked; the second
    // lies on the way to the standing tanker.
    b.at(b.object("WP0", "Untagged", m.trailerRoute), {0.0f, 0.7f, 122.0f});
    b.at(b.object("WP1", "Untagged", m.trailerRoute), {24.0f, 0.7f, 138.0f});
    m.trailerCam = b.object("TrailerCam", "Untagged", m.root, false);
    for (int c = 0; c < 3; ++c) {
      const glm::vec3 gates[3] = {
          {45.0f, 1.5f, 165.0f}, {95.0f, 1.5f, 172.0f}, {125.0f, 1.5f, 130.0f}};
      // The last gate is turned by 90 degrees, so its 9 m side runs along the level's z and its 2
      // m side along x.
      route->chkPointsAndFP2.push_back(b.box("R2Gate" + std::to_string(c), m.root, gates[c],
                                             {9.0f, 4.0f, 2.0f}, true, tags::CheckPoint, false,
                                             c == 2 ? 90.0f : 0.0f));
    }
    m.destinationBay = b.box("DestinationBay", m.root, {122.0f, 1.0f, 88.0f}, {7.0f, 3.0f, 9.0f},
                             true, tags::NewParking, false);
    route->chkPointsAndFP2.push_back(m.destinationBay);
    if (opt.pond) {
      // The small pond covers x 62 to 78 and z 160 to 176. The straight line from the gate at 45,
      // 165 to the one at 95, 172 passes z 168.5 at x 70, right through it, so the truck must go
      // round. The wide one reaches from x -230 to 370 at the same z, and the centres of both
      // those gates then lie in the water.
      const glm::vec3 size =
          opt.pondBlocksEverything ? glm::vec3(600.0f, 1.5f, 16.0f) : glm::vec3(16.0f, 1.5f, 16.0f);
      GO pond = b.box("Pond", m.root, {70.0f, 0.25f, 168.0f}, size, true, tags::water);
      if (layout) layout->pond = pond;
    }
    b.tree(m.root, {60.0f, 1.2f, 148.0f});
    b.tree(m.root, {110.0f, 1.2f, 158.0f});
    manager->Levelsman.push_back(m.root);
    cut->wayPointsLevelWise.push_back(m.trailerRoute);
    cut->camAttachTrailers.push_back(m.trailerCam);
  }

  // Animal level roots share the pen and the spot; the drive differs.
  std::vector<AnimalRoot> animal(5);
  // One route serves the drivers of all the trucks. It sits at the scene's root, so it does not
  // depend on which animal level is active.
  GO driverRoute = b.object("DriverRoute");
  b.at(b.object("DWP0", "Untagged", driverRoute), {-3.0f, 0.1f, 7.0f});
  b.at(b.object("DWP1", "Untagged", driverRoute), {1.0f, 0.1f, 5.5f});
  for (int L = 0; L < 5; ++L) {
    AnimalRoot& a = animal[L];
    a.root = b.object("AnimalLevel" + std::to_string(L), "Untagged", nullptr, false);
    b.at(b.object(names::startpos, "Untagged", a.root), {-6.0f, 0.1f, -12.0f});
    // Two names that differ only in the case of one letter mark two different places: this one is
    // where the parked truck positions are also put, the next is the origin.
    b.at(b.object(names::truckpos, "Untagged", a.root), {4.0f, 0.7f, 4.0f});
    b.at(b.object(names::Truckpos, "Untagged", a.root), {0.0f, 0.7f, 0.0f});
    // Spans x -9 to -3, across the straight walk from the start at -6, -12 to the spot on each
    // animal level, so the farmer has to walk round an end of it.
    b.box("PenWall", a.root, {-6.0f, 1.0f, -3.0f}, {6.0f, 2.0f, 0.3f});
    b.box("MenStop", a.root, {-16.0f, 1.0f, -12.0f}, {2.0f, 2.0f, 2.0f}, true, tags::menstop);
    // The last level has a boarding spot under its own tag in place of the animal spot. It is 2 m
    // long and lies to the left of a truck standing at the origin, from x -3.5 to -2.3, clear of a
    // body that ends at -1.15.
    a.spot = L == 4 ? b.box("BoardingSpot", a.root, {-2.9f, 1.0f, 0.0f}, {1.2f, 2.0f, 2.0f}, true,
                            tags::Ani3park)
                    : b.box("AnimalSpot", a.root, {-6.0f, 1.0f, 6.0f}, {2.0f, 2.0f, 2.0f}, true,
                            tags::ani1park);
    auto route = a.root->AddComponent<game::CheckPointAndArrowsControl>();
    for (int k = 0; k < 3; ++k)
      route->directionArrows.push_back(
          b.object("Arrow" + std::to_string(k), "Untagged", a.root, k == 0));
    // Shifts the drive from level to level: -24, -12, 0, 12 and 24 for levels 0 to 4. The first
    // gate then stands at x -20, -8, 4, 16 or 28, and the second at z 71 up to 119.
    const float sway = 12.0f * static_cast<float>(L) - 24.0f;
    route->chkPointsAndFP1.push_back(b.box("Gate0", a.root, {4.0f + sway, 1.5f, 50.0f},
                                           {9.0f, 4.0f, 2.0f}, true, tags::CheckPoint, false));
    route->chkPointsAndFP1.push_back(b.box("Gate1", a.root, {40.0f, 1.5f, 95.0f + sway},
                                           {2.0f, 4.0f, 9.0f}, true, tags::CheckPoint, false));
    a.bay = b.box("AnimalBay", a.root, {80.0f, 1.0f, 60.0f}, {8.0f, 3.0f, 10.0f}, true,
                  tags::ani2park, false);
    route->chkPointsAndFP1.push_back(a.bay);
    // An inactive placeholder, so the second route has one entry and is not an empty list; the
    // animal drive ends at the bay on the first route.
    route->chkPointsAndFP2.push_back(b.object("NoSecondRoute", "Untagged", a.root, false));
    // The pond moves by half the sway to stay near the drive. On level 2 it covers z 67 to 77, and
    // the straight line between the gates crosses x 20 at z 70, inside it.
    if (opt.pond)
      b.box("Pond", a.root, {20.0f, 0.25f, 72.0f + 0.5f * sway}, {10.0f, 1.5f, 10.0f}, true,
            tags::water);
    b.tree(a.root, {60.0f, 1.2f, 85.0f});
    manager->Levelani.push_back(a.root);
  }

  // --- Trucks, their cut-scene twins, the animals --------------------------------------------
  std::vector<GO> trucks, doors, dummyTrucks, dummyDrivers, cutTrucks, cages, hens, truckCages;
  // Indexed by kind first and truck second, the shape in which the farmer's rules take them, one
  // list for each kind.
  std::vector<std::vector<GO>> animals(4);  // horse, cow, goat, sheep; per truck
  std::vector<std::vector<GO>> parkedAt(4);
  const char* kinds[] = {"Horse", "Cow", "Goat", "Sheep"};
  for (int t = 0; t < kTrucks; ++t) {
    GO truck = b.object("Truck" + std::to_string(t), tags::truck, nullptr, false);
    truck->transform().setPosition({60.0f + 8.0f * t, 0.7f, -60.0f});
    truck->AddComponent<eng::Rigidbody>();
    auto chassis = truck->AddComponent<eng::BoxCollider>();
    chassis->setSize({2.3f, 1.6f, 6.4f});
    chassis->setCenter({0.0f, 0.9f, 0.0f});
    auto drive = truck->AddComponent<veh::VehicleController>();
    // From the first truck to the last, top speed rises from 75 to 90 km/h and mass from 3800 to
    // 5000, while the steering angle falls from 34 to 28 degrees and the wheelbase grows from 3.4
    // to 4.0 m. By wheelbase over the tangent of the angle, the tightest turn widens from about
    // 5.0 to 7.5 m, so a path with room for the first truck may be too tight for the last.
    drive->tuning.topSpeedKmh = 75.0f + 5.0f * t;
    drive->tuning.mass = 3800.0f + 400.0f * t;
    drive->tuning.steerAngleDeg = 34.0f - 2.0f * t;
    drive->tuning.wheelbase = 3.4f + 0.2f * t;
    for (const char* w : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
      drive->wheelModels.push_back(b.object(w, "Untagged", truck));
    auto rules = truck->AddComponent<game::Milk_Level_Parking>();
    rules->tanker = b.object("Tanker", "Untagged", truck, false);
    // The doors are triggers on the left side. They begin 0.55 m out from the chassis, at x -1.7
    // against -1.15, so a walker can step into one without having to push into the body.
    doors.push_back(
        b.box("Door", truck, {-2.3f, 1.0f, 0.8f}, {1.2f, 2.0f, 2.0f}, true, tags::park1));
    cages.push_back(b.object("HenCage", "Untagged", truck, false));
    hens.push_back(b.object("Hens", "Untagged", cages.back(), false));
    truckCages.push_back(b.object("AnimalCage", "Untagged", truck, false));
    for (int k = 0; k < 4; ++k)
      animals[k].push_back(b.object(kinds[k], "Untagged", truckCages.back(), false));
    trucks.push_back(truck);

    // The same size as the real chassis and centred at 1.6, which is the start height of 0.7 plus
    // the chassis centre of 0.9, so it fills the space a real truck would at the origin.
    GO parked = b.box("ParkedTruck" + std::to_string(t), nullptr, {0.0f, 1.6f, 0.0f},
                      {2.3f, 1.6f, 6.4f}, false, "Untagged", false);
    b.object("Seat", "Untagged", parked, false);
    dummyTrucks.push_back(parked);
    GO driver = b.object("CutDriver" + std::to_string(t), "Untagged", nullptr, false);
    driver->transform().setPosition({-6.0f, 0.1f, 9.0f});
    auto mover = driver->AddComponent<game::WayPointHandler>();
    mover->WayPoints = driverRoute;
    mover->MoveSpeed = 3.0f;
    // Kept off so that the driver does not set out along the route merely because his object is
    // shown; whoever starts the scene must enable it.
    mover->setEnabled(false);
    driver->AddComponent<eng::Animator>();
    dummyDrivers.push_back(driver);
    GO cutTruck = b.object("CutTruck" + std::to_string(t), "Untagged", nullptr, false);
    // Given a speed but no route here, since the route depends on the level; the level routes are
    // handed to the cut scenes in their own list.
    cutTruck->AddComponent<game::WayPointHandler>()->MoveSpeed = 12.0f;
    cutTrucks.push_back(cutTruck);
    // Only the first four animal levels get these places, one for each truck and all at the same
    // point. The last level has a farmer position instead, set below. The level numbers in the
    // manager's field names start at 1, so parkedAt[0] goes to the level 1 field.
    for (int L = 0; L < 4; ++L)
      parkedAt[L].push_back(
          b.at(b.object("ParkedTruckPos", "Untagged", animal[L].root), {4.0f, 0.7f, 4.0f}));
  }
  manager->Trucks = refs(trucks);
  manager->dummyTrucks = refs(dummyTrucks);
  manager->dummyDrivers = refs(dummyDrivers);
  manager->level1AnimalDummyTruckPos = refs(parkedAt[0]);
  manager->level2AnimalDummyTruckPos = refs(parkedAt[1]);
  manager->level3AnimalDummyTruckPos = refs(parkedAt[2]);
  manager->level4AnimalDummyTruckPos = refs(parkedAt[3]);
  manager->level5CharacterPos =
      b.at(b.object("HenFarmerPos", "Untagged", animal[4].root), {-6.0f, 0.1f, -14.0f});
  manager->animalCharacter = b.object("HenFarmer");
  manager->cag = refs(cages);
  manager->hen = refs(hens);
  cut->dummyTruckMilkMode = refs(cutTrucks);
  (void)aniObject;

  // --- The rules on every carrier ---------------------------------------------------------------
  auto common = [&](game::Milk_Level_Parking& r, const GO& characterCam) {
    r.joystic = stickObj;
    r.vehicleControls = controls;
    r.vehicleCam = driveCam;
    r.chractercam = characterCam;
    r.finishCamAnim = finishCam;
    r.parkingslider = parking;
    r.driverEnterPoint = refs(doors);
  };
  for (int t = 0; t < kTrucks; ++t) {
    auto& r = *trucks[t]->GetComponent<game::Milk_Level_Parking>();
    common(r, milkCam);
    // Only the first bays of levels 0 and 1 go in here, while the lists below get one entry for
    // each level, in level order.
    r.parking2 = {milk[0].firstBay, milk[1].firstBay};
    for (auto& m : milk) r.parking3.push_back(m.destinationBay);
    for (auto& m : milk) r.dummytruck.push_back(m.standingTanker);
    for (auto& a : animal) r.AniParking2.push_back(a.bay);
  }
  common(*milkWalker.rules, milkCam);
  common(*farmer.rules, animalCam);
  auto& f = *farmer.rules;
  for (auto& a : animal) f.AniParking1.push_back(a.spot);
  // The same field holds different things on different carriers: here the parked twins, one for
  // each truck, but on the trucks the standing tankers, one for each milk level.
  f.dummytruck = refs(dummyTrucks);
  f.Truckcage = refs(truckCages);
  f.horse = refs(animals[0]);
  f.cow = refs(animals[1]);
  f.goat = refs(animals[2]);
  f.sheep = refs(animals[3]);
  f.chracter = farmerModel;

  if (layout) {
    layout->trucks = trucks;
    layout->milkWalker = milkWalker.obj;
    layout->animalWalker = farmer.obj;
  }
}

}  // namespace aptest
