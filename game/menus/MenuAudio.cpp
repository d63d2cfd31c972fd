/*
 * Plays the shared click and applies the stored sound and music switches to whatever sources a
 * screen hands in, keeping no state between calls.
 */
#include "game/menus/MenuAudio.h"

#include "engine/core/Log.h"
#include "game/state/PrefsAccess.h"
#include "game/state/Switches.h"

namespace game {

void playClick(const eng::Ref<eng::AudioSource>& source, const std::string& clip,
               const char* screen) {
  if (auto* s = source.get()) {
    s->PlayOneShot(clip);
    return;
  }
  eng::Log::error(std::string(screen) + ": click_audio_source is not set, the click is silent");
}

void applySoundSwitches(std::initializer_list<eng::Ref<eng::AudioSource>> effects,
                        const eng::Ref<eng::AudioSource>& music) {
  // Effects are silenced by volume and stay able to play, while the music is really started or
  // stopped.
  const float volume = soundOn(prefs()) ? 1.0f : 0.0f;
  for (auto& source : effects)
    if (auto* s = source.get()) s->setVolume(volume);
  if (auto* m = music.get()) {
    if (musicOn(prefs()))
      m->Play();
    else
      m->Stop();
  }
}

}  // namespace game
