/*
 * Drives a gate's Animator from trigger contact: staying in the volume holds the "enter" flag
 * true, leaving it sets the flag false. The Animator is fetched from the volume itself, so one
 * carrier can work several gates. The sound comes from the HUD instead and is limited by a flag
 * that the exit clears.
 */
#include "game/level/animal/TriggerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/hud/UIControler.h"
#include "game/level/HudLink.h"
#include "game/level/PlatformLinks.h"
#include "game/level/SceneOps.h"
#include "game/state/SceneVocabulary.h"

namespace game {

namespace {
constexpr char kWho[] = "TriggerController";
}  // namespace

void TriggerController::OnTriggerStay(eng::Collider& other) {
  eng::GameObject& volume = volumeOf(other);
  if (!volume.CompareTag(tags::DoorEntrance)) return;
  setDoorOpen(volume, true);
  // The stay callback repeats for as long as contact lasts, so without this flag the sound would
  // restart on each call.
  if (!doorSoundOneTime) {
    doorSoundOneTime = true;
    playGateSound();
  }
}

void TriggerController::OnTriggerExit(eng::Collider& other) {
  eng::GameObject& volume = volumeOf(other);
  if (!volume.CompareTag(tags::DoorEntrance)) return;
  setDoorOpen(volume, false);
  doorSoundOneTime = false;
}

void TriggerController::setDoorOpen(eng::GameObject& volume, bool open) {
  if (auto door = volume.GetComponent<eng::Animator>()) {
    door->SetBool(anim::enter, open);
  } else {
    eng::Log::error(volume.path() + ": door volume carries no Animator for " + kWho);
  }
}

// Uses the registered HUD first and asks driveCanvasHud only when there is none. The caller has
// already set its flag, so a failed lookup is not retried before the next exit.
void TriggerController::playGateSound() {
  auto hud = UIControler::instance.lock();
  if (!hud) hud = driveCanvasHud(kWho);
  if (!hud) return;
  if (auto gate = required(hud->gateSound, "UIControler.gateSound")) gate->Play();
}

void TriggerController::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("doorSoundOneTime", doorSoundOneTime);
}

}  // namespace game
