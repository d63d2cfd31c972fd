/*
 * Sorts the trigger volumes its carrier enters by tag and runs the matching reaction: handing over
 * to the truck, stopping the walk, or freezing the body. The tag checks are independent of each
 * other, and the stop also depends on the carrier's own object name. Truck and markers are looked
 * up at the moment of boarding, while cameras, controls and animator come from reflected fields.
 */
#include "game/level/animal/Animalmodmanagment.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/PlatformLinks.h"
#include "game/level/SceneOps.h"
#include "game/level/character/LeftJoystickPlayerController.h"
#include "game/state/SceneVocabulary.h"

namespace game {

namespace {
constexpr char kWho[] = "Animalmodmanagment";
}  // namespace

void Animalmodmanagment::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& volume = volumeOf(other);
  if (volume.CompareTag(tags::park1)) board(volume);
  if (volume.CompareTag(tags::menstop) && gameObject().name() == names::animalmanager) {
    stopAtMenstop();
  }
  if (volume.CompareTag(tags::park2)) freeze(volume);
}

void Animalmodmanagment::board(eng::GameObject& volume) {
  auto marker = findNamed(names::truckpos, kWho);
  auto truck = findTagged(tags::truck, kWho);
  truckpos = marker;
  Truckpos = truck;
  if (auto dummy = findNamed(names::dummyTruck, kWho)) dummy->SetActive(false);
  setActive(Men, false, "Animalmodmanagment.Men");
  moveToMarker(truck, marker, kWho);
  setActive(ChracterCam, false, "Animalmodmanagment.ChracterCam");
  setActive(vehicleCam, true, "Animalmodmanagment.vehicleCam");
  setActive(Leftjoystick, false, "Animalmodmanagment.Leftjoystick");
  setActive(Controlsbutton, true, "Animalmodmanagment.Controlsbutton");
  if (auto trailer = findNamed(names::Model_Trailer, kWho)) trailer->SetActive(false);
  // The door volume goes inactive along with the carrier, so a later entry cannot repeat the
  // hand-over.
  volume.SetActive(false);
  gameObject().SetActive(false);
}

// A disabled controller no longer runs the FixedUpdate that clears IsRuning when input stops, so
// the flag is cleared here; otherwise the run animation would continue on a standing character.
void Animalmodmanagment::stopAtMenstop() {
  if (auto walker = gameObject().GetComponent<LeftJoystickPlayerController>()) {
    walker->setEnabled(false);
  } else {
    eng::Log::error(gameObject().path() + ": " + kWho + " found no LeftJoystickPlayerController");
  }
  if (auto anim = required(ani, "Animalmodmanagment.ani")) anim->SetBool(anim::IsRuning, false);
}

// The volume is switched off and the controls hidden even when no Rigidbody was found; that case
// only adds an error line.
void Animalmodmanagment::freeze(eng::GameObject& volume) {
  if (auto body = gameObject().GetComponent<eng::Rigidbody>()) {
    body->setConstraints(eng::RigidbodyConstraints::FreezeAll);
  } else {
    eng::Log::error(gameObject().path() + ": " + kWho + " found no Rigidbody to freeze");
  }
  volume.SetActive(false);
  setActive(Controlsbutton, false, "Animalmodmanagment.Controlsbutton");
}

void Animalmodmanagment::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("Truckpos", Truckpos);
  r.field("truckpos", truckpos);
  r.field("Men", Men);
  r.field("ani", ani);
  r.field("vehicleCam", vehicleCam);
  r.field("ChracterCam", ChracterCam);
  r.field("Leftjoystick", Leftjoystick);
  r.field("Controlsbutton", Controlsbutton);
}

}  // namespace game
