#pragma once
// The splash at launch. Its fill bar is an animation of the scene, which calls
// LoadingFillFunc when the bar is full; the splash then either offers its tap-to-continue
// button (bound to the interstitial presenter's TapToContinueFunc, which loads "MainMenu")
// or takes itself off the screen.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class SplashLoader : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> tapToContinueBtn;  // inactive at first
  eng::Ref<eng::GameObject> progressSlider;    // holds the fill bar
  eng::Ref<eng::GameObject> textsBg;           // behind the splash texts

  void LoadingFillFunc();

  void reflect(eng::Reflector& r) override;

 private:
  // Scene setting: end with the tap-to-continue button (true) or remove the splash (false).
  bool tapBtnOn = true;
};

}  // namespace game
