#pragma once
// The settings panel of the main menu: sound effects and music on or off, and the graphics
// quality. The switches are stored and act at once on the main menu's own click and music
// sources; other screens apply them when they next start. The quality button steps through
// low, medium and high, and the next frame is drawn at the new level.
//
// Each "off" control lies over its "on" control and is shown while the thing it turns off
// is on; hiding it uncovers the "on" control beneath.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

namespace game {

class SettingManagment : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> soundOFFBtn;
  eng::Ref<eng::GameObject> musicOFFBtn;
  eng::Ref<eng::Text> graphicsText;  // the quality button's label: "LOW", "MEDIUM", "HIGH"

  void SoundOnBtn();
  void SoundOffBtn();
  void MusicOnBtn();
  void MusicOffBtn();
  void GraphicsBtn();

  // Each time the panel opens, the controls show the stored state.
  void OnEnable() override;
  void reflect(eng::Reflector& r) override;

 private:
  void click();
  void showGraphics();
};

}  // namespace game
