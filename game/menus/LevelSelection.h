#pragma once
// Level selection for the mode chosen before: a grid of the mode's levels with a lock over
// every level beyond the player's progress. An open level starts at once; a locked one can
// be played once after a rewarded video, without unlocking it. Starting a level activates
// the loading screen (`loading_img`, carrying SceneLoader), which brings in "gp".

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class LevelSelection : public eng::Behaviour {
 public:
  static inline eng::Ref<LevelSelection> instance;

  eng::Ref<eng::GameObject> MilkLevel;    // the Milk-mode level panel
  eng::Ref<eng::GameObject> AnimalLevel;  // the Animal-mode level panel
  // Entry i lies over the button of level i: 10 Milk levels, 5 Animal levels.
  std::vector<eng::Ref<eng::GameObject>> Levels_lock_button_mode1;
  std::vector<eng::Ref<eng::GameObject>> Levels_lock_button_mode2;
  eng::Ref<eng::GameObject> loading_img;  // the loading screen; inactive until a level starts
  eng::Ref<eng::AudioSource> click_audio_source;
  std::string click_audio_clip;
  eng::Ref<eng::AudioSource> mmSound;

  void Level(int levelnum);
  void WatchVideoToPlay(int playLevelNo);
  void Back_Button();
  void PlayButton();
  void SetLevelLocks();
  void SoundAndMusicWork();
  void CompleteMethod(bool completed);

  int currentMode() const { return mode; }

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void reflect(eng::Reflector& r) override;

 private:
  void click();
  // The lock list of the current mode, or null for a mode that has none.
  std::vector<eng::Ref<eng::GameObject>>* locks(const char*& name);

  int mode = 0;
};

}  // namespace game
