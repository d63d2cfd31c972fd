/*
 * Stores the pause panel's sound and music choices and applies them to the running level. OnEnable
 * sets both overlays from the stored choices; after that each press plays the click, writes its
 * key and then switches the overlay and the live audio. Without a HUD or a truck the choice is
 * still stored.
 */
#include "game/hud/PauseSoundSwitches.h"

#include "engine/audio/AudioSource.h"
#include "game/hud/UIControler.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"
#include "game/state/Switches.h"
#include "vehicle/VehicleController.h"

namespace game {

namespace {
void show(const eng::Ref<eng::GameObject>& r, bool on) {
  if (auto go = r.lock()) go->SetActive(on);
}

// The HUD's button click, as its own buttons make it.
std::shared_ptr<UIControler> clickedHud() {
  auto hud = UIControler::instance.lock();
  if (auto src = hud ? hud->click_audio_source.lock() : nullptr)
    src->PlayOneShot(hud->click_audio_clip);
  return hud;
}
}  // namespace

void PauseSoundSwitches::OnEnable() {
  show(soundOFFBtn, soundOn(prefs()));
  show(musicOFFBtn, musicOn(prefs()));
}

// The stored value 1 means off: setSound(1) hides the overlay and sets the engine volume limit to
// 0, setSound(0) shows it and restores 0.85.
void PauseSoundSwitches::setSound(int state) {
  auto hud = clickedHud();
  prefs().setInt(keys::SoundState, state);
  show(soundOFFBtn, state != 1);
  if (hud) hud->SoundEffectsWork();
  if (auto truck = veh::VehicleController::current())
    truck->maxEngineSoundVolume = state == 1 ? 0.0f : kEngineVolume;
}

void PauseSoundSwitches::SoundOnBtn() { setSound(0); }
void PauseSoundSwitches::SoundOffBtn() { setSound(1); }

void PauseSoundSwitches::MusicOnBtn() {
  auto hud = clickedHud();
  prefs().setInt(keys::MusicState, 0);
  if (auto music = hud ? hud->gp.lock() : nullptr) music->Play();
  show(musicOFFBtn, true);
}

void PauseSoundSwitches::MusicOffBtn() {
  auto hud = clickedHud();
  prefs().setInt(keys::MusicState, 1);
  if (auto music = hud ? hud->gp.lock() : nullptr) music->Stop();
  show(musicOFFBtn, false);
}

}  // namespace game
