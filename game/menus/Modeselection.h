#pragma once
// Mode selection: Milk mode or Animal mode, stored under "Mode", then level selection for
// that mode. Arriving from the truck screen's Play shows the ad presenter's loading panel
// with the rectangle banner first; every arrival asks for an interstitial and the top banner.

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class Modeselection : public eng::Behaviour {
 public:
  eng::Ref<eng::AudioSource> click_audio_source;
  std::string click_audio_clip;
  eng::Ref<eng::AudioSource> mmSound;

  void MilkMode();
  void Animalmode();
  void Back();
  void SoundAndMusicWork();

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void reflect(eng::Reflector& r) override;

 private:
  void click();
  void choose(int mode);
};

}  // namespace game
