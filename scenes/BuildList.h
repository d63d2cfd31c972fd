#pragma once
// The scenes in build order: 0 splash, 1 "MainMenu", 2 truck selection, 3 mode selection,
// 4 level selection with the loading screen, then the gameplay scene "gp". Menu buttons move
// by current + 1 and current - 1, so this order is part of the game.

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace scenes {

std::vector<eng::SceneDef> buildList();

void buildSplash(eng::Scene& s);
void buildMainMenu(eng::Scene& s);
void buildTruckSelection(eng::Scene& s);
void buildModeSelection(eng::Scene& s);
void buildLevelSelection(eng::Scene& s);
void buildGameplay(eng::Scene& s);

// Where data files live: $FARMTRUCK_ASSETS, else the source tree's assets/ folder.
std::string assetPath(const std::string& relative);

}  // namespace scenes
