// The timed sequences of the level rules (checkpoint advance, finish camera, held truck) and
// the Animal hand-over from the walker to the truck.

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/level/CheckPointAndArrowsControl.h"
#include "game/level/CutSceneWork.h"
#include "game/level/HudLink.h"
#include "game/level/Level_Manager_Milk.h"
#include "game/level/Milk_Level_Parking.h"
#include "game/level/PlatformLinks.h"
#include "game/level/SceneOps.h"
#include "game/state/Modes.h"
#include "game/state/SceneVocabulary.h"

namespace game {

namespace {
// A checkpoint blocks the next one this long, and its particle flash lasts this much longer.
constexpr double kCheckpointBlock = 0.1;
// Counted from the end of the block, so the particle goes off 0.1 + 0.8 = 0.9 seconds after the
// checkpoint.
constexpr double kParticleAfterBlock = 0.8;
constexpr double kCompleteSoundAfterCam = 5.0;

// The source comes as a pointer to member, so one helper serves several sounds and reads the
// source from the HUD found at the moment of playing. Without a HUD, or with the source unset,
// nothing plays.
void playHudSound(eng::Ref<eng::AudioSource> UIControler::*source, const char* what,
                  const std::string& who) {
  auto hud = driveCanvasHud(who);
  if (!hud) return;
  if (auto s = required(hud.get()->*source, what)) s->Play();
}
}  // namespace

eng::Co Milk_Level_Parking::CheckPointWorkMilkMode() { return CheckPointWork(true); }
eng::Co Milk_Level_Parking::CheckPointWorkAnimalMode() { return CheckPointWork(false); }

eng::Co Milk_Level_Parking::CheckPointWork(bool milkMode) {
  const int n = chkPointNo;
  auto manager = required(Level_Manager_Milk::instance, "Level_Manager_Milk.instance");
  auto route =
      required(CheckPointAndArrowsControl::instance, "CheckPointAndArrowsControl.instance");
  // The Animal route has one list; the Milk route advances the list chkPointFirst names.
  const bool firstList = !milkMode || (manager && manager->chkPointFirst);
  // In Milk mode a missing manager leaves firstList false, so the second list is used.
  if (route) {
    const auto& list = firstList ? route->chkPointsAndFP1 : route->chkPointsAndFP2;
    // The size is made signed before the subtraction, so an empty list gives -1 instead of
    // wrapping to a huge number. With four entries, n = 2 passes (2 < 3) and switches on entry 3;
    // n = 3 is the end of the route and gives no sound or particle.
    if (n < static_cast<long long>(list.size()) - 1) {
      if (milkMode && !firstList) eng::Log::info("else Works");
      chkPointNo = n + 1;
      playHudSound(&UIControler::chkPointSound, "UIControler.chkPointSound", who());
      if (manager)
        setActive(manager->particleChkPoint, true, "Level_Manager_Milk.particleChkPoint");
      setActiveAt(list, n + 1, true, firstList ? "chkPointsAndFP1" : "chkPointsAndFP2");
      if (milkMode && firstList) eng::Log::info("If Works");
    }
  }
  co_await eng::Wait(kCheckpointBlock);
  // Cleared even when the route is missing or at its end, so the flag does not stay set.
  chkPointOneTime = false;
  co_await eng::Wait(kParticleAfterBlock);
  // Looked up again because the manager may be gone after the waits; then nothing is switched off.
  if (auto m = Level_Manager_Milk::instance.lock()) {
    if (auto particle = m->particleChkPoint.lock()) particle->SetActive(false);
  }
}

// With afterSec = 2 the controls go at once, the cameras change at 2 seconds and the complete
// sound plays at 7.
eng::Co Milk_Level_Parking::FinishCamActivation(float afterSec) {
  setActive(vehicleControls, false, fieldName(who(), "vehicleControls"));
  co_await eng::Wait(afterSec);
  setActive(vehicleCam, false, fieldName(who(), "vehicleCam"));
  if (mode == kMilkMode) {
    if (auto cut = required(CutSceneWork::instance, "CutSceneWork.instance")) {
      setActiveAt(cut->camAttachTrailers, level, false, "camAttachTrailers");
    }
  }
  setActive(finishCamAnim, true, fieldName(who(), "finishCamAnim"));
  co_await eng::Wait(kCompleteSoundAfterCam);
  playHudSound(&UIControler::completeSound, "UIControler.completeSound", who());
}

void Milk_Level_Parking::RigidBodyKinematicFunc(float afterSec) {
  StartCoroutine(RigidBodyKinematic(afterSec));
}

// The release makes the body dynamic whatever state it had before the hold.
eng::Co Milk_Level_Parking::RigidBodyKinematic(float afterSec) {
  setKinematic(gameObject(), true, who());
  co_await eng::Wait(afterSec);
  setKinematic(gameObject(), false, who());
}

// WayPointHandler calls this on the registered instance when the driver's route ends in Animal
// mode. A missing object costs an error line and the remaining steps still run.
void Milk_Level_Parking::AfterParkingAnimal() {
  showFirstRoute();
  auto truck = findTagged(tags::truck, who());
  auto marker = findNamed(names::truckpos, who());
  Truck = truck;
  Truck_obj_pos = marker;
  setActive(joystic, false, fieldName(who(), "joystic"));
  setActive(chractercam, false, fieldName(who(), "chractercam"));
  setActive(vehicleCam, true, fieldName(who(), "vehicleCam"));
  // The camera object is looked up among active objects, so this has to follow the switching on of
  // vehicleCam.
  pointVehicleCameraAtTruck(who());
  setActive(vehicleControls, true, fieldName(who(), "vehicleControls"));
  setActiveAt(dummytruck, vecno, false, "dummytruck");
  moveToMarker(truck, marker, who() + ": truck to \"truckpos\"");

  // The level's animal rides in the cage: horse, cow, goat, sheep for levels 0 to 3.
  struct Load {
    const std::vector<eng::Ref<eng::GameObject>>* animals;
    const char* name;
  };
  const Load loads[] = {{&horse, "horse"}, {&cow, "cow"}, {&goat, "goat"}, {&sheep, "sheep"}};
  // Level 2 picks the goat list and vecno the entry in it. A level outside 0 to 3 loads no animal,
  // but the truck still takes over.
  if (level >= 0 && level < static_cast<int>(std::size(loads))) {
    const Load& load = loads[level];
    setActiveAt(*load.animals, vecno, true, load.name);
    if (auto manager = required(Level_Manager_Milk::instance, "Level_Manager_Milk.instance")) {
      manager->AnimalSoundsChecking(level);
    }
  }
  setActive(chracter, false, fieldName(who(), "chracter"));
  setActiveAt(Truckcage, vecno, true, "Truckcage");
  // The carrier hides itself last, once the truck, its camera and its controls are in place.
  gameObject().SetActive(false);
}

}  // namespace game
