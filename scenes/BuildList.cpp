/*
 * Hands out the table of scene names and builder functions, and turns relative data paths into
 * full ones.
 */
#include "scenes/BuildList.h"

#include <cstdlib>

#include "game/sound/SoundBank.h"

namespace scenes {

std::vector<eng::SceneDef> buildList() {
  game::sound::registerClips();
  return {
      {"Splash", buildSplash},
      {"MainMenu", buildMainMenu},
      {"TruckSelection", buildTruckSelection},
      {"ModeSelection", buildModeSelection},
      {"LevelSelection", buildLevelSelection},
      {"gp", buildGameplay},
  };
}

std::string assetPath(const std::string& relative) {
  const char* env = std::getenv("FARMTRUCK_ASSETS");
  // A variable that is set but empty counts as unset, otherwise paths would start at the file
  // system's root.
  std::string root = env && *env ? env : FARMTRUCK_ASSETS;
  return root + "/" + relative;
}

}  // namespace scenes
