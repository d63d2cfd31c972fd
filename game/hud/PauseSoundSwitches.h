#pragma once
// The sound and music switches on the pause panel. They store the same two keys as the main
// menu's settings panel, in the same order (click first), and show their state the same way:
// each "off" control lies over its "on" control and is shown while the thing is on. The
// change applies to the level at once: the HUD's sounds and music, and the truck's engine.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class PauseSoundSwitches : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> soundOFFBtn;
  eng::Ref<eng::GameObject> musicOFFBtn;

  static constexpr float kEngineVolume = 0.85f;  // the trucks' engine sound with sound on

  void OnEnable() override;
  void SoundOnBtn();
  void SoundOffBtn();
  void MusicOnBtn();
  void MusicOffBtn();

 private:
  void setSound(int state);
};

}  // namespace game
