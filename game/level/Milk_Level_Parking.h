#pragma once
// The rules of a level, on every object the player controls: each player truck, the Milk
// walker and the Animal walker "animalmanager". Each carrier reacts by tag to the volumes it
// enters, stays in or leaves and to what it collides with: boarding, the cut scenes, the
// checkpoint route, the bays, water, and the end of the level.
//
// Sections: fields; lifecycle and physics hooks; the bay and cut-scene steps; the timed
// sequences (checkpoint advance, finish camera, held truck) and the Animal hand-over.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"

namespace game {

class Milk_Level_Parking : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> joystic;
  eng::Ref<eng::GameObject> vehicleControls;
  eng::Ref<eng::GameObject> vehicleCam;
  eng::Ref<eng::GameObject> chractercam;
  eng::Ref<eng::GameObject> tanker;
  eng::Ref<eng::GameObject> chracter;
  eng::Ref<eng::GameObject> Truck;
  eng::Ref<eng::GameObject> Truck_obj_pos;
  bool park1 = false;
  bool i = false;
  bool chkPointOneTime = false;
  eng::Ref<eng::Slider> parkingslider;
  float parkingvalue = 0.0f;
  std::vector<eng::Ref<eng::GameObject>> parking2;
  std::vector<eng::Ref<eng::GameObject>> parking3;
  std::vector<eng::Ref<eng::GameObject>> dummytruck;
  std::vector<eng::Ref<eng::GameObject>> AniParking1;
  std::vector<eng::Ref<eng::GameObject>> AniParking2;
  std::vector<eng::Ref<eng::GameObject>> Truckcage;
  std::vector<eng::Ref<eng::GameObject>> cow;
  std::vector<eng::Ref<eng::GameObject>> horse;
  std::vector<eng::Ref<eng::GameObject>> sheep;
  std::vector<eng::Ref<eng::GameObject>> goat;
  int level = 0;
  int vecno = 0;
  int mode = 0;
  int chkPointNo = 0;
  eng::Ref<eng::Animator> ani;
  std::vector<eng::Ref<eng::GameObject>> driverEnterPoint;
  eng::Ref<eng::GameObject> finishCamAnim;
  eng::Ref<eng::GameObject> parkingObj;

  // The component the cut-scene movers address: the player truck's in Milk mode (it holds
  // parkingObj and is moved onto the bay), the Animal walker's in Animal mode (the hand-over
  // hides it). Those carriers register whatever the start order; any other carrier only
  // fills an empty slot.
  static inline eng::Ref<Milk_Level_Parking> instance;

  // Milk levels whose checkpoints advance along the first list while the tanker is off.
  static constexpr unsigned kCheckpointFirstMask = 0x390;
  static bool isCheckpointFirstLevel(int level);
  // The parking progress that completes an Animal bay; it grows by 2.5 per physics step.
  static constexpr float kParkedValue = 50.0f;
  static constexpr float kParkingStep = 2.5f;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void OnCollisionEnter(eng::Collision& collision) override;

  // The rules by the volume's (or solid's) object, whatever reported it.
  void EnterVolume(eng::GameObject& volume);
  void StayInVolume(eng::GameObject& volume);
  void LeaveVolume(eng::GameObject& volume);
  void CollideWith(eng::GameObject& other);

  // A bay was accepted.
  void checkpark(eng::Ref<eng::GameObject> parkObj);
  // The cut-scene truck has reached the trailer: the player's truck stands in the bay with
  // the tanker on.
  void GeneralFunc(eng::Ref<eng::GameObject> parkObj);
  // Completes the level; only ever scheduled by name.
  void Game_Complete();
  // The Animal cut-scene driver has reached the truck: the truck takes over, animal loaded.
  void AfterParkingAnimal();

  eng::Co CheckPointWorkMilkMode();
  eng::Co CheckPointWorkAnimalMode();
  eng::Co FinishCamActivation(float afterSec);
  // Holds the carrier's body still for afterSec.
  void RigidBodyKinematicFunc(float afterSec);

  void reflect(eng::Reflector& r) override;

 private:
  eng::Co RigidBodyKinematic(float afterSec);
  eng::Co CheckPointWork(bool milkMode);

  void registerInstance();
  void handControlToTruck();
  void showFirstRoute();
  void showSecondRoute();
  void startTrailerCutScene();
  void finish(float camAfterSec, double completeAfterSec);
  void notice(const std::string& text);
  void blackImageFor(float seconds);
  std::string who() const;
  // Each carrier answers only to the volumes placed for it: the walker's (the truck's door,
  // the pen spots) and the truck's (the bays). Trucks carry the tag "truck".
  bool carriedByTruck() const;
};

}  // namespace game
