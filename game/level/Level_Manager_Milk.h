#pragma once
// Sets the gameplay scene up for the chosen mode, level and truck, and holds what the level
// rules share: which route list the Milk checkpoints advance, whether the cut-scene truck or
// driver has arrived, the animal calls and the cut-scene driver switch.
//
// The scene holds every level at once, all inactive; this switches on the chosen truck and
// level root when it is created, and places truck, walker and cut-scene truck on the level's
// markers when it starts. Stored values are checked: a "vehicle" or "levelno" outside the
// scene's arrays is an error line naming the array, and the rest of the set-up still runs.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class Level_Manager_Milk : public eng::Behaviour {
 public:
  int level = 0;
  int mode = 0;
  int vec = 0;
  eng::Ref<eng::GameObject> particleChkPoint;
  eng::Ref<eng::GameObject> Menpos;
  eng::Ref<eng::GameObject> Truckpos;
  eng::Ref<eng::GameObject> Animalpos;
  eng::Ref<eng::GameObject> men_obj_pos;
  eng::Ref<eng::GameObject> truck_obj_pos;
  eng::Ref<eng::GameObject> ani_obj_pos;
  std::vector<eng::Ref<eng::GameObject>> Levelsman;
  std::vector<eng::Ref<eng::GameObject>> Levelani;
  std::vector<eng::Ref<eng::GameObject>> cag;
  std::vector<eng::Ref<eng::GameObject>> hen;
  std::vector<eng::Ref<eng::GameObject>> Trucks;
  std::vector<eng::Ref<eng::GameObject>> dummyTrucks;
  std::vector<eng::Ref<eng::GameObject>> level1AnimalDummyTruckPos;
  std::vector<eng::Ref<eng::GameObject>> level2AnimalDummyTruckPos;
  std::vector<eng::Ref<eng::GameObject>> level3AnimalDummyTruckPos;
  std::vector<eng::Ref<eng::GameObject>> level4AnimalDummyTruckPos;
  eng::Ref<eng::GameObject> level5CharacterPos;
  eng::Ref<eng::GameObject> animalCharacter;
  std::vector<eng::Ref<eng::AudioSource>> animalsSounds;
  std::vector<eng::Ref<eng::GameObject>> dummyDrivers;
  bool chkPointFirst = false;
  bool truckReached = false;
  bool driverReached = false;

  static inline eng::Ref<Level_Manager_Milk> instance;

  void Awake() override;
  void Start() override;

  // Plays animal call animalNo three times (or stops it when sound is off).
  void AnimalSoundsChecking(int animalNo);
  // Shows or hides the Animal cut-scene driver and starts or stops its walk.
  void GeneralCutSceneDriverEnterFunc(bool activeState);
  // Shows objName for one second of game time.
  void ParticleObjectOnOFFFunc(eng::Ref<eng::GameObject> objName);
  // Places the parked cut-scene truck of Animal levels 0 to 3.
  void GeneralPosRotFunc();
  void PosRotFunc(const std::vector<eng::Ref<eng::GameObject>>& arrayName,
                  std::string_view arrayLabel = "PosRotFunc markers");

  void reflect(eng::Reflector& r) override;

 private:
  eng::Co AnimalSounds(int animalNo, eng::Ref<eng::AudioSource> call);
  eng::Co ParticleObjectOnOFF(eng::Ref<eng::GameObject> objName);
  void moveTruckToStart();
  // The arrays PosRotFunc accepts by name from scene bindings.
  const std::vector<eng::Ref<eng::GameObject>>* markerArray(const std::string& name) const;
};

}  // namespace game
