/*
 * Prepares the scene in two steps. Awake reads the stored mode, vehicle and level, switches on the
 * matching truck and level root and, in Animal mode, places the parked cut-scene truck; Start then
 * works from those values to move truck, walker or animal to their markers. Afterwards the object
 * serves as a shared point for the level rules, which reach it through instance to start animal
 * calls, run the driver's cut scene and read or set the shared flags. Scene bindings reach the
 * same functions by name through reflect.
 */
#include "game/level/Level_Manager_Milk.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Statics.h"
#include "game/level/HudLink.h"
#include "game/level/PlatformLinks.h"
#include "game/level/SceneOps.h"
#include "game/level/WayPointHandler.h"
#include "game/state/Checked.h"
#include "game/state/Modes.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"
#include "game/state/Switches.h"

namespace game {

namespace {
const eng::StaticField reg_instance("Level_Manager_Milk", "instance", Level_Manager_Milk::instance);
constexpr char kWho[] = "Level_Manager_Milk";
// The animal call: three calls of 3 s, 15 s apart.
constexpr double kCallSeconds = 3.0;
constexpr double kCallPauseSeconds = 15.0;
constexpr int kCalls = 3;
constexpr double kParticleSeconds = 1.0;
// Levels count from 0, so this is the fifth Animal level, and kMilkLevelInTruck below is the
// second Milk level.
constexpr int kAnimalLevelWithHens = 4;
constexpr int kMilkLevelInTruck = 1;
}  // namespace

void Level_Manager_Milk::Awake() {
  instance = std::static_pointer_cast<Level_Manager_Milk>(shared_from_this());
  // The mode decides which list of level roots is used; a stored value that is neither mode
  // switches on a truck but no level root.
  mode = prefs().getInt(keys::Mode);
  setActiveAt(Trucks, prefs().getInt(keys::vehicle), true, "Trucks");
  vec = prefs().getInt(keys::vehicle);
  level = prefs().getInt(keys::levelno);
  if (mode == kAnimalMode) {
    // Must come after level has been read, since it picks the marker array by it.
    GeneralPosRotFunc();
    setActiveAt(Levelani, level, true, "Levelani");
  } else if (mode == kMilkMode) {
    setActiveAt(Levelsman, level, true, "Levelsman");
  }
}

void Level_Manager_Milk::moveTruckToStart() {
  auto truck = findTagged(tags::truck, kWho);
  auto marker = findNamed(names::Truckpos, kWho);
  // Both finds are kept in fields that reflect exposes, so they can be inspected after the move.
  Truckpos = truck;
  truck_obj_pos = marker;
  moveToMarker(truck, marker, "Level_Manager_Milk: truck to \"Truckpos\"");
}

void Level_Manager_Milk::Start() {
  if (mode == kMilkMode) {
    // Not an error yet when absent: the second Milk level hides the walker at once and never
    // moves it.
    auto walker = eng::GameObject::FindWithTag(tags::Players);
    // Stored even when null, which matters only further down, where the walker is moved.
    Menpos = walker;
    moveTruckToStart();
    // The truck has already been moved, so the camera is pointed at it in its starting place.
    if (level == kMilkLevelInTruck) {
      // The second Milk level starts behind the wheel; the walker stays where it is.
      pointVehicleCameraAtTruck(kWho);
      return;
    }
    auto marker = findNamed(names::Menpos, kWho);
    men_obj_pos = marker;
    moveToMarker(walker, marker, "Level_Manager_Milk: walker to \"Menpos\"");
  } else if (mode == kAnimalMode) {
    // Levels 0 to 3 move only the tagged animal. Level 4 moves the animal character and the truck
    // instead and shows the cage and hens that belong to the chosen truck. Other values place
    // nothing.
    if (level >= 0 && level < kAnimalLevelWithHens) {
      auto ani = findTagged(tags::Ani, kWho);
      auto marker = findNamed(names::startpos, kWho);
      Animalpos = ani;
      ani_obj_pos = marker;
      moveToMarker(ani, marker, "Level_Manager_Milk: \"Ani\" to \"startpos\"");
    } else if (level == kAnimalLevelWithHens) {
      moveToMarker(required(animalCharacter, fieldName(kWho, "animalCharacter")),
                   required(level5CharacterPos, fieldName(kWho, "level5CharacterPos")),
                   "Level_Manager_Milk: animal character to its level-4 marker");
      moveTruckToStart();
      setActiveAt(cag, vec, true, "cag");
      setActiveAt(hen, vec, true, "hen");
    }
  }
}

void Level_Manager_Milk::AnimalSoundsChecking(int animalNo) {
  // The reference is looked up once and handed on to the coroutine, which locks it again whenever
  // it needs the source.
  auto call = at(animalsSounds, animalNo, "animalsSounds");
  auto source = required(call, "animalsSounds[" + std::to_string(animalNo) + "]");
  if (!source) return;
  // With sound off nothing is scheduled, and a call that is playing at this moment is cut short.
  if (!soundOn(prefs())) {
    source->Stop();
    return;
  }
  StartCoroutine(AnimalSounds(animalNo, call));
}

// Counted from the start, the calls play at 0, 18 and 36 s and stop at 3, 21 and 39 s. The source
// is locked anew after each wait, because it may be gone by then; the remaining steps then pass
// without effect.
eng::Co Level_Manager_Milk::AnimalSounds(int animalNo, eng::Ref<eng::AudioSource> call) {
  (void)animalNo;
  for (int n = 0; n < kCalls; ++n) {
    // The pause stands before each call but the first, so the first sounds at once and none trails
    // after the last.
    if (n > 0) co_await eng::Wait(kCallPauseSeconds);
    if (auto s = call.lock()) s->Play();
    co_await eng::Wait(kCallSeconds);
    if (auto s = call.lock()) s->Stop();
  }
}

// One flag drives the driver object, its waypoint mover, its walk animation and the parked truck's
// first child, so passing false undoes these four. A missing part is logged and the others are
// still switched.
void Level_Manager_Milk::GeneralCutSceneDriverEnterFunc(bool activeState) {
  const int v = prefs().getInt(keys::vehicle);
  if (auto driver = entryAt(dummyDrivers, v, "dummyDrivers")) {
    driver->SetActive(activeState);
    if (auto mover = driver->GetComponent<WayPointHandler>()) {
      mover->setEnabled(activeState);
    } else {
      eng::Log::error("Level_Manager_Milk: dummyDrivers[" + std::to_string(v) +
                      "] carries no WayPointHandler");
    }
    if (auto anim = driver->GetComponentInChildren<eng::Animator>(true)) {
      anim->SetBool(anim::walk, activeState);
    } else {
      eng::Log::error("Level_Manager_Milk: dummyDrivers[" + std::to_string(v) +
                      "] has no animator");
    }
  }
  if (auto parked = entryAt(dummyTrucks, v, "dummyTrucks")) {
    // Only the first child is switched; the parked truck itself stays as PosRotFunc left it.
    if (auto first = parked->childAt(0)) first->SetActive(activeState);
  }
  // Hiding the walker's camera and the joystick belongs to the start of the scene only; passing
  // false does not bring them back.
  if (activeState) {
    if (auto cam = findNamed(names::ChracterCam, kWho)) cam->SetActive(false);
    if (auto hud = driveCanvasHud(kWho)) setActive(hud->joystic, false, "UIControler.joystic");
  }
}

void Level_Manager_Milk::ParticleObjectOnOFFFunc(eng::Ref<eng::GameObject> objName) {
  StartCoroutine(ParticleObjectOnOFF(std::move(objName)));
}

// The reference is taken by value, so it lives in the coroutine for the whole second, and it is
// locked again after the wait in case the object has gone.
eng::Co Level_Manager_Milk::ParticleObjectOnOFF(eng::Ref<eng::GameObject> objName) {
  setActive(objName, true, "ParticleObjectOnOFFFunc object");
  co_await eng::Wait(kParticleSeconds);
  if (auto p = objName.lock()) p->SetActive(false);
}

void Level_Manager_Milk::GeneralPosRotFunc() {
  // Levels count from 0 but the arrays from 1, so level 2 uses level3AnimalDummyTruckPos. Levels
  // beyond 3 have no parked truck to place.
  switch (level) {
    case 0:
      PosRotFunc(level1AnimalDummyTruckPos, "level1AnimalDummyTruckPos");
      break;
    case 1:
      PosRotFunc(level2AnimalDummyTruckPos, "level2AnimalDummyTruckPos");
      break;
    case 2:
      PosRotFunc(level3AnimalDummyTruckPos, "level3AnimalDummyTruckPos");
      break;
    case 3:
      PosRotFunc(level4AnimalDummyTruckPos, "level4AnimalDummyTruckPos");
      break;
    default:
      break;
  }
}

void Level_Manager_Milk::PosRotFunc(const std::vector<eng::Ref<eng::GameObject>>& arrayName,
                                    std::string_view arrayLabel) {
  const int v = prefs().getInt(keys::vehicle);
  auto parked = entryAt(dummyTrucks, v, "dummyTrucks");
  if (!parked) return;
  // Without a marker for this vehicle the truck is still shown, just where it already stands. It
  // is moved before it is switched on.
  if (auto marker = entryAt(arrayName, v, arrayLabel)) moveToMarker(*parked, *marker);
  parked->SetActive(true);
}

// Turns the text of a scene binding into one of the four marker lists. The pointer refers to this
// object's own member, and an unknown name gives null, which the caller reports.
const std::vector<eng::Ref<eng::GameObject>>* Level_Manager_Milk::markerArray(
    const std::string& name) const {
  if (name == "level1AnimalDummyTruckPos") return &level1AnimalDummyTruckPos;
  if (name == "level2AnimalDummyTruckPos") return &level2AnimalDummyTruckPos;
  if (name == "level3AnimalDummyTruckPos") return &level3AnimalDummyTruckPos;
  if (name == "level4AnimalDummyTruckPos") return &level4AnimalDummyTruckPos;
  return nullptr;
}

void Level_Manager_Milk::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("level", level);
  r.field("mode", mode);
  r.field("vec", vec);
  r.field("particleChkPoint", particleChkPoint);
  r.field("Menpos", Menpos);
  r.field("Truckpos", Truckpos);
  r.field("Animalpos", Animalpos);
  r.field("men_obj_pos", men_obj_pos);
  r.field("truck_obj_pos", truck_obj_pos);
  r.field("ani_obj_pos", ani_obj_pos);
  r.field("Levelsman", Levelsman);
  r.field("Levelani", Levelani);
  r.field("cag", cag);
  r.field("hen", hen);
  r.field("Trucks", Trucks);
  r.field("dummyTrucks", dummyTrucks);
  r.field("level1AnimalDummyTruckPos", level1AnimalDummyTruckPos);
  r.field("level2AnimalDummyTruckPos", level2AnimalDummyTruckPos);
  r.field("level3AnimalDummyTruckPos", level3AnimalDummyTruckPos);
  r.field("level4AnimalDummyTruckPos", level4AnimalDummyTruckPos);
  r.field("level5CharacterPos", level5CharacterPos);
  r.field("animalCharacter", animalCharacter);
  r.field("animalsSounds", animalsSounds);
  r.field("dummyDrivers", dummyDrivers);
  r.field("chkPointFirst", chkPointFirst);
  r.field("truckReached", truckReached);
  r.field("driverReached", driverReached);
  r.opArg("AnimalSoundsChecking",
          [this](const eng::Value& v) { AnimalSoundsChecking(eng::toInt(v)); });
  r.opArg("GeneralCutSceneDriverEnterFunc",
          [this](const eng::Value& v) { GeneralCutSceneDriverEnterFunc(eng::toBool(v)); });
  // Scene bindings name the object; it may be inactive, as a particle effect usually is.
  r.opArg("ParticleObjectOnOFFFunc", [this](const eng::Value& v) {
    auto* scene = gameObject().scene();
    // A missing scene and an unknown name both end as a null object and take the same error path.
    auto obj = scene ? scene->find(eng::toString(v), false) : nullptr;
    if (!obj) {
      eng::Log::error("Level_Manager_Milk.ParticleObjectOnOFFFunc: no object named \"" +
                      eng::toString(v) + "\"");
      return;
    }
    ParticleObjectOnOFFFunc(obj);
  });
  r.op("GeneralPosRotFunc", [this] { GeneralPosRotFunc(); });
  r.opArg("PosRotFunc", [this](const eng::Value& v) {
    const std::string name = eng::toString(v);
    // The name serves as the label too, so errors about a bad entry name the array the binding
    // asked for.
    if (const auto* markers = markerArray(name)) {
      PosRotFunc(*markers, name);
    } else {
      eng::Log::error("Level_Manager_Milk.PosRotFunc: no marker array named \"" + name + "\"");
    }
  });
}

}  // namespace game
