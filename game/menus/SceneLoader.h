#pragma once
// The loading screen of level selection. It sits on the object LevelSelection keeps as
// `loading_img`, inactive until a level is chosen; when it starts it loads "gp" in the
// background with activation held back, and lets the gameplay scene in on a tap.
//
// States: waiting (1.2 s of game time) -> loading (picture shown) -> ready (progress 0.9 or
// more: picture hidden, tap button shown) -> activating (after the tap) -> replaced.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace game {

class SceneLoader : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> tapToContinueBtn;  // inactive at first
  eng::Ref<eng::GameObject> loadingImg;        // shown while loading
  std::string sceneName;                       // set in code when the screen starts

  void LoadScene(std::string sceneName);
  void TabToContinue();
  eng::Co LoadSceneCoroutine();

  // The load in flight, or null before the wait is over.
  const std::shared_ptr<eng::AsyncOperation>& loadOperation() const { return asyncOperation; }

  void Start() override;
  void reflect(eng::Reflector& r) override;

 private:
  std::shared_ptr<eng::AsyncOperation> asyncOperation;
};

}  // namespace game
