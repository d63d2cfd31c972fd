/*
 * Turns the volumes that a truck or a walker enters into level progress. Both kinds of carrier run
 * the same rules with their own state, and the truck tag decides which rows apply. In Milk mode a
 * walker at the door hands control to the truck, which follows the first route to a bay; checkpark
 * then starts the trailer cut scene, GeneralFunc puts the truck back with its tanker, and a second
 * bay ends the level. Levels 0 and 1 end at their first bay. Animal levels fill a parking bar
 * instead, and both modes finish in Game_Complete.
 */
#include "game/level/Milk_Level_Parking.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/level/CheckPointAndArrowsControl.h"
#include "game/level/CutSceneWork.h"
#include "game/level/HudLink.h"
#include "game/level/LevelRoute.h"
#include "game/level/Level_Manager_Milk.h"
#include "game/level/PlatformLinks.h"
#include "game/level/SceneOps.h"
#include "game/state/Modes.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"

namespace game {

namespace {
const eng::StaticField reg_instance("Milk_Level_Parking", "instance", Milk_Level_Parking::instance);
constexpr char kTrailerNotice[] = "Now Find Parking and Attach Trailer";
constexpr char kAnimalNotice[] = " Now Move Animal Inside Truck ";
constexpr char kRouteTwoNotice[] = " Now follow checkPoint to reach destination ";
constexpr int kLastMilkLevel = 9;
constexpr int kMilkLevelInTruck = 1;
constexpr int kAnimalBoardingCall = 4;
constexpr float kHeldAfterCutScene = 1.5f;
constexpr float kAnimalFinishCamAfter = 1.0f;
constexpr double kAnimalCompleteAfter = 8.0;
}  // namespace

// The range is tested before the shift, since shifting by a negative or too large count is
// undefined; -1 and 10 both give false.
bool Milk_Level_Parking::isCheckpointFirstLevel(int level) {
  // A stored level may be anything: only 0..9 may pick a bit of the mask.
  return level >= 0 && level <= kLastMilkLevel && ((kCheckpointFirstMask >> level) & 1u) != 0;
}

// Names the carrier in error lines, as several objects run these rules; without a game object
// there is no path to ask for.
std::string Milk_Level_Parking::who() const {
  return hasGameObject() ? "Milk_Level_Parking on '" + gameObject().path() + "'"
                         : std::string("Milk_Level_Parking");
}

bool Milk_Level_Parking::carriedByTruck() const {
  return hasGameObject() && gameObject().CompareTag(tags::truck);
}

void Milk_Level_Parking::registerInstance() {
  // Read from the store and not from the mode field, because Start calls this before it fills that
  // field.
  const int storedMode = prefs().getInt(keys::Mode);
  const bool playerTruck = storedMode == kMilkMode && gameObject().CompareTag(tags::truck);
  const bool animalWalker =
      storedMode == kAnimalMode && gameObject().name() == names::animalmanager;
  // Several carriers start in no fixed order. The first takes the empty slot, but the Milk truck
  // or the Animal walker takes it over whenever it starts. If a Milk walker starts first, the
  // truck replaces it; if the truck starts first, the walker leaves it in place.
  if (playerTruck || animalWalker || !instance) {
    instance = std::static_pointer_cast<Milk_Level_Parking>(shared_from_this());
    offerRouteToHud();
  }
}

// --- Lifecycle and physics hooks -------------------------------------------------------------

void Milk_Level_Parking::Start() {
  i = false;
  registerInstance();
  chkPointNo = 0;
  chkPointOneTime = false;
  level = prefs().getInt(keys::levelno);
  vecno = prefs().getInt(keys::vehicle);
  mode = prefs().getInt(keys::Mode);
  // Doors belong to Milk levels, so every other mode hides the whole list.
  if (mode != kMilkMode) {
    for (size_t n = 0; n < driverEnterPoint.size(); ++n) {
      setActiveAt(driverEnterPoint, static_cast<long long>(n), false, "driverEnterPoint");
    }
  }
  // The second Milk level begins in the truck with the tanker already attached: no door is shown,
  // and checkpoints advance the first list from the outset.
  if (mode == kMilkMode && level == kMilkLevelInTruck) {
    setActiveAt(driverEnterPoint, 0, false, "driverEnterPoint");
    // Only trucks carry a tanker; a walker's rules start here too and have none to show.
    if (auto trailer = tanker.lock()) trailer->SetActive(true);
    if (auto manager = required(Level_Manager_Milk::instance, "Level_Manager_Milk.instance")) {
      manager->chkPointFirst = true;
    }
  }
}

// The hooks only translate the engine's collider or collision into its object; the rules below
// work on objects alone.
void Milk_Level_Parking::OnTriggerEnter(eng::Collider& other) { EnterVolume(volumeOf(other)); }
void Milk_Level_Parking::OnTriggerStay(eng::Collider& other) { StayInVolume(volumeOf(other)); }
void Milk_Level_Parking::OnTriggerExit(eng::Collider& other) { LeaveVolume(volumeOf(other)); }
void Milk_Level_Parking::OnCollisionEnter(eng::Collision& collision) {
  CollideWith(objectOf(collision));
}

// Every row is tested, top to bottom; none excludes the others. A bay answers only to a
// truck, the door and the pen spots only to a walker: a truck parked on the pen spot must not
// run the farmer's cut scene.
void Milk_Level_Parking::EnterVolume(eng::GameObject& volume) {
  const bool truck = carriedByTruck();
  if (volume.CompareTag(tags::NewParking) && truck) {
    volume.SetActive(false);
    // park1 lets one bay visit through at a time, until LeaveVolume or GeneralFunc clears it.
    if (!park1) {
      park1 = true;
      // Kept because GeneralFunc, when called by name, later sets the truck down on this bay.
      parkingObj = volume.shared_from_this();
      checkpark(parkingObj);
    }
  }
  if (volume.CompareTag(tags::park1) && !truck) {
    // Doors are listed per truck, so the stored vehicle picks the one to hide.
    setActiveAt(driverEnterPoint, prefs().getInt(keys::vehicle), false, "driverEnterPoint");
    showFirstRoute();
    if (isCheckpointFirstLevel(level)) {
      if (auto manager = required(Level_Manager_Milk::instance, "Level_Manager_Milk.instance")) {
        manager->chkPointFirst = true;
      }
    }
    notice(kTrailerNotice);
    // Comes last in this row, because it switches off the walker that is running it.
    handControlToTruck();
  }
  if (volume.CompareTag(tags::ani1park) && !truck) {
    setActiveAt(AniParking1, level, false, "AniParking1");
    // The walker is set on the spot, its run animation stopped and its controller disabled before
    // the cut scene begins, so it does not move on meanwhile.
    moveToGroundPoint(gameObject(), volume);
    if (auto anim = gameObject().GetComponentInChildren<eng::Animator>(true)) {
      anim->SetBool(anim::IsRuning, false);
    }
    disableWalkingController(gameObject(), who());
    if (auto manager = required(Level_Manager_Milk::instance, "Level_Manager_Milk.instance")) {
      manager->GeneralCutSceneDriverEnterFunc(true);
    }
  }
  if (volume.CompareTag(tags::Ani3park) && !truck) {
    setActiveAt(AniParking1, level, false, "AniParking1");
    handControlToTruck();
    showFirstRoute();
    // The manager starts the calls as its own coroutine, so they do not hang on this walker, which
    // has just been switched off.
    if (auto manager = required(Level_Manager_Milk::instance, "Level_Manager_Milk.instance")) {
      manager->AnimalSoundsChecking(kAnimalBoardingCall);
    }
  }
  // Tells the carrier by its object name and not by the truck tag, so only that one walker is
  // stopped here.
  if (volume.CompareTag(tags::menstop) && gameObject().name() == names::animalmanager) {
    if (auto anim = required(ani, fieldName(who(), "ani"))) anim->SetBool(anim::IsRuning, false);
    disableWalkingController(gameObject(), who());
    notice(kAnimalNotice);
    volume.SetActive(false);
  }
  // No carrier test here: water fails the level for truck and walker alike.
  if (volume.CompareTag(tags::water)) {
    if (auto hud = driveCanvasHud(who())) hud->Level_Fail();
  }
  if (volume.CompareTag(tags::CheckPoint)) {
    volume.SetActive(false);
    // While chkPointOneTime is set, a further checkpoint is still hidden but starts no work of its
    // own.
    if (!chkPointOneTime) {
      if (mode == kAnimalMode) {
        StartCoroutine(CheckPointWorkAnimalMode());
      } else if (mode == kMilkMode) {
        StartCoroutine(CheckPointWorkMilkMode());
      }
      chkPointOneTime = true;
    }
  }
}

// Progress counts calls, not seconds: each one made while a truck is in the bay adds a step of
// 2.5, so the bar shows 10 after the fourth.
void Milk_Level_Parking::StayInVolume(eng::GameObject& volume) {
  if (!volume.CompareTag(tags::ani2park) || !carriedByTruck()) return;
  auto slider = required(parkingslider, fieldName(who(), "parkingslider"));
  if (!slider) return;
  slider->gameObject().SetActive(true);
  parkingvalue += kParkingStep;
  slider->setValue(parkingvalue);
  // Steps of 2.5 are exact in binary, so the bar meets 50 exactly on the 20th step.
  if (slider->value() == kParkedValue) {
    // The bay is hidden and the bar put away first, then the finish camera follows after 1 s and
    // the completed level after 8 s, both counted from now.
    setActiveAt(AniParking2, level, false, "AniParking2");
    slider->gameObject().SetActive(false);
    RigidBodyKinematicFunc(kHeldAfterCutScene);
    StartCoroutine(FinishCamActivation(kAnimalFinishCamAfter));
    Invoke("Game_Complete", kAnimalCompleteAfter);
  }
}

// Only a Milk bay resets the visit: park1 opens again for the next bay and the bar goes back to
// zero.
void Milk_Level_Parking::LeaveVolume(eng::GameObject& volume) {
  // Leaving an Animal bay keeps the progress for the next stay.
  if (!volume.CompareTag(tags::NewParking) || !carriedByTruck()) return;
  eng::Log::info("Calling");
  if (auto slider = required(parkingslider, fieldName(who(), "parkingslider"))) {
    slider->gameObject().SetActive(false);
  }
  park1 = false;
  parkingvalue = 0.0f;
}

// Water that is solid reports a collision and not a trigger, so the same failure is raised here as
// well.
void Milk_Level_Parking::CollideWith(eng::GameObject& other) {
  if (!other.CompareTag(tags::water)) return;
  if (auto hud = driveCanvasHud(who())) hud->Level_Fail();
}

// --- Shared steps ----------------------------------------------------------------------------

void Milk_Level_Parking::handControlToTruck() {
  // EnterVolume calls this for walkers only, since it ends by switching off the carrier itself.
  // The walker's joystick and camera go before the truck's camera and controls come on.
  setActive(joystic, false, fieldName(who(), "joystic"));
  setActive(chractercam, false, fieldName(who(), "chractercam"));
  setActive(vehicleCam, true, fieldName(who(), "vehicleCam"));
  pointVehicleCameraAtTruck(who());
  setActive(vehicleControls, true, fieldName(who(), "vehicleControls"));
  gameObject().SetActive(false);
}

void Milk_Level_Parking::showFirstRoute() {
  // Without a route holder nothing is switched; the caller carries on with its remaining steps.
  auto route =
      required(CheckPointAndArrowsControl::instance, "CheckPointAndArrowsControl.instance");
  if (!route) return;
  // Arrow 0 leads to boarding, 1 along the first route and 2 along the second. Only the first
  // marker is shown here, not the whole list.
  setActiveAt(route->directionArrows, 0, false, "directionArrows");
  setActiveAt(route->directionArrows, 1, true, "directionArrows");
  setActiveAt(route->chkPointsAndFP1, 0, true, "chkPointsAndFP1");
}

void Milk_Level_Parking::showSecondRoute() {
  auto route =
      required(CheckPointAndArrowsControl::instance, "CheckPointAndArrowsControl.instance");
  if (!route) return;
  // Expects the state showFirstRoute left, with arrow 1 lit, and so leaves arrow 0 alone.
  setActiveAt(route->directionArrows, 1, false, "directionArrows");
  setActiveAt(route->directionArrows, 2, true, "directionArrows");
  setActiveAt(route->chkPointsAndFP2, 0, true, "chkPointsAndFP2");
}

// Swaps the player's truck for the cut-scene truck of the same vehicle and switches on the level's
// camera. GeneralFunc reverses this with the same two indices, so a change here needs its
// counterpart there.
void Milk_Level_Parking::startTrailerCutScene() {
  const int v = prefs().getInt(keys::vehicle);
  if (auto manager = required(Level_Manager_Milk::instance, "Level_Manager_Milk.instance")) {
    setActiveAt(manager->Trucks, v, false, "Trucks");
  }
  if (auto cut = required(CutSceneWork::instance, "CutSceneWork.instance")) {
    setActiveAt(cut->dummyTruckMilkMode, v, true, "dummyTruckMilkMode");
    setActiveAt(cut->camAttachTrailers, level, true, "camAttachTrailers");
  }
}

// Both delays run from this call, not one after the other: finish(0.5f, 9.0) starts the camera at
// 0.5 s and completes the level at 9 s, which leaves 8.5 s between them.
void Milk_Level_Parking::finish(float camAfterSec, double completeAfterSec) {
  setKinematic(gameObject(), true, who());
  StartCoroutine(FinishCamActivation(camAfterSec));
  // The text is the name under which reflect registers Game_Complete, so a rename has to touch
  // both.
  Invoke("Game_Complete", completeAfterSec);
}

void Milk_Level_Parking::notice(const std::string& text) {
  if (auto hud = driveCanvasHud(who())) hud->AlertNotifyFunc(text);
}

void Milk_Level_Parking::blackImageFor(float seconds) {
  if (auto hud = driveCanvasHud(who())) hud->ObjectOnOffFunc(hud->blackImage, seconds);
}

// --- Bays and the trailer cut scene ----------------------------------------------------------

void Milk_Level_Parking::checkpark(eng::Ref<eng::GameObject> parkObj) {
  (void)parkObj;  // the bay is already in parkingObj; only this carrier's state decides
  // Tested before the level, so a bay reached after the trailer is attached ends any level. On
  // level 3 the first bay falls through to the last branch, GeneralFunc sets i, and the second bay
  // ends here.
  if (i) {
    eng::Log::info("Its Work");
    setActiveAt(parking3, level, false, "parking3");
    finish(0.3f, 8.0);
  } else if (level == 1) {
    i = true;
    setActiveAt(parking2, 1, false, "parking2");
    finish(0.5f, 9.0);
  } else if (level == 0) {
    setActive(vehicleControls, false, fieldName(who(), "vehicleControls"));
    setActiveAt(parking2, 0, false, "parking2");
    startTrailerCutScene();
    blackImageFor(2.0f);
  } else if (level >= 2) {
    setActive(vehicleControls, false, fieldName(who(), "vehicleControls"));
    blackImageFor(3.0f);
    startTrailerCutScene();
    setActive(vehicleCam, false, fieldName(who(), "vehicleCam"));
    // The marker count starts again from zero for the second route.
    chkPointNo = 0;
  }
}

// Ends the trailer cut scene: the tanker appears, the player's truck returns, and the cut-scene
// truck and camera go. Level 0 then finishes; other levels get their controls back and go on to
// the second route.
void Milk_Level_Parking::GeneralFunc(eng::Ref<eng::GameObject> parkObj) {
  const int v = prefs().getInt(keys::vehicle);
  setActiveAt(dummytruck, level, false, "dummytruck");
  setActive(tanker, true, fieldName(who(), "tanker"));
  if (auto manager = required(Level_Manager_Milk::instance, "Level_Manager_Milk.instance")) {
    setActiveAt(manager->Trucks, v, true, "Trucks");
  }
  if (auto cut = required(CutSceneWork::instance, "CutSceneWork.instance")) {
    setActiveAt(cut->dummyTruckMilkMode, v, false, "dummyTruckMilkMode");
    setActiveAt(cut->camAttachTrailers, level, false, "camAttachTrailers");
  }
  if (auto hud = driveCanvasHud(who())) {
    setActive(hud->partilcesMilkAndMan, true, "UIControler.partilcesMilkAndMan");
  }
  // Sets the truck on the bay and copies the bay's rotation, so it stands in line with it. Without
  // a stored bay it stays where it is, and the rest still runs.
  if (auto bay = required(parkObj, fieldName(who(), "parkingObj"))) {
    moveToGroundPoint(gameObject(), *bay);
    gameObject().transform().setRotation(bay->transform().rotation());
  }
  // Set before the level 0 return, so from here on checkpark treats a bay as the final one.
  i = true;
  if (level == 0) {
    finish(1.0f, 8.0);
    return;
  }
  setActive(vehicleControls, true, fieldName(who(), "vehicleControls"));
  setActive(vehicleCam, true, fieldName(who(), "vehicleCam"));
  showSecondRoute();
  // These levels had the flag raised at the door; lowering it makes the checkpoints advance the
  // second list.
  if (isCheckpointFirstLevel(level)) {
    if (auto manager = required(Level_Manager_Milk::instance, "Level_Manager_Milk.instance")) {
      manager->chkPointFirst = false;
    }
  }
  notice(kRouteTwoNotice);
  RigidBodyKinematicFunc(kHeldAfterCutScene);
  // Otherwise the next bay would be hidden by EnterVolume without reaching checkpark, unless
  // LeaveVolume had already cleared the flag.
  park1 = false;
}

// The common end of both modes, run by Invoke after the delay or by name; without a HUD it only
// leaves the error line.
void Milk_Level_Parking::Game_Complete() {
  if (auto hud = driveCanvasHud(who())) hud->Level_complet();
}

// --- Reflection ------------------------------------------------------------------------------

void Milk_Level_Parking::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("joystic", joystic);
  r.field("vehicleControls", vehicleControls);
  r.field("vehicleCam", vehicleCam);
  r.field("chractercam", chractercam);
  r.field("tanker", tanker);
  r.field("chracter", chracter);
  r.field("Truck", Truck);
  r.field("Truck_obj_pos", Truck_obj_pos);
  r.field("park1", park1);
  r.field("i", i);
  r.field("chkPointOneTime", chkPointOneTime);
  r.field("parkingslider", parkingslider);
  r.field("parkingvalue", parkingvalue);
  r.field("parking2", parking2);
  r.field("parking3", parking3);
  r.field("dummytruck", dummytruck);
  r.field("AniParking1", AniParking1);
  r.field("AniParking2", AniParking2);
  r.field("Truckcage", Truckcage);
  r.field("cow", cow);
  r.field("horse", horse);
  r.field("sheep", sheep);
  r.field("goat", goat);
  r.field("level", level);
  r.field("vecno", vecno);
  r.field("mode", mode);
  r.field("chkPointNo", chkPointNo);
  r.field("ani", ani);
  r.field("driverEnterPoint", driverEnterPoint);
  r.field("finishCamAnim", finishCamAnim);
  r.field("parkingObj", parkingObj);
  // Calls by name carry no argument here, so both ops pass the bay stored by EnterVolume.
  r.op("checkpark", [this] { checkpark(parkingObj); });
  r.op("GeneralFunc", [this] { GeneralFunc(parkingObj); });
  r.op("Game_Complete", [this] { Game_Complete(); });
  r.op("AfterParkingAnimal", [this] { AfterParkingAnimal(); });
  // These two start the checkpoint work directly, without looking at chkPointOneTime as
  // EnterVolume does.
  r.op("CheckPointWorkMilkMode", [this] { StartCoroutine(CheckPointWorkMilkMode()); });
  r.op("CheckPointWorkAnimalMode", [this] { StartCoroutine(CheckPointWorkAnimalMode()); });
  r.opArg("FinishCamActivation", [this](const eng::Value& v) {
    StartCoroutine(FinishCamActivation(static_cast<float>(eng::toDouble(v))));
  });
  r.opArg("RigidBodyKinematicFunc", [this](const eng::Value& v) {
    RigidBodyKinematicFunc(static_cast<float>(eng::toDouble(v)));
  });
}

}  // namespace game
