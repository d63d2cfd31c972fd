#pragma once
// A scene event: runs its action once, when the scene starts. The main menu's launch
// app-open ad (MainMenu::Splash_Control) is raised this way.

#include <functional>

#include "engine/core/Behaviour.h"

namespace scenes {

class StartEvent : public eng::Behaviour {
 public:
  std::function<void()> onStart;

  void Start() override {
    if (onStart) onStart();
  }
};

}  // namespace scenes
