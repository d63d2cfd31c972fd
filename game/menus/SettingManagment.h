#pragma once
// The settings panel of the main menu: sound effects and music on or off. The switches are
// stored and act at once on the main menu's own click and music sources; other screens
// apply them when they next start.
//
// Each "off" control lies over its "on" control and is shown while the thing it turns off
// is on; hiding it uncovers the "on" control beneath.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class SettingManagment : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> soundOFFBtn;
  eng::Ref<eng::GameObject> musicOFFBtn;

  void SoundOnBtn();
  void SoundOffBtn();
  void MusicOnBtn();
  void MusicOffBtn();

  // Each time the panel opens, the controls show the stored state.
  void OnEnable() override;
  void reflect(eng::Reflector& r) override;

 private:
  void click();
};

}  // namespace game
