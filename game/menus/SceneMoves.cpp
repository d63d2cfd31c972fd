/*
 * Turns a relative step into a build index and checks it before loading: with 5 scenes and index 4
 * active, +1 gives 5 and is refused.
 */
#include "game/menus/SceneMoves.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace game {

void loadRelative(int delta) {
  auto& scenes = eng::Runtime::current().scenes();
  const int target = scenes.activeIndex() + delta;
  if (target < 0 || target >= scenes.sceneCountInBuildSettings()) {
    eng::Log::error("Scene move from build index " + std::to_string(scenes.activeIndex()) + " by " +
                    std::to_string(delta) + " leaves the build list");
    return;
  }
  scenes.LoadScene(target);
}

}  // namespace game
