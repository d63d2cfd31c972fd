// The gameplay scene of the build list: the farm with every level, from the installed data.
#include "scenes/BuildList.h"
#include "scenes/gp/GameplayScene.h"

namespace scenes {

void buildGameplay(eng::Scene& s) { gp::buildGameplayScene(s, gp::GameplayFiles::installed()); }

}  // namespace scenes
