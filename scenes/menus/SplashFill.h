#pragma once
// The splash's fill animation: the bar fills over a few seconds of game time and, when
// full, tells the splash (SplashLoader::LoadingFillFunc). Scene content, not game rules.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"
#include "game/menus/SplashLoader.h"

namespace scenes {

class SplashFill : public eng::Behaviour {
 public:
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Image> fillImage;
  eng::Ref<eng::Text> percentText;
  eng::Ref<game::SplashLoader> splash;
  float seconds = 3.0f;

  void Update() override;
  void reflect(eng::Reflector& r) override;

 private:
  float elapsed_ = 0.0f;
  bool done_ = false;
};

}  // namespace scenes
